#pragma once
// A UTF-8 text drawn in the node's rectangle with a font resource
// ("font/font_common", "font/font_ru"), wrapped to the rectangle's width
// when wrap is on. Texts do not take touches unless asked to.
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

    static constexpr const char* kDefaultFont = "font/font_common";

private:
    std::string text_;
    std::string font_ = kDefaultFont;
    int fontSize_ = 32;
    TextAlign align_ = TextAlign::MiddleCenter;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    bool bold_ = false;
};

}  // namespace engine
