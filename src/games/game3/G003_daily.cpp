// The game-3 selection page's daily puzzle: its entry at the top of the
// chapter list and its month, shown in place of the lists.
#include <string>

#include "GameManager/AudioManager.h"
#include "GameManager/StoreText.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game3/DailyBoards.h"
#include "games/game3/DailyRecord.h"
#include "games/game3/DailyTexts.h"
#include "games/game3/G003.h"
#include "games/game3/G00306.h"
#include "games/game3/M003.h"

namespace td {
namespace {

// Does nothing when the handle no longer leads to a Text, so callers need no check of their own.
void setText(const engine::NodeHandle& h, const std::string& s) {
    if (auto* t = h.get<engine::Text>()) t->setText(s);
}

void show(const engine::NodeHandle& h, bool on) {
    if (engine::Node* n = h.get()) n->setActive(on);
}

}  // namespace

G00306* G003::Daily() const { return daily_.get<G00306>(); }

// Builds the month page hidden and keeps just its handle. Daily() resolves that handle again at
// each use. OnPlay starts the chosen board through the model, then hides the whole selection page.
void G003::InitDaily() {
    engine::Node* n = engine::Prefabs::instantiate(G00306::kPrefab, node());
    if (!n) return;
    n->setActive(false);
    daily_ = n->handle();
    if (G00306* daily = Daily())
        daily->OnPlay = [this](int id) {
            m_model->StartDaily(id);
            node().setActive(false);
        };
}

void G003::ShowDailyEntry() {
    shownDay_ = StoreText::Now().dayNumber();
    const TDaily* board = DailyBoards::Find(shownDay_);
    // Read before dailyShown_ is overwritten, because the test at the end compares the two to see
    // whether the entry appeared or vanished.
    const bool wasShown = dailyShown_;
    dailyShown_ = board != nullptr;
    show(daily_entry, dailyShown_);
    if (board) {
        setText(txt_daily_date, DailyTexts::Date(shownDay_));
        setText(txt_daily_size, DailyTexts::Size(board->Row, board->Col));
        const int reward = DailyRecord::Load().TodaysReward(shownDay_);
        // The reward tag and the check share one spot on the card. A positive reward shows the
        // tag, zero shows the check, so they don't overlap.
        show(daily_reward, reward > 0);
        show(img_daily_done, reward == 0);
        setText(txt_daily_reward, "+" + std::to_string(reward));
    }
    // The chapters move down below the entry, or up into its place.
    if (wasShown != dailyShown_ || !boundScroll_) {
        const float height = static_cast<float>(m_model->GetLvBoxHeight() + kListEnd) + ChaptersTop();
        FitList(height);
        UpdateLv();
    }
}

void G003::OnClickDaily() {
    AudioManager::Play("sound_eff_button");
    ShowDaily(true);
}

void G003::ShowDaily(bool on) {
    // The month and the chapter list swap: on = true shows the first and hides the second, on =
    // false does the reverse.
    if (engine::Node* n = daily_.get()) n->setActive(on);
    if (engine::Node* list = ScrollViewLv.get()) list->setActive(!on);
    ShowTitle();
}

}  // namespace td
