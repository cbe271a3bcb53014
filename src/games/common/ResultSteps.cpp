/*
 * Carries out home and share for a result window, each with its store writes in one batch. Home
 * lets the batch end before it closes the dialog and asks for the main page.
 */
#include "games/common/ResultSteps.h"

#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/StoreText.h"
#include "games/common/RunPause.h"
#include "platform/FacebookUtil.h"
#include "ui/DialogManager.h"

namespace td {

void ResultSteps::Home(int gameId, const engine::Node& dialog) {
    {
        auto batch = StoreText::Batch();
        RunPause::EndRun(gameId);
    }
    if (auto* dm = DialogManager::GetInstance()) dm->Close(dialog);
    GlobalEventHandle::EmitClickPageButtonHandle("main", 0);
}

void ResultSteps::Share() {
    FacebookUtil::Share(
        [] {
            GM& gm = GM::GetInstance();
            // Asked when the share calls back, not at the press, so a second share that day leaves
            // here without diamonds.
            if (!gm.isFirstShare()) return;
            auto batch = StoreText::Batch();  // the day's mark and its reward
            gm.ResetFirstShare(1);
            gm.AddDiamond(Constant::CONSATNT_SHARE_AWARDS, true);
        },
        nullptr);
}

}  // namespace td
