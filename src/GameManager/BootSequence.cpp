#include "GameManager/BootSequence.h"

#include "Configs/Configs.h"
#include "GameManager/AchiveData.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalTimer.h"
#include "GameManager/LoginData.h"
#include "GameManager/StoreText.h"
#include "GameManager/TaskData.h"
#include "engine/app/Application.h"

namespace td {

void BootSequence::Run(engine::Application* app) {
    if (app) {
        app->setTargetFrameRate(60);
        app->setMultiTouch(false);
    }
    Configs::LoadConfig();
    StartServices();
}

void BootSequence::StartServices() {
    // The first start's keys and each start's daily step are one saved state.
    auto batch = StoreText::Batch();
    GM::GetInstance().Init();
    AchiveData::Initialize();
    TaskData::Initialize();
    LoginData::Initialize();
    GlobalTimer::Initialize();
}

}  // namespace td
