#include "platform/VideoReward.h"

#include "GameManager/GM.h"
#include "GameManager/TaskData.h"
#include "engine/core/Services.h"
#include "engine/scene/Node.h"
#include "engine/store/KeyValueStore.h"
#include "platform/AdsManager.h"
#include "ui/Confirm.h"
#include "ui/DialogManager.h"
#include "ui/Utils.h"

namespace td {

void VideoReward::Pay(int value) {
    // The payment and the task count are one step: a kill keeps both or neither.
    auto batch = engine::services().store->batch();
    GM::GetInstance().AddDiamond(value, true);
    TaskData::GetInstance().Add(kVideoTask, 1, true);
}

void VideoReward::Show(int value) {
    if (!AdsManager::instance) return;
    AdsManager::instance->ShowVideo([value] { Pay(value); });
}

// Utils' confirmation that offers this reward, beside the reward.
void Utils::ShowVideoConfirm(int value, const std::string& txtID, ConfirmType type) {
    DialogManager* dm = DialogManager::GetInstance();
    engine::Node* obj = dm ? dm->Create("Prefabs/confirm02") : nullptr;
    if (!obj) return;
    if (auto* c = obj->get<Confirm>()) {
        c->SetText(txtID, true);
        c->SetValue(value);
        c->SetType(type);
        c->SetCallFunc([value] { VideoReward::Show(value); }, nullptr);
    }
    dm->show(*obj, false);
}

}  // namespace td
