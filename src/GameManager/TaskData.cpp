/*
 * Moves a task from in progress through claimable to claimed: Add counts and marks a met target,
 * Finish claims it, Reset starts over. Changes go to the record in memory and to the store. Read
 * must run first, since Add and Finish do nothing for an id without a record in memory.
 */
#include "GameManager/TaskData.h"

#include <algorithm>
#include <vector>

#include "Configs/Configs.h"
#include "GameManager/GlobalEventHandle.h"

namespace td {

void TaskData::Read() {
    std::vector<int> ids;
    for (const TTask& t : Configs::TTasks) ids.push_back(t.ID);
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        LocalData rec = GetLocalData(id);
        if (rec.absent()) {
            rec = {-1, 0, id, TASK_STATUS_FINISHING};
            store(rec);
        }
        tasks[std::to_string(id)] = rec;
    }
}

void TaskData::Add(int type, int value, bool isMerge) {
    auto batch = StoreText::Batch();  // the count and the state it reaches: one saved record
    LocalData* rec = countAndAnnounce(type, value, isMerge, &GlobalEventHandle::EmitRefreshTaskHandle);
    // Null also when the task is already claimable or claimed: its counter has grown, but a
    // claimed state must not fall back to claimable.
    if (!rec) return;
    if (const TTask* row = Configs::TTasks.find(rec->key); row && rec->value >= row->Value)
        rec->status = TASK_STATUS_FINISHED;
    store(*rec);
    GlobalEventHandle::DoCheckTaskBadge.emit();
    GlobalEventHandle::EmitRefreshTaskHandle(type);
}

void TaskData::Add() {
    for (const TTask& t : Configs::TTasks) Add(t.ID, 1, true);
}

bool TaskData::Finish(int type) {
    LocalData* rec = find(type);
    if (!rec || rec->status != TASK_STATUS_FINISHED) return false;
    const TTask* row = Configs::TTasks.find(rec->key);
    if (!row || rec->value < row->Value) return false;
    rec->status = TASK_STATUS_RECEIVED;
    store(*rec);
    GlobalEventHandle::DoCheckTaskBadge.emit();
    return true;
}

void TaskData::Reset() {
    tasks.clear();
    // Fresh records must be stored first, or Read would load the old counters again.
    for (const TTask& t : Configs::TTasks) store({-1, 0, t.ID, TASK_STATUS_FINISHING});
    Read();
}

}  // namespace td
