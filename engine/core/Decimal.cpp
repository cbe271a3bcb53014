/*
 * Converts between numbers and decimal text, with one pair of functions chosen at compile time by
 * whether the library has the floating-point charconv calls.
 */
#include "engine/core/Decimal.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

#if defined(__cpp_lib_to_chars)

std::optional<double> parseDecimal(std::string_view text) {
    double v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // Text left over counts as failure: "1.5x" parses 1.5 but stops at the x, giving nothing.
    if (ec != std::errc{} || p != end) return std::nullopt;
    return v;
}

std::string shortestDecimal(float f) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, f).ptr);
}

#else

std::optional<double> parseDecimal(std::string_view text) {
    // strtod also reads leading blanks, a '+' and hexadecimal: from_chars does not.
    if (text.empty() || text.front() == '+' || text.find_first_of(" \t\n\v\f\rxX") != std::string_view::npos)
        return std::nullopt;
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return std::nullopt;
    return v;
}

std::string shortestDecimal(float f) {
    char buf[32];
    // Nine significant digits tell any two floats apart, so the loop needs no more; 0.1f already
    // reads back at one digit.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
        if (std::strtof(buf, nullptr) == f) break;
    }
    return buf;
}

#endif

}  // namespace engine
