#pragma once
// The screen resources of game 2, and what the windows of its lost board need of it.
// RegisterGame2Screens() adds them under their paths: Screens.cpp is the one list of them.
// Each builder stands in the *_prefab.cpp file beside its script.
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
