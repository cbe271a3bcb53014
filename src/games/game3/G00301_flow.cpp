// The game-3 board's victory wave and dialog, the hint button and the pause window.
#include "games/game3/G00301.h"

#include "GameManager/AudioManager.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/StoreText.h"
#include "engine/scene/Node.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tween.h"
#include "games/game3/G00303.h"
#include "games/game3/G00304.h"
#include "games/game3/M00301.h"
#include "shell/GameList.h"
#include "ui/DialogManager.h"
#include "ui/Pause.h"
#include "ui/Utils.h"

namespace td {

namespace tween = engine::tween;

// ---- victory

void G00301::ShowVictory() {
    m_isCanClick = false;
    AudioManager::Play("sound_eff_star_2");
    tween::kill(node());
    // A wave over the backgrounds, diagonally from the top-left corner.
    auto s = tween::sequence();
    const int columns = m_model->m_map_col;
    for (std::size_t i = 0; i < m_boards.size(); ++i) {
        engine::Node* cell = m_boards[i].get();
        if (!cell) continue;
        const float t = static_cast<float>(static_cast<int>(i) / columns + static_cast<int>(i) % columns) / 10;
        s.insert(t, tween::scaleTo(*cell, 0.95f, 0.04f));
        s.insert(t + 0.2f, tween::scaleTo(*cell, 1.05f, 0.04f));
        s.insert(t + 0.4f, tween::scaleTo(*cell, 1.0f, 0.04f));
    }
    s.onComplete(guard([this] { OpenVictoryDialog(); }));
    s.setTarget(node());
}

void G00301::OpenVictoryDialog() {
    DialogManager* dm = DialogManager::GetInstance();
    engine::Node* obj = dm ? dm->Create(G00303::kPrefab) : nullptr;
    G00303* dialog = obj ? obj->get<G00303>() : nullptr;
    M00301& m = *m_model;
    const TG00301& config = m.m_map_config;
    GM& gm = GM::GetInstance();
    {
        // The finished-games count, the records and the payment of one win.
        auto batch = StoreText::Batch();
        if (dialog) {
            dialog->Load(config.ID, config.Next, config.G003, config.Award, config.Target * 10);
            // Only a checkpoint beyond the record as it stood before this win pays.
            dialog->IsShowAward(config.ID > gm.GetScoreRecord(3));
        }
        m.SaveScore();
        if (dialog) dialog->PayAward();
        else gm.SetSavedGameID(0);
    }
    m.mask_isVictory = true;
    if (dialog) dm->show(*obj, true);
}

// ---- hint

void G00301::OnClickPrompted() {
    if (!m_isCanClick || m_model->mask_isVictory) return;
    m_model->GetPrompted();
    // The hint button's release is the release that shows the new lines' backgrounds.
    RefreshBoard();
}

// ---- pause

void G00301::OnClickReturn(GameList* obj) {
    // The victory wave is already on its way to the dialog.
    if (!m_isCanClick || m_model->mask_isVictory) return;
    const TG00301& config = m_model->m_map_config;
    const int chapter = config.G003;
    const int checkpoint = config.ID;
    const engine::NodeHandle list = obj ? obj->nodeHandle() : engine::NodeHandle();
    auto home = guard([this, chapter, list] {
        m_model->DestroyMap();
        GlobalEventHandle::EmitDoRefreshCheckPoint(chapter);
        GM& gm = GM::GetInstance();
        {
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
    if (Pause* pause = Utils::ShowPause(config.Level, home, restart, [] {})) pause->SetTitle("TXT_NO_10007");
}

}  // namespace td
