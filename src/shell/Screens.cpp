#include "shell/Screens.h"

#include "engine/res/Prefabs.h"
#include "shell/HowToPlay.h"
#include "shell/LevelUp.h"
#include "shell/MainScene.h"
#include "shell/Splash.h"

namespace td {

void RegisterShellScreens() {
    engine::Prefabs::add(Splash::kPrefab, BuildSplash);                  // the start screen
    engine::Prefabs::add(MainScene::kPrefab, BuildMainScene);            // the main screen
    engine::Prefabs::add(MainScene::kGemPrefab, BuildGem);               // a flying diamond
    engine::Prefabs::add(MainScene::kLevelUpEffect, BuildLevelUpBurst);  // the level-up burst
    engine::Prefabs::add(LevelUp::kPrefab, BuildLevelUp);                // the level-up dialog
    engine::Prefabs::add(HowToPlay::kPrefab, BuildHowToPlay);            // the how-to-play page
}

}  // namespace td
