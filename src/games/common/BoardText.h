#pragma once
// The saved form of a board or of the incoming numbers: decimal integers
// joined by "," with no spaces.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace td {

struct BoardText {
    static std::string Join(std::span<const int> values);
    // Exactly `count` integer fields, or nothing.
    static std::optional<std::vector<int>> Parse(std::string_view text, std::size_t count);
    // Every field in order; a field that is not an integer reads as 0.
    static std::vector<int> ParseLenient(std::string_view text);
};

}  // namespace td
