#include "GameManager/TaskData.h"

#include <algorithm>
#include <vector>

#include "Configs/Configs.h"
#include "GameManager/Constant.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/StoreText.h"
#include "engine/store/KeyValueStore.h"

namespace td {

TaskData& TaskData::GetInstance() {
    if (!m_instance) m_instance = std::make_unique<TaskData>();
    return *m_instance;
}

void TaskData::ResetForTests() { m_instance.reset(); }

void TaskData::Initialize() { GetInstance().Read(); }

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

LocalData TaskData::Get(int type) const {
    auto it = tasks.find(std::to_string(type));
    return it == tasks.end() ? LocalData{} : it->second;
}

bool TaskData::isFinised(int type) const { return Get(type).status == TASK_STATUS_FINISHED; }

LocalData* TaskData::find(int type) {
    auto it = tasks.find(std::to_string(type));
    return it == tasks.end() ? nullptr : &it->second;
}

void TaskData::Add(int type, int value, bool isMerge) {
    LocalData* rec = find(type);
    if (!rec) return;
    rec->Count(value, isMerge);
    store(*rec);
    GlobalEventHandle::EmitRefreshTaskHandle(type);
    // A listener may have reset the tasks meanwhile; go on with the live record.
    rec = find(type);
    if (!rec || rec->status != TASK_STATUS_FINISHING) return;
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
    for (const TTask& t : Configs::TTasks) store({-1, 0, t.ID, TASK_STATUS_FINISHING});
    Read();
}

std::string TaskData::GetLocalKey(int key) { return Constant::LOCAL_DATA_TASK + std::to_string(key); }

void TaskData::SetLocalData(int type, int value, int id, int status) {
    StoreText::Store().setString(GetLocalKey(id), LocalData{type, value, id, status}.ToString());
}

void TaskData::store(const LocalData& rec) { SetLocalData(rec.type, rec.value, rec.key, rec.status); }

LocalData TaskData::GetLocalData(int type) const {
    return ConvertLocalData(StoreText::Store().getString(GetLocalKey(type), "nil"));
}

LocalData TaskData::ConvertLocalData(const std::string& str) { return LocalData::Parse(str).value_or(LocalData{}); }

}  // namespace td
