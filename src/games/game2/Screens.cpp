#include "games/game2/Screens.h"

#include "engine/res/Prefabs.h"
#include "games/common/LostGames.h"
#include "games/game2/G00203.h"

namespace td {

void RegisterGame2Screens() {
    engine::Prefabs::add("Prefabs/G002", BuildG002);      // the board screen
    engine::Prefabs::add("Prefabs/G00201", BuildG00201);  // a tile
    engine::Prefabs::add("Prefabs/G00204", BuildG00204);  // the new-largest-number banner
    engine::Prefabs::add(G00203::kPrefab, BuildG00203);   // the result dialog
    LostGames::Register(2, G00203::Lost());
}

}  // namespace td
