#pragma once
// The staggered entrance of a page's rows: each row starts hidden at a start
// place, appears when its move begins and slides home, the next one a
// moment later. Home places are taken the first time, so an entrance that
// is cut short by hiding the page does not shift the rows.
#include <functional>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"
#include "engine/tween/Tween.h"

namespace td {

class Entrance {
public:
    // Where row i starts, from its home place.
    using StartOf = std::function<engine::Vec2(engine::Vec2 home, const engine::Node& row)>;

    // One sequence for all rows: row i moves in 0.2 s after i x 0.05 s.
    engine::Sequence Play(const std::vector<engine::NodeHandle>& rows, const StartOf& startOf);

private:
    std::vector<engine::Vec2> homes_;
};

}  // namespace td
