/*
 * Picks the window for a lost board from a count that the caller owns and this code raises.
 */
#include "games/common/LostBoard.h"

#include "engine/scene/Node.h"
#include "games/common/Finish.h"
#include "games/common/LostGames.h"
#include "ui/DialogManager.h"

namespace td {

engine::NodeHandle LostBoard::OpenWindow(int gameId, int& finishCount, int maxNumber) {
    DialogManager* dm = DialogManager::GetInstance();
    if (!dm) return {};
    if (finishCount >= 1000) {
        LostGames::OpenResult(gameId);
        return dm->Top();
    }
    engine::Node* obj = dm->Create(Finish::kPrefab);
    if (!obj) return {};
    // Counted only once the window exists, so a failed creation uses up none of the 1000.
    ++finishCount;
    if (auto* f = obj->get<Finish>()) f->Load(gameId, maxNumber);
    dm->show(*obj, true);
    return obj->handle();
}

}  // namespace td
