/*
 * Ends a game-1 run and offers the ways on from it. Continuing, paid with diamonds or by a video,
 * meets in Continue, which keeps the board and score and refills the incoming numbers; playing
 * again clears the score and starts a new board. Both paths write the saved game ID and change the
 * model inside a store batch, then close the dialog. Lost hands the shared lost-game code the same
 * refill and the block view as callbacks.
 */
#include "games/game1/G00102.h"

#include <cmath>

#include "GameManager/GM.h"
#include "GameManager/StoreText.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "games/common/LostGames.h"
#include "games/game1/G00101.h"
#include "games/game1/M001.h"
#include "platform/AdsManager.h"
#include "ui/ToastManager.h"

namespace td {

LostGame G00102::Lost() {
    LostGame game;
    game.buildNumber = [](engine::Node& parent) -> engine::Node* {
        engine::Node* block = engine::Prefabs::instantiate("Prefabs/G00101", parent);
        if (!block) return nullptr;
        block->setScale(1.3f);
        // This copy of a block is for display, so its tile must not catch pointer events.
        if (auto* view = block->get<G00101>())
            if (engine::Node* img = view->img_block.get()) img->graphic()->setRaycastTarget(false);
        return block;
    };
    game.showNumber = [](engine::Node& view, int number) {
        if (auto* block = view.get<G00101>()) block->setNum(number);
    };
    game.refill = [] {
        if (M001* model = M001::GetInstance()) {
            // The model is filled first, because the listeners of DoFillLife are told about
            // numbers that must already be there.
            model->FillLife(false);
            model->DoFillLife.emit();
        }
    };
    game.openResult = &G00102::Open;
    return game;
}

void G00102::Open() { ResultDialog::Open(kPrefab, M001::GetInstance()); }

SavedRun* G00102::Run() const { return M001::GetInstance(); }

void G00102::start() {
    // The price doubles with the stored count: 0 gives 100, 1 gives 200 and 3 gives 800.
    m_needGEM = std::pow(2.0, GM::GetInstance().ConsumeCount()) * 100;
    SetText(m_txt_needGEM, std::to_string(static_cast<long long>(m_needGEM)));
    EndRun();
}

void G00102::Continue() {
    auto batch = StoreText::Batch();  // the run is saved again with its refill
    GM::GetInstance().SetSavedGameID(gameID);
    if (M001* model = M001::GetInstance()) {
        model->FillLife(false);
        model->DoFillLife.emit();
    }
    CloseSelf();
}

void G00102::OnClickDiamond() {
    GM& gm = GM::GetInstance();
    const int need = static_cast<int>(m_needGEM);
    if (!gm.isFullGEM(need)) {
        ToastManager::Show("TXT_NO_50001", true);
        return;
    }
    auto batch = StoreText::Batch();  // the price and the refill it buys
    gm.SetSavedGameID(gameID);
    gm.ConsumeGEM(need);
    // Raising the count makes the next continue cost twice as much; a new game resets it.
    gm.AddConsumeCount();
    Continue();
}

void G00102::OnClickAds() {
    if (!AdsManager::instance) return;
    engine::NodeHandle self = nodeHandle();
    // The reward continues only while this dialog is still open.
    AdsManager::instance->ShowVideo([self] {
        if (engine::Node* n = self.get())
            if (auto* d = n->get<G00102>()) d->Continue();
    });
}

void G00102::OnClickAgain() {
    GM& gm = GM::GetInstance();
    auto batch = StoreText::Batch();  // the old run's end and the new board
    // Zeroing the saved score and ID ends the old run before StartNewGame sets up the next one.
    gm.SaveScore(gameID, 0);
    gm.SetSavedGameID(0);
    gm.ResetConsumeCount();
    if (M001* model = M001::GetInstance()) {
        model->m_score = 0;
        model->StartNewGame();
    }
    CloseSelf();
}

}  // namespace td
