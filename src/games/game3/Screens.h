#pragma once
// The screen builders of game 3, each in the *_prefab.cpp file beside its
// script; Screens.cpp adds them under their paths (docs/architecture.md).
namespace engine {
class Node;
}

namespace td {

void RegisterGame3Screens();

engine::Node& BuildG003(engine::Node& parent);
engine::Node& BuildG00305(engine::Node& parent);
engine::Node& BuildG00300(engine::Node& parent);
engine::Node& BuildG00301(engine::Node& parent);
engine::Node& BuildG00302(engine::Node& parent);
engine::Node& BuildG00304(engine::Node& parent);
engine::Node& BuildG00303(engine::Node& parent);
engine::Node& BuildG00306(engine::Node& parent);

}  // namespace td
