/*
 * Converts a progress record to and from text; both directions must keep the same field order, or
 * stored records would load with their values swapped.
 */
#include "GameManager/LocalData.h"

#include "GameManager/StoreText.h"

namespace td {

std::string LocalData::ToString() const { return StoreText::JoinInts({type, value, key, status}); }

std::optional<LocalData> LocalData::Parse(std::string_view text) {
    auto list = StoreText::ParseIntList(text);
    if (!list || list->size() != 4) return std::nullopt;
    return LocalData{(*list)[0], (*list)[1], (*list)[2], (*list)[3]};
}

}  // namespace td
