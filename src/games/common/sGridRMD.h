#pragma once

namespace td {

// A board cell and the path-search grid cell that stands for it.
struct sGridRMD {
    int gameRow = 0;
    int gameCol = 0;
    int gridRow = 0;
    int gridCol = 0;

    sGridRMD() = default;
    sGridRMD(int gameRow, int gameCol, int gridRow, int gridCol)
        : gameRow(gameRow), gameCol(gameCol), gridRow(gridRow), gridCol(gridCol) {}
    friend bool operator==(const sGridRMD&, const sGridRMD&) = default;
};

}  // namespace td
