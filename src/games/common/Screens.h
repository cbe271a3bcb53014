#pragma once
// The screen resources of the windows games 1 and 2 share.
// RegisterCommonScreens() adds them under their paths: Screens.cpp is the one list of them.
// Each builder stands in the *_prefab.cpp file beside its script.
namespace engine {
class Node;
}

namespace td {

void RegisterCommonScreens();

engine::Node& BuildFinish(engine::Node& parent);

}  // namespace td
