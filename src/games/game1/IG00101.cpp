/*
 * Finds the block view on a handle's node, keeping Node.h out of the interface header.
 */
#include "games/game1/IG00101.h"

#include "engine/scene/Node.h"

namespace td {

IG00101* IG00101::FromHandle(const engine::NodeHandle& node) { return node.get<IG00101>(); }

}  // namespace td
