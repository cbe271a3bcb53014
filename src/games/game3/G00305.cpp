/*
 * Shows one chapter of the selection list and passes taps on it to the game-3 model. Init fills
 * the texts, stars and bar, while the lock state is set apart from it and decides what a tap does.
 * Parts are reached through handles, and a part that is missing is skipped.
 */
#include "games/game3/G00305.h"

#include <string>

#include "GameManager/AudioManager.h"
#include "Utils/LanguageComponent.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game3/M003.h"
#include "ui/ToastManager.h"

namespace td {
namespace {

}  // namespace

void G00305::Init(int id, int lv, int num, int maxnum, const std::string& desc) {
    m_id = id;
    // Must be set before SetLabel, which reads it for the part after the slash.
    m_fullNum = maxnum;
    SetImgStar(lv);
    SetLabel(num);
    SetDesc(desc);
    // A chapter without boards shows an empty bar instead of dividing by zero.
    SetProgress(maxnum > 0 ? static_cast<float>(num) / static_cast<float>(maxnum) : 0);
    // The badge shows the last two digits of the ID, without a leading zero: 301 gives 1.
    if (auto* t = txt_number.get<engine::Text>()) t->setText(std::to_string(id % 100));
}

void G00305::SetIsUnLock(bool isUnlock) {
    m_isActivity = isUnlock;
    const std::size_t k = isUnlock ? 0 : 1;
    if (auto* bg = Img_bg.get<engine::Image>(); bg && k < colors.size()) Look::Apply(*bg, colors[k]);
    // The lock takes the number's place, so a closed chapter does not read by colour alone.
    if (engine::Node* lock = img_lock.get()) lock->setActive(!isUnlock);
    if (engine::Node* number = txt_number.get()) number->setActive(isUnlock);
}

void G00305::SetLabel(int num) {
    if (auto* t = Label.get<engine::Text>()) t->setText(std::to_string(num) + "/" + std::to_string(m_fullNum));
}

void G00305::SetProgress(float perc) {
    if (auto* fill = Progress.get<engine::Image>()) fill->setFillAmount(perc);
}

void G00305::SetDesc(const std::string& lang) {
    if (auto* lc = Desc.get<LanguageComponent>()) lc->SetText(lang);
}

void G00305::SetImgStar(int star) {
    // A count outside 0 to 5 leaves the row as it was; 0 hides all five stars.
    if (star < 0 || star > 5) return;
    engine::Node* row = Img_Star.get();
    if (!row) return;
    for (int i = 1; i <= 5; ++i) {
        engine::Node* s = row->find("img_star_" + std::to_string(i));
        if (!s) continue;
        s->setActive(i <= star);
        // Centres the visible stars on the row. STAR_WIDTH / 2 is an integer division (35 / 2 =
        // 17), so three stars land at -34, 1 and 36, one unit off true centre.
        if (i <= star) s->setPosition({static_cast<float>(STAR_WIDTH * (i - 1) - (star - 1) * (STAR_WIDTH / 2)), 0});
    }
}

void G00305::OnClick() {
    if (m_isActivity) {
        // The model's listeners get this item itself and can read m_id from it.
        if (M003* model = M003::GetInstance()) model->DoClickLvHandler.emit(this);
    } else {
        ToastManager::Show("TXT_NO_50055", true);
    }
    AudioManager::Play("sound_eff_button");
}

}  // namespace td
