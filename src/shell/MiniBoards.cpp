/*
 * Draws small pictures of the three games' boards out of plain boxes and labels: numbered tiles
 * for the first two and a whole grid with coloured lines for the third. Each tile function only
 * picks a colour and a label, then hands over to one shared helper that sizes the text. The boards
 * keep no state; they are built once under the given parent, take no touches, and return their top
 * node for the caller to place or fill.
 */
#include "shell/MiniBoards.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game1/G00101.h"
#include "games/game1/G00105.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {
namespace {

using engine::Node;
using engine::Vec2;

Node& tile(Node& parent, std::string name, Vec2 pos, float size, const Rgba& color, const char* sprite,
           const std::string& label, float fontShare) {
    Node& t = Look::Box(parent, std::move(name), pos, {size, size}, Look::ToColor(color), 0, sprite);
    Look::NoTouch(t);
    const int digits = static_cast<int>(label.size());
    // Up to two characters use the full share of the tile; longer labels shrink with their length.
    // At size 100 and share 0.5, "16" gets 50 and "1024" gets 100 * 0.5 * 2.2 / 4, cut to 27.
    const int font = static_cast<int>(size * fontShare * (digits <= 2 ? 1.0f : 2.2f / static_cast<float>(digits)));
    engine::Text& txt = Look::Label(t, "txt", {0, size * 0.02f}, {size, size}, label, font, SkinRole::textOnAccent, true);
    txt.setWrap(false);
    return t;
}

// An index outside the list takes the nearest end, so large numbers share the last colour. The
// list must not be empty.
const Rgba& pick(const std::vector<Rgba>& colors, int index) {
    return colors[std::clamp(index, 0, static_cast<int>(colors.size()) - 1)];
}

}  // namespace

Node& MiniBoards::Game1Tile(Node& parent, std::string name, Vec2 pos, float size, int number) {
    return tile(parent, std::move(name), pos, size, pick(Palette::get().game1Tiles, G00101::ColorIndex(number)), "tile",
                std::to_string(number), 0.5f);
}

Node& MiniBoards::Game1Incoming(Node& parent, std::string name, Vec2 pos, float size, int number) {
    // The index moves back two places and wraps round: in a list of 12, 5 becomes 3 and 1 becomes
    // 11. Adding the size before subtracting keeps the remainder from going negative.
    const auto& tiles = Palette::get().game1Tiles;
    // Incoming values take the colour a board tile of the same value has.
    const int index = (G00105::ColorIndex(number) + static_cast<int>(tiles.size()) - 2) % static_cast<int>(tiles.size());
    return tile(parent, std::move(name), pos, size, pick(tiles, index), "tile", G00105::Label(number), 0.42f);
}

Node& MiniBoards::Game2Tile(Node& parent, std::string name, Vec2 pos, float size, int number) {
    int exponent = 0;
    // Counts the halvings down to 1, so 8 gives 3. A number of 1 or less gives 0, the first
    // colour.
    for (int v = number; v > 1; v /= 2) ++exponent;
    return tile(parent, std::move(name), pos, size, pick(Palette::get().game2Tiles, exponent), "g2_tile",
                std::to_string(number), 0.46f);
}

Node& MiniBoards::Plate(Node& parent, std::string name, Vec2 pos, Vec2 size) {
    Node& plate = Look::Box(parent, std::move(name), pos, size, SkinRole::board, Style::get().radius.panel * 0.6f);
    Look::NoTouch(plate);
    return plate;
}

// Cells are numbered row by row from the top left, and the plate is 0.3 of a cell larger than the
// grid each way. Neighbouring entries in a line's cells must be side by side or one above the
// other, since each pair is bridged by one straight piece.
Node& MiniBoards::Game3Board(Node& parent, std::string name, Vec2 pos, int rows, int cols, float cell,
                             const std::vector<Line>& lines) {
    const Palette& palette = Palette::get();
    Node& board = Plate(parent, std::move(name), pos, {cols * cell + cell * 0.3f, rows * cell + cell * 0.3f});
    auto centre = [&](int index) {
        const int r = index / cols, c = index % cols;
        // Centres the grid on the board's origin with y pointing up: on a 5 x 5 board with cell
        // 10, index 7 is row 1, column 2 and lies at (0, 10).
        return Vec2{(c - (cols - 1) / 2.0f) * cell, ((rows - 1) / 2.0f - r) * cell};
    };
    for (int i = 0; i < rows * cols; ++i) {
        Node& bg = Look::Box(board, "cell_" + std::to_string(i), centre(i), {cell * 0.94f, cell * 0.94f}, SkinRole::cell,
                             0, "g3_cell");
        Look::NoTouch(bg);
    }
    for (const Line& line : lines) {
        // Entry 0 of the palette is never used here: colour 0 takes entry 1, and one past the end
        // takes the last.
        const LineColor& lc = palette.game3Lines[std::clamp<std::size_t>(line.color, 1, palette.game3Lines.size() - 1)];
        const engine::Color ink = Look::ToColor(lc.color);
        if (line.cells.empty()) continue;
        // A line that isn't joined skips this loop and shows only its two ends.
        for (std::size_t k = 0; line.joined && k + 1 < line.cells.size(); ++k) {
            const Vec2 a = centre(line.cells[k]), b = centre(line.cells[k + 1]);
            const bool across = a.y == b.y;
            // The centres are one cell apart, so a piece of 1.15 cells reaches 0.075 of a cell
            // past each, and successive pieces overlap without a gap.
            const Vec2 size = across ? Vec2{cell * 1.15f, cell} : Vec2{cell, cell * 1.15f};
            Node& piece = Look::Box(board, "line", (a + b) * 0.5f, size, ink, 0, across ? "g3_line_h" : "g3_line_v");
            Look::NoTouch(piece);
            // A square joint fills the corner where the line turns.
            if (k > 0) {
                Node& joint = Look::Box(board, "joint", a, {cell * 0.3f, cell * 0.3f}, ink);
                Look::NoTouch(joint);
            }
        }
        // The ends come after the pieces so that they lie over them. A line of one cell gets both
        // dots on the same spot.
        for (int end : {line.cells.front(), line.cells.back()}) {
            Node& dot = Look::Box(board, "end", centre(end), {cell * 0.86f, cell * 0.86f}, ink, 0, "g3_end");
            Look::NoTouch(dot);
            Node& sym = Look::Box(dot, "sym", {0, 0}, {cell * 0.43f, cell * 0.43f}, engine::Color::white(), 0,
                                  "g3_sym_" + lc.symbol);
            Look::NoTouch(sym);
        }
    }
    return board;
}

}  // namespace td
