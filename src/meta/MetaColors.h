#pragma once
// The colour lists that the meta-game rows and cells pick by state, one list
// per skin (the rows choose the list of the current skin themselves).
#include <vector>

#include "engine/scene/Geometry.h"

namespace td {

struct MetaColors {
    // Button colours of a task or achievement row: in progress, claimable, claimed.
    static std::vector<engine::Color> StateButtons(int skin);
    // The same for an achievement chain's row, whose button can do nothing
    // until the target is reached: in progress it recedes like a claimed one.
    static std::vector<engine::Color> ChainButtons(int skin);
    // Day cell backgrounds of the sign-in calendar: unused, open, claimed.
    static std::vector<engine::Color> DayCells(int skin);
};

}  // namespace td
