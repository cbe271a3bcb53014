/*
 * Keeps one stored record per achievement type and takes it from in progress to claimable to
 * claimed. Read loads or creates the records that the other methods look up. Add counts and marks
 * a reached target claimable; Finish claims it and moves to the next achievement or ends the
 * chain. Update continues an ended chain once the table has a successor.
 */
#include "GameManager/AchiveData.h"

#include <algorithm>
#include <vector>

#include "Configs/Configs.h"
#include "GameManager/Constant.h"
#include "GameManager/GlobalEventHandle.h"

namespace td {

void AchiveData::Read() {
    // The first achievement of each type in table order starts its chain.
    std::vector<const TAchive*> starts;
    for (const TAchive& a : Configs::TAchives)
        if (std::none_of(starts.begin(), starts.end(), [&](const TAchive* s) { return s->Type == a.Type; }))
            starts.push_back(&a);
    std::sort(starts.begin(), starts.end(), [](const TAchive* x, const TAchive* y) { return x->Type < y->Type; });
    for (const TAchive* a : starts) {
        LocalData rec = GetLocalData(a->Type);
        if (rec.absent()) {
            rec = {a->Type, a->Type == Constant::CONSATNT_ACHIVE_TYPE_1 ? 1 : 0, a->ID, ACHIVE_STATUS_FINISHING};
            store(rec);
        }
        achives[std::to_string(a->Type)] = rec;
        // A chain finished under an older table continues if the table now goes on.
        Update(a->Type);
    }
}

bool AchiveData::Sound(int type, const LocalData& rec) {
    const TAchive* current = Configs::TAchives.find(rec.key);
    return rec.type == type && current && current->Type == type && SoundCountAndState(rec);
}

void AchiveData::moveTo(LocalData& rec, int id) {
    const TAchive* next = Configs::TAchives.find(id);
    rec.key = id;
    // The counter carries over: at a count of 12, a next Value of 10 is claimable at once, while
    // 20 is in progress. An id without a row would also come out claimable, so callers check that
    // it exists first.
    rec.status = next && rec.value < next->Value ? ACHIVE_STATUS_FINISHING : ACHIVE_STATUS_FINISHED;
}

void AchiveData::Add(int type, int value, bool isMerge) {
    if (!find(type)) return;
    auto batch = StoreText::Batch();  // the count and the state it reaches: one saved record
    if (LocalData* rec = countAndAnnounce(type, value, isMerge, &GlobalEventHandle::EmitRefreshAchiveHandle)) {
        // Meeting the target exactly is enough: with a Value of 10, a count of 9 leaves the status
        // alone and 10 makes it claimable.
        if (const TAchive* row = Configs::TAchives.find(rec->key); row && rec->value >= row->Value)
            rec->status = ACHIVE_STATUS_FINISHED;
        store(*rec);
        GlobalEventHandle::EmitRefreshAchiveHandle(type);
    }
    // After the status: the count that makes the chain claimable lights the badge.
    GlobalEventHandle::DoCheckAchiveBadge.emit();
}

bool AchiveData::Finish(int type) {
    LocalData* rec = find(type);
    if (!rec || rec->status != ACHIVE_STATUS_FINISHED) return false;
    const TAchive* current = Configs::TAchives.find(rec->key);
    if (!current) return false;
    // A Next of 0, or one the table lacks, ends the chain with the key still on its last
    // achievement, which is where Update later looks for a successor.
    if (current->Next == 0 || !Configs::TAchives.contains(current->Next)) rec->status = ACHIVE_STATUS_RECEIVED;
    else moveTo(*rec, current->Next);
    store(*rec);
    GlobalEventHandle::DoCheckAchiveBadge.emit();
    return true;
}

void AchiveData::Update(int type) {
    LocalData* rec = find(type);
    if (!rec || rec->status != ACHIVE_STATUS_RECEIVED) return;
    const TAchive* current = Configs::TAchives.find(rec->key);
    if (!current || current->Next == 0 || !Configs::TAchives.contains(current->Next)) return;
    moveTo(*rec, current->Next);
    store(*rec);
}

}  // namespace td
