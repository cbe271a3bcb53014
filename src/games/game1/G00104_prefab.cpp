// Screen resource of the new-maximum banner: a strip across the board with
// the new number on a board block.
#include "games/common/NewMaxBanner.h"
#include "games/game1/Screens.h"

namespace td {

engine::Node& BuildG00104(engine::Node& parent) { return NewMaxBanner::Build(parent, "G00104", "Prefabs/G00101"); }

}  // namespace td
