/*
 * Draws one numbered board tile. Init goes through setNum, which turns the number into text, font
 * size and colour; the size and colour rules are static and depend only on their arguments. Clicks
 * run from a Button added on demand to OnClick, which passes the tile on through the model's
 * event.
 */
#include "games/game2/G00201.h"

#include <algorithm>
#include <bit>
#include <string>

#include "GameManager/AudioManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/common/ScorePopup.h"
#include "games/game2/M002.h"

namespace td {

namespace tween = engine::tween;

int G00201::Exponent(int number) {
    // Total for any value: one that is no power of two (a damaged value)
    // counts as the power of two below it.
    return number < 2 ? 1 : std::bit_width(static_cast<unsigned>(number)) - 1;
}

// The exponent is at least 1, so entry 0 is reached only with a single colour: with 5 colours, 8
// gives 3 and 64 gives 4.
int G00201::ColorIndex(int number, int count) { return count <= 0 ? 0 : std::min(Exponent(number), count - 1); }

int G00201::FontSize(const std::vector<int>& fontSizes, int digits) {
    if (fontSizes.empty()) return 0;
    const int i = std::clamp(digits, 1, static_cast<int>(fontSizes.size())) - 1;
    return fontSizes[i];
}

void G00201::Init(int number_, int idx) {
    index = idx;
    setNum(number_);
    SetPosition(idx);
    node().setScale(1);
}

void G00201::setNum(int number_) {
    number = number_;
    if (auto* t = txt_number.get<engine::Text>()) {
        const std::string s = std::to_string(number);
        t->setText(s);
        // Size 0 means an empty size list; the label then keeps its font size.
        if (const int size = FontSize(fontSizes, static_cast<int>(s.size())); size > 0) t->setFontSize(size);
    }
    const engine::Color c = colors.empty() ? engine::Color::white()
                                           : colors[ColorIndex(number, static_cast<int>(colors.size()))];
    // Only the hue changes; a half-faded tile keeps its alpha.
    if (auto* g = img_block.get<engine::Image>()) g->setColor(c.withAlpha(g->alpha()));
}

// Index 0 lands at (-220, -330), index 34 (row 6, column 4) at (220, 330).
engine::Vec2 G00201::GetToPosition(int row, int col) {
    return {col * kCell + kCell / 2 - 2.5f * kCell, row * kCell + kCell / 2 - 3.5f * kCell};
}

void G00201::ShowScore() {
    // An 8 shows 30, ten per exponent.
    engine::Node* popup = ScorePopup::Show(node(), scorePopup, 10 * Exponent(number), kPopupLayer);
    if (!popup) return;
    // The handle finds nothing if the popup is destroyed before its tween completes.
    engine::NodeHandle ph = popup->handle();
    tween::moveBy(*popup, {0, 30}, 1.0f).ease(engine::Ease::OutBack).onComplete([ph] {
        if (engine::Node* p = ph.get()) p->destroy();
    });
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

// Drops the whole Button, so arming again adds a new one.
void G00201::RemoveClick() {
    if (engine::Node* img = img_block.get())
        if (auto* b = img->get<engine::Button>()) img->removeBehaviour(*b);
}

void G00201::OnClick() {
    M002* model = M002::GetInstance();
    // Clicks count only while the board is paused and no step is playing.
    if (!model || !model->m_isPuase || model->isPlaying) return;
    AudioManager::Play("sound_eff_click_1");
    model->DoClickBlock.emit(this);
}

}  // namespace td
