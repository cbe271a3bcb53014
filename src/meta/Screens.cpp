#include "meta/Screens.h"

#include "engine/res/Prefabs.h"
#include "meta/Activity.h"
#include "meta/Setting.h"
#include "meta/SettingLanguage.h"
#include "meta/Skin.h"

namespace td {

void RegisterMetaScreens() {
    engine::Prefabs::add("Prefabs/task", BuildTask);                       // the daily tasks
    engine::Prefabs::add("Prefabs/achive", BuildAchive);                   // the achievement chains
    engine::Prefabs::add(Activity::kPrefab, BuildActivity);                // the sign-in calendar
    engine::Prefabs::add("Prefabs/activityDialog", BuildActivityDialog);   // a day's reward
    engine::Prefabs::add("Prefabs/skin", BuildSkin);                       // the skins
    engine::Prefabs::add(Skin::kUnlockPrefab, BuildSkinUnLock);            // a skin's unlock dialog
    engine::Prefabs::add("Prefabs/shop", BuildShop);                       // the shop
    engine::Prefabs::add(Setting::kPrefab, BuildSetting);                  // the settings
    engine::Prefabs::add(SettingLanguage::kPrefab, BuildSettingLanguage);  // the language choice
}

}  // namespace td
