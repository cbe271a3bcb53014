#pragma once
// Text encodings of the values kept in the local store (integer lists joined
// by ",", dates "yyyy-MM-dd") and the two services every reader needs.
// Parsing is lenient where the format allows ("1970-1-1") and gives nothing
// for a damaged value, which the callers treat as absent.
//
// Every kept number has a valid range (a level from 1 to the level table's
// last, diamonds, scores and counters from 0, ...). The readers below give a
// value outside its range as absent, its default, and log it as damage of
// the store, once a run for a key and value; the value itself stays stored.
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

    // The kept int or float under key when it lies in [lo, hi]; def when it is
    // absent, of another kind, or outside (logged).
    static int GetInt(std::string_view key, int def, int lo, int hi);
    static float GetFloat(std::string_view key, float def, float lo, float hi);
    // The kept integer list whose every part lies in [lo, hi]; else the list
    // def holds (a list outside is logged; def itself is not checked).
    static std::vector<int> GetIntList(std::string_view key, std::string_view def, int lo, int hi);
    // value when it lies in [lo, hi], else def, logged as the value of key.
    static int InRange(std::string_view key, int value, int def, int lo, int hi);
    static float InRange(std::string_view key, float value, float def, float lo, float hi);
    // Logs that key holds value, outside range: it reads as absent.
    static void LogOutOfRange(std::string_view key, const std::string& value, const std::string& range);
    // Forgets which damaged values were logged.
    static void ResetForTests();

    static engine::KeyValueStore& Store();
    // A write batch on the store: the writes of one step, saved together.
    static engine::KeyValueStore::Batch Batch() { return Store().batch(); }
    static engine::LocalTime Now();
};

}  // namespace td
