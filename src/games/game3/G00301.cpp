#include "games/game3/G00301.h"

#include <string>

#include "Configs/Configs.h"
#include "GameManager/AudioManager.h"
#include "GameManager/GM.h"
#include "Utils/LanguageComponent.h"
#include "engine/core/Log.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "games/game3/DailyBoards.h"
#include "games/game3/DailyTexts.h"
#include "games/game3/FingerCells.h"
#include "games/game3/G00302.h"
#include "games/game3/G00304.h"
#include "games/game3/M00301.h"
#include "ui/GemFlight.h"
#include "ui/Utils.h"

namespace td {

using engine::NodeHandle;
using engine::Vec2;

namespace {

constexpr const char* kLevelKey = "TXT_NO_10007";
constexpr const char* kDailyKey = "TXT_NO_73009";

void setText(const NodeHandle& h, const std::string& s) {
    if (auto* t = h.get<engine::Text>()) t->setText(s);
}

// Destroys every view of a list, logging each, and empties it.
template <class List>
void destroyAll(List& list, const char* logLine) {
    for (const NodeHandle& h : list) {
        engine::Log::line(logLine);
        if (engine::Node* n = h.get()) n->destroy();
    }
    list.clear();
}

}  // namespace

G00301::G00301() : m_model(std::make_unique<M00301>()) {
    // The model exists as soon as the screen is built, so whoever builds the
    // screen can start a checkpoint on it at once.
    m_model->controller = this;
    m_model->DoReloadMapsHandle.add(this, 0, [this] { ReloadMaps(); });
    m_model->DoRefreshHandle.add(this, 0, [this] { RefreshMaps(); });
    m_model->DoAddBlockHandle.add(this, 0, [this](int i) { AddBlock(i); });
    m_model->DoRemoveBlockHandle.add(this, 0, [this](int i) { RemoveBlock(i); });
    // Unlike the four events above, this is a single slot, so it is cleared by assigning null
    // rather than by owner.
    m_model->OnClickReturnHandle = [this](GameList& list) { OnClickReturn(&list); };
}

G00301::~G00301() = default;

// A board resumed won is already on its victory wave.
void G00301::start() { m_isCanClick = !m_model->Won(); }

void G00301::onDestroy() {
    // The board views die with the screen; the model must not call into it afterwards.
    m_model->controller = nullptr;
    m_model->DoReloadMapsHandle.removeAll(this);
    m_model->DoRefreshHandle.removeAll(this);
    m_model->DoAddBlockHandle.removeAll(this);
    m_model->DoRemoveBlockHandle.removeAll(this);
    m_model->OnClickReturnHandle = nullptr;
}

engine::Node* G00301::layer(const char* name) const {
    engine::Node* box = gameBox.get();
    return box ? box->find(name) : nullptr;
}

// The list position serves as the cell index, so the views must be stored in cell order. An index
// off the board gives null.
G00304* G00301::BoardAt(int index) const {
    return index >= 0 && index < static_cast<int>(m_boards.size()) ? m_boards[index].get<G00304>() : nullptr;
}

G00302* G00301::MapAt(int index) const {
    return index >= 0 && index < static_cast<int>(m_maps.size()) ? m_maps[index].get<G00302>() : nullptr;
}

// ---- the finger

bool G00301::handles(engine::PointerKind k) const { return k != engine::PointerKind::Click; }

// Nothing is sent to the model here. began and ended stay set until update takes them, so a tap
// that starts and finishes between two frames is not lost.
void G00301::onPointerDown(const engine::PointerEvent& e) {
    touch_.began = true;
    touch_.down = true;
    touch_.beganAt = touch_.at = e.position;
}

void G00301::onDrag(const engine::PointerEvent& e) {
    if (touch_.down) touch_.at = e.position;
}

void G00301::onPointerUp(const engine::PointerEvent& e) {
    // A touch that began on a button and was dragged here never pressed the board.
    if (!touch_.down) return;
    touch_.down = false;
    touch_.ended = true;
    touch_.endedAt = touch_.at = e.position;
}

Vec2 G00301::InputPosTransformToLocalPos(Vec2 mousePosition, const engine::Node& obj) { return obj.worldToLocal(mousePosition); }

void G00301::update(float) {
    ShowDiamonds();
    const Touch t = touch_;
    touch_.began = touch_.ended = false;
    engine::Node* box = gameBox.get();
    if (m_model->mask_isVictory || !box) {
        ShowUndo();
        return;
    }
    if (t.began) CheckMouseClick(InputPosTransformToLocalPos(t.beganAt, *box));
    if (t.down || t.began) CheckMouseDrop(InputPosTransformToLocalPos(t.at, *box));
    if (t.ended) {
        CheckMouseUp(InputPosTransformToLocalPos(t.endedAt, *box));
        RefreshBoard();
        // The next drag needs a press of its own.
        isDragTarget = -1;
    }
    ShowUndo();
}

void G00301::CheckMouseClick(Vec2 pos) {
    isDragTarget = m_isCanClick ? m_model->CheckClickPos({pos.x, pos.y}) : -1;
    lastFinger_ = pos;
}

// The line follows the finger through every cell it crossed since the last
// frame, one cell at a time, so that a fast finger cutting a corner 40 % of
// a cell off the line's centre still turns the way the line turns.
void G00301::CheckMouseDrop(Vec2 pos) {
    const Vec2 from = lastFinger_;
    lastFinger_ = pos;
    if (isDragTarget == -1) return;
    const M00301& m = *m_model;
    for (const BoardCell& cell : FingerCells(from, pos, M00301::MAP_WIDTH, m.m_map_row, m.m_map_col)) {
        const int r = m_model->CheckDropPos(isDragTarget, m.TouchCentre(cell.row, cell.col));
        if (r != -1) isDragTarget = r;
    }
}

void G00301::CheckMouseUp(Vec2 pos) {
    m_model->CheckUpPos({pos.x, pos.y});
    m_model->EndTouch();
}

// ---- building the board

// One view per cell of the board under a layer of gameBox, named "<name>_<cell>".
template <class View, class Setup>
void G00301::buildCells(const char* prefab, const char* layerName, const char* name,
                        std::vector<engine::NodeHandle>& list, Setup setup) {
    engine::Node* parent = layer(layerName);
    const M00301& m = *m_model;
    const int cells = m.m_map_row * m.m_map_col;
    for (int i = 0; i < cells && parent; ++i) {
        engine::Node* n = engine::Prefabs::instantiate(prefab, *parent);
        auto* view = n ? n->get<View>() : nullptr;
        if (!view) continue;
        n->setName(std::string(name) + "_" + std::to_string(i));
        n->setActive(true);
        view->SetContentSize(m.m_cell_width, m.m_cell_height);
        setup(*view, i);
        list.push_back(n->handle());
    }
}

void G00301::ReloadMaps() {
    // A board started over one that was never destroyed replaces it.
    if (!m_boards.empty() || !m_maps.empty() || !m_blocks.empty() || !m_recovery.empty()) DestroyMap();
    isDragTarget = -1;
    LoadBoard();
    const M00301& m = *m_model;
    // The static views show the end points; a resumed board's line cells get pieces of their own.
    buildCells<G00302>(G00302::kPrefab, "game_block", "block", m_maps, [&m](G00302& view, int i) {
        const Color_Node& cell = m.m_maps[i / m.m_map_col][i % m.m_map_col];
        const bool end = cell.type == Node_type::TARGET;
        view.Init(i, end ? cell.color : 0, end ? Node_type::TARGET : Node_type::NONE);
    });
    // A resumed board comes with its lines.
    for (int i = 0; i < m.m_map_row * m.m_map_col; ++i)
        if (m.m_maps[i / m.m_map_col][i % m.m_map_col].per != i) placePiece(i);
    RefreshMaps();
    RefreshBoard();
    ShowHeader();
}

void G00301::LoadBoard() {
    buildCells<G00304>(G00304::kPrefab, "game_board", "board", m_boards, [](G00304& cell, int i) {
        cell.index = i;
        cell.SetPosition(i);
        // Colour 0 is none; backgrounds are coloured later by RefreshBoard.
        cell.SetColor(0);
    });
}

// A checkpoint shows its level and chapter; a daily puzzle "Daily puzzle", its size and its date.
void G00301::ShowHeader() {
    const TG00301& config = m_model->m_map_config;
    const auto day = DailyBoards::DayOf(config.ID);
    // A label that has not started yet shows the new key when it starts.
    if (auto* lc = lb_level.get<LanguageComponent>()) lc->SetText(day ? kDailyKey : kLevelKey);
    setText(txt_level, day ? DailyTexts::Size(config.Row, config.Col) : std::to_string(config.Level));
    if (engine::Node* n = txt_chapter.get()) n->setActive(!day);
    if (engine::Node* n = txt_date.get()) n->setActive(day.has_value());
    if (day) setText(txt_date, DailyTexts::Date(*day));
    const TG003* chapter = Configs::TG003.find(config.G003);
    if (auto* lc = txt_chapter.get<LanguageComponent>(); lc && chapter) lc->SetText(chapter->Lang);
}

void G00301::ShowDiamonds() {
    const int d = GemFlight::Shown();
    if (d == shownDiamonds_) return;
    shownDiamonds_ = d;
    setText(txt_diamond, Utils::FormatNumber(d));
}

Vec2 G00301::GetBlockPosition(int index) const {
    const G00302* view = MapAt(index);
    // A cell without a view gives {0, 0}, which is also the board centre, so the result alone does
    // not tell the two apart.
    return view ? view->GetPosition() : Vec2{};
}

// ---- line pieces

void G00301::AddBlock(int index) {
    if (placePiece(index)) AudioManager::Play("sound_eff_click_2");
}

bool G00301::placePiece(int index) {
    if (ExistInBlocks(index) != -1) return false;
    const Color_Node* cell = m_model->GetNode(index);
    G00302* piece = cell ? CreateBlock() : nullptr;
    if (!piece) return false;
    piece->node().setName("line_" + std::to_string(index));
    piece->SetContentSize(m_model->m_cell_width, m_model->m_cell_height);
    piece->Init(index, cell->color, Node_type::SEGMENT);
    m_blocks.push_back(piece->nodeHandle());
    return true;
}

G00302* G00301::CreateBlock() {
    engine::Node* lineLayer = layer("game_line");
    if (!lineLayer) return nullptr;
    engine::Node* n = nullptr;
    // Takes the piece that has waited longest, dropping handles whose node no longer exists. A new
    // one is built only when the pool has nothing usable.
    while (!n && !m_recovery.empty()) {
        n = m_recovery.front().get();
        m_recovery.pop_front();
    }
    if (!n) n = engine::Prefabs::instantiate(G00302::kPrefab, *lineLayer);
    if (!n) return nullptr;
    if (n->parent() != lineLayer) n->setParent(*lineLayer, false);
    n->setActive(true);
    return n->get<G00302>();
}

void G00301::RemoveBlock(int index) {
    const int at = ExistInBlocks(index);
    if (at == -1) return;
    // The pointer is fetched before the erase, which destroys the handle it comes from.
    G00302* piece = m_blocks[at].get<G00302>();
    m_blocks.erase(m_blocks.begin() + at);
    if (piece) RecoveryBlock(*piece);
}

void G00301::RecoveryBlock(G00302& obj) {
    obj.node().setActive(false);
    // Ends any animation still running on the piece, so it does not carry on when the piece is
    // reused for another cell.
    engine::tween::kill(obj.node());
    m_recovery.push_back(obj.nodeHandle());
}

// Searches only the pieces on show. Pooled ones keep their old index but must not count as
// occupying that cell.
int G00301::ExistInBlocks(int index) const {
    for (std::size_t i = 0; i < m_blocks.size(); ++i)
        if (const auto* piece = m_blocks[i].get<G00302>(); piece && piece->index == index) return static_cast<int>(i);
    return -1;
}

void G00301::RefreshMaps() {
    // Every piece is redrawn from its cell, as one change to a line can alter the links and colour
    // of others.
    for (const NodeHandle& h : m_blocks) {
        auto* piece = h.get<G00302>();
        const Color_Node* cell = piece ? m_model->GetNode(piece->index) : nullptr;
        if (!cell) continue;
        ResetDirection(*piece, *cell);
        piece->SetColor(cell->color);
    }
}

// The direction is the way the line enters the cell from its predecessor. With 5 columns, cell 7
// with per 2 gives DOWN and with per 6 gives RIGHT. The first cell of a line links to itself and
// gets NONE.
void G00301::ResetDirection(G00302& block, const Color_Node& node) const {
    const int columns = m_model->m_map_col;
    const int i = node.index;
    Direction d = Direction::NONE;
    if (node.per == i - columns) d = Direction::DOWN;       // the predecessor is above
    else if (node.per == i + 1) d = Direction::LEFT;        // ... to the right
    else if (node.per == i + columns) d = Direction::UP;    // ... below
    else if (node.per == i - 1) d = Direction::RIGHT;       // ... to the left
    block.SetDirection(d);
}

void G00301::RefreshBoard() {
    M00301& m = *m_model;
    const int cells = m.m_map_row * m.m_map_col;
    for (int i = 0; i < cells; ++i) {
        const Color_Node* cell = m.GetNode(i);
        if (!cell) continue;
        // An end point keeps its colour even with no line attached, so its links decide: both
        // pointing to itself means the background stays uncoloured.
        const bool lone = cell->type == Node_type::TARGET && cell->per == i && cell->next == i;
        if (G00304* board = BoardAt(i)) board->SetColor(lone ? 0 : cell->color);
        G00302* view = MapAt(i);
        if (!view || cell->type != Node_type::TARGET) continue;
        // Only end points carry a star, shown while the model counts them as connected and taken
        // away again when the line is broken.
        if (m.CheckIsConnected(*cell)) view->ShowStar();
        else view->HideStar();
    }
}

void G00301::DestroyMap() {
    engine::tween::kill(node());  // a victory wave of this board ends with it
    StopHandAnimation();
    destroyAll(m_recovery, "Clear the recovery");
    destroyAll(m_blocks, "Clear the block");
    destroyAll(m_maps, "Clear the maps");
    destroyAll(m_boards, "Clear the board");
    isDragTarget = -1;
    // ShowVictory turns presses off; without this the next board would ignore them.
    m_isCanClick = true;
}

}  // namespace td
