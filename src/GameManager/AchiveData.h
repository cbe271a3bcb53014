#pragma once
// The six achievement chains: one counter per chain and a pointer to its
// current achievement; claiming moves the chain on, the counter stays.
#include <map>
#include <memory>
#include <string>

#include "GameManager/LocalData.h"

namespace td {

class AchiveData {
public:
    static constexpr int ACHIVE_STATUS_FINISHING = -1;
    static constexpr int ACHIVE_STATUS_FINISHED = -2;
    static constexpr int ACHIVE_STATUS_RECEIVED = -3;

    static AchiveData& GetInstance();
    static void Initialize();  // GetInstance().Read()

    void Read();
    LocalData Get(int type) const;  // all zero when the chain has no record
    bool isFinised(int type) const;
    void Add(int type, int value, bool isMerge);
    bool Finish(int type);
    void Update(int type);  // moves a claimed chain on when its achievement has a successor

    static std::string GetLocalKey(int key);
    void SetLocalData(int type, int value, int id, int status);
    LocalData GetLocalData(int type) const;
    static LocalData ConvertLocalData(const std::string& str);

    std::map<std::string, LocalData, std::less<>> achives;  // by chain type in decimal

    static void ResetForTests();

private:
    void store(const LocalData& rec);
    LocalData* find(int type);
    // Points rec at achievement `id`, claimable at once if the counter already meets it.
    static void moveTo(LocalData& rec, int id);

    static inline std::unique_ptr<AchiveData> m_instance;
};

}  // namespace td
