#pragma once
// Line breaking for texts: explicit line feeds always break; with wrapping
// on, a line breaks before the word (or, in Chinese and Japanese, the
// character) that would make it wider than the limit. A single word wider
// than the limit is broken between characters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextLayout {
public:
    using Measure = std::function<float(const std::u32string&)>;

    static std::u32string decode(std::string_view utf8);  // invalid bytes read as U+FFFD
    static std::string encode(const std::u32string& text);
    // Chinese, Japanese and similar characters: a line may break on either side of them.
    static bool breaksAnywhere(char32_t c);
    static std::vector<std::u32string> lines(const std::u32string& text, bool wrap, float maxWidth, const Measure& measure);
};

}  // namespace engine
