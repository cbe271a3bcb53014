#pragma once
// A game-3 cell view, used two ways: as the static view of a cell (an end
// point's disc with its colour's symbol, and a star once it is joined) and as
// a line piece (a bar from the cell's centre to its predecessor's, with a
// round joint at the centre so that turns join smoothly). Line pieces are
// pooled by the board controller.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"
#include "games/game3/Color_Node.h"

namespace td {

class G00302 : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/G00302";
    // Share of the cell that the line sprites' bar covers across (38 of 128 pixels).
    static constexpr float kStroke = 38.0f / 128.0f;
    // Symbol on an end point and star of a joined one, as shares of the cell
    // (of a cell of 7 x 7 or larger; smaller cells, SetContentSize).
    static constexpr float kSymbol = 0.5f;
    static constexpr float kStar = 0.4f;

    void Init(int idx, int color, Node_type type);
    void SetColor(int idx);
    void SetType(int idx);
    void SetDirection(Direction d);
    void ReloadBlock();
    void ShowStar();
    void HideStar();
    engine::Vec2 GetPosition() const;
    void SetPosition(int index);
    void SetPosition(int row, int col);
    void SetContentSize(float w, float h);

    engine::NodeHandle img_block;
    engine::NodeHandle img_star;
    engine::NodeHandle img_joint;   // round joint of a line piece
    engine::NodeHandle img_symbol;  // the colour's symbol on an end point
    std::vector<std::string> sprites;    // by Node_type; 2 horizontal, 3 vertical line piece
    std::vector<engine::Color> colors;   // by colour number
    std::vector<std::string> symbols;    // symbol sprite by colour number ("" for none)
    int index = -1;
    int color = 0;
    Node_type type = Node_type::NONE;
    Direction direction = Direction::NONE;
    float width = 0;
    float height = 0;
};

}  // namespace td
