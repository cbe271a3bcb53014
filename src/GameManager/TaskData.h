#pragma once
// The daily tasks: one counter per task of the task table, claimable when it
// reaches the task's target, all restarted at every day change.
#include <map>
#include <string>

#include "GameManager/Constant.h"
#include "GameManager/LocalData.h"
#include "GameManager/ProgressRecords.h"

namespace td {

// Records by task id (ProgressRecords: the singleton, Get, the stored form).
class TaskData : public ProgressRecords<TaskData> {
public:
    static constexpr int TASK_STATUS_FINISHING = kInProgress;
    static constexpr int TASK_STATUS_FINISHED = kClaimable;
    static constexpr int TASK_STATUS_RECEIVED = kClaimed;
    static constexpr const char* kKeyPrefix = Constant::LOCAL_DATA_TASK;
    static constexpr int LocalData::*kKeyOf = &LocalData::key;
    static constexpr const char* kSoundRecord = "a task's record (-1, a count from 0, its id, a state -1 to -3)";
    static bool Sound(int id, const LocalData& rec) { return rec.type == -1 && rec.key == id && SoundCountAndState(rec); }

    void Read();
    void Add(int type, int value, bool isMerge);
    void Add();  // one count for every task
    bool Finish(int type);
    void Reset();

    std::map<std::string, LocalData, std::less<>>& tasks = records;  // by task id in decimal
};

}  // namespace td
