#pragma once

namespace td {

// One block that gravity (game 1) or closing up (game 2) moved from cell
// srcIdx to cell dstIdx.
struct sDropData {
    int srcIdx = 0;
    int dstIdx = 0;

    sDropData() = default;
    sDropData(int src, int dst) : srcIdx(src), dstIdx(dst) {}
    friend bool operator==(const sDropData&, const sDropData&) = default;
};

}  // namespace td
