#include "games/game3/Screens.h"

#include "engine/res/Prefabs.h"
#include "games/game3/G003.h"
#include "games/game3/G00300.h"
#include "games/game3/G00301.h"
#include "games/game3/G00302.h"
#include "games/game3/G00303.h"
#include "games/game3/G00304.h"
#include "games/game3/G00305.h"
#include "games/game3/G00306.h"

namespace td {

void RegisterGame3Screens() {
    engine::Prefabs::add(G003::kPrefab, BuildG003);      // the selection page
    engine::Prefabs::add(G00305::kPrefab, BuildG00305);  // a chapter of its list
    engine::Prefabs::add(G00300::kPrefab, BuildG00300);  // a checkpoint of its grid
    engine::Prefabs::add(G00301::kPrefab, BuildG00301);  // the board screen
    engine::Prefabs::add(G00302::kPrefab, BuildG00302);  // a cell
    engine::Prefabs::add(G00304::kPrefab, BuildG00304);  // a background cell
    engine::Prefabs::add(G00303::kPrefab, BuildG00303);  // the victory dialog
    engine::Prefabs::add(G00306::kPrefab, BuildG00306);  // the daily puzzle's month
}

}  // namespace td
