#pragma once
// A UTF-8 text drawn in the node's rectangle with a font resource
// ("font/font_common", "font/font_ru"), wrapped to the rectangle's width
// when wrap is on. In fit mode the text shrinks, down to a minimum size,
// until it fits the rectangle, and a one-line text that is still too wide
// then wraps onto the lines the rectangle's height holds. Texts do not take
// touches unless asked to.
#include <string>

#include "engine/scene/Graphic.h"

namespace engine {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    Text() : Graphic(false) {}
    explicit Text(std::string text, int fontSize = 32) : Graphic(false), text_(std::move(text)), fontSize_(fontSize) {}

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    const std::string& font() const { return font_; }
    void setFont(std::string f) { font_ = std::move(f); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int s) { fontSize_ = s; }
    TextAlign alignment() const { return align_; }
    void setAlignment(TextAlign a) { align_ = a; }
    bool wrap() const { return wrap_; }
    void setWrap(bool w) { wrap_ = w; }
    // Multiplies the font's line height.
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { lineSpacing_ = s; }
    bool bold() const { return bold_; }
    void setBold(bool b) { bold_ = b; }
    // Fit mode with the smallest size the text may shrink to; 0 turns it off.
    int minFontSize() const { return minFontSize_; }
    void setFit(int minFontSize) { minFontSize_ = minFontSize; }
    bool fit() const { return minFontSize_ > 0; }
    // The language the text is written in, as a BCP 47 tag ("ja", "zh-Hans",
    // "zh-Hant"; empty: unknown): a font collection is drawn in its face for
    // that language, so that shared characters take the language's shapes.
    const std::string& language() const { return language_; }
    void setLanguage(std::string tag) { language_ = std::move(tag); }

    static constexpr const char* kDefaultFont = "font/font_common";

private:
    std::string text_;
    std::string font_ = kDefaultFont;
    int fontSize_ = 32;
    TextAlign align_ = TextAlign::MiddleCenter;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    bool bold_ = false;
    int minFontSize_ = 0;
    std::string language_;
};

}  // namespace engine
