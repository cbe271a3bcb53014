#pragma once
// Routes of a merging group: for every cell of the group but the target, the
// shortest walk to the target through the group's own cells (4-connected),
// longest route first. The merge animation slides each block one step along
// its route, the farthest first, so the group closes in on the target.
#include <vector>

#include "games/common/PathRDM.h"

namespace td {

class MergeRoutes {
public:
    static constexpr int kColumns = 5;
    static std::vector<PathRDM> FindPath(const std::vector<int>& list, int index, int columns = kColumns);
};

}  // namespace td
