#pragma once
// The screen resources of the meta-game pages and their dialogs.
// RegisterMetaScreens() adds them under their paths: Screens.cpp is the one list of them.
// Each builder stands in the *_prefab.cpp file beside its script.
namespace engine {
class Node;
}

namespace td {

void RegisterMetaScreens();

engine::Node& BuildTask(engine::Node& parent);
engine::Node& BuildAchive(engine::Node& parent);
engine::Node& BuildActivity(engine::Node& parent);
engine::Node& BuildActivityDialog(engine::Node& parent);
engine::Node& BuildSkin(engine::Node& parent);
engine::Node& BuildSkinUnLock(engine::Node& parent);
engine::Node& BuildShop(engine::Node& parent);
engine::Node& BuildSetting(engine::Node& parent);
engine::Node& BuildSettingLanguage(engine::Node& parent);

}  // namespace td
