#include "shell/VideoReward.h"

#include "GameManager/GM.h"
#include "GameManager/TaskData.h"
#include "engine/core/Services.h"
#include "engine/store/KeyValueStore.h"
#include "platform/AdsManager.h"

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

}  // namespace td
