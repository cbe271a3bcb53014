#pragma once
// The scripted first lesson of game 1, on its own row of three cells with its
// own incoming numbers: the player drops each number where the finger shows,
// the merges and the new numbers follow a fixed script, and the lesson ends
// with a confirmation that opens the real game. A wrong drop goes back to its
// slot; skipping at any step ends the lesson; returning leaves it to run again.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"

namespace engine {
class Node;
struct PointerEvent;
}  // namespace engine

namespace td {

class G00101;
class G00105;

class G00103 : public engine::Behaviour {
public:
    static constexpr int CONSTANT_MAP_ROW = 5;
    static constexpr int CONSTANT_MAP_COL = 5;
    static constexpr int CONSTANT_CELL_WIDTH = 120;
    static constexpr int CONSTANT_CELL_HEIGHT = 120;
    static constexpr int kCells = 3;
    static constexpr int kSlots = 5;
    static constexpr int kLastStep = 12;

    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    void OnClickSkip();
    void OnClickReturn();
    void OnClick();
    void onBegainDragLife(engine::Node& obj, const engine::PointerEvent& eventData);
    void OnDragLife(engine::Node& obj, const engine::PointerEvent& eventData);
    void OnEndDragLife(engine::Node& obj, const engine::PointerEvent& eventData);

    // Internal steps.
    void LoadUI();
    void LoadData();
    void InitMap();
    void InitLife();
    void InPageAni();
    void StartGame();
    void OnTouchScreen();
    void MoveBloodToMap(engine::Node& toObj, int idx);
    void Delete();
    void Drop();
    void AddNewLife();
    int GetBlood();
    void BackToInitPosition(engine::Node& obj, int idx);
    void PlayFingerMoveAni(int endIdx);
    void PlayFingerPoint();
    void StopFingerAni();
    void SetTipsText(const std::string& txt);
    void ToMask(const std::string& txt);
    G00101* CreateBlock(int number, int idx, engine::Node& parent);
    G00105* CreateNewLife(int number, engine::Node& parent, int idx);

    G00101* BlockAt(int cell) const;
    G00105* LifeAt(int slot) const;
    // The cell a drop is accepted on at this step; -1 when no drop is expected.
    static int ExpectedCell(int step);

    // Screen resource fields.
    engine::NodeHandle m_panel_top, m_btn_return, m_btn_skip;
    engine::NodeHandle m_tips01;
    engine::NodeHandle m_img_finger;
    std::vector<std::string> m_tipTxt;
    engine::NodeHandle gameBox;
    engine::NodeHandle bloodBox;
    engine::NodeHandle m_mask;
    std::array<engine::NodeHandle, kSlots> bloodPosList;

    std::array<engine::NodeHandle, kSlots> bloodList;
    std::array<engine::NodeHandle, kCells> m_blocks;
    int m_step = 0;
    std::array<int, kSlots> m_lifes{1, 1, 1, 2, -1};
    std::array<int, kCells> m_maps{};
    bool m_isPuase = true;
    engine::Vec2 m_fingerRect2{100, -70};

private:
    engine::Vec2 InMask(const engine::Node& n) const;
    void NameViews();
    void AfterDrop();
};

}  // namespace td
