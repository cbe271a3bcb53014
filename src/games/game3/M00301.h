#pragma once
// Game 3: the colour-link board of one checkpoint. Turns presses, drags and
// releases (in board-local units) into edits of the lines, detects victory,
// records progress, and holds the paid hint, undo and the first checkpoint's
// guide. The lines live in the cells themselves (per / next links). The board
// in play is saved with every release, hint and undo, and a win with its
// last join, so that a restart resumes it (SavedBoard).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Configs/TG00301.h"
#include "Utils/Grid.h"
#include "engine/core/Event.h"
#include "games/game3/Color_Node.h"
#include "games/game3/IG00301.h"

namespace td {

class GameList;

class M00301 {
public:
    using Node_type = td::Node_type;
    using Direction = td::Direction;

    static constexpr float MAP_WIDTH = 565.0f;
    static constexpr float MAP_HEIGHT = 565.0f;
    static constexpr int GUIDE_CHECKPOINT = 30001;
    static constexpr int TIPS_PRICE = 100;
    static constexpr int EXP_PER_COLOUR = 10;

    struct Pos {
        float x = 0;
        float y = 0;
    };

    // The model registers itself as GetInstance() until it is destroyed.
    M00301();
    ~M00301();
    M00301(const M00301&) = delete;
    M00301& operator=(const M00301&) = delete;

    static M00301* GetInstance();
    // The board of a checkpoint ID or of a daily puzzle's ID; nothing for neither.
    static std::optional<TG00301> BoardRecord(int id);
    bool IsDaily() const;  // the board in play is a daily puzzle

    // Building a checkpoint.
    void StartNewGame(int idx);
    // The checkpoint with the lines, undo history and hints saved for it; a
    // board saved won shows its victory again (paid already). A board saved
    // by an older version, or for another checkpoint, opens empty.
    void ResumeGame(int idx);
    void SaveGame(int idx);
    void SaveScore();  // on victory: the game-3 and chapter records
    // The board as it stands, under SavedBoard's key (the caller's batch
    // takes it with the step's other writes).
    void SaveBoard();
    bool RelodConfig(int idx);  // false when the checkpoint has no record
    void InitMap();
    void ReloadNodes();
    void InitGrid();

    // Touches, in board-local units (origin at the centre, y up).
    int CheckClickPos(Pos pos);
    int CheckDropPos(int click, Pos pos);
    void CheckUpPos(Pos pos);
    // The end of a touch: a touch that changed the lines can be undone, and
    // the board is saved.
    void EndTouch();

    // Takes back the last touch that changed the lines; the colours of paid
    // hints are drawn again over what comes back.
    bool CanUndo() const;
    void Undo();
    std::size_t UndoCount() const { return m_undo.size(); }
    bool Won() const { return m_won; }
    int PaidAward() const { return m_paid; }  // what this board's win paid

    bool CheckIsVictory();
    bool CheckIsConnected(const Color_Node& node) const;
    Color_Node& GetHeadQueue(const Color_Node& node);
    Color_Node& GetEndQueue(const Color_Node& node);
    void ResetNode(Color_Node& node);
    void CleanRestColor(Color_Node& node);
    void CleanAllColor(int color);
    void CleanAllColor();
    std::vector<int> GetPathNode(int per, int end);
    std::vector<int> GetAroundNode(int idx) const;  // up, right, down, left

    int GetRow(int index) const { return index / m_map_col; }
    int GetCol(int index) const { return index % m_map_col; }
    int GetIndex(int row, int col) const { return col + row * m_map_col; }
    Color_Node* GetNode(int index);  // null outside the board
    Color_Node* GetNode(int row, int col);
    void SetNode(int index, int cr, Node_type type);
    void SetNode(int row, int col, int cr, Node_type ty);
    std::pair<float, float> GetMousePosRowCol(Pos pos) const;
    Pos TouchCentre(int row, int col) const;  // the middle of a cell's touch area
    void DestroyMap();

    // Hints and the guide of the first checkpoint.
    void InitTipsPath();
    int GetNeedTipsColor() const;
    void GetPrompted();
    const std::vector<int>& Hinted() const { return m_hinted; }
    void StartNoviceGuide(int idx);
    void StopNoviceGuide();
    bool HandelGuideClick(int idx) const;

    // The cells of guide step `step` (0 .. 3); empty for other steps.
    static const std::vector<int>& GuideCells(int step);

    IG00301* controller = nullptr;  // set by G00301; may stay null in tests

    int m_map_row = 5;
    int m_map_col = 5;
    std::function<void(GameList&)> OnClickReturnHandle;
    int m_checkPoint = 0;
    int m_topCheckPoint = 0;
    float m_cell_width = 113;
    float m_cell_height = 113;
    TG00301 m_map_config;
    std::vector<std::vector<Color_Node>> m_maps;  // [row][col]
    std::vector<std::pair<int, int>> m_node_config;  // (colour, step) per cell
    std::vector<std::vector<std::array<int, 3>>> m_path;  // per colour: [cell, colour, step]
    std::unique_ptr<Grid> m_grid;
    bool mask_tips_click = false;
    bool mask_isVictory = false;
    int mask_isInGuide = -1;
    std::vector<int> l_guides;
    engine::Event<> DoRefreshHandle;
    engine::Event<> DoReloadMapsHandle;
    engine::Event<int> DoAddBlockHandle;
    engine::Event<int> DoRemoveBlockHandle;

private:
    bool inside(Pos pos) const;
    int cellAt(Pos pos) const;  // the cell under a position inside the board
    Color_Node& at(int index) { return m_maps[GetRow(index)][GetCol(index)]; }
    const Color_Node& at(int index) const { return m_maps[GetRow(index)][GetCol(index)]; }
    int cellCount() const { return m_map_row * m_map_col; }
    int headIndex(int idx) const;
    int tailIndex(int idx) const;
    bool complete(const Color_Node& head, const Color_Node& tail) const;
    void buildBoard(int idx);  // the checkpoint's board, every line empty
    // The win of this board, in one store step: records, award, saved board.
    void recordWin();
    // Draws colour c's solution line, cutting what lies in its way.
    void drawSolution(int c);
    // Sets the lines from saved letters and tells the view what changed.
    bool restoreLines(const std::string& lines);
    // Colour c's cells are those of its solution and its line is joined.
    bool colourDone(int c) const;
    // Makes n the other line's tail cut: the cell before n ends that line, and
    // everything after n is cleared.
    void cutOtherLine(Color_Node& n);
    void linkSegment(Color_Node& tail, Color_Node& n);
    void joinEndPoint(Color_Node& tail, Color_Node& n);
    void advanceGuide();

    bool m_won = false;
    int m_paid = 0;
    std::vector<std::string> m_undo;  // the lines before each undoable touch, oldest first
    std::vector<int> m_hinted;        // colours drawn by paid hints, in the order bought
    std::string m_touchLines;         // the lines when the current touch began
    bool m_touching = false;
};

}  // namespace td
