#pragma once
// The six achievement chains: one counter per chain and a pointer to its
// current achievement; claiming moves the chain on, the counter stays.
#include <map>
#include <string>

#include "GameManager/Constant.h"
#include "GameManager/LocalData.h"
#include "GameManager/ProgressRecords.h"

namespace td {

// Records by chain type (ProgressRecords: the singleton, Get, the stored form).
class AchiveData : public ProgressRecords<AchiveData> {
public:
    static constexpr int ACHIVE_STATUS_FINISHING = kInProgress;
    static constexpr int ACHIVE_STATUS_FINISHED = kClaimable;
    static constexpr int ACHIVE_STATUS_RECEIVED = kClaimed;
    static constexpr const char* kKeyPrefix = Constant::LOCAL_DATA_ACHIVE;
    static constexpr int LocalData::*kKeyOf = &LocalData::type;
    static constexpr const char* kSoundRecord =
        "a chain's record (its type, a count from 0, an achievement of its type, a state -1 to -3)";
    static bool Sound(int type, const LocalData& rec);

    void Read();
    void Add(int type, int value, bool isMerge);
    bool Finish(int type);
    void Update(int type);  // moves a claimed chain on when its achievement has a successor

    std::map<std::string, LocalData, std::less<>>& achives = records;  // by chain type in decimal

private:
    // Points rec at achievement `id`, claimable at once if the counter already meets it.
    static void moveTo(LocalData& rec, int id);
};

}  // namespace td
