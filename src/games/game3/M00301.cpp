/*
 * Holds the rules of a line-drawing board: cells are chained through per and next into coloured
 * lines that should join pairs of TARGET cells. An unlinked cell points to itself both ways, which
 * is also how the ends of a line are found. StartNewGame builds the board, then a touch runs
 * through CheckClickPos, CheckDropPos and CheckUpPos, which edit the links and emit events for the
 * views. Hints draw the solution held in the map text with the same link helpers. Joining an end
 * point advances the guide, and the callers then test for victory.
 */
#include "games/game3/M00301.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "Configs/Configs.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/StoreText.h"
#include "Utils/AStar.h"
#include "engine/core/Log.h"
#include "games/game3/DailyBoards.h"
#include "games/game3/SavedBoard.h"

namespace td {
namespace {

M00301* g_instance = nullptr;

constexpr float kHalf = M00301::MAP_WIDTH / 2;

// Leading spaces are dropped because from_chars does not skip them. Reading stops at the first
// character that is not part of the number, and text without a number, or one too large for int,
// gives 0.
int toInt(std::string_view text) {
    int v = 0;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

}  // namespace

M00301::M00301() { g_instance = this; }

M00301::~M00301() {
    if (g_instance == this) g_instance = nullptr;
}

M00301* M00301::GetInstance() { return g_instance; }

// Looks among the checkpoints first, then among the daily boards, whose record is converted to the
// checkpoint form so that the rest of the class handles one kind. An unknown ID gives nullopt.
std::optional<TG00301> M00301::BoardRecord(int id) {
    if (const TG00301* checkpoint = Configs::Checkpoints().find(id)) return *checkpoint;
    if (const TDaily* day = DailyBoards::FindById(id)) return DailyBoards::AsCheckpoint(*day);
    return std::nullopt;
}

bool M00301::IsDaily() const { return DailyBoards::DayOf(m_checkPoint).has_value(); }

// ---- building a checkpoint ----

void M00301::StartNewGame(int idx) {
    // Checked first, so that a checkpoint without a board is never saved as the run to resume.
    if (!BoardRecord(idx)) {
        engine::Log::line("M00301: no board for checkpoint " + std::to_string(idx));
        return;
    }
    auto batch = StoreText::Batch();  // the run to resume and its empty board
    SaveGame(idx);
    buildBoard(idx);
    // Emitted once the board is complete, so listeners read finished cells; the guide starts after
    // that.
    DoReloadMapsHandle.emit();
    if (idx == GUIDE_CHECKPOINT) StartNoviceGuide(0);
    else StopNoviceGuide();
    SaveBoard();
}

// The order of the last four calls matters: RelodConfig sizes m_maps, InitMap numbers the cells,
// ReloadNodes marks the end points, and InitGrid reads those marks to block them.
void M00301::buildBoard(int idx) {
    mask_isVictory = false;
    mask_tips_click = false;  // the hint lists belong to the board they were built for
    m_won = false;
    m_paid = 0;
    m_undo.clear();
    m_hinted.clear();
    m_touching = false;
    m_checkPoint = idx;
    RelodConfig(idx);
    InitMap();
    ReloadNodes();
    InitGrid();
}

void M00301::SaveGame(int idx) {
    m_checkPoint = idx;
    auto batch = StoreText::Batch();  // the game to resume, its checkpoint
    GM& gm = GM::GetInstance();
    gm.SetSavedGameID(3);
    gm.SaveScore(3, idx);
}

void M00301::SaveScore() {
    m_topCheckPoint = m_checkPoint;
    auto batch = StoreText::Batch();  // both records and the next chapter's unlock
    GM& gm = GM::GetInstance();
    gm.SaveScoreRecord(3, m_topCheckPoint);
    gm.SaveG003ScoreRecord(m_map_config.G003, m_topCheckPoint);
    const TG00301* next = Configs::Checkpoints().find(m_map_config.Next);
    // Opens the following chapter with a record of 0, but only when the next checkpoint exists and
    // belongs to a different chapter.
    if (next && next->G003 != m_map_config.G003) gm.SaveG003ScoreRecord(next->G003, 0);
}

bool M00301::RelodConfig(int idx) {
    std::optional<TG00301> config = BoardRecord(idx);
    // Zero or negative sizes are turned away before the cell size is divided by them.
    if (!config || config->Row <= 0 || config->Col <= 0) return false;
    m_map_config = std::move(*config);
    m_map_row = m_map_config.Row;
    m_map_col = m_map_config.Col;
    m_cell_width = MAP_WIDTH / static_cast<float>(m_map_col);
    m_cell_height = MAP_HEIGHT / static_cast<float>(m_map_row);
    m_maps.assign(m_map_row, std::vector<Color_Node>(m_map_col));
    return true;
}

void M00301::InitMap() {
    for (int r = 0; r < m_map_row; ++r)
        for (int c = 0; c < m_map_col; ++c) m_maps[r][c] = Color_Node(GetIndex(r, c), 0);
}

// Turns the map text into (colour, step) pairs, one per cell in index order. For example
// "[[1,0],[1,1],[2,0]]" becomes "1,0+1,1+2,0" and then (1,0), (1,1), (2,0). Here cells 0 and 2
// become end points.
void M00301::ReloadNodes() {
    m_node_config.clear();
    std::string text = m_map_config.Maps;
    // The search resumes after the inserted text, so a replacement is not scanned again.
    auto eraseAll = [&text](std::string_view what, std::string_view with) {
        for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + with.size()))
            text.replace(p, what.size(), with);
    };
    eraseAll("[[", "");
    eraseAll("]]", "");
    eraseAll("],[", "+");
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto plus = rest.find('+');
        const std::string_view piece = rest.substr(0, plus);
        const auto comma = piece.find(',');
        const int colour = toInt(piece.substr(0, comma));
        const int step = comma == std::string_view::npos ? 0 : toInt(piece.substr(comma + 1));
        m_node_config.emplace_back(colour, step);
        if (plus == std::string_view::npos) break;
        rest.remove_prefix(plus + 1);
    }
    // A map text longer than the board is data error; its extra pairs are ignored.
    const int cells = std::min<int>(cellCount(), static_cast<int>(m_node_config.size()));
    for (int i = 0; i < cells; ++i) {
        // Step 0 marks an end point. Other steps are solution cells: they stay out of the board
        // and serve the hints.
        if (m_node_config[i].second != 0) continue;
        Color_Node& n = at(i);
        n.type = Node_type::TARGET;
        n.color = m_node_config[i].first;
    }
}

void M00301::InitGrid() {
    // The grid's x is the board row and y the column.
    m_grid = std::make_unique<Grid>(m_map_row, m_map_col);
    // End points are blocked so that a route cannot run through one; GetPathNode opens the two it
    // needs for the length of a search.
    for (int r = 0; r < m_map_row; ++r)
        for (int c = 0; c < m_map_col; ++c) m_grid->setWalk(r, c, m_maps[r][c].type != Node_type::TARGET);
}

// ---- positions ----

bool M00301::inside(Pos pos) const { return pos.x > -kHalf && pos.x < kHalf && pos.y > -kHalf && pos.y < kHalf; }

// The origin is the board's centre with y upwards, while rows count down from the top edge. A
// point 2.4 cell heights below that edge is in row 2.
std::pair<float, float> M00301::GetMousePosRowCol(Pos pos) const {
    return {std::trunc(std::fabs(pos.y - kHalf) / m_cell_height), std::trunc(std::fabs(pos.x + kHalf) / m_cell_width)};
}

M00301::Pos M00301::TouchCentre(int row, int col) const {
    return {-kHalf + (static_cast<float>(col) + 0.5f) * m_cell_width, kHalf - (static_cast<float>(row) + 0.5f) * m_cell_height};
}

int M00301::cellAt(Pos pos) const {
    const auto [row, col] = GetMousePosRowCol(pos);
    // Rounding can put a point on the far edge one cell past the last.
    return GetIndex(std::min(static_cast<int>(row), m_map_row - 1), std::min(static_cast<int>(col), m_map_col - 1));
}

// Null for an index off the board. This is what lets CheckDropPos refuse the -1 that CheckClickPos
// returns.
Color_Node* M00301::GetNode(int index) { return index < 0 || index >= cellCount() ? nullptr : &at(index); }

Color_Node* M00301::GetNode(int row, int col) {
    if (row < 0 || row >= m_map_row || col < 0 || col >= m_map_col) return nullptr;
    return &m_maps[row][col];
}

void M00301::SetNode(int index, int cr, Node_type type) {
    if (Color_Node* n = GetNode(index)) {
        n->color = cr;
        n->type = type;
    }
}

void M00301::SetNode(int row, int col, int cr, Node_type ty) {
    if (Color_Node* n = GetNode(row, col)) {
        n->color = cr;
        n->type = ty;
    }
}

// Neighbours in the order up, right, down, left, leaving out those off the board. CheckUpPos joins
// the first match, so this order decides between two candidates.
std::vector<int> M00301::GetAroundNode(int idx) const {
    const int row = GetRow(idx), col = GetCol(idx);
    std::vector<int> around;
    if (row - 1 >= 0) around.push_back(GetIndex(row - 1, col));
    if (col + 1 < m_map_col) around.push_back(GetIndex(row, col + 1));
    if (row + 1 < m_map_row) around.push_back(GetIndex(row + 1, col));
    if (col - 1 >= 0) around.push_back(GetIndex(row, col - 1));
    return around;
}

// ---- lines ----

// Both walks are bounded by the board size, so a damaged link cannot spin forever.
int M00301::headIndex(int idx) const {
    for (int steps = 0; at(idx).per != idx && steps < cellCount(); ++steps) idx = at(idx).per;
    return idx;
}

int M00301::tailIndex(int idx) const {
    for (int steps = 0; at(idx).next != idx && steps < cellCount(); ++steps) idx = at(idx).next;
    return idx;
}

Color_Node& M00301::GetHeadQueue(const Color_Node& node) { return at(headIndex(node.index)); }
Color_Node& M00301::GetEndQueue(const Color_Node& node) { return at(tailIndex(node.index)); }

void M00301::ResetNode(Color_Node& node) {
    node.color = 0;
    node.per = node.next = node.index;
    node.type = Node_type::NONE;
}

// Keeps node and unlinks everything after it. Segments become empty, while an end point keeps its
// colour and type and loses only its links.
void M00301::CleanRestColor(Color_Node& node) {
    if (node.next == node.index) return;
    int idx = node.next;
    node.next = node.index;
    for (int steps = 0; steps < cellCount(); ++steps) {
        Color_Node& n = at(idx);
        // This is the normal way out: the last cell's next is itself, so after being unlinked it
        // is visited once more and ends the loop.
        if (n.per == n.index && n.next == n.index) return;
        const int following = n.next;
        n.per = n.next = n.index;
        if (n.type == Node_type::SEGMENT) {
            n.color = 0;
            n.type = Node_type::NONE;
        }
        DoRemoveBlockHandle.emit(n.index);
        idx = following;
    }
}

// Takes a whole colour off the board, including pieces that are not linked to each other. End
// points keep their colour and are only unlinked.
void M00301::CleanAllColor(int color) {
    for (int i = 0; i < cellCount(); ++i) {
        Color_Node& n = at(i);
        if (n.color != color) continue;
        if (n.type != Node_type::TARGET) {
            n.color = 0;
            n.type = Node_type::NONE;
        }
        n.per = n.next = n.index;
        DoRemoveBlockHandle.emit(n.index);
    }
}

void M00301::CleanAllColor() {
    for (int i = 0; i < cellCount(); ++i) {
        Color_Node& n = at(i);
        if (n.type != Node_type::TARGET) {
            n.color = 0;
            n.type = Node_type::NONE;
        }
        n.per = n.next = n.index;
        DoRemoveBlockHandle.emit(n.index);
    }
}

// A lone end point is both head and tail, so the index test keeps it from counting as a finished
// line.
bool M00301::complete(const Color_Node& head, const Color_Node& tail) const {
    return head.index != tail.index && tail.type == Node_type::TARGET && tail.color == head.color;
}

// Shortens the line running through n to the cell before it and drops what came after. n keeps its
// old colour and per until the linkSegment call that follows in both callers.
void M00301::cutOtherLine(Color_Node& n) {
    Color_Node& before = at(n.per);
    before.next = before.index;
    CleanRestColor(n);
}

// Leaves n.next alone: it already points to n itself, either because the cell was empty or because
// cutOtherLine reset it. That makes n the new tail.
void M00301::linkSegment(Color_Node& tail, Color_Node& n) {
    tail.next = n.index;
    n.color = tail.color;
    n.per = tail.index;
}

void M00301::joinEndPoint(Color_Node& tail, Color_Node& n) {
    tail.next = n.index;
    n.per = tail.index;
    DoAddBlockHandle.emit(n.index);
    advanceGuide();
}

void M00301::advanceGuide() {
    // -1 means no guide is running. After the last step, 3, this passes 4, which StartNoviceGuide
    // treats as the end.
    if (mask_isInGuide != -1) StartNoviceGuide(mask_isInGuide + 1);
}

// Finds a route without diagonal moves and returns it as cell indexes. Both ends are opened for
// the search and then set back from their types, because m_grid is shared by later searches. On a
// board 5 columns wide, node (2, 3) becomes 13.
std::vector<int> M00301::GetPathNode(int per, int end) {
    const int pr = GetRow(per), pc = GetCol(per), er = GetRow(end), ec = GetCol(end);
    m_grid->setWalk(pr, pc, true);
    m_grid->setWalk(er, ec, true);
    AStar finder(*m_grid, DiagonalMovement::NEVER, HeuristicType::MANHATTAN);
    const auto route = finder.Find({pr, pc}, {er, ec});
    m_grid->setWalk(pr, pc, at(per).type != Node_type::TARGET);
    m_grid->setWalk(er, ec, at(end).type != Node_type::TARGET);
    std::vector<int> cells;
    cells.reserve(route.size());
    for (const Node* n : route) cells.push_back(n->x * m_map_col + n->y);
    return cells;
}

// ---- touches ----

int M00301::CheckClickPos(Pos pos) {
    if (m_maps.empty()) return -1;
    // Taken before any cut below, so it holds the lines as they were when the touch began.
    m_touchLines = SavedBoard::LinesOf(m_maps);
    m_touching = true;
    if (!inside(pos)) return -1;
    const int idx = cellAt(pos);
    // While the guide runs, only cells of the current step respond.
    if (mask_isInGuide != -1 && !HandelGuideClick(idx)) return -1;
    Color_Node& cell = at(idx);
    switch (cell.type) {
        case Node_type::SEGMENT:
            // Touching a line shortens it to this cell, and drawing goes on from here. Touching an
            // end point clears its whole colour and starts afresh, and an empty cell starts
            // nothing.
            CleanRestColor(cell);
            return idx;
        case Node_type::TARGET:
            CleanAllColor(cell.color);
            return idx;
        default:
            return -1;
    }
}

// Extends the line that contains click to the cell under pos, along a searched route, so a fast
// drag that skips cells still gives a connected line.
int M00301::CheckDropPos(int click, Pos pos) {
    if (!inside(pos) || m_maps.empty() || !GetNode(click)) return -1;
    Color_Node* head = &GetHeadQueue(at(click));
    Color_Node* tail = &GetEndQueue(at(click));
    const int target = cellAt(pos);
    if (target == tail->index) return -1;
    // A line that has reached its second end point takes no more cells.
    if (complete(*head, *tail)) return -1;
    if (mask_isInGuide != -1 && !HandelGuideClick(target)) return -1;

    auto route = GetPathNode(tail->index, target);
    if (!route.empty()) {
        const Color_Node& t = at(target);
        // A line cannot enter another colour's end point, so it stops one cell short. The first
        // cell is the tail, already in the line: a route 5, 6, 7 with such a point at 7 leaves
        // just 6.
        if (t.type == Node_type::TARGET && t.color != tail->color) route.pop_back();
        if (!route.empty()) route.erase(route.begin());
    }

    bool cutBack = false;
    int last = click;
    for (int idx : route) {
        // Cutting back may have emptied the clicked cell, so head and tail are found again from
        // the last cell visited.
        if (cutBack) {
            click = last;
            head = &GetHeadQueue(at(click));
            tail = &GetEndQueue(at(click));
        }
        Color_Node& n = at(idx);
        const bool ownColour = n.color == tail->color;
        if (n.type == Node_type::SEGMENT && ownColour) {
            // Back along the own line: everything after n goes.
            Color_Node* c = tail;
            while (c->index != n.index && c->per != c->index) {
                Color_Node* before = &at(c->per);
                ResetNode(*c);
                DoRemoveBlockHandle.emit(c->index);
                c = before;
            }
            n.next = n.index;
            cutBack = true;
            tail = &n;
        } else if (n.type == Node_type::SEGMENT) {
            // n stays a segment and only changes line, so no add event is sent for it; the refresh
            // at the end covers the new colour.
            cutOtherLine(n);
            linkSegment(*tail, n);
            tail = &n;
        } else if (n.type == Node_type::TARGET) {
            // The line's own head is excluded, otherwise the links would close into a ring.
            if (ownColour && n.index != head->index) {
                joinEndPoint(*tail, n);
                tail = &n;
                CheckIsVictory();
            }
        } else {
            linkSegment(*tail, n);
            n.type = Node_type::SEGMENT;
            DoAddBlockHandle.emit(n.index);
            tail = &n;
        }
        last = idx;
    }
    DoRefreshHandle.emit();
    // After a cut back, returns the cell from which the drag should go on; otherwise -1.
    return cutBack ? last : -1;
}

// Lifting the finger on a line's open tail joins it to an end point of its colour next to it, so
// the last cell need not be entered.
void M00301::CheckUpPos(Pos pos) {
    if (!inside(pos) || m_maps.empty()) return;
    Color_Node& cell = at(cellAt(pos));
    if (cell.type != Node_type::SEGMENT || cell.next != cell.index) return;
    const Color_Node& head = GetHeadQueue(cell);
    for (int idx : GetAroundNode(cell.index)) {
        Color_Node& n = at(idx);
        // The head is skipped because a short line lies right beside its own start.
        if (idx == head.index || n.type != Node_type::TARGET || n.color != cell.color) continue;
        joinEndPoint(cell, n);
        DoRefreshHandle.emit();
        CheckIsVictory();
        return;
    }
}

// ---- victory ----

bool M00301::CheckIsConnected(const Color_Node& node) const {
    int other = 0;
    // Expects one end of a line: without a next cell it walks back to the head, otherwise forward
    // to the tail. An end point with no links at all is not connected.
    if (node.next == node.index) {
        if (node.per == node.index) return false;
        other = headIndex(node.index);
    } else {
        other = tailIndex(node.index);
    }
    return at(other).type == Node_type::TARGET && at(other).color == node.color;
}

// Needs both a full board and every end point joined; one empty cell is enough to fail even when
// all lines are complete.
bool M00301::CheckIsVictory() {
    for (const auto& row : m_maps)
        for (const Color_Node& n : row) {
            if (n.type == Node_type::NONE) return false;
            if (n.type == Node_type::TARGET && !CheckIsConnected(n)) return false;
        }
    engine::Log::line("Congratulations on your victory");
    // m_won guards against recording a win again, while ShowVictory is still called.
    if (!m_won) recordWin();
    if (controller) controller->ShowVictory();
    return true;
}

void M00301::DestroyMap() {
    mask_tips_click = false;
    if (controller) controller->DestroyMap();
}

// ---- hints ----

void M00301::InitTipsPath() {
    // Builds one list per colour of {cell, colour, step}. Sorting by step puts the two end points
    // first, then the solution cells in drawing order.
    const int colours = std::max(0, m_map_config.Target);
    m_path.assign(colours, {});
    const int cells = std::min<int>(cellCount(), static_cast<int>(m_node_config.size()));
    for (int k = 0; k < cells; ++k) {
        const auto [c, s] = m_node_config[k];
        if (c >= 1 && c <= colours) m_path[c - 1].push_back({k, c, s});
    }
    for (auto& list : m_path) {
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a[2] < b[2]; });
        if (list.size() < 3) continue;
        // Start with the end point beside the first solution cell.
        for (int around : GetAroundNode(list[2][0])) {
            if (around == list[0][0]) {
                // Moves the other end point to the back: with ends 0 and 4 and steps 1, 2, 3, the
                // list 0, 4, 1, 2, 3 becomes 0, 1, 2, 3, 4. If the second end point is the
                // neighbour, the whole list turns by one instead, which puts the first at the
                // back.
                std::rotate(list.begin() + 1, list.begin() + 2, list.end());
                break;
            }
            if (around == list[1][0]) {
                std::rotate(list.begin(), list.begin() + 1, list.end());
                break;
            }
        }
    }
}

bool M00301::colourDone(int c) const {
    const int cells = std::min<int>(cellCount(), static_cast<int>(m_node_config.size()));
    for (int i = 0; i < cells; ++i) {
        const bool inSolution = m_node_config[i].first == c;
        const bool hasColour = at(i).color == c;
        // Fails both for a solution cell lacking the colour and for a cell wearing it where it
        // does not belong.
        if (inSolution != hasColour) return false;
    }
    for (int i = 0; i < cells; ++i)
        if (at(i).type == Node_type::TARGET && at(i).color == c && !CheckIsConnected(at(i))) return false;
    return true;
}

// Returns the lowest colour with a misplaced or missing cell, and only then one that just lacks
// its join. If colour 1 is merely unjoined and colour 3 misses a cell, the answer is 3; 0 means
// nothing is left to hint.
int M00301::GetNeedTipsColor() const {
    const int cells = std::min<int>(cellCount(), static_cast<int>(m_node_config.size()));
    for (int c = 1; c <= m_map_config.Target; ++c)
        for (int i = 0; i < cells; ++i) {
            const bool inSolution = m_node_config[i].first == c;
            const bool hasColour = at(i).color == c;
            if (inSolution != hasColour) return c;
        }
    // Every cell in its colour, but a line may still lack its join to the second end point.
    for (int c = 1; c <= m_map_config.Target; ++c)
        if (!colourDone(c)) return c;
    return 0;
}

void M00301::GetPrompted() {
    if (!mask_tips_click) {
        InitTipsPath();
        mask_tips_click = true;
    }
    // Nothing to show costs nothing.
    const int c = GetNeedTipsColor();
    if (c <= 0 || c > static_cast<int>(m_path.size()) || m_path[c - 1].empty()) return;
    GM& gm = GM::GetInstance();
    // Without enough gems the shop opens and neither the balance nor the board changes.
    if (!gm.isFullGEM(TIPS_PRICE)) {
        GlobalEventHandle::EmitClickPageButtonHandle("shop", 0);
        return;
    }
    auto batch = StoreText::Batch();  // the price with the line it bought, and a win it makes
    gm.ConsumeGEM(TIPS_PRICE);
    // Keeps each colour once, the latest last: hinting 3 again turns 1, 3, 2 into 1, 2, 3.
    m_hinted.erase(std::remove(m_hinted.begin(), m_hinted.end(), c), m_hinted.end());
    m_hinted.push_back(c);
    drawSolution(c);
    if (!m_won) SaveBoard();
    DoRefreshHandle.emit();
}

void M00301::drawSolution(int c) {
    if (!mask_tips_click) {
        InitTipsPath();
        mask_tips_click = true;
    }
    if (c <= 0 || c > static_cast<int>(m_path.size()) || m_path[c - 1].empty()) return;
    // Clears this colour first, so a segment met on the way below belongs to another line and has
    // to be cut.
    CleanAllColor(c);
    const auto& list = m_path[c - 1];
    Color_Node* current = &at(list.front()[0]);
    for (std::size_t i = 1; i < list.size(); ++i) {
        Color_Node& n = at(list[i][0]);
        if (n.type == Node_type::NONE) {
            linkSegment(*current, n);
            n.type = Node_type::SEGMENT;
            DoAddBlockHandle.emit(n.index);
        } else if (n.type == Node_type::TARGET) {
            joinEndPoint(*current, n);
            CheckIsVictory();
        } else {
            cutOtherLine(n);
            linkSegment(*current, n);
        }
        current = &n;
    }
}

// ---- guide ----

const std::vector<int>& M00301::GuideCells(int step) {
    // The four steps together name each cell from 0 to 24 once. They are sets of allowed cells,
    // listed by index and not in drawing order.
    static const std::array<std::vector<int>, 4> steps{{
        {15, 19, 20, 21, 22, 23, 24},
        {6, 7, 8, 11, 16},
        {0, 1, 2, 3, 4, 5, 9, 10, 13, 14},
        {12, 17, 18},
    }};
    static const std::vector<int> none;
    return step >= 0 && step < 4 ? steps[step] : none;
}

// Steps 0 to 3 load their cells and play the hand; any other value ends the guide.
void M00301::StartNoviceGuide(int idx) {
    engine::Log::line("Begin Novice guide");
    mask_isInGuide = idx;
    l_guides.clear();
    if (idx >= 0 && idx < 4) {
        l_guides = GuideCells(idx);
        if (controller) controller->PlayHandAnimation(idx);
        return;
    }
    StopNoviceGuide();
    if (controller) controller->PlayHandAnimation(-1);
}

void M00301::StopNoviceGuide() {
    mask_isInGuide = -1;
    l_guides.clear();
    if (controller) controller->StopHandAnimation();
}

// An empty list accepts no cell, so callers test mask_isInGuide first; otherwise every touch
// outside the guide would be refused.
bool M00301::HandelGuideClick(int idx) const { return std::find(l_guides.begin(), l_guides.end(), idx) != l_guides.end(); }

}  // namespace td
