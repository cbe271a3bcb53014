#pragma once
// A game-2 tile: a power of two on a tile coloured by its exponent, with the
// animations the board controller plays on it. The model pools them; the
// game list's record and the continue window show numbers with them too.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"
#include "engine/tween/Tween.h"
#include "games/game2/IG00201.h"

namespace td {

class G00201 : public engine::Behaviour, public IG00201 {
public:
    static constexpr float kCell = 110;
    // The board's score pop-up (shared with game 1's blocks).
    static constexpr const char* kScorePopup = "Prefabs/G00101_score";
    // Pop-ups draw above the board and its moving tiles, below dialogs.
    static constexpr int kPopupLayer = 20;

    // IG00201 (the model's pool).
    engine::NodeHandle Handle() const override { return nodeHandle(); }
    void SetActive(bool active) override;
    void Init(int number, int idx) override;
    void AttachTo(const engine::NodeHandle& parent) override;
    void StopMoves() override;

    void setNum(int number);
    void SetPosition(int index);
    void SetPosition(int row, int col);
    // The cell centre in the board's space: (col * 110 + 55 - 275, row * 110 + 55 - 385).
    static engine::Vec2 GetToPosition(int index);
    static engine::Vec2 GetToPosition(int row, int col);
    engine::Tween Move(int index);
    engine::Sequence DelayMove(int index, float time);
    void ShowScore();
    engine::Tween FadeOut();
    void FadeIn();
    void HideNumber();
    void AddClickListener();
    void RemoveClick();
    void OnClick();
    engine::Color GetCurrentColor() const;

    int Number() const { return number; }
    int Index() const { return index; }
    void Index(int v) { index = v; }

    // The exponent e of the highest power of two not above number; 1 for
    // anything below 2 (an empty cell).
    static int Exponent(int number);
    // The colour entry of a number: its exponent, capped at the last of `count` colours.
    static int ColorIndex(int number, int count);
    // fontSizes[digits - 1], the last size for longer numbers.
    static int FontSize(const std::vector<int>& fontSizes, int digits);

    int number = 1;
    int index = -1;
    std::vector<std::string> sprites;  // not used
    std::vector<engine::Color> colors;
    engine::NodeHandle img_block;
    engine::NodeHandle txt_number;
    std::string scorePopup = kScorePopup;
    std::vector<int> fontSizes;
};

}  // namespace td
