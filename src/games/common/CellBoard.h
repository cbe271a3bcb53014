#pragma once
// The number grid shared by the falling-number boards: cell indices, the
// four neighbours, and the board's saved text. Row 0 is the bottom row and
// index = col + row * Cols. The games derive from it and add their rules.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "games/common/BoardText.h"

namespace td {

template <int Rows, int Cols>
class CellBoard {
public:
    static constexpr int CONSTANT_MAP_ROW = Rows;
    static constexpr int CONSTANT_MAP_COL = Cols;

    static int GetRow(int index) { return index / Cols; }
    static int GetCol(int index) { return index % Cols; }
    static int GetIndex(int row, int col) { return col + row * Cols; }
    // The neighbouring index, or -1 past the board's edge.
    static int GetLeftIdx(int index) { return GetCol(index) - 1 >= 0 ? index - 1 : -1; }
    static int GetRightIdx(int index) { return GetCol(index) + 1 < Cols ? index + 1 : -1; }
    static int GetUpIdx(int index) { return GetRow(index) + 1 < Rows ? index + Cols : -1; }
    static int GetDownIdx(int index) { return GetRow(index) - 1 >= 0 ? index - Cols : -1; }

    int GetNumber(int row, int col) const { return map[row][col]; }
    int GetNumber(int index) const { return map[GetRow(index)][GetCol(index)]; }
    void setNumber(int row, int col, int value) { map[row][col] = value; }
    void setNumber(int index, int value) { map[GetRow(index)][GetCol(index)] = value; }
    // The cell never goes below 0.
    void AddNumber(int index, int value) { AddNumber(GetRow(index), GetCol(index), value); }
    void AddNumber(int row, int col, int value) { map[row][col] = std::max(0, map[row][col] + value); }
    void InitMap() {
        for (auto& row : map) row.fill(0);
    }
    bool IsEmpty() const {
        return std::all_of(map.begin(), map.end(), [](const auto& row) {
            return std::all_of(row.begin(), row.end(), [](int v) { return v == 0; });
        });
    }
    int GetMapMaxNumber() const {  // at least 1
        int best = 1;
        for (const auto& row : map)
            for (int v : row) best = std::max(best, v);
        return best;
    }

    // The saved board text: every cell in index order.
    std::string MapText() const {
        std::array<int, Rows * Cols> cells{};
        for (int i = 0; i < Rows * Cols; ++i) cells[i] = GetNumber(i);
        return BoardText::Join(cells);
    }

    std::array<std::array<int, Cols>, Rows> map{};  // [row][col]

protected:
    CellBoard() = default;
    ~CellBoard() = default;

    // Appends idx and, depth first (left, right, down, up), every cell joined
    // to it through neighbours of its number that the list does not hold yet.
    void FillEqualGroup(std::vector<int>& list, int idx) const {
        if (std::find(list.begin(), list.end(), idx) != list.end()) return;
        list.push_back(idx);
        const int value = GetNumber(idx);
        for (int n : {GetLeftIdx(idx), GetRightIdx(idx), GetDownIdx(idx), GetUpIdx(idx)})
            if (n >= 0 && GetNumber(n) == value) FillEqualGroup(list, n);
    }

    // One log line per row, bottom row first.
    void LogRows() const {
        for (const auto& row : map) {
            std::string line;
            for (int c = 0; c < Cols; ++c) line += (c ? ", " : "") + std::to_string(row[c]);
            engine::Log::line(line);
        }
    }
};

}  // namespace td
