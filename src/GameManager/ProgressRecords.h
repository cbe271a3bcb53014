#pragma once
// What the daily tasks (TaskData) and the achievement chains (AchiveData)
// share: the singleton, the records in memory by their id in decimal, and
// the records in the store, each under "<Self::kKeyPrefix><id>", where the id
// is the record's field Self::kKeyOf (a task's id, a chain's type). A stored
// record that Self::Sound(id, record) refuses (a negative counter, an unknown
// state, ...) reads as absent and is logged with Self::kSoundRecord.
#include <map>
#include <memory>
#include <string>

#include "GameManager/LocalData.h"
#include "GameManager/StoreText.h"

namespace td {

template <class Self>
class ProgressRecords {
public:
    static Self& GetInstance() {
        if (!m_instance) m_instance = std::make_unique<Self>();
        return *m_instance;
    }
    static void Initialize() { GetInstance().Read(); }
    static void ResetForTests() { m_instance.reset(); }

    // All zero when id has no record.
    LocalData Get(int id) const {
        auto it = records.find(std::to_string(id));
        return it == records.end() ? LocalData{} : it->second;
    }
    bool isFinised(int id) const { return Get(id).status == kClaimable; }

    static std::string GetLocalKey(int key) { return Self::kKeyPrefix + std::to_string(key); }
    // Stores the record (type, value, id, status) under its own key.
    void SetLocalData(int type, int value, int id, int status) { store(LocalData{type, value, id, status}); }
    LocalData GetLocalData(int id) const {
        const std::string key = GetLocalKey(id);
        const std::string text = StoreText::Store().getString(key, "nil");
        const LocalData rec = ConvertLocalData(text);
        if (rec.absent() || Self::Sound(id, rec)) return rec;
        StoreText::LogOutOfRange(key, "\"" + text + "\"", Self::kSoundRecord);
        return {};
    }
    // "nil" or a damaged text gives a record with all four fields 0.
    static LocalData ConvertLocalData(const std::string& str) { return LocalData::Parse(str).value_or(LocalData{}); }

protected:
    static constexpr int kInProgress = -1;
    static constexpr int kClaimable = -2;
    static constexpr int kClaimed = -3;

    static bool SoundCountAndState(const LocalData& rec) {
        return rec.value >= 0 && rec.status <= kInProgress && rec.status >= kClaimed;
    }

    LocalData* find(int id) {
        auto it = records.find(std::to_string(id));
        return it == records.end() ? nullptr : &it->second;
    }
    void store(const LocalData& rec) { StoreText::Store().setString(GetLocalKey(rec.*Self::kKeyOf), rec.ToString()); }
    // Counts on id's record (on top of the counter when isMerge, else in its
    // place), saves it and announces it. Returns the live record afterwards
    // when it is still in progress (a listener may have reset the records
    // meanwhile): the caller sees whether it meets its target now.
    LocalData* countAndAnnounce(int id, int value, bool isMerge, void (*announce)(int)) {
        LocalData* rec = find(id);
        if (!rec) return nullptr;
        rec->Count(value, isMerge);
        store(*rec);
        announce(id);
        rec = find(id);
        return rec && rec->status == kInProgress ? rec : nullptr;
    }

    std::map<std::string, LocalData, std::less<>> records;

private:
    static inline std::unique_ptr<Self> m_instance;
};

}  // namespace td
