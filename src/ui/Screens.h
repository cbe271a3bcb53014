#pragma once
// The screen resources of the widget and dialog kit.
// RegisterUiScreens() adds them under their paths: Screens.cpp is the one list of them.
// Each builder stands in the *_prefab.cpp file beside its script.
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
