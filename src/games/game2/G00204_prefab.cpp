// Screen resource of the game-2 new-maximum banner.
#include "engine/res/Prefabs.h"
#include "games/common/NewMaxBanner.h"

namespace td {
namespace {

engine::Node& buildBanner(engine::Node& parent) { return NewMaxBanner::Build(parent, "G00204", "Prefabs/G00201"); }

const engine::PrefabRegistration reg("Prefabs/G00204", buildBanner);

}  // namespace
}  // namespace td
