#pragma once
// Little pictures of the three games, drawn from the game sprites in their
// real colours: a game-1 tile or incoming number, a game-2 tile, and a
// game-3 board with its lines. The game cards and the how-to-play page use
// them; none of them takes touches.
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {
class Node;
}

namespace td {

struct MiniBoards {
    // A game-1 board tile of number, in the tile colour of that number.
    static engine::Node& Game1Tile(engine::Node& parent, std::string name, engine::Vec2 pos, float size, int number);
    // A game-1 incoming number ("+1", "-2").
    static engine::Node& Game1Incoming(engine::Node& parent, std::string name, engine::Vec2 pos, float size, int number);
    // A game-2 tile of a power of two.
    static engine::Node& Game2Tile(engine::Node& parent, std::string name, engine::Vec2 pos, float size, int number);

    // One game-3 line: its colour number and the cells it runs through, in
    // order (row 0 at the top); its ends get the colour's end point and
    // symbol. A line not yet joined shows its two ends only.
    struct Line {
        int color = 1;
        std::vector<int> cells;
        bool joined = true;
    };
    // A rows x cols game-3 board of cells of `cell` units centred at pos.
    static engine::Node& Game3Board(engine::Node& parent, std::string name, engine::Vec2 pos, int rows, int cols,
                                    float cell, const std::vector<Line>& lines);
    // A plate in the board colour behind a picture.
    static engine::Node& Plate(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size);
};

}  // namespace td
