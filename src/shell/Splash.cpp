#include "shell/Splash.h"

#include "engine/app/Application.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "shell/MainScene.h"

namespace td {

namespace tween = engine::tween;

namespace {

void hide(const engine::NodeHandle& h) {
    engine::Node* n = h.get();
    if (!n) return;
    n->setActive(false);
    if (auto* g = n->graphic()) g->setColor(engine::Color::white().withAlpha(0));
    if (auto* group = n->get<engine::AlphaGroup>()) group->setAlpha(0);
}

// Fades a logo in: its alpha group when it has one, else its picture.
engine::Tween fadeIn(engine::Node& n) {
    n.setActive(true);
    return n.get<engine::AlphaGroup>() ? tween::groupFadeTo(n, 1, 1) : tween::fadeTo(n, 1, 1);
}

}  // namespace

void Splash::awake() {
    hide(m_logo);
    hide(m_logo2);
}

void Splash::start() {
    if (engine::Node* logo = m_logo.get())
        fadeIn(*logo).onComplete(guard([this] { m_isComplateAni = true; }));
    else
        m_isComplateAni = true;
    if (engine::Node* logo2 = m_logo2.get()) fadeIn(*logo2);

    engine::Application* app = engine::Application::current();
    engine::Node* parent = node().parent();
    if (!app || !parent) return;
    m_async = app->scene().loadInBackground(
        [](engine::Node& p) { return engine::Prefabs::instantiateInactive(MainScene::kPrefab, p); }, *parent);
    // The start screen hands over to the main screen as a change of scene does.
    m_async->completed.add([self = nodeHandle()](engine::NodeHandle) {
        if (engine::Node* n = self.get()) n->destroy();
    });
}

void Splash::update(float) {
    if (!m_async || m_async->isDone()) return;
    if (m_isComplateAni) m_async->allowActivation();
}

}  // namespace td
