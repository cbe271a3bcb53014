#pragma once
// The daily tasks: one counter per task of the task table, claimable when it
// reaches the task's target, all restarted at every day change.
#include <map>
#include <memory>
#include <string>

#include "GameManager/LocalData.h"

namespace td {

class TaskData {
public:
    static constexpr int TASK_STATUS_FINISHING = -1;
    static constexpr int TASK_STATUS_FINISHED = -2;
    static constexpr int TASK_STATUS_RECEIVED = -3;

    static TaskData& GetInstance();
    static void Initialize();  // GetInstance().Read()

    void Read();
    LocalData Get(int type) const;  // all zero when the task has no record
    bool isFinised(int type) const;
    void Add(int type, int value, bool isMerge);
    void Add();  // one count for every task
    bool Finish(int type);
    void Reset();

    static std::string GetLocalKey(int key);
    void SetLocalData(int type, int value, int id, int status);
    LocalData GetLocalData(int type) const;
    // "nil" or a damaged text gives a record with all four fields 0.
    static LocalData ConvertLocalData(const std::string& str);

    std::map<std::string, LocalData, std::less<>> tasks;  // by task id in decimal

    static void ResetForTests();

private:
    void store(const LocalData& rec);
    LocalData* find(int type);

    static inline std::unique_ptr<TaskData> m_instance;
};

}  // namespace td
