/*
 * Turns integer lists into comma-joined text and back. Both readers cut the text with split and
 * convert the fields with toInt; Parse gives up on the first bad field, while ParseLenient stores
 * 0 for it so that later values keep their positions.
 */
#include "games/common/BoardText.h"

#include <charconv>

namespace td {
namespace {

// Gives at least one part, and empty fields count: "1,,2" yields three. The parts are views into
// text, which must outlive them.
std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

std::optional<int> toInt(std::string_view field) {
    int v = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
    // from_chars stops at the first character it cannot use, so the end test is what rejects
    // "12a".
    if (ec != std::errc{} || end != field.data() + field.size() || field.empty()) return std::nullopt;
    return v;
}

}  // namespace

std::string BoardText::Join(std::span<const int> values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(values[i]);
    }
    return out;
}

std::optional<std::vector<int>> BoardText::Parse(std::string_view text, std::size_t count) {
    const auto parts = split(text);
    if (parts.size() != count) return std::nullopt;
    std::vector<int> values;
    values.reserve(count);
    for (std::string_view p : parts) {
        const auto v = toInt(p);
        if (!v) return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

std::vector<int> BoardText::ParseLenient(std::string_view text) {
    std::vector<int> values;
    // split would return one empty field here, which would read as a single 0.
    if (text.empty()) return values;
    for (std::string_view p : split(text)) values.push_back(toInt(p).value_or(0));
    return values;
}

}  // namespace td
