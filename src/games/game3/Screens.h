#pragma once
// The screen resources of game 3.
// RegisterGame3Screens() adds them under their paths: Screens.cpp is the one list of them.
// Each builder stands in the *_prefab.cpp file beside its script.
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

}  // namespace td
