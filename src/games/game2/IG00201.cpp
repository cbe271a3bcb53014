/*
 * Finds a tile view through its interface, without naming the concrete class.
 */
#include "games/game2/IG00201.h"

#include "engine/scene/Node.h"

namespace td {

IG00201* IG00201::FromHandle(const engine::NodeHandle& node) { return node.get<IG00201>(); }

}  // namespace td
