// The guide, pausing, the end of a game-2 run, its continue, and leaving the
// application during a run.
#include "games/game2/G002.h"

#include "GameManager/StoreText.h"
#include "Utils/LanguageComponent.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/common/LostBoard.h"
#include "games/common/RunPause.h"
#include "games/game2/G00201.h"
#include "games/game2/M002.h"
#include "ui/ParticlesControl.h"
#include "ui/Pause.h"

namespace td {

using engine::Node;
using engine::Vec2;
namespace tween = engine::tween;

// ---- the hint and the guide

void G002::SetTip(const std::string& key) {
    if (Node* tips = m_txt_tips.get())
        if (auto* lc = tips->getInChildren<LanguageComponent>()) lc->SetText(key);
}

void G002::ShowTxtTips() {
    Node* tips = m_txt_tips.get();
    if (!tips) return;
    tips->setActive(true);
    if (tween::isTweening(*tips)) return;
    tips->setScale(1);
    auto s = tween::sequence();
    s.append(tween::scaleTo(*tips, 0.95f, 1.0f));
    s.append(tween::scaleTo(*tips, 1.0f, 1.0f));
    s.setLoops(-1);
    s.setTarget(*tips);
}

void G002::HideTxtTips() {
    if (Node* tips = m_txt_tips.get()) {
        tween::kill(*tips);  // a hidden hint must not keep the window drawing
        tips->setActive(false);
    }
}

void G002::ShowGuide() {
    if (m_model->m_isFinishGuide) return;
    SetTip(m_data_tiptxts[std::min<std::size_t>(m_step, m_data_tiptxts.size() - 1)]);
    ShowTxtTips();
    if (m_step == 2) m_saveFingerPos.x += G00201::kCell;
    if (m_step == 3)
        if (Node* last = bloodPosList[kLaunchers - 1].get())
            m_saveFingerPos = node().worldToLocal(last->worldPosition()) + Vec2{70, -70};
}

void G002::PlayFingerAni() {
    Node* finger = m_img_finger.get();
    if (!finger || m_model->m_isFinishGuide) return;
    tween::kill(*finger);
    finger->setPosition(m_saveFingerPos);
    finger->setActive(true);
    auto s = tween::sequence();
    s.append(tween::moveBy(*finger, {0, -10}, 0.5f));
    s.append(tween::moveBy(*finger, {0, 10}, 0.3f));
    s.setLoops(-1);
    s.setTarget(*finger);
}

void G002::StopFingerAni() {
    if (Node* finger = m_img_finger.get()) {
        tween::kill(*finger);
        finger->setActive(false);
    }
}

// ---- pause

void G002::OnClickReturn(GameList*) {
    M002& m = *m_model;
    if (m.isPlaying || m.m_isGameOver || m_pauseWindow.valid()) return;
    if (m.m_curPropId != 0) {  // the pause window takes the place of an armed prop
        m.m_curPropId = 0;
        ControlPropsPannel(true);
    }
    m.m_isPuase = true;
    RunPause pause;
    pause.gameId = 2;
    pause.clearScore = guard([this] { m_model->m_score = 0; });
    pause.startNewGame = guard([this] { m_model->StartNewGame(); });
    pause.resume = guard([this] { m_model->m_isPuase = false; });
    Pause* window = pause.Show(m.m_score);
    if (window) m_pauseWindow = window->nodeHandle();
}

// The pause lasts while its window is open, however it closes (the back key
// closes it without its continue step).
void G002::EndPauseWhenClosed() {
    if (m_pauseWindow.empty() || m_pauseWindow.valid()) return;
    m_pauseWindow.reset();
    m_model->m_isPuase = m_model->m_curPropId != 0;
}

void G002::OnLeaveApp() {
    const M002& m = *m_model;
    if (!node().activeInHierarchy() || !m.m_isStart || m.m_isGameOver || !m.m_isFinishGuide) return;
    if (m_pauseWindow.valid()) return;
    // The board stops at once; the window opens as soon as no step runs.
    m_model->m_isPuase = true;
    m_pauseWhenIdle = true;
}

void G002::ListenToApp() {
    engine::Application* app = engine::Application::current();
    if (!app) return;
    m_pauseToken = app->onPause.add([this] { OnLeaveApp(); });
    m_focusToken = app->onFocus.add([this](bool focused) {
        if (!focused) OnLeaveApp();
    });
}

void G002::onDestroy() {
    if (engine::Application* app = engine::Application::current()) {
        app->onPause.remove(m_pauseToken);
        app->onFocus.remove(m_focusToken);
    }
}

// ---- end of the game and continue

void G002::GameOver() {
    M002& m = *m_model;
    if (m.isPlaying || m_endDialog.valid()) return;
    Node* mask = m_mask.get();
    Node* line = m_objEndPos.get();
    if (!mask || !line) return;
    bool over = mask->position().y <= 0;
    const float lineY = line->worldPosition().y;
    for (int i = 0; i < kCells && !over; ++i)
        if (G00201* tile = BlockAt(i)) over = IsPastEndLine(tile->node().worldPosition().y, lineY);
    if (!over) return;
    m.m_isStart = false;
    m.m_isGameOver = true;
    m_endDialog = LostBoard::OpenWindow(2, m.m_finishCount, m.GetMapMaxNumber());
}

void G002::ClearTiles(const std::vector<int>& cleared) {
    ParticlesControl* ps = ParticlesControl::GetInstance();
    for (int i : cleared) {
        G00201* tile = BlockAt(i);
        if (i >= 0 && i < kCells) blocks[i].reset();
        if (!tile) continue;
        if (ps) ps->PlayExplodeEffic(tile->node().worldPosition(), tile->GetCurrentColor());
        m_model->FreeBlock(tile);
    }
}

void G002::UseVedioRefresh() {
    M002& m = *m_model;
    Node* mask = m_mask.get();
    Node* line = m_objEndPos.get();
    if (!mask || !line) return;
    auto batch = StoreText::Batch();  // the cleared rows and the lifted board
    if (mask->position().y > 0) {
        const float lineY = line->worldPosition().y;
        for (int i = 0; i < kCells; ++i) {
            G00201* tile = BlockAt(i);
            if (!tile || !IsPastEndLine(tile->node().worldPosition().y, lineY)) continue;
            ClearTiles(m.ClearForContinue(i));
            OnRandomCoin();
            break;
        }
    }
    // Even when no tile is found below the line the board lifts and goes on:
    // the continue was paid for.
    BackMap(3);
    m.m_isStart = true;
    m.m_isGameOver = false;
}

}  // namespace td
