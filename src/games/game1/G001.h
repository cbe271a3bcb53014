#pragma once
// The game-1 screen: turns the board model into block views, shows the five
// incoming numbers, turns drags and taps into model steps, plays every
// animation and calls the next model step when one ends. Also the props,
// the heart, the combo badge, the new-maximum banner, the first-game guide,
// the idle prop-advert prompt, the pause window and the end of the game.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"
#include "engine/scene/PointerReceiver.h"
#include "games/common/PathRDM.h"
#include "games/common/sDropData.h"

namespace engine {
class Node;
}

namespace td {

class G00101;
class G00105;
class GameList;
class IG00101;
class M001;

class G001 : public engine::Behaviour {
public:
    static constexpr int kCells = 25;
    static constexpr int kSlots = 5;
    static constexpr int kGuideCell = 12;
    // Drawing layers above the screen: the guide's dimming layer (over the
    // page's video button too; the page's return button stays above it), the
    // landing cell of a dragged number, and the dragged number (the guide's
    // lifted number too).
    static constexpr int kGuideLayer = 11;
    static constexpr int kLandingLayer = 12;
    static constexpr int kDragLayer = 13;
    static constexpr const char* kNewBestPrefab = "Prefabs/G001_newbest";

    struct TransformControl {
        engine::NodeHandle parent;
        engine::NodeHandle self;
    };

    G001();
    ~G001() override;

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDisable() override;

    // Entry points.
    void OnClickProp(int type);
    void OnClickReturn(GameList* obj);
    void RefreshMap();
    void Delete(const std::vector<int>& list, int index);
    void Drop(const std::vector<sDropData>& dropList, const std::vector<int>& newList);
    void OnClickBlock(IG00101* block);
    void InitLife();
    void PlayNewNumber(int number);
    void OnRandomHeart();
    void UseHeart(int idx);
    void onBegainDragLife(engine::Node& obj, const engine::PointerEvent& eventData);
    void OnDragLife(engine::Node& obj, const engine::PointerEvent& eventData);
    void OnEndDragLife(engine::Node& obj, const engine::PointerEvent& eventData);

    // Internal steps.
    void LoadUI();
    void LoadBlock();
    void InitEvent();
    void RefreshScore(bool isAni);
    G00105* CreateNewLife(int number, engine::Node& parent, int idx);
    void AddNewLife(G00101* block);
    void MoveBloodToMap(G00101* toObj);
    void UseProps(G00101* block);
    void PlayUseProp(G00101* toBlock, int propID, std::function<void()> callfunc);
    std::vector<PathRDM> FindPath(const std::vector<int>& list, int index) const;
    void PlayDoubleAni();
    void GameOver();
    void ResumeChain();
    void ControlPropsPannel(bool isDel);
    // A new board, a dialog that ends the run and leaving the screen disarm
    // the armed prop.
    void DisarmProp();
    void runGuide();
    void ToMask(std::vector<TransformControl>& list, const std::string& txt, bool isOut, engine::Vec2 tipsPos);

    M001& Model() { return *m_model; }
    G00101* BlockAt(int index) const;
    G00105* LifeAt(int slot) const;

    // Screen resource fields.
    engine::NodeHandle gameBox;
    engine::NodeHandle bloodBox;
    std::array<engine::NodeHandle, kSlots> bloodPosList;
    engine::NodeHandle m_pannel_props;
    engine::NodeHandle bgPs;
    engine::NodeHandle txt_score;
    engine::NodeHandle m_img_double;
    std::array<engine::NodeHandle, 3> m_img_props;
    engine::NodeHandle m_line;
    engine::NodeHandle m_figner;
    engine::NodeHandle m_mask;
    engine::NodeHandle m_img_heart;
    engine::NodeHandle txt_diamond;  // the purse, for the prop prices
    engine::NodeHandle m_img_landing;  // the cell a dragged number would land on
    engine::NodeHandle m_txt_guide;    // the guide's line on its dimming layer

    std::array<engine::NodeHandle, kCells> blocks;
    std::array<engine::NodeHandle, kSlots> bloodList;
    std::vector<engine::NodeHandle> m_tranformObjs;
    int m_dobleTotal = 0;
    std::vector<TransformControl> m_transformList;
    engine::Vec2 m_fingerRect2{100, -70};
    float m_tips_time = 0;
    bool m_markTips = true;
    int m_guideStatus = 0;

private:
    // The cell under the centre of a dragged number, or -1 off the board.
    int LandingCell(const engine::Node& view) const;
    // Marks the cell a dragged number would land on (-1: none); during the
    // guide a cell that refuses it shows so, and the guide's line says why.
    void ShowLanding(int index);
    // A merge lands: a burst in the target's colour and a small squash.
    void PlayMergeLanding(G00101& target);
    // A new best score, celebrated once per run.
    void CheckNewBest();
    void ResetNewBest();
    void SendBackToSlot(G00105& view);
    void NameLives();
    engine::Vec2 ToScreen(const engine::Node& n) const;

    void ShowDiamonds();

    std::unique_ptr<M001> m_model;
    int landing_ = -1;            // the cell marked by ShowLanding
    int bestToBeat_ = 0;          // the best score when the run began
    bool bestCelebrated_ = false;
    int shownDiamonds_ = -1;
    engine::NodeHandle m_endDialog;  // the continue window or result dialog this screen opened
};

}  // namespace td
