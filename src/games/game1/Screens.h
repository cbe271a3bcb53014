#pragma once
// The screen builders of game 1, each in the *_prefab.cpp file beside its
// script; Screens.cpp adds them under their paths (docs/architecture.md).
namespace engine {
class Node;
}

namespace td {

void RegisterGame1Screens();

engine::Node& BuildG001(engine::Node& parent);
engine::Node& BuildG00101(engine::Node& parent);
engine::Node& BuildG00101Score(engine::Node& parent);
engine::Node& BuildG00105(engine::Node& parent);
engine::Node& BuildG00104(engine::Node& parent);
engine::Node& BuildG001NewBest(engine::Node& parent);
engine::Node& BuildG00106(engine::Node& parent);
engine::Node& BuildG00102(engine::Node& parent);
engine::Node& BuildG00103(engine::Node& parent);

}  // namespace td
