/*
 * Runs the game-2 board screen: it turns presses into shots, sinks the board frame by frame, lifts
 * it after landings and merges, and animates the model's steps. A shot goes from OnClickBox
 * through the model's Shoot and a flight to Land; the model then raises events that Delete and
 * Drop animate. Each of these calls the model's next step when its animation ends, so a lost
 * completion would stop the chain. The model's isPlaying flag refuses shots meanwhile, and the
 * handles in blocks tie cells to their tiles.
 */
#include "games/game2/G002.h"

#include <cmath>

#include "GameManager/AudioManager.h"
#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "GameManager/StoreText.h"
#include "engine/app/Application.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/PointerReceiver.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "games/common/ComboBadge.h"
#include "games/common/MergeRoutes.h"
#include "games/common/MergeSlide.h"
#include "games/common/MoveSlide.h"
#include "games/common/NewMaxBanner.h"
#include "games/common/ViewFactory.h"
#include "games/game2/G00201.h"
#include "games/game2/M002.h"
#include "ui/DialogManager.h"
#include "ui/GemFlight.h"
#include "ui/OverlayNumber.h"
#include "ui/Utils.h"

namespace td {

using engine::Node;
using engine::NodeHandle;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

void nameTile(G00201& tile, int index) { tile.node().setName("tile_" + std::to_string(index)); }

}  // namespace

G002::G002() = default;
// Defined here, where M002 is a complete type, as destroying the owned model requires.
G002::~G002() = default;

// Null stands for an index off the board, an empty cell and a tile whose node is gone alike, so
// callers need just one check.
G00201* G002::BlockAt(int index) const {
    return index >= 0 && index < kCells ? blocks[index].get<G00201>() : nullptr;
}

G00201* G002::LifeAt(int slot) const {
    return slot >= 0 && slot < kLaunchers ? bloodList[slot].get<G00201>() : nullptr;
}

// The factory is set before start(), where LoadUI and LoadBlock ask the model for the first tiles.
void G002::awake() {
    m_model = std::make_unique<M002>();
    m_model->blockFactory = ViewFactory<G00201, IG00201>("Prefabs/G00201", m_map, nodeHandle());
}

// The model starts first, since the views are built from its numbers. The events are connected
// before ResumeChain() can set the chain going, or its merges and falls would not be shown.
void G002::start() {
    m_model->Start();
    LoadUI();
    LoadBlock();
    InitEvent();
    ListenToApp();
    OnRandomCoin();
    if (m_model->m_isFinishGuide && m_model->ChainUnfinished()) ResumeChain();
}

// A run saved in the middle of a chain: the restored (closed-up) board shows
// for a moment, then the chain goes on.
void G002::ResumeChain() {
    // Set during the wait as well, so that no shot gets in before the chain goes on.
    m_model->isPlaying = true;
    tween::delayedCall(0.5f, guard([this] { m_model->AfterFallShown(); })).setTarget(node());  // as after a fall
}

// Any window over the board (the pause window, an advert, the level-up,
// the new-day window, ...) holds it still until it closes.
bool G002::Descending() const {
    // m_isStart is set by the first click, so a board just opened stands still until then.
    // m_isBack keeps the descent from working against a running lift.
    const M002& m = *m_model;
    const DialogManager* dm = DialogManager::GetInstance();
    return m.m_isStart && !m.m_isPuase && !m.m_isGameOver && m.m_isFinishGuide && !m_isBack && !(dm && dm->IsShow());
}

void G002::update(float dt) {
    if (auto* t = txt_diamond.get<engine::Text>()) t->setText(Utils::FormatNumber(GemFlight::Shown()));
    EndPauseWhenClosed();
    // A pause asked for during a chain waits until the board is quiet. The flag is cleared before
    // the call, so one request opens one pause.
    if (m_pauseWhenIdle && !m_model->isPlaying) {
        m_pauseWhenIdle = false;
        OnClickReturn(nullptr);
    }
    ShowMarker();
    if (Descending()) DownMap(dt);
}

// ---- building the views

void G002::LoadUI() {
    RefreshScore(false);
    InitLife();
    // The hint teaches the first shots; over a resumed board past the guide
    // it would only hide the rows the player has to read.
    if (!m_model->m_isFinishGuide || m_model->IsEmpty()) ShowTxtTips();
    else HideTxtTips();
    // The board only sinks and lifts: x stays 0, y lies between the start and
    // the end line, or one frame's descent past it (saved as the run ends).
    const float lowest = -kBoardHeight - m_downSpeed * static_cast<float>(engine::Application::kMaxFrameStep);
    const auto [savedX, savedY] = GM::GetInstance().GetSavedPos();
    const float x = StoreText::InRange(Constant::LOCAL_DATA_OLD_POS_X, savedX, 0.0f, 0.0f, 0.0f);
    const float y = StoreText::InRange(Constant::LOCAL_DATA_OLD_POS_Y, savedY, 0.0f, lowest, 0.0f);
    if (Node* map = m_map.get()) map->setPosition({x, y});
    // The mask stays kBoardHeight above the map; DownMap and BackMap move both by the same amount
    // to keep that distance.
    if (Node* mask = m_mask.get()) mask->setPosition({x, y + kBoardHeight});
    // The finger's place on the resource (a new board starts the guide there again).
    if (Node* finger = m_img_finger.get(); finger && !m_fingerHome) m_fingerHome = finger->position();
    // The finger's home is recorded on the first load only. Later loads restore from it, as the
    // finger may have been left elsewhere by its animation.
    if (m_fingerHome) m_saveFingerPos = *m_fingerHome;
    if (!m_model->m_isFinishGuide) {
        PlayFingerAni();
        SetTip(m_data_tiptxts[m_step]);
    }
}

void G002::LoadBlock() {
    for (int i = 0; i < kCells; ++i) {
        // Reset first, so a cell that is empty or gets no view reads as null in BlockAt.
        blocks[i].reset();
        const int n = m_model->GetNumber(i);
        if (n == 0) continue;
        if (auto* tile = dynamic_cast<G00201*>(m_model->CreateBlock(n, i, m_map))) {
            nameTile(*tile, i);
            blocks[i] = tile->nodeHandle();
        }
    }
}

// Delete and Drop hand control back to the model through AfterMergeShown and AfterFallShown; the
// other handlers only update the screen or pass a request on.
void G002::InitEvent() {
    M002& m = *m_model;
    m.DoRefreshHandle.add(this, 0, [this] { RefreshMap(); });
    m.DoDeleteHandle.add(this, 0, [this](const std::vector<int>& list, int index) { Delete(list, index); });
    m.DoDropHandle.add(this, 0, [this](const std::vector<sDropData>& d, const std::vector<int>& n) { Drop(d, n); });
    m.DoClickBlock.add(this, 0, [this](IG00201* b) { OnClickBlock(b); });
    m.DoNullDelete.add(this, 0, [this] { OnNullDelete(); });
    m.DoCompMaxNumber.add(this, 0, [this](int n) { PlayNewNumber(n); });
    m.DoVedioRefresh.add(this, 0, [this] { UseVedioRefresh(); });
    // The list is passed by address because OnClickReturn also takes null, as when update() opens
    // the delayed pause.
    m.OnClickReturnHandle = [this](GameList& list) { OnClickReturn(&list); };
    m.OnRandomCoinHandle.add(this, 0, [this] { OnRandomCoin(); });
}

void G002::InitLife() {
    for (int k = 0; k < kLaunchers && k < static_cast<int>(m_model->bloodList.size()); ++k) {
        const int value = m_model->bloodList[k];
        Node* launcher = bloodPosList[k].get();
        // A slot holding 0 has no incoming number, so its launcher gets no tile.
        if (value == 0 || !launcher) continue;
        CreateNewLife(value, *launcher, k);
    }
}

G00201* G002::CreateNewLife(int number, Node& parent, int idx) {
    // The 0 is only a filler for the cell index: this tile sits on a launcher, and its position is
    // set to the launcher's origin next.
    auto* tile = dynamic_cast<G00201*>(m_model->CreateBlock(number, 0, parent.handle()));
    if (!tile) return nullptr;
    tile->node().setPosition({0, 0});
    tile->node().setName("blood_" + std::to_string(idx));
    bloodList[idx] = tile->nodeHandle();
    return tile;
}

// Returns each tile to the pool, then rebuilds the views from the model. The counters are reset
// before LoadUI(), which reads m_step to choose the guide's tip.
void G002::RefreshMap() {
    for (NodeHandle& h : blocks) {
        if (auto* tile = h.get<G00201>()) m_model->FreeBlock(tile);
        // The handle is dropped along with the tile, or the cell would still point at a view the
        // pool may hand out elsewhere.
        h.reset();
    }
    for (NodeHandle& h : bloodList) {
        if (auto* tile = h.get<G00201>()) m_model->FreeBlock(tile);
        h.reset();
    }
    // A new board: nothing of the old one moves on.
    for (Node* n : {m_map.get(), m_mask.get()})
        if (n) tween::kill(*n);
    // A killed lift does not reach its completion, which would have cleared this flag; left set,
    // it would keep Descending() false.
    m_isBack = false;
    m_backTotal = 0;
    m_step = 0;
    m_dobleTotal = 0;
    m_aimColumn = -1;
    StopFingerAni();
    LoadBlock();
    LoadUI();
    OnRandomCoin();
}

// A merge passes true and the counter moves on from what it shows; loading the screen passes false
// and the counter restarts at the model's score.
void G002::RefreshScore(bool isAni) {
    auto* counter = txt_score.get<OverlayNumber>();
    if (!counter) return;
    if (isAni) {
        counter->setNum(m_model->m_score);
        return;
    }
    counter->Reset();
    counter->SetStartNumber(m_model->m_score);
}

// ---- the board moving

void G002::SaveMapPosition(float y) const {
    // The height is a parameter because BackMap saves where the board is heading, not where it is
    // now.
    const Node* map = m_map.get();
    if (!map) return;
    auto batch = StoreText::Batch();  // x and y: one commit a frame
    GM::GetInstance().SaveGame("", "", map->position().x, y);
}

void G002::DownMap(float dt) {
    Node* map = m_map.get();
    Node* mask = m_mask.get();
    if (!map || !mask) return;
    // Scaled by the frame time, so the speed does not depend on the frame rate: at speed 30, a
    // frame of 0.02 s sinks the board by 0.6.
    const Vec2 d{0, -m_downSpeed * dt};
    map->setPosition(map->position() + d);
    mask->setPosition(mask->position() + d);
    // Saved before the check for the end, so the stored height is the one the run ended at.
    SaveMapPosition(map->position().y);
    GameOver();
}

// Lifts the board by a length chosen by type: 1 after a landing, 3 for kContinueLift, and any
// other value, such as the 2 from Delete, for a merge.
void G002::BackMap(int type) {
    Node* map = m_map.get();
    Node* mask = m_mask.get();
    if (!map || !mask) return;
    const float a = type == 1 ? static_cast<float>(m_backLength)
                  : type == 3 ? kContinueLift
                              : static_cast<float>(m_deleteBackLength);
    // A push-back that starts while another runs adds to where that one was
    // heading, so quick landings and merges each count once.
    const float from = m_isBack ? m_backTarget : map->position().y;
    // If the board is at -80 on its way to -60 and a lift of 40 comes, the target is -20 and
    // m_backTotal is 60. One more lift of 40 would give 20 and is cut to 0.
    m_backTarget = std::min(from + a, 0.0f);  // never above the starting height
    m_backTotal = m_backTarget - map->position().y;
    m_isBack = true;
    // The earlier moves are stopped, or they would go on pulling map and mask towards the old
    // target.
    tween::kill(*map);
    tween::kill(*mask);
    const float x = map->position().x;
    tween::moveTo(*mask, {x, m_backTarget + kBoardHeight}, 0.1f);
    tween::moveTo(*map, {x, m_backTarget}, 0.1f).onComplete(guard([this] {
        m_isBack = false;
        m_backTotal = 0;
    }));
    // The run resumes at the height the board is heading for.
    SaveMapPosition(m_backTarget);
}

// ---- shooting

void G002::OnTouchMap(const engine::PointerEvent& eventData) {
    Node* map = m_map.get();
    if (!map) return;
    const Vec2 p = map->worldToLocal(eventData.position);
    // Local x counts from the board's middle, so half the width is added: with a width of 500 and
    // cells of 100, x = -120 gives 1.3, column 1. The floor matters left of the board, where a
    // plain cast would turn -0.3 into column 0 instead of -1.
    const int col = static_cast<int>(std::floor((p.x + map->size().x / 2) / G00201::kCell));
    if (col >= 0 && col < kLaunchers) OnClickBox(col);
}

int G002::LauncherAt(Vec2 world) const {
    for (int k = 0; k < kLaunchers; ++k)
        if (const Node* launcher = bloodPosList[k].get(); launcher && launcher->worldRect().contains(world)) return k;
    return -1;
}

// The incoming number follows the finger from launcher to launcher.
void G002::PutLifeUnder(int launcher) {
    G00201* life = LifeAt(M002::BLOOD_SLOT);
    Node* to = launcher >= 0 ? bloodPosList[launcher].get() : nullptr;
    // Move events come in quick succession, so nothing is done while the tile is already on that
    // launcher.
    if (!life || !to || life->node().parent() == to) return;
    life->node().setParent(*to, false);
}

void G002::OnTouchStartBox(const engine::PointerEvent& eventData) {
    if (m_model->m_isPuase || m_model->isPlaying || m_model->m_isGameOver) return;
    // Aims from where the press began. A press outside the launchers gives -1, which makes the
    // later move and release do nothing.
    m_aimColumn = LauncherAt(eventData.pressPosition);
    PutLifeUnder(m_aimColumn);
}

void G002::OnTouchMoveBox(const engine::PointerEvent& eventData) {
    if (m_aimColumn < 0) return;  // the press was refused
    const int k = LauncherAt(eventData.position);
    // Between launchers or off them the last aim is kept, so the marker does not flicker.
    if (k < 0) return;
    m_aimColumn = k;
    PutLifeUnder(k);
}

// Shoots only if the press was accepted and the release is over a launcher; letting go elsewhere
// cancels the shot. The aim is copied first because it is cleared before the shot, and the
// incoming tile goes back to its own launcher.
void G002::onTouchEndBox(const engine::PointerEvent& eventData) {
    const bool aimed = m_aimColumn >= 0;
    m_aimColumn = -1;
    PutLifeUnder(M002::BLOOD_SLOT);
    const int k = LauncherAt(eventData.position);
    if (aimed && k >= 0) OnClickBox(k);
}

void G002::ShowMarker() {
    Node* marker = m_img_marker.get();
    if (!marker) return;
    const M002& m = *m_model;
    // Without an aim, during a chain or in a pause the cell is -1, and a negative cell hides the
    // marker.
    const int cell = m_aimColumn >= 0 && !m.isPlaying && !m.m_isPuase ? m.LandingCell(m_aimColumn) : -1;
    marker->setActive(cell >= 0);
    if (cell < 0) return;
    marker->setPosition(G00201::GetToPosition(cell));
    // Takes the incoming tile's colour but keeps the marker's own transparency.
    if (auto* img = marker->get<engine::Image>())
        if (G00201* life = LifeAt(M002::BLOOD_SLOT)) img->setColor(life->GetCurrentColor().withAlpha(img->alpha()));
}

void G002::OnClickBox(int idx) {
    M002& m = *m_model;
    if (m.m_isGameOver) return;  // a lost board takes no shot
    // Set before the checks for pause and chain, so even a click they refuse starts the descent.
    if (!m.m_isStart) m.m_isStart = true;
    if (m.m_isPuase || m.isPlaying) return;
    if (!m.m_isFinishGuide) {
        static constexpr int kForced[] = {2, 2, 3};
        // The guide's first three shots go to columns 2, 2 and 3 wherever the player clicks. The
        // fourth keeps the player's column and ends the guide.
        if (m_step < 3) {
            idx = kForced[m_step];
            ++m_step;
        } else {
            ++m_step;
            m.FinishGuide();
            SetTip(m_data_tiptxts[0]);
        }
    }
    // The combo counts the merges of one shot, so it starts again here.
    m_dobleTotal = 0;
    // The model holds the number from this call on, before any tile flies; a negative result means
    // the shot was not taken.
    const int index = m.Shoot(idx);
    if (index < 0) return;
    Node* map = m_map.get();
    Node* launcher = bloodPosList[idx].get();
    auto* tile = dynamic_cast<G00201*>(m.CreateBlock(m.GetNumber(index), index, m_map));
    if (!tile || !map || !launcher) {
        Land(index, tile ? tile->nodeHandle() : NodeHandle());  // nothing to fly: it lands at once
        return;
    }
    tile->node().setName("tile_flying");
    tile->node().setWorldPosition(launcher->worldPosition());
    const Vec2 to = G00201::GetToPosition(index);
    // The tile was put at the launcher in world space just before, so its position now reads in
    // the map's space, like the target. The flight keeps one speed: from y = -400 to 200 at 2000 a
    // second takes 0.3 s.
    const float duration = (to.y - tile->node().position().y) / m_upSpeed;
    const NodeHandle h = tile->nodeHandle();
    tween::moveTo(tile->node(), to, duration).onComplete(guard([this, index, h] { Land(index, h); }));
    // The launcher's view is not replaced: it takes the next incoming number while a separate tile
    // flies.
    if (G00201* life = LifeAt(M002::BLOOD_SLOT)) life->setNum(m.GetBlood());
    HideTxtTips();
    StopFingerAni();
    AudioManager::Play("sound_eff_click_1");
}

void G002::Land(int index, const NodeHandle& tile) {
    // The tile is entered under its cell before the model's Land(), as the merge that call may
    // start looks its tiles up in blocks.
    if (auto* view = tile.get<G00201>()) {
        nameTile(*view, index);
        blocks[index] = tile;
    }
    // The lifted board, the landing, its coin and the merge it starts are one saved step.
    auto batch = StoreText::Batch();
    BackMap(1);
    if (m_model->Land(index)) OnRandomCoin();
}

// ---- merging and closing up

std::vector<PathRDM> G002::FindPath(const std::vector<int>& list, int index) const {
    return MergeRoutes::FindPath(list, index, M002::CONSTANT_MAP_COL);
}

void G002::Delete(const std::vector<int>& list, int index) {
    AudioManager::Play("sound_eff_clear_2");
    // Counts the merges since the last shot, so the second merge of a chain shows 2 in
    // PlayDoubleAni().
    ++m_dobleTotal;
    auto s = tween::sequence();
    SlideAlongRoutes<G00201>(s, FindPath(list, index), M002::CONSTANT_MAP_COL, blocks,
                             [this](G00201* view) { m_model->FreeBlock(view); });
    // The kept tile gets its new number once the others have slid in. AfterMergeShown() comes last
    // because it carries the chain on, and the next step should find this tile up to date.
    s.onComplete(guard([this, index] {
        PlayDoubleAni();
        BackMap(2);
        if (G00201* target = BlockAt(index)) target->setNum(m_model->GetNumber(index));
        m_model->AfterMergeShown();
    }));
    s.setTarget(node());
    m_model->isPlaying = true;
    RefreshScore(true);
}

// The second list of the event is not used here; only the moves are animated.
void G002::Drop(const std::vector<sDropData>& dropList, const std::vector<int>&) {
    auto s = tween::sequence();
    SlideMoves<G00201>(s, dropList, blocks, "tile_");
    // The model keeps the coin on its column's landing cell; it slides along.
    if (Node* coin = m_img_coin.get(); coin && m_model->m_coinIndex >= 0) {
        const Vec2 to = G00201::GetToPosition(m_model->m_coinIndex);
        // Inserted at time 0 so that the coin slides along with the tiles rather than after them.
        if (coin->position() != to) s.insert(0, tween::moveTo(*coin, to, 0.3f));
    }
    m_model->isPlaying = true;
    s.onComplete(guard([this] {
        m_model->AfterFallShown();
        ShowGuide();
        PlayFingerAni();
    }));
    s.setTarget(node());
}

// Makes the same two guide calls as the end of Drop, so the guide goes on from either event.
void G002::OnNullDelete() {
    ShowGuide();
    PlayFingerAni();
}

void G002::OnRandomCoin() {
    Node* coin = m_img_coin.get();
    if (!coin) return;
    const int cell = m_model->m_coinIndex;
    tween::kill(*coin);
    // A coin index of -1 means there is no coin, and the view is hidden rather than removed so
    // that it can be used again.
    coin->setActive(cell != -1);
    if (cell != -1) coin->setPosition(G00201::GetToPosition(cell));
}

// ---- combo and new maximum

void G002::PlayDoubleAni() { ComboBadge::Play(m_img_double.get(), m_dobleTotal); }

void G002::PlayNewNumber(int number) {
    // The number is captured by value, as the banner is filled in through a callback; a banner
    // without a tile is left as it is.
    NewMaxBanner::Play(node(), "Prefabs/G00204", 0.5f, [number](Node& banner) {
        if (auto* tile = banner.getInChildren<G00201>()) tile->setNum(number);
    });
}

}  // namespace td
