#pragma once
// A board block of game 1: one cell's number on a coloured tile, tappable,
// with the animations the controller plays on it. The model pools them.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"
#include "engine/tween/Tween.h"
#include "games/game1/IG00101.h"

namespace td {

class G00101 : public engine::Behaviour, public IG00101 {
public:
    static constexpr float kCell = 120;
    static constexpr const char* kScorePopup = "Prefabs/G00101_score";
    // Pop-ups draw above the board and its falling blocks, below dialogs.
    static constexpr int kPopupLayer = 20;

    // IG00101 (the model's pool).
    engine::NodeHandle Handle() const override { return nodeHandle(); }
    void SetActive(bool active) override;
    void Init(int number, int idx) override;
    void AttachTo(const engine::NodeHandle& parent) override;
    void StopMoves() override;
    void RemoveClick() override;
    void StopFade() override;

    void setNum(int number);
    void SetPosition(int row, int col);
    void SetPosition(int index);
    static engine::Vec2 GetToPosition(int row, int col);
    static engine::Vec2 GetToPosition(int index);
    engine::Tween Move(int index);
    engine::Sequence DelayMove(int index, float time);
    void ShowScore();
    engine::Tween FadeOut();
    void OnClick();
    engine::Color GetCurrentColor() const;

    int Number() const { return number; }
    void Number(int v) { number = v; }
    int Index() const { return index; }
    void Index(int v) { index = v; }

    // Colour list entry for a number (m = number + 10 for negatives, |m rem 20|).
    static int ColorIndex(int number);
    // The frame sprite slot for a number: 0..3, or -1 for no frame.
    static int FrameIndex(int number);

    int number = 1;
    int index = -1;
    std::vector<std::string> boxSprite;  // frames of 10, 15, 20 and 25+
    std::vector<engine::Color> colors;
    std::vector<int> fontByDigits;
    engine::NodeHandle img_block;
    engine::NodeHandle txt_number;
    engine::NodeHandle img_mask;
};

}  // namespace td
