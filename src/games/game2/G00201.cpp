#include "games/game2/G00201.h"

#include <algorithm>
#include <bit>
#include <string>

#include "GameManager/AudioManager.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game2/M002.h"

namespace td {

namespace tween = engine::tween;

int G00201::Exponent(int number) {
    // Total for any value: one that is no power of two (a damaged value)
    // counts as the power of two below it.
    return number < 2 ? 1 : std::bit_width(static_cast<unsigned>(number)) - 1;
}

int G00201::ColorIndex(int number, int count) { return count <= 0 ? 0 : std::min(Exponent(number), count - 1); }

int G00201::FontSize(const std::vector<int>& fontSizes, int digits) {
    if (fontSizes.empty()) return 0;
    const int i = std::clamp(digits, 1, static_cast<int>(fontSizes.size())) - 1;
    return fontSizes[i];
}

void G00201::SetActive(bool active) { node().setActive(active); }

void G00201::Init(int number_, int idx) {
    index = idx;
    setNum(number_);
    SetPosition(idx);
    node().setScale(1);
}

void G00201::AttachTo(const engine::NodeHandle& parent) {
    if (engine::Node* p = parent.get()) node().setParent(*p, false);
}

void G00201::StopMoves() { tween::kill(node()); }

void G00201::setNum(int number_) {
    number = number_;
    if (auto* t = txt_number.get<engine::Text>()) {
        const std::string s = std::to_string(number);
        t->setText(s);
        if (const int size = FontSize(fontSizes, static_cast<int>(s.size())); size > 0) t->setFontSize(size);
    }
    const engine::Color c = colors.empty() ? engine::Color::white()
                                           : colors[ColorIndex(number, static_cast<int>(colors.size()))];
    if (auto* g = img_block.get<engine::Image>()) g->setColor(c.withAlpha(g->alpha()));
}

engine::Vec2 G00201::GetToPosition(int row, int col) {
    return {col * kCell + kCell / 2 - 2.5f * kCell, row * kCell + kCell / 2 - 3.5f * kCell};
}
engine::Vec2 G00201::GetToPosition(int index) { return GetToPosition(index / 5, index % 5); }
void G00201::SetPosition(int row, int col) { node().setPosition(GetToPosition(row, col)); }
void G00201::SetPosition(int index_) { node().setPosition(GetToPosition(index_)); }

engine::Tween G00201::Move(int index_) { return tween::moveTo(node(), GetToPosition(index_), 0.3f); }

engine::Sequence G00201::DelayMove(int index_, float time) {
    auto s = tween::sequence();
    s.appendInterval(time);
    s.append(tween::moveTo(node(), GetToPosition(index_), 0.1f));
    IG00201* self = this;
    engine::NodeHandle h = nodeHandle();
    s.appendCallback([self, h] {
        if (!h.valid()) return;
        // FreeBlock hides and stops the tile and queues it once.
        if (M002* model = M002::GetInstance()) model->FreeBlock(self);
    });
    s.setTarget(node());
    return s;
}

void G00201::ShowScore() {
    engine::Node* parent = node().parent();
    engine::Node* screen = parent && parent->parent() ? parent->parent() : parent;
    if (!screen) return;
    engine::Node* popup = engine::Prefabs::instantiate(scorePopup, *screen);
    if (!popup) return;
    popup->setWorldPosition(node().worldPosition());
    popup->setSortingOrder(kPopupLayer);
    if (engine::Node* txt = popup->find("txt"))
        if (auto* t = txt->get<engine::Text>()) t->setText("+" + std::to_string(10 * Exponent(number)));
    engine::NodeHandle ph = popup->handle();
    tween::moveBy(*popup, {0, 30}, 1.0f).ease(engine::Ease::OutBack).onComplete([ph] {
        if (engine::Node* p = ph.get()) p->destroy();
    });
}

engine::Tween G00201::FadeOut() {
    engine::Node* txt = txt_number.get();
    if (txt) txt->setActive(false);
    engine::Node* img = img_block.get();
    if (!img) return {};
    auto s = tween::sequence();
    s.append(tween::fadeTo(*img, 0, 0.8f));
    if (txt) s.join(tween::fadeTo(*txt, 0, 0.8f));
    s.setTarget(*img);
    return s;
}

void G00201::FadeIn() {
    for (engine::Node* n : {img_block.get(), txt_number.get()}) {
        if (!n) continue;
        n->setActive(true);
        if (auto* g = n->graphic()) g->setAlpha(1);
    }
}

void G00201::HideNumber() {
    if (engine::Node* txt = txt_number.get()) txt->setActive(false);
}

void G00201::AddClickListener() {
    engine::Node* img = img_block.get();
    if (!img) return;
    auto* b = img->get<engine::Button>();
    if (!b) b = &img->add<engine::Button>();
    b->onClick.remove(this, 0);  // one handler, however often it is armed
    b->onClick.add(this, 0, [this] { OnClick(); });
}

void G00201::RemoveClick() {
    if (engine::Node* img = img_block.get())
        if (auto* b = img->get<engine::Button>()) img->removeBehaviour(*b);
}

void G00201::OnClick() {
    M002* model = M002::GetInstance();
    if (!model || !model->m_isPuase || model->isPlaying) return;
    AudioManager::Play("sound_eff_click_1");
    model->DoClickBlock.emit(this);
}

engine::Color G00201::GetCurrentColor() const {
    if (auto* g = img_block.get<engine::Image>()) return g->color();
    return engine::Color::white();
}

}  // namespace td
