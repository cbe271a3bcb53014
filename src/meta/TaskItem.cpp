/*
 * Fills one task row from two sources, the task table for reward, text and target, and TaskData
 * for the player's progress and status. The row is bound at start and again when a refresh event
 * names its task or a claim succeeds. A click reads the status afresh and acts on it, so the row
 * stores no state of its own beyond the task id.
 */
#include "meta/TaskItem.h"

#include <algorithm>
#include <string>

#include "Configs/Configs.h"
#include "GameManager/AudioManager.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/StoreText.h"
#include "GameManager/TaskData.h"
#include "meta/MetaColors.h"
#include "meta/MetaRows.h"
#include "ui/ToastManager.h"

namespace td {
namespace {

// Id 0 means no task has been assigned yet. Both callers leave without touching anything when this
// returns null.
const TTask* rowOf(int id) { return id == 0 ? nullptr : Configs::TTasks.find(std::to_string(id)); }

}  // namespace

void TaskItem::start() {
    ProgressRow::start();
    // The handler captures this row, so onDestroy has to remove it or a later event would call
    // into a destroyed object.
    refreshToken_ = GlobalEventHandle::OnRefreshTaskHandle.add([this](int taskId) { DoRefresh(taskId); });
    BindDataToUI();
}

void TaskItem::onDestroy() {
    GlobalEventHandle::OnRefreshTaskHandle.remove(refreshToken_);
    ProgressRow::onDestroy();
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
    // The progress is capped at the target for the first number: with a target of 5 and a value of
    // 7, the call receives 5, 7 and 5.
    MetaRows::ShowProgress(img_pregress, txt_progress, std::min(row->Value, progress.value), progress.value, row->Value);
    MetaRows::ShowStatus(button, btn_txt, MetaColors::StateButtons(GM::GetInstance().SkinID()), progress.status,
                         "TXT_NO_20002");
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
                // Finish decides whether the claim counts, and diamonds are added just when it
                // returns true, so a refused claim pays nothing.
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
