#include "games/game1/Screens.h"

#include "engine/res/Prefabs.h"
#include "games/common/LostGames.h"
#include "games/game1/G001.h"
#include "games/game1/G00101.h"
#include "games/game1/G00102.h"
#include "games/game1/G00105.h"
#include "games/game1/G00106.h"

namespace td {

void RegisterGame1Screens() {
    engine::Prefabs::add("Prefabs/G001", BuildG001);               // the board screen
    engine::Prefabs::add("Prefabs/G00101", BuildG00101);           // a board block
    engine::Prefabs::add(G00101::kScorePopup, BuildG00101Score);   // the points of a merged block
    engine::Prefabs::add(G00105::kPrefab, BuildG00105);            // an incoming number
    engine::Prefabs::add("Prefabs/G00104", BuildG00104);           // the new-largest-number banner
    engine::Prefabs::add(G001::kNewBestPrefab, BuildG001NewBest);  // the new-best-score banner
    engine::Prefabs::add(G00106::kPrefab, BuildG00106);            // the bomb-for-a-video prompt
    engine::Prefabs::add(G00102::kPrefab, BuildG00102);            // the result dialog
    engine::Prefabs::add("Prefabs/G00103", BuildG00103);           // the first lesson
    LostGames::Register(1, G00102::Lost());
}

}  // namespace td
