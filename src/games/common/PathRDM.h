#pragma once
// The route of one cell of a merging group to the group's target, both ends
// included, as path-grid coordinates, with the board index of that cell.
#include <vector>

#include "Utils/AVec2.h"

namespace td {

struct PathRDM {
    std::vector<AVec2> paths;
    int index = 0;
};

}  // namespace td
