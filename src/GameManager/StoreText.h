#pragma once
// Text encodings of the values kept in the local store (integer lists joined
// by ",", dates "yyyy-MM-dd") and the two services every reader needs.
// Parsing is lenient where the format allows ("1970-1-1") and gives nothing
// for a damaged value, which the callers treat as absent.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LocalTime.h"
#include "engine/store/KeyValueStore.h"

namespace td {

struct StoreText {
    static std::vector<std::string> Split(std::string_view text, char sep);
    static std::optional<int> ParseInt(std::string_view text);
    // Every part an integer; nothing when any part is not.
    static std::optional<std::vector<int>> ParseIntList(std::string_view text);
    static std::string JoinInts(const std::vector<int>& values);
    // The first three "-"-separated parts as year, month, day, at midnight.
    static std::optional<engine::LocalTime> ParseDate(std::string_view text);
    static std::string FormatDate(const engine::LocalTime& t);

    static engine::KeyValueStore& Store();
    // A write batch on the store: the writes of one step, saved together.
    static engine::KeyValueStore::Batch Batch() { return Store().batch(); }
    static engine::LocalTime Now();
};

}  // namespace td
