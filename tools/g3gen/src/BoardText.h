#pragma once
// A board as plain text, one row per line: '.' for an empty cell and one
// letter or digit per colour at its two end points, e.g.
//
//   A..B
//   ...C
//   .B..
//   A..C
//
// Colours are numbered in reading order of their first end point. Letters
// are case-sensitive ('a' and 'A' are two colours).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Board.h"

namespace g3gen {

// The board, or nullopt with error set to "line L, column C: reason"
// (1-based) for the first fault: a character that is no cell, rows of
// different lengths, a board that is not square or outside 2 x 2 .. 15 x 15,
// a colour with one end point or more than two, more than 26 colours, no
// colour at all. Lines may end in "\r\n"; blank lines after the last row
// are ignored.
std::optional<Board> parseBoardText(std::string_view text, std::string& error);

// Several boards, each as above, separated by one or more blank lines.
// Errors name the line in the whole text.
std::optional<std::vector<Board>> parseBoardTexts(std::string_view text, std::string& error);

// Writes colour k as the k-th capital letter.
std::string boardText(const Board& board);

}  // namespace g3gen
