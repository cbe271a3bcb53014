// Screen resource of the new-maximum banner: a strip across the board with
// the new number on a board block.
#include "engine/res/Prefabs.h"
#include "games/common/NewMaxBanner.h"

namespace td {
namespace {

engine::Node& buildBanner(engine::Node& parent) { return NewMaxBanner::Build(parent, "G00104", "Prefabs/G00101"); }

const engine::PrefabRegistration reg("Prefabs/G00104", buildBanner);

}  // namespace
}  // namespace td
