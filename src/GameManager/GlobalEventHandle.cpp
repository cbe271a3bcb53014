/*
 * Clears the static event hooks one by one, so a hook added to the class needs its own line here,
 * or its listeners carry over into the next test case.
 */
#include "GameManager/GlobalEventHandle.h"

namespace td {

void GlobalEventHandle::ResetForTests() {
    GetDiamondHandle.clear();
    ConsumeDiamondHandle.clear();
    AddExpHandle.clear();
    DoClickBottom.clear();
    DoGoHome.clear();
    DoUseProps.clear();
    AdsHandle.clear();
    OnClickPageButtonHandle.clear();
    DoRefreshCheckPoint.clear();
    OnRefreshTaskHandle.clear();
    OnRefreshAchiveHandle.clear();
    OnRefreshMaxScoreHandle.clear();
    DoTransiformSkin.clear();
    DoSkinTrialEnded.clear();
    DoCheckTaskBadge.clear();
    DoCheckAchiveBadge.clear();
    DoCheckLoginBadge.clear();
    DoCheckBadges.clear();
    DoShowLoginRewards.clear();
}

}  // namespace td
