#pragma once
// Line breaking for texts: explicit line feeds always break; with wrapping
// on, a line breaks before the phrase that would make it wider than the
// limit. Phrases end at spaces, at phrase marks (U+200B, zero-width space,
// which is never drawn: Chinese and Japanese texts mark their phrases with
// it), after Chinese and Japanese closing punctuation and before their
// opening brackets; a run of Chinese or Japanese without marks is one
// phrase. A phrase wider than the limit is broken between characters (the
// layout reports it as cut). Closing punctuation never starts a line and
// opening brackets never end one (the usual Chinese and Japanese rules,
// which also keep "word!" and "(word" together).
//
// Fitting finds the largest font size, down to a minimum, at which a text
// fits a box: first laid out as asked (one line, or wrapped), then, when it
// was asked for one line and does not fit even at the minimum, wrapped onto
// as many lines as the box holds. Words and phrases are never split to fit,
// so a short Chinese or Japanese label shrinks rather than break in a word.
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
    // Characters that may not start a line (closing punctuation) or end one (opening brackets).
    static bool noLineStart(char32_t c);
    static bool noLineEnd(char32_t c);
    // Chinese and Japanese punctuation after which a phrase ends.
    static bool closesPhrase(char32_t c);
    static constexpr char32_t kPhraseMark = U'\u200B';
    // cut, when given, tells whether a word or phrase had to be broken between characters.
    static std::vector<std::u32string> lines(const std::u32string& text, bool wrap, float maxWidth, const Measure& measure,
                                             bool* cut = nullptr);

    // Font metrics at a pixel size: the width of a line and the distance between lines.
    struct Metrics {
        std::function<float(const std::u32string&, int size)> width;
        std::function<float(int size)> lineSkip;
    };
    struct Fitted {
        int size = 0;
        std::vector<std::u32string> lines;
        bool fits = false;  // false: even the minimum size overflows (shown wrapped at the minimum)
        bool cut = false;   // a word or phrase was broken between characters
    };
    // The height of n lines: one em for the first, a line skip for each further line.
    static float height(std::size_t lines, int size, float lineSkip) {
        return lines == 0 ? 0 : static_cast<float>(size) + lineSkip * static_cast<float>(lines - 1);
    }
    static Fitted fit(const std::u32string& text, float boxWidth, float boxHeight, int size, int minSize, bool wrap,
                      const Metrics& metrics);
};

}  // namespace engine
