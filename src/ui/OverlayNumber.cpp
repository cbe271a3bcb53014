/*
 * Rolls the text from startNumber, the current value, towards endNumber. setNum sets the target
 * and DoScoll the size of a step; update then calls Step each frame, which does nothing once the
 * two are equal.
 */
#include "ui/OverlayNumber.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "ui/Utils.h"

namespace td {

engine::Text* OverlayNumber::text() const { return node().get<engine::Text>(); }

std::string OverlayNumber::Format(int value) const {
    // A format other than "{0}" only selects Utils::FormatNumber; the string itself is not parsed
    // here.
    if (value < 1000 || m_formatString == "{0}") return std::to_string(value);
    return Utils::FormatNumber(value);
}

void OverlayNumber::show() {
    if (engine::Text* t = text()) t->setText(Format(startNumber));
}

void OverlayNumber::SetStartNumber(int number) {
    endNumber = startNumber = number;
    show();
}

void OverlayNumber::setNum(int endNumber_) {
    if (!text()) return;
    endNumber = endNumber_;
    DoScoll();
}

void OverlayNumber::DoScoll() {
    if (endNumber == startNumber) return;
    // A rise from 0 to 100 gives ceil(3.33) = 4, so the target is reached in 25 frames.
    step = static_cast<int>(std::ceil((endNumber - startNumber) / static_cast<double>(MAX_STEP)));
}

void OverlayNumber::Step() {
    if (startNumber == endNumber) return;
    startNumber += step;
    // A fall of less than MAX_STEP has step 0 and so jumps to the target here.
    if (step >= 0 ? startNumber > endNumber : startNumber < endNumber) startNumber = endNumber;
    show();
}

void OverlayNumber::update(float) { Step(); }

void OverlayNumber::Reset() {
    startNumber = endNumber = 0;
    if (engine::Text* t = text()) t->setText("0");
}

}  // namespace td
