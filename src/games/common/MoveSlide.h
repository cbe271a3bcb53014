#pragma once
// Blocks moved by gravity or closing up, on screen: each move re-files the
// view of its source cell under its destination, renames it after that cell
// and slides it there (inserted into s at 0, so that all start together).
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"
#include "engine/tween/Tween.h"
#include "games/common/sDropData.h"

namespace td {

template <class View, std::size_t N>
void SlideMoves(engine::Sequence& s, const std::vector<sDropData>& moves, std::array<engine::NodeHandle, N>& blocks,
                const std::string& namePrefix) {
    for (const sDropData& d : moves) {
        if (d.srcIdx < 0 || d.srcIdx >= static_cast<int>(N) || d.dstIdx < 0 || d.dstIdx >= static_cast<int>(N)) continue;
        View* view = blocks[d.srcIdx].template get<View>();
        blocks[d.srcIdx].reset();
        if (!view) continue;
        blocks[d.dstIdx] = view->nodeHandle();
        view->Index(d.dstIdx);
        view->node().setName(namePrefix + std::to_string(d.dstIdx));
        s.insert(0, view->Move(d.dstIdx));
    }
}

}  // namespace td
