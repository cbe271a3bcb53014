/*
 * Draws one board number as a tile and turns a tap on it into a model event. Init prepares a block
 * for a cell and goes through setNum, which is the single place where text, font size, colour and
 * frame are derived from the number. Later changes of the number must take the same path, or the
 * look falls out of step with it. Taps go to the model's DoClickBlock listeners, so a block
 * decides nothing about the move itself.
 */
#include "games/game1/G00101.h"

#include <cstdlib>
#include <string>

#include "GameManager/AudioManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenManager.h"
#include "games/common/ScorePopup.h"
#include "games/game1/M001.h"

namespace td {

// The remainder keeps the sign of m, hence the abs: -3 becomes 7, -15 becomes -5 and then 5, and
// 23 gives 3.
int G00101::ColorIndex(int number) {
    int m = number < 0 ? number + 10 : number;
    return std::abs(m % 20);
}

// For example, 12 is no multiple of five and gets no frame, while 15 / 5 = 3 picks slot 1.
int G00101::FrameIndex(int number) {
    if (number % 5 != 0) return -1;
    switch (number / 5) {
    case 1: return -1;
    case 2: return 0;
    case 3: return 1;
    case 4: return 2;
    default: return 3;
    }
}

void G00101::Init(int number_, int idx) {
    index = idx;
    node().setName("block_" + std::to_string(idx));
    setNum(number_);
    SetPosition(idx);
    node().setScale(1);
    if (engine::Node* img = img_block.get()) {
        if (auto* b = img->get<engine::Button>()) b->onClick.add(this, 0, [this] { OnClick(); });
        // A faded block comes back opaque here. This has to follow setNum, which keeps the alpha
        // it finds.
        if (auto* g = img->graphic()) g->setAlpha(1);
        img->setActive(true);
    }
    if (engine::Node* txt = txt_number.get()) {
        if (auto* g = txt->graphic()) g->setAlpha(1);
        txt->setActive(true);
    }
}

void G00101::RemoveClick() {
    if (engine::Node* img = img_block.get())
        if (auto* b = img->get<engine::Button>()) b->onClick.clear();
}

void G00101::StopFade() {
    if (engine::Node* img = img_block.get()) engine::tween::kill(*img);
    if (engine::Node* txt = txt_number.get()) engine::tween::kill(*txt);
}

void G00101::setNum(int number_) {
    number = number_;
    if (engine::Node* txt = txt_number.get()) {
        txt->setActive(true);
        if (auto* t = txt->get<engine::Text>()) {
            std::string s = std::to_string(number);
            t->setText(s);
            // The minus sign counts as a character, so -3 is sized like 12. Texts longer than the
            // list use its last size.
            if (!fontByDigits.empty())
                t->setFontSize(fontByDigits[std::min(s.size(), fontByDigits.size()) - 1]);
        }
    }
    engine::Node* mask = img_mask.get();
    if (mask) mask->setActive(false);
    int ci = ColorIndex(number);
    engine::Color c = ci < static_cast<int>(colors.size()) ? colors[ci] : engine::Color::white();
    // The current alpha is kept, so renumbering a block in the middle of a fade does not make it
    // jump back to opaque.
    if (engine::Node* img = img_block.get())
        if (auto* g = img->get<engine::Image>()) g->setColor(c.withAlpha(g->alpha()));
    int frame = FrameIndex(number);
    if (frame < 0 || !mask || frame >= static_cast<int>(boxSprite.size())) return;
    if (auto* g = mask->get<engine::Image>()) {
        g->setSprite(boxSprite[frame]);
        g->setColor(c);
    }
    mask->setActive(true);
}

// Positions count from the middle of the five by five board: row 2, column 2 is {0, 0} and row 0,
// column 0 is {-240, -240}.
engine::Vec2 G00101::GetToPosition(int row, int col) { return {col * kCell - 2 * kCell, row * kCell - 2 * kCell}; }

void G00101::ShowScore() {
    engine::Node* popup = ScorePopup::Show(node(), kScorePopup, number * 10, kPopupLayer);
    if (!popup) return;
    popup->setScale(0.5f);
    engine::NodeHandle ph = popup->handle();
    auto s = engine::tween::sequence();
    s.append(engine::tween::scaleTo(*popup, 1.2f, 0.2f));
    s.append(engine::tween::scaleTo(*popup, 1.0f, 0.1f));
    s.appendInterval(0.3f);
    s.append(engine::tween::moveBy(*popup, {0, 30}, 1.0f).ease(engine::Ease::OutBack));
    s.appendCallback([ph] {
        if (engine::Node* p = ph.get()) p->destroy();
    });
    s.setTarget(*popup);
    // The fade waits out the 0.2 + 0.1 + 0.3 seconds of scaling and rest, then runs beside the
    // one-second rise, so both end at 1.6 seconds, when the pop-up is destroyed.
    for (const auto& child : popup->children())
        if (child->get<engine::Text>()) engine::tween::fadeTo(*child, 0, 1.0f).delay(0.6f);
}

void G00101::OnClick() {
    M001* model = M001::GetInstance();
    // A tap is dropped without a sound while the model is playing, while m_heartIndex is set, or
    // after the run has ended.
    if (!model || model->isPlaying || model->m_heartIndex != -1 || model->IsGameOver()) return;
    AudioManager::Play("sound_eff_click_1");
    model->DoClickBlock.emit(this);
}

}  // namespace td
