#pragma once
// The game-3 board screen: turns the finger into board-local presses, drags
// and releases for the model, draws the board from background cells, static
// cell views and pooled line pieces, follows the model's four callbacks, and
// plays the guide hand, the hint, the pause window, the victory wave and the
// victory dialog. It owns the board model, which calls back into it.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"
#include "engine/scene/PointerReceiver.h"
#include "games/game3/IG00301.h"

namespace td {

class G00302;
class G00304;
class GameList;
class M00301;
struct Color_Node;

class G00301 : public engine::PointerReceiver, public IG00301 {
public:
    static constexpr const char* kPrefab = "Prefabs/G00301";

    G00301();
    ~G00301() override;

    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    // The finger, as the scene delivers it; update() works through it in frame order.
    bool handles(engine::PointerKind k) const override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;

    void CheckMouseClick(engine::Vec2 pos);
    void CheckMouseDrop(engine::Vec2 pos);
    void CheckMouseUp(engine::Vec2 pos);
    static engine::Vec2 InputPosTransformToLocalPos(engine::Vec2 mousePosition, const engine::Node& obj);

    // Board views.
    void ReloadMaps();
    void LoadBoard();
    void AddBlock(int index);
    void RemoveBlock(int index);
    G00302* CreateBlock();
    void RecoveryBlock(G00302& obj);
    int ExistInBlocks(int index) const;
    void RefreshMaps();
    void ResetDirection(G00302& block, const Color_Node& node) const;
    void RefreshBoard();
    engine::Vec2 GetBlockPosition(int index) const;

    // IG00301: what the model asks of its view.
    void ShowVictory() override;
    void PlayHandAnimation(int idx) override;
    void StopHandAnimation() override;
    void DestroyMap() override;

    void OnClickPrompted();
    void OnClickUndo();
    void OnClickReturn(GameList* obj);

    M00301& Model() { return *m_model; }
    G00304* BoardAt(int index) const;
    G00302* MapAt(int index) const;
    const std::vector<engine::NodeHandle>& Blocks() const { return m_blocks; }
    std::size_t PoolSize() const { return m_recovery.size(); }

    // Screen resource fields.
    engine::NodeHandle guide_finger;
    engine::NodeHandle guide_target;  // the symbol of the line the hand traces
    engine::NodeHandle gameBox;
    engine::NodeHandle lb_level;
    engine::NodeHandle txt_level;
    engine::NodeHandle txt_chapter;
    engine::NodeHandle txt_date;
    engine::NodeHandle txt_diamond;
    engine::NodeHandle txt_price;
    engine::NodeHandle m_guide_tips;
    engine::NodeHandle btn_undo;

    bool m_isCanClick = true;
    std::vector<engine::NodeHandle> m_boards;   // G00304 in index order
    std::vector<engine::NodeHandle> m_maps;     // static G00302 in index order
    std::deque<engine::NodeHandle> m_recovery;  // hidden line pieces
    std::vector<engine::NodeHandle> m_blocks;   // line pieces on show
    int isDragTarget = -1;

private:
    struct Touch {
        bool began = false, ended = false, down = false;
        engine::Vec2 beganAt{}, at{}, endedAt{};
    };
    engine::Node* layer(const char* name) const;
    template <class View, class Setup>
    void buildCells(const char* prefab, const char* layerName, const char* name, std::vector<engine::NodeHandle>& list,
                    Setup setup);
    void ShowHeader();
    void ShowDiamonds();
    void OpenVictoryDialog();
    bool placePiece(int index);  // a line piece for the cell, without a sound; false when it has one
    void ShowUndo();             // the undo button usable only when there is a drag to take back

    std::unique_ptr<M00301> m_model;
    Touch touch_;
    int shownDiamonds_ = -1;
    engine::Vec2 lastFinger_{};  // board-local, at the last press or drag
};

}  // namespace td
