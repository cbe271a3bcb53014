#pragma once
// The screen builders of the windows games 1 and 2 share, each in the
// *_prefab.cpp file beside its script; Screens.cpp adds them under their
// paths (docs/architecture.md).
namespace engine {
class Node;
}

namespace td {

void RegisterCommonScreens();

engine::Node& BuildFinish(engine::Node& parent);

}  // namespace td
