#pragma once
// The screen builders of the meta-game pages and their dialogs, each in the
// *_prefab.cpp file beside its script; Screens.cpp adds them under their
// paths (docs/architecture.md).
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
