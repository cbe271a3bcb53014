#pragma once
// Decimal numbers read and written without the locale. The standard
// library's floating-point from_chars / to_chars do the work where it has
// them; emscripten's libc++ has not, and there strtod / snprintf do it (the
// program never leaves the "C" locale).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The number the whole text spells (digits, an optional '-', a point, an
// exponent; "inf" and "nan" too); nothing for anything else.
std::optional<double> parseDecimal(std::string_view text);

// The shortest decimal text that reads back as f.
std::string shortestDecimal(float f);

}  // namespace engine
