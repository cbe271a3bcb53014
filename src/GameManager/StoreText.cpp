/*
 * Turns stored text into integers, lists and dates and back, and gives access to the store and
 * clock services. Parsing is strict and returns nothing for malformed input, which leaves the
 * choice of a default to the caller. Lists and dates both go through Split and ParseInt.
 */
#include "GameManager/StoreText.h"

#include <charconv>

#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "engine/store/KeyValueStore.h"

namespace td {

// Empty parts are kept: empty text gives one empty part, and "a," gives two.
std::vector<std::string> StoreText::Split(std::string_view text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t pos = text.find(sep, start);
        // For the last part pos is npos, and the oversized count is cut by substr at the end of
        // the text.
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
    // The whole text must be one number within the int range, so "12x", " 5" and "+5" are all
    // refused.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

// Empty text gives nothing rather than an empty list, because its single empty part is not a
// number.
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
    // The marker "-1" splits into an empty part and "1", two parts only, and so reads as no date.
    if (parts.size() < 3) return std::nullopt;
    auto y = ParseInt(parts[0]), m = ParseInt(parts[1]), d = ParseInt(parts[2]);
    if (!y || !m || !d) return std::nullopt;
    return engine::LocalTime::fromCivil(*y, *m, *d);
}

std::string StoreText::FormatDate(const engine::LocalTime& t) { return t.formatDate(); }

// Both services are dereferenced untested, so they must be set before the first call.
engine::KeyValueStore& StoreText::Store() { return *engine::services().store; }
engine::LocalTime StoreText::Now() { return engine::services().clock->now(); }

}  // namespace td
