#pragma once
// How much room a text takes as it is drawn: its lines and the box of their
// letters (ascenders and descenders included), in design units. Whoever
// draws texts provides the measure (the application installs its
// renderer's); without one nothing is known and every extent is zero.
#include <functional>

namespace engine {

class Text;

struct TextExtent {
    int lines = 0;
    float width = 0, height = 0;
};

using TextMeasure = std::function<TextExtent(const Text&)>;

// Installs m (an empty function removes it).
void setTextMeasure(TextMeasure m);
// The extent of t laid out as it would be drawn now.
TextExtent measureText(const Text& t);

}  // namespace engine
