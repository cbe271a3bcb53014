#include "ui/Toast.h"

#include "Utils/Language.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"

namespace td {

void Toast::InitToast(const std::string& str, std::function<void()> callback) {
    if (engine::Node* t = text.get()) {
        if (auto* label = t->get<engine::Text>()) {
            label->setText(str);
            Language::GetInstance().ApplyFont(*label);
        }
    }
    FadeOut(std::move(callback));
}

void Toast::FadeOut(std::function<void()> callback) {
    onGone_ = std::move(callback);
    Fade(0.5f, 2.0f);
}

void Toast::FadeNow(float seconds) {
    engine::tween::kill(node());
    for (engine::NodeHandle h : {image, text})
        if (engine::Node* n = h.get()) engine::tween::kill(*n);
    Fade(0, seconds);
}

void Toast::Fade(float delay, float seconds) {
    engine::NodeHandle self = nodeHandle();
    if (engine::Node* img = image.get()) {
        engine::tween::fadeTo(*img, 0, seconds).delay(delay).onComplete([self] {
            engine::Node* n = self.get();
            Toast* toast = n ? n->get<Toast>() : nullptr;
            if (!toast) return;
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

float Toast::SlotY(int targetPos) const { return (Height() + 10) * static_cast<float>(targetPos); }

void Toast::Move(float speed, int targetPos) { engine::tween::moveYTo(node(), SlotY(targetPos), speed); }

}  // namespace td
