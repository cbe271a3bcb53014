#include "meta/TaskItem.h"

#include <algorithm>
#include <string>

#include "Configs/Configs.h"
#include "GameManager/AudioManager.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/StoreText.h"
#include "GameManager/TaskData.h"
#include "meta/MetaRows.h"
#include "shell/ToastManager.h"

namespace td {
namespace {

const TTask* rowOf(int id) { return id == 0 ? nullptr : Configs::TTasks.find(std::to_string(id)); }

}  // namespace

void TaskItem::start() {
    refreshToken_ = GlobalEventHandle::OnRefreshTaskHandle.add([this](int taskId) { DoRefresh(taskId); });
    // The button colours are chosen by the skin, so a skin change re-binds them.
    skinToken_ = GlobalEventHandle::DoTransiformSkin.add([this] { BindDataToUI(); });
    BindDataToUI();
}

void TaskItem::onEnable() { BindDataToUI(); }

void TaskItem::onDestroy() {
    GlobalEventHandle::OnRefreshTaskHandle.remove(refreshToken_);
    GlobalEventHandle::DoTransiformSkin.remove(skinToken_);
}

void TaskItem::DoRefresh(int taskId) {
    if (taskId == id) BindDataToUI();
}

void TaskItem::BindDataToUI() {
    const TTask* row = rowOf(id);
    if (!row) return;
    const LocalData progress = TaskData::GetInstance().Get(id);
    MetaRows::SetText(txt_awards, std::to_string(row->Item));
    MetaRows::SetKey(txt_desc, row->Desc);
    MetaRows::SetText(txt_progress, std::to_string(std::min(row->Value, progress.value)) + "/" + std::to_string(row->Value));
    MetaRows::SetFill(img_pregress, row->Value > 0 ? std::min(static_cast<float>(progress.value) / row->Value, 1.0f) : 1.0f);
    const auto& colors = MetaRows::ColorsOfSkin(m_colors, m_colors2);
    switch (progress.status) {
        case TaskData::TASK_STATUS_RECEIVED: MetaRows::ShowState(button, btn_txt, colors, 2, "TXT_NO_20004"); break;
        case TaskData::TASK_STATUS_FINISHED: MetaRows::ShowState(button, btn_txt, colors, 1, "TXT_NO_20001"); break;
        case TaskData::TASK_STATUS_FINISHING: MetaRows::ShowState(button, btn_txt, colors, 0, "TXT_NO_20002"); break;
        default: break;
    }
}

void TaskItem::OnClickButton() {
    const TTask* row = rowOf(id);
    if (!row) return;
    switch (TaskData::GetInstance().Get(id).status) {
        case TaskData::TASK_STATUS_FINISHING: GlobalEventHandle::EmitDoClickBottom(); break;
        case TaskData::TASK_STATUS_FINISHED: {
            AudioManager::Play("sound_eff_task");
            bool paid = false;
            {
                // Marked claimed and paid in one step: a kill keeps both or neither.
                auto batch = StoreText::Batch();
                paid = TaskData::GetInstance().Finish(id);
                if (paid) GM::GetInstance().AddDiamond(row->Item, true);
            }
            if (paid) BindDataToUI();
            else GlobalEventHandle::EmitDoClickBottom();
            break;
        }
        case TaskData::TASK_STATUS_RECEIVED: ToastManager::Show("TXT_NO_50006", true); break;
        default: break;
    }
}

}  // namespace td
