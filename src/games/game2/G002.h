#pragma once
// The game-2 screen: the board hanging under its cover sinks towards the end
// line; the player shoots the incoming number up into a column, from the
// board or from the launcher row. It animates every model step and calls the
// next one when the animation ends: flights, merges along their routes,
// closing up, the coin, the guide with its forced columns, the props, the
// combo badge, the new-maximum banner, the pause window, the end of the game
// and the continue that clears three rows and lifts the board.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"
#include "games/common/PathRDM.h"
#include "games/common/sDropData.h"

namespace engine {
class Node;
struct PointerEvent;
}  // namespace engine

namespace td {

class G00201;
class GameList;
class IG00201;
class M002;

class G002 : public engine::Behaviour {
public:
    static constexpr int kCells = 35;
    static constexpr int kLaunchers = 5;
    static constexpr float kBoardHeight = 770;  // 7 rows of 110
    static constexpr float kContinueLift = 770;

    // The end-line test: a tile whose world y is at most the line's + 0.55
    // has reached it.
    static bool IsPastEndLine(float tileY, float lineY) { return tileY <= lineY + 0.55f; }

    G002();
    ~G002() override;

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    // Entry points.
    void OnTouchMap(const engine::PointerEvent& eventData);
    void OnTouchStartBox(const engine::PointerEvent& eventData);
    void OnTouchMoveBox(const engine::PointerEvent& eventData);
    void onTouchEndBox(const engine::PointerEvent& eventData);
    void OnClickBox(int idx);
    void OnClickProp(int type);
    void OnClickReturn(GameList* obj);
    void RefreshMap();
    void Delete(const std::vector<int>& list, int index);
    void Drop(const std::vector<sDropData>& dropList, const std::vector<int>& newList);
    void OnNullDelete();
    void PlayNewNumber(int number);
    void UseVedioRefresh();
    void OnRandomCoin();
    void OnClickBlock(IG00201* block);

    // Internal steps.
    void LoadUI();
    void LoadBlock();
    void InitEvent();
    void InitLife();
    G00201* CreateNewLife(int number, engine::Node& parent, int idx);
    void RefreshScore(bool isAni);
    void DownMap(float dt);
    void BackMap(int type);
    void GameOver();
    std::vector<PathRDM> FindPath(const std::vector<int>& list, int index) const;
    void PlayDoubleAni();
    void ControlPropsPannel(bool isDel);
    void ShowTxtTips();
    void HideTxtTips();
    void ShowGuide();
    void PlayFingerAni();
    void StopFingerAni();

    M002& Model() { return *m_model; }
    G00201* BlockAt(int index) const;
    G00201* LifeAt(int slot) const;
    // Whether the board is sinking this frame.
    bool Descending() const;

    // Screen resource fields.
    engine::NodeHandle m_map;
    engine::NodeHandle m_mask;
    engine::NodeHandle m_objEndPos;
    std::array<engine::NodeHandle, kLaunchers> bloodPosList;
    engine::NodeHandle m_pannel_props;
    engine::NodeHandle m_img_coin;
    engine::NodeHandle m_txt_tips;  // the hint (a text with a localisation binding) and its plate
    engine::NodeHandle txt_score;
    engine::NodeHandle m_img_finger;
    engine::NodeHandle m_img_double;
    engine::NodeHandle txt_diamond;  // the purse, for the prop prices
    engine::NodeHandle m_img_marker;  // where the aimed shot will land

    std::array<engine::NodeHandle, kCells> blocks;
    std::array<engine::NodeHandle, kLaunchers> bloodList;
    std::vector<engine::NodeHandle> m_tranformObjs;
    float m_downSpeed = 10;
    int m_backLength = 50;
    int m_deleteBackLength = 100;
    float m_upSpeed = 500;
    bool m_isBack = false;
    float m_backTotal = 0;
    int m_dobleTotal = 0;
    engine::Vec2 m_saveFingerPos{};
    int m_step = 0;
    std::array<std::string, 4> m_data_tiptxts{"TXT_NO_50011", "TXT_NO_50033", "TXT_NO_50034", "TXT_NO_50035"};

private:
    // The end of a shot's flight: the tile takes its cell and the model merges.
    void Land(int index, const engine::NodeHandle& tile);
    // A run restored in the middle of a chain merges its standing group.
    void ResumeChain();
    void UseProp(int index);
    void ClearTiles(const std::vector<int>& cleared);
    void SetTip(const std::string& key);
    void ShowMarker();
    int LauncherAt(engine::Vec2 world) const;
    void PutLifeUnder(int launcher);
    // The application went to the background or lost focus.
    void OnLeaveApp();
    void ListenToApp();
    void EndPauseWhenClosed();
    void SaveMapPosition(float y) const;

    std::unique_ptr<M002> m_model;
    engine::NodeHandle m_endDialog;    // the continue window or result dialog this screen opened
    engine::NodeHandle m_pauseWindow;  // the pause window this screen opened
    float m_backTarget = 0;            // the height the running push-back is heading for
    int m_aimColumn = -1;              // the launcher the finger is on, while it aims
    bool m_pauseWhenIdle = false;      // left the app during a step: pause once it ends
    std::optional<engine::Vec2> m_fingerHome;
    engine::EventToken m_pauseToken = 0;
    engine::EventToken m_focusToken = 0;
};

}  // namespace td
