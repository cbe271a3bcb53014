#pragma once
// A board block of game 1: one cell's number on a coloured tile, tappable,
// with the animations the controller plays on it. The model pools them.
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/tween/Tween.h"
#include "games/common/BoardTile.h"
#include "games/game1/IG00101.h"

namespace td {

class M001;

class G00101 : public BoardTile<G00101, IG00101, M001> {
public:
    static constexpr float kCell = 120;
    static constexpr const char* kScorePopup = "Prefabs/G00101_score";
    // Pop-ups draw above the board and its falling blocks, below dialogs.
    static constexpr int kPopupLayer = 20;

    // IG00101 (the model's pool); the rest of it is BoardTile's.
    void Init(int number, int idx) override;
    void RemoveClick() override;
    void StopFade() override;

    void setNum(int number);
    static engine::Vec2 GetToPosition(int row, int col);
    static engine::Vec2 GetToPosition(int index) { return GetToPosition(index / 5, index % 5); }
    void ShowScore();
    void OnClick();

    using BoardTile::Number;
    void Number(int v) { number = v; }

    // Colour list entry for a number (m = number + 10 for negatives, |m rem 20|).
    static int ColorIndex(int number);
    // The frame sprite slot for a number: 0..3, or -1 for no frame.
    static int FrameIndex(int number);

    std::vector<std::string> boxSprite;  // frames of 10, 15, 20 and 25+
    std::vector<engine::Color> colors;
    std::vector<int> fontByDigits;
    engine::NodeHandle img_mask;
};

}  // namespace td
