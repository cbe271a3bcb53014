#include "games/game2/G00203.h"

#include "GameManager/GM.h"
#include "GameManager/StoreText.h"
#include "games/game2/M002.h"
#include "platform/AdsManager.h"
#include "shell/ResultDialogs.h"

namespace td {
namespace {

const bool registered = [] {
    ResultDialogs::Register(2, &G00203::Open);
    return true;
}();

}  // namespace

void G00203::Open() { ResultDialog::Open(kPrefab, M002::GetInstance()); }

SavedRun* G00203::Run() const { return M002::GetInstance(); }

void G00203::start() { EndRun(); }

void G00203::OnClickAds() {
    if (!AdsManager::instance) return;
    // The reward continues only while this dialog is still open.
    AdsManager::instance->ShowVideo(guard([] {
        GM::GetInstance().SetSavedGameID(2);
        CloseTop();
        if (M002* model = M002::GetInstance()) model->DoVedioRefresh.emit();
    }));
}

void G00203::OnClickAgain() {
    {
        auto batch = StoreText::Batch();  // the saved id and the new board
        GM::GetInstance().SetSavedGameID(gameID);
        if (M002* model = M002::GetInstance()) model->StartNewGame();
    }
    CloseTop();
}

}  // namespace td
