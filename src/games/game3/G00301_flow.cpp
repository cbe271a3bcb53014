// The game-3 board's victory wave and dialog, the hint button and the pause window.
#include "games/game3/G00301.h"

#include "GameManager/AudioManager.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/StoreText.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tween.h"
#include "games/game3/DailyBoards.h"
#include "games/game3/DailyTexts.h"
#include "games/game3/G00303.h"
#include "games/game3/G00304.h"
#include "games/game3/M00301.h"
#include "shell/GameList.h"
#include "ui/DialogManager.h"
#include "ui/Pause.h"
#include "ui/Utils.h"

namespace td {

namespace tween = engine::tween;

namespace {

constexpr float kDisabledAlpha = 0.4f;

}  // namespace

// ---- victory

void G00301::ShowVictory() {
    m_isCanClick = false;
    AudioManager::Play("sound_eff_star_2");
    // The wave below is targeted at this node, so a repeated call drops a wave still running
    // instead of adding a second one.
    tween::kill(node());
    // A wave over the backgrounds, diagonally from the top-left corner.
    auto s = tween::sequence();
    const int columns = m_model->m_map_col;
    for (std::size_t i = 0; i < m_boards.size(); ++i) {
        engine::Node* cell = m_boards[i].get();
        if (!cell) continue;
        // Row plus column, in tenths of a second: with 5 columns, cell 7 is row 1, column 2, so it
        // shrinks at 0.3 s, swells at 0.5 s and settles at 0.7 s. Cells on the same diagonal move
        // together.
        const float t = static_cast<float>(static_cast<int>(i) / columns + static_cast<int>(i) % columns) / 10;
        s.insert(t, tween::scaleTo(*cell, 0.95f, 0.04f));
        s.insert(t + 0.2f, tween::scaleTo(*cell, 1.05f, 0.04f));
        s.insert(t + 0.4f, tween::scaleTo(*cell, 1.0f, 0.04f));
    }
    s.onComplete(guard([this] { OpenVictoryDialog(); }));
    s.setTarget(node());
}

// The win was recorded and paid with the board's last join; the dialog shows it.
void G00301::OpenVictoryDialog() {
    DialogManager* dm = DialogManager::GetInstance();
    engine::Node* obj = dm ? dm->Create(G00303::kPrefab) : nullptr;
    M00301& m = *m_model;
    const TG00301& config = m.m_map_config;
    if (G00303* dialog = obj ? obj->get<G00303>() : nullptr) {
        if (m.IsDaily()) {
            dialog->LoadDaily(config.ID, m.PaidAward());
        } else {
            dialog->Load(config.ID, config.Next, config.G003, config.Award, config.Target * M00301::EXP_PER_COLOUR);
            dialog->IsShowAward(m.PaidAward() > 0);
        }
    }
    // Set even when no dialog could be made, so the hint, undo and pause handlers stay shut after
    // the wave either way.
    m.mask_isVictory = true;
    if (obj) dm->show(*obj, true);
}

// ---- hint

void G00301::OnClickPrompted() {
    if (!m_isCanClick || m_model->mask_isVictory) return;
    m_model->GetPrompted();
    // The hint button's release is the release that shows the new lines' backgrounds.
    RefreshBoard();
}

// ---- undo

void G00301::OnClickUndo() {
    if (!m_isCanClick || m_model->mask_isVictory) return;
    m_model->Undo();
    RefreshBoard();
}

// The group's own interactable flag serves as the memory of the last state, so repeated calls
// write to the button only on a change. A finger held down also makes it unusable, which keeps an
// undo from cutting into a drag.
void G00301::ShowUndo() {
    engine::Node* button = btn_undo.get();
    if (!button) return;
    const bool usable = m_isCanClick && !touch_.down && m_model->CanUndo();
    auto* group = button->get<engine::AlphaGroup>();
    if (!group || group->interactable() == usable) return;
    group->setInteractable(usable);
    group->setAlpha(usable ? 1.0f : kDisabledAlpha);
}

// ---- pause

void G00301::OnClickReturn(GameList* obj) {
    // The victory wave is already on its way to the dialog.
    if (!m_isCanClick || m_model->mask_isVictory) return;
    const TG00301& config = m_model->m_map_config;
    // Taken as values for the callbacks: home destroys the map before it needs the chapter, and
    // restart before it needs the checkpoint.
    const int chapter = config.G003;
    const int checkpoint = config.ID;
    // The callback keeps a handle rather than the pointer, so a list that is gone by then is
    // skipped.
    const engine::NodeHandle list = obj ? obj->nodeHandle() : engine::NodeHandle();
    auto home = guard([this, chapter, list] {
        m_model->DestroyMap();
        GlobalEventHandle::EmitDoRefreshCheckPoint(chapter);
        GM& gm = GM::GetInstance();
        {
            // The inner braces close this batch before the go-home events below are sent.
            auto batch = StoreText::Batch();
            gm.SetSavedGameID(0);
            gm.ResetToNewGame();
            gm.ResetConsumeCount();
        }
        GlobalEventHandle::EmitDoGoHome();
        GlobalEventHandle::EmitClickPageButtonHandle("main", 0);
        if (auto* gameList = list.get<GameList>()) gameList->HideTopBtn();
    });
    auto restart = guard([this, checkpoint] {
        auto batch = StoreText::Batch();
        GM::GetInstance().SetSavedGameID(3);
        m_model->DestroyMap();
        m_model->StartNewGame(checkpoint);
    });
    Pause* pause = Utils::ShowPause(config.Level, home, restart, [] {});
    if (!pause) return;
    // A daily board shows its date under its own title, in place of the level passed to ShowPause;
    // other boards keep that level and set only the title.
    if (const auto day = DailyBoards::DayOf(checkpoint)) {
        pause->SetTitle("TXT_NO_73009");
        pause->SetValueText(DailyTexts::Date(*day));
    } else {
        pause->SetTitle("TXT_NO_10007");
    }
}

}  // namespace td
