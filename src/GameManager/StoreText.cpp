/*
 * Turns kept text into checked values in two steps: a strict parse into integers, integer lists or
 * dates, then a comparison with the caller's range. A value that fails the range goes through
 * LogOutOfRange and the caller gets its default, while the stored value is left alone. The memory
 * of logged values is shared by the int, float and list readers. Store and Now ask
 * engine::services() at every call, so the store and the clock must be set up before the first
 * read.
 */
#include "GameManager/StoreText.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Decimal.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/store/KeyValueStore.h"

namespace td {
namespace {

// The last damaged value logged for each key.
std::map<std::string, std::string, std::less<>>& reported() {
    static std::map<std::string, std::string, std::less<>> keys;
    return keys;
}

std::string text(int v) { return std::to_string(v); }
std::string text(float v) { return engine::shortestDecimal(v); }

template <class T>
T inRange(std::string_view key, T value, T def, T lo, T hi) {
    if (value >= lo && value <= hi) return value;  // false for NaN too
    StoreText::LogOutOfRange(key, text(value), text(lo) + " to " + text(hi));
    return def;
}

}  // namespace

std::vector<std::string> StoreText::Split(std::string_view text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t pos = text.find(sep, start);
        // At the last part pos is npos, and substr cuts the length at the end of the text. Empty
        // parts are kept: "1,,2" gives three parts, and an empty text gives one empty part.
        parts.emplace_back(text.substr(start, pos - start));
        if (pos == std::string_view::npos) break;
        start = pos + 1;
    }
    return parts;
}

std::optional<int> StoreText::ParseInt(std::string_view text) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // from_chars stops at the first character it cannot use, so ptr must reach the end: "12x" is
    // refused, as are a leading space or "+" and numbers beyond int.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

std::optional<std::vector<int>> StoreText::ParseIntList(std::string_view text) {
    std::vector<int> out;
    for (const std::string& part : Split(text, ',')) {
        auto v = ParseInt(part);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

std::string StoreText::JoinInts(const std::vector<int>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(values[i]);
    }
    return out;
}

std::optional<engine::LocalTime> StoreText::ParseDate(std::string_view text) {
    std::vector<std::string> parts = Split(text, '-');
    // "-1", which LoginData passes for a missing date, splits into "" and "1" and so gives no
    // date; parts after the third are ignored.
    if (parts.size() < 3) return std::nullopt;
    auto y = ParseInt(parts[0]), m = ParseInt(parts[1]), d = ParseInt(parts[2]);
    if (!y || !m || !d) return std::nullopt;
    return engine::LocalTime::fromCivil(*y, *m, *d);
}

std::string StoreText::FormatDate(const engine::LocalTime& t) { return t.formatDate(); }

int StoreText::GetInt(std::string_view key, int def, int lo, int hi) {
    return InRange(key, Store().getInt(key, def), def, lo, hi);
}

float StoreText::GetFloat(std::string_view key, float def, float lo, float hi) {
    return InRange(key, Store().getFloat(key, def), def, lo, hi);
}

std::vector<int> StoreText::GetIntList(std::string_view key, std::string_view def, int lo, int hi) {
    const std::string stored = Store().getString(key, def);
    if (auto list = ParseIntList(stored)) {
        const bool inside = std::all_of(list->begin(), list->end(), [&](int v) { return v >= lo && v <= hi; });
        // A stored text equal to def passes even outside the range: LoginData's "-1" with 0 to 2
        // comes back as {-1} without a log line.
        if (inside || stored == def) return *list;
        LogOutOfRange(key, "\"" + stored + "\"", "parts " + text(lo) + " to " + text(hi));
    }
    return ParseIntList(def).value_or(std::vector<int>{});
}

int StoreText::InRange(std::string_view key, int value, int def, int lo, int hi) { return inRange(key, value, def, lo, hi); }
float StoreText::InRange(std::string_view key, float value, float def, float lo, float hi) {
    return inRange(key, value, def, lo, hi);
}

void StoreText::LogOutOfRange(std::string_view key, const std::string& value, const std::string& range) {
    auto it = reported().find(key);
    // Only the latest value of a key is remembered: repeats of it stay silent, but 9, then 12,
    // then 9 logs three times.
    if (it != reported().end() && it->second == value) return;
    reported().insert_or_assign(std::string(key), value);
    engine::Log::line("store: \"" + std::string(key) + "\" holds " + value + ", outside " + range +
                      "; it reads as absent");
}

void StoreText::ResetForTests() { reported().clear(); }

engine::KeyValueStore& StoreText::Store() { return *engine::services().store; }
engine::LocalTime StoreText::Now() { return engine::services().clock->now(); }

}  // namespace td
