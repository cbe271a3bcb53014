/*
 * Sizes a toast to its message, then fades the strip and its letters together and destroys the
 * node. The fade of the strip carries the ending: it runs the stored callback first, then removes
 * the toast.
 */
#include "ui/Toast.h"

#include <algorithm>

#include "Utils/Language.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/scene/TextMeasure.h"
#include "engine/tween/Tween.h"
#include "ui/Look.h"

namespace td {
namespace {

constexpr float kPadding = 12;       // between the letters and the strip's top and bottom
constexpr float kTallestText = 180;  // three lines of a toast; a longer message shrinks

}  // namespace

void Toast::InitToast(const std::string& str, std::function<void()> callback) {
    SetMessage(str);
    FadeOut(std::move(callback));
}

// The strip keeps its one-line height for a one-line message and grows with
// the lines of a longer one.
void Toast::SetMessage(const std::string& str) {
    engine::Node* img = image.get();
    engine::Node* t = text.get();
    auto* label = t ? t->get<engine::Text>() : nullptr;
    if (!img || !label) return;
    label->setText(str);
    Language::GetInstance().ApplyFont(*label);
    // Taken once, before the strip is first resized, so that a later message is not measured
    // against a grown strip.
    if (oneLine_ <= 0) oneLine_ = img->size().y;
    // The box gets its full height before measuring, so the previous message's box does not limit
    // this one.
    t->setSize({t->size().x, kTallestText});
    const engine::TextExtent extent = engine::measureText(*label);
    // Letters 90 high need 90 + 2 * 12 = 114, unless the strip's own height is larger.
    const float h = std::max(oneLine_, extent.height + 2 * kPadding);
    img->setSize({img->size().x, h});
    t->setSize({t->size().x, h - 2 * Look::kNoticePadding.y});
    node().setSize({node().size().x, h});
}

void Toast::FadeOut(std::function<void()> callback) {
    onGone_ = std::move(callback);
    Fade(0.5f, 2.0f);
}

void Toast::FadeNow(float seconds) {
    // Ends the running move and the delayed fades before new ones start; onGone_ is a member, so
    // the new fade can still run it.
    engine::tween::kill(node());
    for (engine::NodeHandle h : {image, text})
        if (engine::Node* n = h.get()) engine::tween::kill(*n);
    Fade(0, seconds);
}

void Toast::Fade(float delay, float seconds) {
    // A handle rather than this, as the toast may be destroyed before the fade completes.
    engine::NodeHandle self = nodeHandle();
    if (engine::Node* img = image.get()) {
        engine::tween::fadeTo(*img, 0, seconds).delay(delay).onComplete([self] {
            engine::Node* n = self.get();
            Toast* toast = n ? n->get<Toast>() : nullptr;
            if (!toast) return;
            // Moved out and cleared before the call, so it cannot run twice.
            auto gone = std::move(toast->onGone_);
            toast->onGone_ = nullptr;
            if (gone) gone();
            n->destroy();
        });
    }
    if (engine::Node* t = text.get()) engine::tween::fadeTo(*t, 0, seconds).delay(delay);
}

float Toast::Height() const {
    engine::Node* img = image.get();
    return img ? img->size().y : 0;
}

void Toast::Move(float speed, float y) { engine::tween::moveYTo(node(), y, speed); }

}  // namespace td
