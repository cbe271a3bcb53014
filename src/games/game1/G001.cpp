/*
 * Turns drags and taps on a number board into moves of the M001 model and plays the model's
 * answers as tweens. A placed number changes the model at once; its flight ends in Land, and the
 * model then calls Delete and Drop, which animate and report back through AfterMergeShown and
 * AfterFallShown until the chain stops. The handles in blocks and bloodList must follow the
 * model's cells and slots throughout. While isPlaying is set or a heart is pending, drags and taps
 * are ignored.
 */
#include "games/game1/G001.h"

#include <cmath>

#include "GameManager/AudioManager.h"
#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "Utils/LanguageComponent.h"
#include "engine/core/Services.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tween.h"
#include "games/common/ComboBadge.h"
#include "games/common/MergeRoutes.h"
#include "games/common/MergeSlide.h"
#include "games/common/MoveSlide.h"
#include "games/common/NewMaxBanner.h"
#include "games/common/ViewFactory.h"
#include "games/game1/G00101.h"
#include "games/game1/G00105.h"
#include "games/game1/G00106.h"
#include "games/game1/M001.h"
#include "platform/AdsManager.h"
#include "ui/DialogManager.h"
#include "ui/GemFlight.h"
#include "ui/Look.h"
#include "ui/OverlayNumber.h"
#include "ui/ParticlesControl.h"
#include "ui/Utils.h"

namespace td {

using engine::Node;
using engine::NodeHandle;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

constexpr const char* kGuideKey = "TXT_NO_50043";
constexpr const char* kGuideRefusedKey = "TXT_NO_75000";

}  // namespace

// Null for an index off the board as well as for a cell whose view is gone, so a caller can pass
// LandingCell's -1 straight in.
G00101* G001::BlockAt(int index) const {
    return index >= 0 && index < kCells ? blocks[index].get<G00101>() : nullptr;
}

G00105* G001::LifeAt(int slot) const {
    return slot >= 0 && slot < kSlots ? bloodList[slot].get<G00105>() : nullptr;
}

Vec2 G001::ToScreen(const Node& n) const { return node().worldToLocal(n.worldPosition()); }

G001::G001() = default;
G001::~G001() = default;

// The model must exist before start, since the other methods use it without a check.
void G001::awake() {
    m_model = std::make_unique<M001>();
    m_model->blockFactory = ViewFactory<G00101, IG00101>("Prefabs/G00101", gameBox, nodeHandle());
}

void G001::start() {
    // The order matters: the scores that ResetNewBest and LoadUI read come from Start, and the
    // handlers are connected only after the views they work on have been built.
    m_model->Start();
    ResetNewBest();
    LoadUI();
    LoadBlock();
    InitEvent();
    runGuide();
    // A run saved with a heart pending shows it; the heart is applied when
    // its chain ends, as in the run before the restart.
    if (m_model->m_heartIndex != -1) OnRandomHeart();
    if (m_guideStatus != 0 && (m_model->HasGroup() || m_model->m_heartIndex != -1)) {
        ResumeChain();
        return;
    }
    // A run saved with no incoming number left (closed while its end-of-game
    // window was open) can take no turn: it ends again at once.
    GameOver();
}

// A run saved in the middle of a chain holds groups that were still to merge
// (or a heart still to apply). The restored board shows for a moment, then
// the chain goes on; input waits.
void G001::ResumeChain() {
    m_model->isPlaying = true;
    auto s = tween::sequence();
    s.appendInterval(0.5f);
    s.onComplete(guard([this] {
        m_model->AfterFallShown();  // the chain goes on as after a fall
        GameOver();
    }));
    s.setTarget(node());
}

void G001::ShowDiamonds() {
    const int d = GemFlight::Shown();
    // This runs every frame, so the text is formatted again only when the number has changed.
    if (d == shownDiamonds_) return;
    shownDiamonds_ = d;
    if (auto* t = txt_diamond.get<engine::Text>()) t->setText(Utils::FormatNumber(d));
}

void G001::update(float dt) {
    ShowDiamonds();
    // The clock for the bomb prompt runs only while the second incoming slot is empty and tips are
    // allowed. Time already counted is kept when it stops: 20 seconds, a drag, then 10 more reach
    // the 30.
    if (m_model->bloodList.size() < 2 || m_model->bloodList[1] != 0 || !m_markTips) return;
    m_tips_time += dt;
    if (m_tips_time < 30) return;
    m_tips_time = 0;
    // Switched off before the dialog opens, so that no second prompt follows while the first one
    // stands. Closing it allows tips again.
    m_markTips = false;
    DialogManager* dm = DialogManager::GetInstance();
    if (!dm) return;
    Node* obj = dm->Create(G00106::kPrefab);
    if (!obj) return;
    if (auto* prompt = obj->get<G00106>()) {
        prompt->OnClickAdsHandle = guard([this] {
            OnClickProp(1);
            // Accepting the prompt leaves the clock stopped; the bomb going off or the end of a
            // drag, for instance, starts it again.
            m_markTips = false;
        });
        prompt->OnClickCloseHandle = guard([this] { m_markTips = true; });
    }
    dm->show(*obj, false);
}

// ---- building the views

void G001::LoadUI() {
    RefreshScore(false);
    InitLife();
    // Hides the heart left from an earlier board. start therefore calls OnRandomHeart after
    // LoadUI, or a pending heart would vanish again.
    if (Node* heart = m_img_heart.get()) {
        tween::kill(*heart);
        heart->setActive(false);
    }
}

void G001::LoadBlock() {
    for (int i = 0; i < kCells; ++i) {
        IG00101* v = m_model->CreateBlock(m_model->GetNumber(i), i, gameBox);
        // The cast gives null both for no view and for a view of another type; either way the cell
        // gets an empty handle, and BlockAt answers null for it.
        auto* view = dynamic_cast<G00101*>(v);
        blocks[i] = view ? view->nodeHandle() : NodeHandle();
    }
}

void G001::InitEvent() {
    M001& m = *m_model;
    m.DoRefreshHandle.add(this, 0, [this] { RefreshMap(); });
    m.DoDeleteHandle.add(this, 0, [this](const std::vector<int>& list, int index) { Delete(list, index); });
    m.DoDropHandle.add(this, 0, [this](const std::vector<sDropData>& d, const std::vector<int>& n) { Drop(d, n); });
    m.DoClickBlock.add(this, 0, [this](IG00101* b) { OnClickBlock(b); });
    m.DoFillLife.add(this, 0, [this] { InitLife(); });
    m.DoCompMaxNumber.add(this, 0, [this](int n) { PlayNewNumber(n); });
    m.OnClickReturnHandle = [this](GameList& list) { OnClickReturn(&list); };
    m.OnRandomHeartHandle = [this] { OnRandomHeart(); };
    m.OnUseHeartHandle = [this](int idx) { UseHeart(idx); };
}

// Names belong to slots, not to views: after a shift the view that was blood_1 becomes blood_0.
void G001::NameLives() {
    for (int k = 0; k < kSlots; ++k)
        if (Node* n = bloodList[k].get()) n->setName("blood_" + std::to_string(k));
}

void G001::InitLife() {
    Node* box = bloodBox.get();
    if (!box) return;
    // Bounded by the screen's slots and by the model's list, whichever is shorter. A value of 0 is
    // an empty slot and gets no view.
    for (int k = 0; k < kSlots && k < static_cast<int>(m_model->bloodList.size()); ++k) {
        int value = m_model->bloodList[k];
        if (value == 0) continue;
        // A slot keeps one view: a refill never stacks a second one on it.
        if (Node* old = bloodList[k].get()) old->destroy();
        G00105* view = CreateNewLife(value, *box, k);
        if (!view) continue;
        if (Node* marker = bloodPosList[k].get()) {
            view->node().setPosition(marker->position());
            view->node().setScale(marker->scale());
        }
        // Only the front number, slot 0, can be dragged; the others wait until MoveBloodToMap
        // moves them up.
        view->DisableDrag(k != 0);
    }
    NameLives();
    m_markTips = true;
}

// Overwrites the slot's handle without destroying a view already there, so the slot must be empty
// first. InitLife destroys the old view, and AddNewLife skips slots that still have one.
G00105* G001::CreateNewLife(int number, Node& parent, int idx) {
    G00105* view = G00105::Create(parent, number, idx, *this);
    if (!view) return nullptr;
    bloodList[idx] = view->nodeHandle();
    view->node().setName("blood_" + std::to_string(idx));
    return view;
}

void G001::onDisable() {
    DisarmProp();
    ShowLanding(-1);
}

void G001::RefreshMap() {
    DisarmProp();
    ShowLanding(-1);
    ResetNewBest();
    // A new board during the guide: the lifted views go home first and the
    // guide starts over on the new board.
    if (!m_transformList.empty()) ToMask(m_transformList, "", true, {});
    // Block views go back to the model, which hands out views again in LoadBlock, so all cells are
    // given back before the first new one is made.
    for (NodeHandle& h : blocks) {
        if (auto* b = h.get<G00101>()) m_model->FreeBlock(b);
        h.reset();
    }
    // Every slot is emptied here because InitLife skips zeros: a slot that is empty on the new
    // board would otherwise keep its old number on screen.
    for (NodeHandle& h : bloodList) {
        if (Node* n = h.get()) n->destroy();
        h.reset();
    }
    LoadBlock();
    LoadUI();
    if (m_guideStatus == 0) runGuide();
}

void G001::RefreshScore(bool isAni) {
    auto* counter = txt_score.get<OverlayNumber>();
    // The animated form gives the counter a new target to count to. The other form sets its
    // starting value too, so that the next count begins at the shown score and not at an older
    // one.
    if (isAni) {
        if (counter) counter->setNum(m_model->m_score);
        return;
    }
    if (counter) {
        counter->Reset();
        counter->SetStartNumber(m_model->m_score);
    }
    if (auto* t = txt_score.get<engine::Text>()) t->setText(Utils::FormatNumber(m_model->m_score));
}

// ---- dragging an incoming number

void G001::onBegainDragLife(Node& obj, const engine::PointerEvent&) {
    // All three drag handlers begin with these checks. A number already flying to the board fails
    // the first one, because MoveBloodToMap has given slot 0 to the next view. A heart index of -1
    // means that no heart is pending.
    if (obj.handle() != bloodList[0]) return;
    if (m_model->isPlaying || m_model->m_heartIndex != -1) return;
    tween::kill(obj);
    tween::scaleTo(obj, 1.0f, 0.1f);
}

void G001::OnDragLife(Node& obj, const engine::PointerEvent& e) {
    if (obj.handle() != bloodList[0]) return;
    if (m_model->isPlaying || m_model->m_heartIndex != -1) return;
    // Keeps the prompt from opening in the middle of a drag; OnEndDragLife allows it again.
    m_markTips = false;
    tween::kill(obj);
    tween::scaleTo(obj, 1.0f, 0.1f);
    if (m_guideStatus != 0 && obj.parent() != &node()) obj.setParent(node(), true);
    obj.setSortingOrder(kDragLayer);
    // The number floats 100 units above the finger.
    obj.setWorldPosition(node().localToWorld(node().worldToLocal(e.position) + Vec2{0, 100}));
    // Measured from the number, not from the finger 100 units below it, so the mark and the later
    // drop agree on the cell.
    ShowLanding(LandingCell(obj));
}

// The cell under the view's centre, or -1 when it is off the board or the cell has no block. Rows
// count upwards from the bottom edge, columns from the left.
int G001::LandingCell(const Node& view) const {
    Node* box = gameBox.get();
    if (!box || !box->worldRect().contains(view.worldPosition())) return -1;
    Vec2 p = box->worldToLocal(view.worldPosition());
    Vec2 size = box->size();
    // Half the size moves the origin from the box's centre to its lower left corner. In a box 500
    // wide with cells of 100, x = -30 becomes 220 and falls in column 2. floor keeps a point just
    // outside at -1, which the range check refuses, where a plain cast would round it up to 0.
    int row = static_cast<int>(std::floor((p.y + size.y / 2) / M001::CONSTANT_CELL_HEIGHT));
    int col = static_cast<int>(std::floor((p.x + size.x / 2) / M001::CONSTANT_CELL_WIDTH));
    if (row < 0 || row >= M001::CONSTANT_MAP_ROW || col < 0 || col >= M001::CONSTANT_MAP_COL) return -1;
    const int index = M001::GetIndex(row, col);
    return BlockAt(index) ? index : -1;
}

void G001::ShowLanding(int index) {
    if (index == landing_) return;
    // Worked out before landing_ is overwritten, because the guide's line changes only when a
    // refusal begins or ends. Moving from the centre to a neighbour swaps the text; moving on to
    // another refused cell changes only the mark.
    const bool wasRefused = landing_ >= 0 && m_guideStatus == 0 && landing_ != kGuideCell;
    const bool refused = index >= 0 && m_guideStatus == 0 && index != kGuideCell;
    landing_ = index;
    Node* box = gameBox.get();
    if (Node* mark = m_img_landing.get()) {
        mark->setActive(index >= 0 && box);
        if (index >= 0 && box) {
            mark->setWorldPosition(box->localToWorld(G00101::GetToPosition(index)));
            if (auto* g = mark->graphic())
                g->setColor(Look::ToColor(refused ? Look::Skin().danger : Look::Skin().accent));
        }
    }
    if (refused == wasRefused) return;
    if (Node* line = m_txt_guide.get())
        if (auto* lc = line->get<LanguageComponent>()) lc->SetText(refused ? kGuideRefusedKey : kGuideKey);
}

void G001::SendBackToSlot(G00105& view) {
    Node& obj = view.node();
    Node* marker = bloodPosList[0].get();
    Node* box = bloodBox.get();
    if (!marker || !box) return;
    // The number cannot be caught again until it is back. It travels under the screen, so its
    // target is converted to the screen's space, and it returns to the box only when the tween
    // ends. The callback holds handles because either node may be gone by then.
    view.DisableDrag(true);
    tween::kill(obj);
    if (obj.parent() != &node()) obj.setParent(node(), true);
    NodeHandle h = obj.handle();
    NodeHandle boxH = box->handle();
    Vec2 to = ToScreen(*marker);
    // The guide keeps its number above the dimming layer.
    const bool keepLayer = m_guideStatus == 0;
    tween::moveTo(obj, to, 0.1f);
    // Move and scale both take 0.1 seconds, so the end of this one also marks the arrival.
    tween::scaleTo(obj, marker->scale(), 0.1f).onComplete([h, boxH, keepLayer] {
        Node* n = h.get();
        Node* b = boxH.get();
        if (!n) return;
        if (b) n->setParent(*b, true);
        if (!keepLayer) n->clearSortingOrder();
        if (auto* v = n->get<G00105>()) v->DisableDrag(false);
    });
}

void G001::OnEndDragLife(Node& obj, const engine::PointerEvent& e) {
    if (obj.handle() != bloodList[0]) return;
    if (m_model->isPlaying || m_model->m_heartIndex != -1) return;
    auto* view = obj.get<G00105>();
    if (!view) return;
    m_markTips = true;
    // Comes before MoveBloodToMap, which ends the guide: ShowLanding must still see the guide
    // running to put back the line of a refused cell.
    ShowLanding(-1);
    // A press that never became a drag only undoes the growth from onBegainDragLife; the number
    // has not left its place.
    if (!e.dragging) {
        view->DisableDrag(true);
        tween::kill(obj);
        Node* marker = bloodPosList[0].get();
        NodeHandle h = obj.handle();
        tween::scaleTo(obj, marker ? marker->scale() : Vec2{1, 1}, 0.1f).onComplete([h] {
            if (auto* v = h.get<G00105>()) v->DisableDrag(false);
        });
        return;
    }
    Node* box = gameBox.get();
    if (!box || !box->worldRect().contains(obj.worldPosition())) {
        SendBackToSlot(*view);
        return;
    }
    const int index = LandingCell(obj);
    G00101* target = BlockAt(index);
    // A drop on the board's very edge, or while the guide allows only the
    // centre, goes back to its slot rather than staying where it fell.
    if (target && (m_guideStatus != 0 || index == kGuideCell)) {
        MoveBloodToMap(target);
    } else {
        SendBackToSlot(*view);
    }
    AudioManager::Play("sound_eff_click_1");
}

// ---- taps and placing

void G001::OnClickBlock(IG00101* b) {
    auto* block = dynamic_cast<G00101*>(b);
    if (!block || m_model->isPlaying || m_model->m_heartIndex != -1) return;
    // With no prop armed, a tap on a block places the front number there, just as a drop does.
    if (m_model->m_curPropId == 0) {
        MoveBloodToMap(block);
        return;
    }
    // A prop starts a chain of its own, so the combo count begins again from zero.
    m_dobleTotal = 0;
    if (auto* ps = ParticlesControl::GetInstance()) ps->StopChooseAllEffic();
    if (m_model->m_curPropId == 1) {
        if (!AdsManager::instance) return;
        NodeHandle target = block->nodeHandle();
        const int index = block->Index();
        // The board may have moved on while the video played: the bomb goes
        // off only if it is still armed and the cell still shows that block.
        AdsManager::instance->ShowVideo(guard([this, target, index] {
            G00101* v = BlockAt(index);
            if (!v || v->nodeHandle() != target || m_model->m_curPropId != 1 || m_model->isPlaying ||
                m_model->m_heartIndex != -1)
                return;
            // Set only after the video has called back and the checks have passed, so a video that
            // never calls back does not leave the board locked.
            m_model->isPlaying = true;
            ControlPropsPannel(true);
            UseProps(v);
            m_markTips = true;
        }));
        return;
    }
    m_model->isPlaying = true;
    ControlPropsPannel(true);
    UseProps(block);
}

void G001::MoveBloodToMap(G00101* toObj) {
    G00105* life = LifeAt(0);
    if (!toObj || !life || m_model->IsGameOver()) return;
    // The first number placed ends the guide for good: the mark goes to the store, and the finger
    // and the dimming are cleared before the flight begins.
    if (m_guideStatus == 0) {
        m_guideStatus = 1;
        if (auto* store = engine::services().store) store->setInt(Constant::LOCAL_DATA_GUIDE_GAME0102, 1);
        if (Node* finger = m_figner.get()) {
            tween::kill(*finger);
            finger->setActive(false);
        }
        ToMask(m_transformList, "", true, {});
    }
    life->node().clearSortingOrder();
    const int index = toObj->Index();
    // The model takes the move now, but the block shows its old number until the flight lands.
    // Here n is what the cell will hold; 0 or less means that its block disappears.
    const int n = m_model->Place(index);

    Node& fly = life->node();
    // Moved to the screen so that it can cross from the incoming box to the board, and renamed
    // because the next view takes over its slot name below.
    fly.setParent(node(), true);
    fly.setName("blood_flying");
    life->DisableDrag(true);
    NodeHandle flyH = fly.handle();
    NodeHandle targetH = toObj->nodeHandle();
    auto s = tween::sequence();
    s.append(tween::worldMoveTo(fly, toObj->node().worldPosition(), 0.2f));
    // Runs 0.2 seconds in, when the number arrives. Land comes after the block has its new number
    // or has been freed, so the chain starts from views that match the model. The fading copy
    // still has half a second to go, and the chain does not wait for it.
    s.appendCallback(guard([this, targetH, index, n] {
        auto* target = targetH.get<G00101>();
        if (n <= 0) {
            if (target) m_model->FreeBlock(target);
            blocks[index].reset();
        } else if (target) {
            target->setNum(n);
        }
        m_dobleTotal = 0;
        m_model->Land(index);
        GameOver();
    }));
    if (n >= 1) {
        engine::Color c = toObj->GetCurrentColor();
        NodeHandle boxH = gameBox;
        s.appendCallback([flyH, boxH, c] {
            auto* v = flyH.get<G00105>();
            if (!v) return;
            // The growing, fading copy glows behind the tiles rather than
            // smearing over the ones that fall through it.
            if (Node* box = boxH.get(); box && box->parent() == v->node().parent())
                v->node().setSiblingIndex(box->siblingIndex());
            v->FadeOut(c);
        });
        s.append(tween::scaleTo(fly, 1.5f, 0.5f));
    }
    s.appendCallback([flyH] {
        if (Node* f = flyH.get()) f->destroy();
    });
    s.setTarget(fly);

    // Each waiting view moves one slot forward in bloodList and slides to that slot's marker. The
    // new front number can be dragged only once it has arrived, 0.2 seconds later.
    for (int k = 0; k < kSlots - 1; ++k) {
        bloodList[k] = bloodList[k + 1];
        Node* v = bloodList[k].get();
        Node* marker = bloodPosList[k].get();
        if (!v || !marker) continue;
        tween::kill(*v);
        tween::moveTo(*v, marker->position(), 0.2f);
        auto t = tween::scaleTo(*v, marker->scale(), 0.2f);
        if (k == 0) {
            NodeHandle h = v->handle();
            t.onComplete([h] {
                if (auto* view = h.get<G00105>()) view->DisableDrag(false);
            });
        }
    }
    // Without this the last two slots would hold the same view, and AddNewLife would take the last
    // one for filled.
    bloodList[kSlots - 1].reset();
    NameLives();
}

// ---- merge, fall, new numbers

std::vector<PathRDM> G001::FindPath(const std::vector<int>& list, int index) const {
    return MergeRoutes::FindPath(list, index, M001::CONSTANT_MAP_COL);
}

// Shows one merge: the views of list slide to index and are freed, and 0.1 seconds later the
// target takes its new number.
void G001::Delete(const std::vector<int>& list, int index) {
    AudioManager::Play("sound_eff_clear_1");
    // Placing a number or using a prop resets this to 0, so the third merge of one chain plays the
    // badge with 3.
    ++m_dobleTotal;
    auto s = tween::sequence();
    SlideAlongRoutes<G00101>(s, FindPath(list, index), M001::CONSTANT_MAP_COL, blocks,
                             [this](G00101* view) { m_model->FreeBlock(view); });
    s.appendInterval(0.1f);
    s.appendCallback(guard([this, index] {
        PlayDoubleAni();
        G00101* target = BlockAt(index);
        if (target) {
            target->setNum(m_model->GetNumber(index));
            PlayMergeLanding(*target);
        }
        AddNewLife(target);
        // Last in the callback: the model may go straight on to the fall, which needs the target's
        // view and the incoming slots up to date.
        m_model->AfterMergeShown();
    }));
    s.setTarget(node());
    m_model->isPlaying = true;
    // The score starts counting while the tiles still slide; it does not wait for the merge to be
    // shown.
    RefreshScore(true);
    CheckNewBest();
}

void G001::PlayMergeLanding(G00101& target) {
    Node& n = target.node();
    // The caller has already set the merged number, so the burst takes its colour from the tile as
    // it now looks.
    if (auto* ps = ParticlesControl::GetInstance()) ps->PlayExplodeEffic(n.worldPosition(), target.GetCurrentColor());
    auto s = tween::sequence();
    // The tile is squashed wide and flat, then springs back to exactly 1, its resting size on the
    // board.
    s.append(tween::scaleTo(n, Vec2{1.14f, 0.86f}, 0.06f));
    s.append(tween::scaleTo(n, Vec2{1, 1}, 0.18f).ease(engine::Ease::OutBack));
    s.setTarget(n);
}

// A restored run that holds the best score already had its celebration.
void G001::ResetNewBest() {
    // Copied because the model's best rises together with the score once it is passed, and
    // comparing the two would then never show a new record. A restored 500 with a best of 500
    // counts as celebrated; a new board at 0 does not.
    bestToBeat_ = m_model->m_maxScore;
    bestCelebrated_ = m_model->m_score > 0 && m_model->m_score >= m_model->m_maxScore;
}

// Only a best that was there to beat: the first points ever are no record.
void G001::CheckNewBest() {
    // With 500 to beat, 500 is not enough and 510 celebrates. The flag keeps later merges on the
    // same board quiet.
    if (bestCelebrated_ || bestToBeat_ <= 0 || m_model->m_score <= bestToBeat_) return;
    bestCelebrated_ = true;
    AudioManager::Play("sound_eff_star_2");
    if (Node* score = txt_score.get()) {
        tween::kill(*score);
        auto pop = tween::sequence();
        pop.append(tween::scaleTo(*score, 1.2f, 0.15f));
        pop.append(tween::scaleTo(*score, 1.0f, 0.25f).ease(engine::Ease::OutBack));
        pop.setTarget(*score);
    }
    Node* banner = engine::Prefabs::instantiate(kNewBestPrefab, node());
    if (!banner) return;
    // Starts flat and unfolds in 0.15 seconds, stays for 1.4, fades for 0.3 and is then destroyed,
    // 1.85 seconds in all.
    banner->setScale(Vec2{1, 0});
    NodeHandle h = banner->handle();
    auto s = tween::sequence();
    s.append(tween::scaleTo(*banner, Vec2{1, 1}, 0.15f).ease(engine::Ease::OutBack));
    s.appendInterval(1.4f);
    s.append(tween::groupFadeTo(*banner, 0, 0.3f));
    s.appendCallback([h] {
        if (Node* b = h.get()) b->destroy();
    });
    s.setTarget(*banner);
}

void G001::Drop(const std::vector<sDropData>& dropList, const std::vector<int>& newList) {
    auto s = tween::sequence();
    // The old tiles' slides come first, so that their handles are settled before the new views are
    // entered in the cells above them.
    SlideMoves<G00101>(s, dropList, blocks, "block_");
    for (int c = 0; c < M001::CONSTANT_MAP_COL; ++c) {
        // Counts the new tiles of one column, which start stacked above the board. With five rows,
        // two new tiles in a column start in rows 5 and 6 and fall one behind the other.
        int k = 0;
        for (int idx : newList) {
            if (M001::GetCol(idx) != c) continue;
            auto* view = dynamic_cast<G00101*>(m_model->CreateBlock(m_model->GetNumber(idx), idx, gameBox));
            if (!view) continue;
            view->SetPosition(M001::CONSTANT_MAP_ROW + k, c);
            blocks[idx] = view->nodeHandle();
            // Inserted at time 0, so the new tiles fall together with the old ones and not after
            // them.
            s.insert(0, view->Move(idx));
            ++k;
        }
    }
    s.appendInterval(0.2f);
    s.onComplete(guard([this] {
        // May begin the next merge of the chain; the end of the game is checked only after that.
        m_model->AfterFallShown();
        GameOver();
    }));
    s.setTarget(node());
    m_model->isPlaying = true;
}

// The merge drew the number it earns (M001::Delete); its view comes in now.
void G001::AddNewLife(G00101*) {
    Node* box = bloodBox.get();
    if (!box) return;
    for (int slot = 0; slot < kSlots && slot < static_cast<int>(m_model->bloodList.size()); ++slot) {
        // Fills just the slots where the model has a number and the screen has no view. Slots that
        // already show one are left alone, even while their view is still sliding.
        if (m_model->bloodList[slot] == 0 || bloodList[slot].valid()) continue;
        G00105* view = CreateNewLife(m_model->bloodList[slot], *box, slot);
        Node* marker = bloodPosList[slot].get();
        if (!view || !marker) continue;
        view->node().setWorldPosition(marker->worldPosition());
        // Appears at full size and shrinks to the marker's scale, which draws the eye to the
        // number just earned.
        view->node().setScale(1);
        tween::scaleTo(view->node(), marker->scale(), 0.3f);
    }
}

void G001::PlayDoubleAni() { ComboBadge::Play(m_img_double.get(), m_dobleTotal); }

void G001::PlayNewNumber(int number) {
    NewMaxBanner::Play(node(), "Prefabs/G00104", 1.0f, [number](Node& banner) {
        // The number goes to a block inside the banner's own template; the board's cells are not
        // touched.
        if (auto* block = banner.getInChildren<G00101>()) block->setNum(number);
    });
}

}  // namespace td
