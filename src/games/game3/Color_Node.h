#pragma once

namespace td {

// What a game-3 cell holds.
enum class Node_type : int {
    NONE = 0,     // empty
    TARGET = 1,   // an end point; keeps its type and colour for the whole game
    SEGMENT = 2,  // a cell of a drawn line that is not an end point
};

// How a line piece is oriented (used by the board view).
enum class Direction : int { NONE = 0, UP = 1, RIGHT = 2, DOWN = 3, LEFT = 4 };

// One game-3 cell. Lines are chains of cells linked both ways through per
// and next; a cell that links to itself has no neighbour on that side.
struct Color_Node {
    int index = 0;
    int color = 0;  // 0 none, else 1 .. number of colours
    int per = 0;
    int next = 0;
    Node_type type = Node_type::NONE;

    Color_Node() = default;
    Color_Node(int index, int color) : index(index), color(color), per(index), next(index) {}
    Color_Node(int index, int color, Direction /*direction*/, Node_type type)
        : index(index), color(color), per(index), next(index), type(type) {}
};

}  // namespace td
