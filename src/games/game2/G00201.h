#pragma once
// A game-2 tile: a power of two on a tile coloured by its exponent, with the
// animations the board controller plays on it. The model pools them; the
// game list's record and the continue window show numbers with them too.
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/tween/Tween.h"
#include "games/common/BoardTile.h"
#include "games/game2/IG00201.h"

namespace td {

class M002;

class G00201 : public BoardTile<G00201, IG00201, M002> {
public:
    static constexpr float kCell = 110;
    // The board's score pop-up (shared with game 1's blocks).
    static constexpr const char* kScorePopup = "Prefabs/G00101_score";
    // Pop-ups draw above the board and its moving tiles, below dialogs.
    static constexpr int kPopupLayer = 20;

    // IG00201 (the model's pool); the rest of it is BoardTile's.
    void Init(int number, int idx) override;

    void setNum(int number);
    // The cell centre in the board's space: (col * 110 + 55 - 275, row * 110 + 55 - 385).
    static engine::Vec2 GetToPosition(int row, int col);
    static engine::Vec2 GetToPosition(int index) { return GetToPosition(index / 5, index % 5); }
    void ShowScore();
    void FadeIn();
    void HideNumber();
    void AddClickListener();
    void RemoveClick();
    void OnClick();

    // The exponent e of the highest power of two not above number; 1 for
    // anything below 2 (an empty cell).
    static int Exponent(int number);
    // The colour entry of a number: its exponent, capped at the last of `count` colours.
    static int ColorIndex(int number, int count);
    // fontSizes[digits - 1], the last size for longer numbers.
    static int FontSize(const std::vector<int>& fontSizes, int digits);

    std::vector<std::string> sprites;  // not used
    std::vector<engine::Color> colors;
    std::string scorePopup = kScorePopup;
    std::vector<int> fontSizes;
};

}  // namespace td
