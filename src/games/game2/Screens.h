#pragma once
// The screen builders of game 2, each in the *_prefab.cpp file beside its
// script; Screens.cpp adds them under their paths (docs/architecture.md).
namespace engine {
class Node;
}

namespace td {

void RegisterGame2Screens();

engine::Node& BuildG002(engine::Node& parent);
engine::Node& BuildG00201(engine::Node& parent);
engine::Node& BuildG00204(engine::Node& parent);
engine::Node& BuildG00203(engine::Node& parent);

}  // namespace td
