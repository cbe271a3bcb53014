/*
 * Runs the prompt's button handlers from local copies, so one may replace its own field while
 * running, then requests closing.
 */
#include "games/game1/G00106.h"

#include "ui/DialogManager.h"

namespace td {

void G00106::OnClickADS() {
    if (auto h = OnClickAdsHandle) h();
    if (auto* dm = DialogManager::GetInstance()) dm->Close(node());
}

void G00106::OnClickClose() {
    if (auto h = OnClickCloseHandle) h();
    if (auto* dm = DialogManager::GetInstance()) dm->Close(node());
}

}  // namespace td
