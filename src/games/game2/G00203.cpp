#include "games/game2/G00203.h"

#include "GameManager/GM.h"
#include "GameManager/StoreText.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "games/common/LostGames.h"
#include "games/game2/IG00201.h"
#include "games/game2/M002.h"
#include "platform/AdsManager.h"

namespace td {

LostGame G00203::Lost() {
    LostGame game;
    game.buildNumber = [](engine::Node& parent) { return engine::Prefabs::instantiate("Prefabs/G00201", parent); };
    game.showNumber = [](engine::Node& view, int number) {
        if (auto* tile = view.getInChildren<IG00201>()) {
            // Init places a tile at a board cell; here it keeps its place.
            const engine::Vec2 at = view.position();
            tile->Init(number, 0);
            view.setPosition(at);
        }
    };
    game.afterClose = [] {
        if (M002* model = M002::GetInstance()) model->DoVedioRefresh.emit();
    };
    game.openResult = &G00203::Open;
    return game;
}

void G00203::Open() { ResultDialog::Open(kPrefab, M002::GetInstance()); }

SavedRun* G00203::Run() const { return M002::GetInstance(); }

void G00203::start() { EndRun(); }

void G00203::OnClickAds() {
    if (!AdsManager::instance) return;
    // The reward continues only while this dialog is still open.
    AdsManager::instance->ShowVideo(guard([this] {
        GM::GetInstance().SetSavedGameID(2);
        CloseSelf();
        if (M002* model = M002::GetInstance()) model->DoVedioRefresh.emit();
    }));
}

void G00203::OnClickAgain() {
    {
        auto batch = StoreText::Batch();  // the saved id and the new board
        GM::GetInstance().SetSavedGameID(gameID);
        if (M002* model = M002::GetInstance()) model->StartNewGame();
    }
    CloseSelf();
}

}  // namespace td
