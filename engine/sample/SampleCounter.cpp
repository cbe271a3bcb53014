/*
 * Takes the count from the store in awake and connects the button's click to increment, which
 * raises the count, saves it, refreshes the label and restarts its scale animation. onDestroy
 * removes the click listener that awake added.
 */
#include "engine/sample/SampleCounter.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tween.h"

namespace engine {

void SampleCounter::awake() {
    // Without a store the count starts at 0 and is kept in memory only.
    if (KeyValueStore* store = services().store) count_ = store->getInt(kStoreKey, 0);
    // The handles must be filled before awake runs, or the click is never connected.
    if (Node* b = button.get())
        if (Button* btn = b->get<Button>()) clickToken_ = btn->onClick.add([this] { increment(); });
    show();
}

void SampleCounter::onDestroy() {
    if (Node* b = button.get())
        if (Button* btn = b->get<Button>()) btn->onClick.remove(clickToken_);
}

void SampleCounter::update(float) {
    Application* app = Application::current();
    if (app && app->backReleased()) {
        Log::line("sample: back key, quitting");
        app->quit();
    }
}

void SampleCounter::increment() {
    ++count_;
    if (KeyValueStore* store = services().store) store->setInt(kStoreKey, count_);
    show();
    if (Node* n = counterText.get()) {
        // Tweens left from an earlier tap must end before the scale is set, or they would go on
        // changing it.
        tween::kill(*n, true);
        n->setScale(1.25f);
        tween::scaleTo(*n, 1.0f, 0.25f).ease(Ease::OutBack);
    }
}

void SampleCounter::show() {
    if (Node* n = counterText.get())
        if (Text* t = n->get<Text>()) t->setText("Count: " + std::to_string(count_));
}

}  // namespace engine
