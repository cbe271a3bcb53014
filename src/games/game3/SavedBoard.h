#pragma once
// What game 3 keeps of a board in play, so that a restart resumes it: which
// board, its lines, the lines before each of the last drags (for undo), the
// colours that paid hints drew, the guide's step, and whether the board is
// won (with the diamonds that win paid). One text under one key, written
// whole with every change.
//
// Lines are written one letter per cell in index order, naming the side of
// the cell before it on its line: 'u' above, 'r' right, 'd' below, 'l' left,
// '.' none (an empty cell, or the first cell of a line). The end points come
// from the board itself, so the letters alone give every line and colour.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/game3/Color_Node.h"

namespace td {

struct SavedBoard {
    static constexpr const char* LOCALDATA_KEY = "LocalData_G003_Board";
    static constexpr std::size_t MAX_UNDO = 20;

    std::string board;                // the checkpoint ID, or a daily board's key
    int guide = -1;                   // the guide's step, -1 none
    bool won = false;
    int paid = 0;                     // the diamonds the win paid
    std::vector<int> hinted;          // colours drawn by paid hints, in the order bought
    std::string lines;                // the lines now
    std::vector<std::string> undo;    // the lines before each of the last drags, oldest first

    std::string Text() const;
    // Nothing for a text that is not one (an older save has none at all).
    static std::optional<SavedBoard> Parse(std::string_view text);

    using Cells = std::vector<std::vector<Color_Node>>;  // [row][col]
    static std::string LinesOf(const Cells& cells);
    // Links the cells as the letters say. When the letters do not make lines
    // the rules allow on this board (a damaged text, another board's), the
    // cells are left as they were and the result is false.
    static bool Apply(std::string_view lines, Cells& cells);
};

}  // namespace td
