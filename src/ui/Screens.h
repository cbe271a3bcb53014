#pragma once
// The screen builders of the widget and dialog kit, each in the *_prefab.cpp
// file beside its script; Screens.cpp adds them under their paths
// (docs/architecture.md).
namespace engine {
class Node;
}

namespace td {

void RegisterUiScreens();

engine::Node& BuildDialogMask(engine::Node& parent);
engine::Node& BuildConfirm(engine::Node& parent);
engine::Node& BuildVideoConfirm(engine::Node& parent);
engine::Node& BuildPause(engine::Node& parent);
engine::Node& BuildToast(engine::Node& parent);
engine::Node& BuildBurst(engine::Node& parent);

}  // namespace td
