/*
 * Ends a run in the store and builds the callbacks of its pause window. The callbacks hold copies
 * of the id and functions, so they do not need this RunPause to stay alive.
 */
#include "games/common/RunPause.h"

#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/StoreText.h"
#include "ui/Utils.h"

namespace td {

void RunPause::EndRun(int gameId) {
    GM& gm = GM::GetInstance();
    gm.SaveScore(gameId, 0);
    gm.SetSavedGameID(0);
    gm.ResetToNewGame();
    gm.ResetConsumeCount();
}

Pause* RunPause::Show(int score) const {
    auto home = [id = gameId, clear = clearScore] {
        if (clear) clear();
        auto batch = StoreText::Batch();
        EndRun(id);
        GlobalEventHandle::EmitDoGoHome();
        GlobalEventHandle::EmitClickPageButtonHandle("main", 0);
    };
    auto restart = [id = gameId, clear = clearScore, start = startNewGame] {
        auto batch = StoreText::Batch();  // the old run's end and the new board
        // Must come before start: EndRun sets the saved game to 0 and would wipe the mark of a run
        // that had already begun.
        EndRun(id);
        if (clear) clear();
        if (start) start();
    };
    return Utils::ShowPause(score, home, restart, resume);
}

}  // namespace td
