// Screen resource of the game-2 new-maximum banner.
#include "games/common/NewMaxBanner.h"
#include "games/game2/Screens.h"

namespace td {

engine::Node& BuildG00204(engine::Node& parent) { return NewMaxBanner::Build(parent, "G00204", "Prefabs/G00201"); }

}  // namespace td
