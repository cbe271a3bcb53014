/*
 * Holds one program-wide measure, which setTextMeasure replaces and measureText calls.
 */
#include "engine/scene/TextMeasure.h"

namespace engine {
namespace {

TextMeasure& installed() {
    // Built on first use, so other files' static initialisers can already reach it.
    static TextMeasure m;
    return m;
}

}  // namespace

void setTextMeasure(TextMeasure m) { installed() = std::move(m); }

TextExtent measureText(const Text& t) { return installed() ? installed()(t) : TextExtent{}; }

}  // namespace engine
