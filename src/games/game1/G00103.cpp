/*
 * Runs a scripted lesson on a row of three cells, with its own numbers and views in place of the
 * model. m_step drives it: a placement raises it in OnClick, a drop raises it in Drop, and small
 * tables turn it into the target cell, the new blocks and the hint. m_isPuase locks input from a
 * placement until the animations after it reach the next hint. Numbers and view handles sit in
 * parallel arrays that must change together. Finishing or skipping records the lesson and opens
 * the game, while going back records nothing.
 */
#include "games/game1/G00103.h"

#include <cmath>

#include "GameManager/AudioManager.h"
#include "GameManager/Constant.h"
#include "GameManager/GlobalEventHandle.h"
#include "Utils/LanguageComponent.h"
#include "engine/core/Services.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/PointerReceiver.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tween.h"
#include "games/game1/G00101.h"
#include "games/game1/G00105.h"
#include "ui/Utils.h"

namespace td {

namespace tween = engine::tween;
using engine::Node;
using engine::NodeHandle;
using engine::Vec2;

namespace {

// The scripted boards (cells 0, 1, 2; 0: no block).
constexpr std::array<std::array<int, G00103::kCells>, 6> kNextMap{{
    {0, 1, 0},
    {1, 0, 1},
    {3, 1, 0},
    {3, 0, 3},
    {2, 0, 2},
    {2, 0, 2},
}};

// The board that drops in when a drop makes this step; -1: none.
int DropEntry(int step) {
    // Entry 0 is missing here because LoadData uses it as the opening board. The drop after the
    // placement of step 2 makes step 3 and brings in entry 1, {1, 0, 1}.
    switch (step) {
    case 3: return 1;
    case 6: return 2;
    case 8: return 3;
    case 10: return 4;
    case 12: return 5;
    default: return -1;
    }
}

// The cell the scripted placement of this step lands on; -1: none.
int PlacementCell(int step) {
    // Read after OnClick has raised the step, so it must agree with ExpectedCell one step earlier:
    // a drag at step 3 expects cell 0, and the placement it causes is step 4, also cell 0.
    switch (step) {
    case 2: case 7: case 9: case 11: return 1;
    case 4: return 0;
    case 5: return 2;
    default: return -1;
    }
}

// Cells 0, 1 and 2 lie at x -120, 0 and 120. Row 1 is one cell higher and is where dropping blocks
// start.
Vec2 CellPosition(int cell, int row = 0) {
    return {cell * 120.0f - 120, row * 120.0f};
}


}  // namespace

// Gives the column a drag has to end on while the step waits for the player. At other steps it is
// -1 and OnEndDragLife ignores the release.
int G00103::ExpectedCell(int step) {
    switch (step) {
    case 1: case 6: case 8: case 10: return 1;
    case 3: return 0;
    case 4: return 2;
    default: return -1;
    }
}

G00101* G00103::BlockAt(int cell) const {
    return cell >= 0 && cell < kCells ? m_blocks[cell].get<G00101>() : nullptr;
}

G00105* G00103::LifeAt(int slot) const {
    return slot >= 0 && slot < kSlots ? bloodList[slot].get<G00105>() : nullptr;
}

// The finger's positions are worked out in the backdrop's space, while blocks and incoming numbers
// live under other parents, so their places go through world coordinates.
Vec2 G00103::InMask(const Node& n) const {
    Node* mask = m_mask.get();
    return mask ? mask->worldToLocal(n.worldPosition()) : n.worldPosition();
}

// ---- set-up

void G00103::start() { LoadUI(); }

// The order matters: InitMap builds views from the numbers LoadData sets, and InPageAni slides in
// boxes that should already be filled.
void G00103::LoadUI() {
    LoadData();
    InitMap();
    InitLife();
    InPageAni();
}

void G00103::LoadData() { m_maps = kNextMap[0]; }

void G00103::update(float) {
    Utils::BackListener(node(), guard([this] { OnClickReturn(); }));
}

void G00103::onDestroy() {
    // The finger's hint animations loop without an end of their own, so they have to be stopped
    // with the screen.
    if (Node* finger = m_img_finger.get()) tween::kill(*finger);
}

G00101* G00103::CreateBlock(int number, int idx, Node& parent) {
    Node* n = engine::Prefabs::instantiate("Prefabs/G00101", parent);
    auto* block = n ? n->get<G00101>() : nullptr;
    if (!block) return nullptr;
    block->Init(number, idx);
    // Init has just hooked the block up to the game's model. That handler is removed so that a tap
    // advances the lesson instead.
    block->RemoveClick();
    if (Node* img = block->img_block.get())
        if (auto* button = img->get<engine::Button>()) button->onClick.add(guard([this] { OnClick(); }));
    return block;
}

void G00103::InitMap() {
    Node* box = gameBox.get();
    if (!box) return;
    for (int i = 0; i < kCells; ++i) {
        m_blocks[i].reset();
        if (m_maps[i] == 0) continue;
        G00101* block = CreateBlock(m_maps[i], i, *box);
        if (!block) continue;
        // Init places a block for the full board; the lesson's short row needs its own position.
        block->node().setPosition(CellPosition(i));
        if (i != 1) block->RemoveClick();
        m_blocks[i] = block->nodeHandle();
    }
}

G00105* G00103::CreateNewLife(int number, Node& parent, int idx) {
    G00105* view = G00105::Create(parent, number, idx, *this);
    // The handle is stored by slot, since the drag handlers recognise the first number by
    // comparing with bloodList[0].
    if (view) bloodList[idx] = view->nodeHandle();
    return view;
}

// Views change slot after a placement and blocks come and go, so names are given again from the
// current arrays after such a change.
void G00103::NameViews() {
    for (int k = 0; k < kSlots; ++k)
        if (Node* n = bloodList[k].get()) n->setName("blood_" + std::to_string(k));
    for (int i = 0; i < kCells; ++i)
        if (Node* n = m_blocks[i].get()) n->setName("block_" + std::to_string(i));
}

void G00103::InitLife() {
    Node* box = bloodBox.get();
    if (!box) return;
    for (int k = 0; k < kSlots; ++k) {
        G00105* view = CreateNewLife(m_lifes[k], *box, k);
        Node* marker = bloodPosList[k].get();
        if (!view || !marker) continue;
        view->node().setPosition(marker->position());
        view->node().setScale(marker->scale());
        // Nothing can be dragged during the entrance; OnTouchScreen frees the first number
        // afterwards.
        view->DisableDrag(true);
    }
    NameViews();
}

void G00103::InPageAni() {
    SetTipsText("TXT_NO_50043");
    if (Node* finger = m_img_finger.get()) finger->setActive(false);
    Node* board = gameBox.get();
    Node* lives = bloodBox.get();
    if (!board || !lives) return;
    // The resting places are read before the boxes are shifted 500 units out, the board to the
    // left and the incoming numbers to the right, because the tweens must bring them back there.
    const Vec2 boardHome = board->position();
    const Vec2 livesHome = lives->position();
    board->setPosition(boardHome - Vec2{500, 0});
    lives->setPosition(livesHome + Vec2{500, 0});
    tween::moveTo(*board, boardHome, 1).ease(engine::Ease::OutBack);
    tween::moveTo(*lives, livesHome, 1).ease(engine::Ease::OutBack).onComplete(guard([this] {
        OnTouchScreen();
        m_isPuase = false;
    }));
}

void G00103::OnTouchScreen() {
    // The lesson starts from step 0 alone, so a repeated call cannot set it back.
    if (m_step != 0) return;
    m_step = 1;
    PlayFingerMoveAni(1);
    if (G00105* first = LifeAt(0)) first->DisableDrag(false);
}

// ---- hints and the finger

void G00103::SetTipsText(const std::string& txt) {
    if (Node* tips = m_tips01.get()) {
        tips->setActive(true);
        if (auto* lc = tips->get<LanguageComponent>()) lc->SetText(txt);
    }
    // The backdrop's line is hidden here and ToMask hides this hint in turn, so the two do not
    // show together.
    if (Node* mask = m_mask.get())
        if (Node* t = mask->find("txt")) t->setActive(false);
}

// The backdrop's own hint line takes the place of the hint while it shows.
void G00103::ToMask(const std::string& txt) {
    Node* mask = m_mask.get();
    Node* t = mask ? mask->find("txt") : nullptr;
    if (!t) return;
    t->setActive(true);
    if (auto* lc = t->get<LanguageComponent>()) lc->SetText(txt);
    if (Node* tips = m_tips01.get()) tips->setActive(false);
}

void G00103::PlayFingerMoveAni(int endIdx) {
    Node* finger = m_img_finger.get();
    Node* from = bloodList[0].get();
    // An index outside the row falls back to cell 0.
    Node* to = m_blocks[endIdx < 0 || endIdx >= kCells ? 0 : endIdx].get();
    if (!finger) return;
    // The old loop is stopped before the end points are checked, so a missing one does not leave
    // the finger pointing at an earlier target.
    tween::kill(*finger);
    if (!from || !to) return;
    const Vec2 start = InMask(*from) + m_fingerRect2;
    const Vec2 end = InMask(*to) + m_fingerRect2;
    const NodeHandle h = finger->handle();
    auto s = tween::sequence();
    // Each round begins by putting the finger back at the start, then takes 1 second to move and
    // rests for 0.5.
    s.appendCallback([h, start] {
        if (Node* f = h.get()) {
            f->setPosition(start);
            f->setActive(true);
        }
    });
    s.append(tween::moveTo(*finger, end, 1));
    s.appendInterval(0.5f);
    s.setLoops(-1);
    // Making the finger the target is what lets tween::kill on it end the whole loop.
    s.setTarget(*finger);
}

// At the middle block, tapping on it.
void G00103::PlayFingerPoint() {
    Node* finger = m_img_finger.get();
    Node* block = m_blocks[1].get();
    if (!finger) return;
    tween::kill(*finger);
    if (!block) return;
    finger->setPosition(InMask(*block) + m_fingerRect2);
    finger->setActive(true);
    auto s = tween::sequence();
    s.append(tween::moveBy(*finger, {0, -10}, 0.5f));
    s.append(tween::moveBy(*finger, {0, 10}, 0.5f));
    s.setLoops(-1);
    s.setTarget(*finger);
}

void G00103::StopFingerAni() {
    if (Node* finger = m_img_finger.get()) {
        tween::kill(*finger);
        finger->setActive(false);
    }
}

// ---- dragging the first incoming number

void G00103::onBegainDragLife(Node& obj, const engine::PointerEvent&) {
    // The number at the front is the one that can be placed. Later ones may have dragging enabled
    // too, so this check, repeated in the other two handlers, is what holds them back.
    if (obj.handle() != bloodList[0] || m_isPuase) return;
    tween::kill(obj);
    tween::scaleTo(obj, 1.0f, 0.1f);
    // The number leaves its box for the screen while dragged; BackToInitPosition puts it back
    // under the box if the drop is refused.
    obj.setParent(node(), true);
}

void G00103::OnDragLife(Node& obj, const engine::PointerEvent& e) {
    if (obj.handle() != bloodList[0] || m_isPuase) return;
    StopFingerAni();
    // The number floats 100 units above the finger.
    obj.setWorldPosition(node().localToWorld(node().worldToLocal(e.position) + Vec2{0, 100}));
}

void G00103::OnEndDragLife(Node& obj, const engine::PointerEvent&) {
    if (obj.handle() != bloodList[0] || m_isPuase) return;
    const int expected = ExpectedCell(m_step);
    if (expected < 0) return;
    Node* box = gameBox.get();
    if (!box || !box->worldRect().contains(obj.worldPosition())) {
        BackToInitPosition(obj, expected);
        return;
    }
    // Local positions count from the board's centre, so half the size is added first. With a board
    // 360 wide and cells of 120, x = 70 would give (70 + 180) / 120, about 2.08, hence column 2.
    const Vec2 p = box->worldToLocal(obj.worldPosition());
    const Vec2 size = box->size();
    const int row = static_cast<int>(std::floor((p.y + size.y / 2) / CONSTANT_CELL_HEIGHT));
    const int col = static_cast<int>(std::floor((p.x + size.x / 2) / CONSTANT_CELL_WIDTH));
    if (row < 0 || row >= CONSTANT_MAP_ROW || col < 0 || col >= CONSTANT_MAP_COL) return;
    // A correct drop goes on exactly like a tap, because the step, and not the pointer, tells
    // OnClick where the number lands.
    if (col == expected) OnClick();
    else BackToInitPosition(obj, expected);
}

void G00103::BackToInitPosition(Node& obj, int idx) {
    auto* view = obj.get<G00105>();
    Node* box = bloodBox.get();
    Node* marker = bloodPosList[0].get();
    if (!view || !box || !marker) return;
    // Dragging stays off during the 0.1 second return, so the number cannot be caught halfway.
    // When it is back, the finger, stopped by the drag, shows the way again.
    view->DisableDrag(true);
    tween::kill(obj);
    // The marker's position is used as a place inside the box, so the number has to be its child
    // before the move starts.
    obj.setParent(*box, true);
    tween::moveTo(obj, marker->position(), 0.1f);
    const NodeHandle h = obj.handle();
    tween::scaleTo(obj, marker->scale(), 0.1f).onComplete(guard([this, h, idx] {
        if (auto* v = h.get<G00105>()) v->DisableDrag(false);
        PlayFingerMoveAni(idx);
    }));
}

// ---- the script

void G00103::OnClick() {
    if (m_isPuase) return;
    // Locks out further taps and drags. The lock opens in AfterDrop, or at step 4, where no drop
    // follows, when the placed number is gone.
    m_isPuase = true;
    ++m_step;
    StopFingerAni();
    AudioManager::Play("sound_eff_click_1");
    const int cell = PlacementCell(m_step);
    if (cell < 0) return;
    if (Node* target = m_blocks[cell].get()) MoveBloodToMap(*target, cell);
}

// Takes the first number and moves the rest one slot forward. The 0 left at the end marks a free
// slot, which AddNewLife looks for.
int G00103::GetBlood() {
    const int v = m_lifes[0];
    for (int k = 0; k + 1 < kSlots; ++k) m_lifes[k] = m_lifes[k + 1];
    m_lifes[kSlots - 1] = 0;
    return v;
}

void G00103::MoveBloodToMap(Node& toObj, int idx) {
    // The view must be taken before the handles shift, or bloodList[0] would already be the next
    // number.
    Node* moving = bloodList[0].get();
    // The sum is stored at once, but the block shows it when the number arrives 0.2 seconds later.
    m_maps[idx] += GetBlood();
    for (int k = 0; k + 1 < kSlots; ++k) bloodList[k] = bloodList[k + 1];
    bloodList[kSlots - 1].reset();
    NameViews();
    for (int k = 0; k < kSlots; ++k) {
        G00105* view = LifeAt(k);
        Node* marker = bloodPosList[k].get();
        if (!view || !marker) continue;
        tween::moveTo(view->node(), marker->position(), 0.2f);
        tween::scaleTo(view->node(), marker->scale(), 0.2f);
        view->DisableDrag(false);
    }
    if (!moving) return;
    moving->setName("blood_moving");
    // A dragged number already belongs to the screen; after a tap it is still in its box and has
    // to be moved out.
    if (moving->parent() != &node()) moving->setParent(node(), true);
    const NodeHandle to = toObj.handle();
    const NodeHandle h = moving->handle();
    auto arrive = guard([this, to, h, idx] {
        if (auto* block = to.get<G00101>()) block->setNum(m_maps[idx]);
        // These steps complete a group of three, so the merge starts on arrival. Steps 2 and 4 go
        // on from the callback below, once the number has faded.
        if (m_step == 5 || m_step == 7 || m_step == 9 || m_step == 11) Delete();
        Node* n = h.get();
        auto* view = n ? n->get<G00105>() : nullptr;
        auto* block = to.get<G00101>();
        if (!view) return;
        view->FadeOut(block ? block->GetCurrentColor() : engine::Color::white());
        tween::scaleTo(*n, 1.5f, 0.5f);
    });
    auto gone = guard([this, h] {
        if (Node* n = h.get()) n->destroy();
        if (m_step == 4) {
            SetTipsText("TXT_NO_50046");
            PlayFingerMoveAni(2);
            m_isPuase = false;
        } else if (m_step == 2) {
            Drop();
        }
    });
    auto s = tween::sequence();
    s.append(tween::worldMoveTo(*moving, toObj.worldPosition(), 0.2f));
    s.appendCallback(arrive);
    // Leaves time for the half-second growth before the view is destroyed.
    s.appendInterval(0.8f);
    s.appendCallback(gone);
    s.setTarget(node());
}

void G00103::Delete() {
    G00101* b0 = BlockAt(0);
    G00101* b1 = BlockAt(1);
    G00101* b2 = BlockAt(2);
    auto slideAway = [](G00101* block, float x, float at, engine::Sequence& s) {
        if (!block) return;
        const NodeHandle h = block->nodeHandle();
        s.insert(at, tween::moveXTo(block->node(), x, 0.3f).onComplete([h] {
            if (Node* n = h.get()) n->destroy();
        }));
    };
    // At step 5 the last number landed on cell 2, so the row folds to the right: cell 0 moves to
    // the middle, then the middle block moves to x 120 from 0.3 seconds on. In the later merges
    // both neighbours slide into cell 1.
    const int into = m_step == 5 ? 2 : 1;
    auto s = tween::sequence();
    if (m_step == 5) {
        slideAway(b0, 0, 0, s);
        slideAway(b1, 120, 0.3f, s);
        // The handles are dropped at once, while the sliding nodes live on until their own tweens
        // destroy them. The numbers in m_maps stay behind, but the next scripted board overwrites
        // those cells.
        m_blocks[0].reset();
        m_blocks[1].reset();
    } else {
        slideAway(b0, 0, 0, s);
        slideAway(b2, 0, 0, s);
        m_blocks[0].reset();
        m_blocks[2].reset();
    }
    s.appendCallback(guard([this, into] {
        m_maps[into] += 1;
        if (G00101* block = BlockAt(into)) block->setNum(m_maps[into]);
        AudioManager::Play("sound_eff_clear_1");
        // This has to come before Drop, which raises the step: the new number depends on it, -2 at
        // step 5 and 1 at the other merges.
        AddNewLife();
        Drop();
    }));
    s.setTarget(node());
}

void G00103::AddNewLife() {
    Node* box = bloodBox.get();
    if (!box) return;
    for (int k = 0; k < kSlots; ++k) {
        // Fills the first free slot and stops, so one merge gives one number. It can be dragged at
        // once if that slot is the front one.
        if (m_lifes[k] != 0) continue;
        m_lifes[k] = m_step == 5 ? -2 : 1;
        G00105* view = CreateNewLife(m_lifes[k], *box, k);
        Node* marker = bloodPosList[k].get();
        if (view && marker) {
            view->node().setPosition(marker->position());
            view->node().setScale(1);
            tween::scaleTo(view->node(), marker->scale(), 0.3f);
            view->DisableDrag(k != 0);
        }
        NameViews();
        return;
    }
}

void G00103::Drop() {
    ++m_step;
    const int entry = DropEntry(m_step);
    Node* box = gameBox.get();
    // Without a board for this step the script still has to go on, so AfterDrop is called
    // directly.
    if (entry < 0 || !box) {
        AfterDrop();
        return;
    }
    auto s = tween::sequence();
    for (int cell = 0; cell < kCells; ++cell) {
        const int number = kNextMap[entry][cell];
        // A 0 leaves the cell as it is, which keeps the merged block: at step 6, {3, 1, 0} fills
        // cells 0 and 1 beside the block in cell 2.
        if (number == 0) continue;
        G00101* block = CreateBlock(number, cell, *box);
        if (!block) continue;
        block->node().setPosition(CellPosition(cell, 1));
        m_blocks[cell] = block->nodeHandle();
        m_maps[cell] = number;
        s.insert(0, tween::moveTo(block->node(), CellPosition(cell), 0.3f));
    }
    NameViews();
    s.appendCallback(guard([this] { AfterDrop(); }));
    s.setTarget(node());
}

void G00103::AfterDrop() {
    switch (m_step) {
    case 3:
        SetTipsText("TXT_NO_50045");
        PlayFingerMoveAni(0);
        m_isPuase = false;
        break;
    case 6:
        SetTipsText("TXT_NO_50047");
        PlayFingerPoint();
        m_isPuase = false;
        break;
    case 8:
    case 10:
        ToMask(m_step == 8 ? "TXT_NO_50049" : "TXT_NO_50050");
        PlayFingerPoint();
        m_isPuase = false;
        break;
    // Input stays locked here, since the lesson is over and the confirm window leads on to the
    // game.
    case kLastStep: {
        const std::string text = m_tipTxt.empty() ? std::string() : m_tipTxt.back();
        tween::delayedCall(0.5f, guard([this, text] {
            Utils::ShowConfirm(guard([this] { StartGame(); }), text, true);
        })).setTarget(node());
        break;
    }
    default:
        m_isPuase = false;
        break;
    }
}

// ---- leaving

void G00103::OnClickSkip() { StartGame(); }

void G00103::StartGame() {
    // The mark is stored before the game page is asked for. Skipping comes through here too, so it
    // counts as having done the lesson.
    engine::services().store->setInt(Constant::LOCAL_DATA_GUIDE_GAME01, 1);
    GlobalEventHandle::EmitClickPageButtonHandle("Game01", 0);
    node().destroy();
}

// Leaves for the main page without setting the guide mark.
void G00103::OnClickReturn() {
    node().destroy();
    GlobalEventHandle::EmitClickPageButtonHandle("main", 0);
}

}  // namespace td
