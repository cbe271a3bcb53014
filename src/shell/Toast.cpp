/*
 * Shows one message that fades by itself: InitToast sets the text and starts the fade, and the end
 * of the image's fade runs the callback and then destroys the node.
 */
#include "shell/Toast.h"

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
    // A handle, looked up again after the callback, copes with a callback that has already
    // destroyed the toast.
    engine::NodeHandle self = nodeHandle();
    if (engine::Node* img = image.get()) {
        engine::tween::fadeTo(*img, 0, 2.0f).delay(0.5f).onComplete([self, callback = std::move(callback)] {
            if (callback) callback();
            if (engine::Node* n = self.get()) n->destroy();
        });
    }
    if (engine::Node* t = text.get()) engine::tween::fadeTo(*t, 0, 2.0f).delay(0.5f);
}

void Toast::Move(float speed, int targetPos) {
    engine::Node* img = image.get();
    float h = img ? img->size().y : 0;
    // Slots are one image height plus a gap of 10 apart: with a height of 60, slot 2 is at y =
    // 140.
    engine::tween::moveYTo(node(), (h + 10) * targetPos, speed);
}

}  // namespace td
