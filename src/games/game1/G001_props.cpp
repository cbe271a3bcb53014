// The heart and the props of the game-1 screen.
#include "games/game1/G001.h"

#include <cmath>

#include "GameManager/AudioManager.h"
#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/game1/G00101.h"
#include "games/game1/M001.h"
#include "ui/ParticlesControl.h"

namespace td {

using engine::Node;
using engine::NodeHandle;
using engine::Vec2;
namespace tween = engine::tween;

// ---- the heart

void G001::OnRandomHeart() {
    // The model has set m_heartIndex before it raises its heart callback, so the cell to show the
    // heart on is read from there.
    Node* heart = m_img_heart.get();
    Node* box = gameBox.get();
    if (!heart || !box) return;
    // The pulse below loops without end, so an earlier one has to be stopped or it would go on
    // changing the scale during the new pop.
    tween::kill(*heart);
    heart->setActive(true);
    heart->setScale(0.2f);
    // Cell positions are in the box's space, so the point goes through world space, whatever node
    // the heart hangs from.
    heart->setWorldPosition(box->localToWorld(G00101::GetToPosition(m_model->m_heartIndex)));
    NodeHandle h = heart->handle();
    auto s = tween::sequence();
    s.append(tween::scaleTo(*heart, 1.1f, 0.5f));
    s.append(tween::scaleTo(*heart, 1.0f, 0.3f));
    // The endless pulse is a sequence of its own, started once the pop is over. The callback holds
    // a handle, not the pointer, as the heart may be gone by then.
    s.appendCallback([h] {
        Node* n = h.get();
        if (!n) return;
        auto pulse = tween::sequence();
        pulse.append(tween::scaleTo(*n, 1.1f, 0.5f));
        pulse.append(tween::scaleTo(*n, 1.0f, 0.5f));
        pulse.setLoops(-1);
        pulse.setTarget(*n);
    });
    s.setTarget(*heart);
}

// The model has already added one to cell idx and saved the run without the heart. The tile shows
// its old number until the heart arrives, and m_heartIndex stays set in memory until finish()
// runs.
void G001::UseHeart(int idx) {
    Node* heart = m_img_heart.get();
    Node* box = gameBox.get();
    // Each way through this method has to end here: AfterHeartShown() clears m_heartIndex and
    // looks for the next group, so without it the chain would stop.
    auto finish = guard([this] {
        m_model->AfterHeartShown();
        GameOver();
    });
    if (!heart || !box || !heart->parent()) {
        if (G00101* b = BlockAt(idx)) b->setNum(m_model->GetNumber(idx));
        finish();
        return;
    }
    tween::kill(*heart);
    heart->setScale(1);
    heart->setActive(true);
    // The jump works in the space of the heart's parent, hence the way from box to world to parent
    // and the check for a parent above.
    const Vec2 to = heart->parent()->worldToLocal(box->localToWorld(G00101::GetToPosition(idx)));
    NodeHandle h = heart->handle();
    // The jump's height is in design units: a low hop of a third of a cell.
    tween::jumpTo(*heart, to, 40.0f, 1, 0.5f).setTarget(*heart).onComplete(guard([this, idx, h, finish] {
        // The tile is looked up again after the flight, as the view on the cell may have changed
        // in that half second.
        G00101* block = BlockAt(idx);
        if (block) block->setNum(m_model->GetNumber(idx));
        if (Node* n = h.get()) n->setActive(false);
        AudioManager::Play("sound_eff_click_1");
        // A second view swells and fades over the tile while the real one stays in place. Without
        // a tile or a copy there is nothing to fade and the chain goes on at once.
        Node* copy = block ? engine::Prefabs::instantiate("Prefabs/G00101", node()) : nullptr;
        auto* view = copy ? copy->get<G00101>() : nullptr;
        if (!view) {
            finish();
            return;
        }
        copy->setName("heart_copy");
        view->colors = block->colors;
        view->setNum(block->Number());
        copy->setWorldPosition(block->node().worldPosition());
        tween::scaleTo(*copy, 1.5f, 0.5f);
        NodeHandle copyH = copy->handle();
        view->FadeOut().onComplete([copyH, finish] {
            if (Node* c = copyH.get()) c->destroy();
            finish();
        });
    }));
}

// ---- props

void G001::OnClickProp(int type) {
    m_markTips = true;
    // A pending heart refuses props too, since its cell is still to be used by the running chain.
    // The range check also protects the price lookup at type - 1.
    if (m_model->isPlaying || m_model->m_heartIndex != -1 || type < 1 || type > 3) return;
    if (!GM::GetInstance().isFullGEM(Constant::COMMON_CONFIG_PROP[type - 1])) {
        GlobalEventHandle::EmitClickPageButtonHandle("shop", 0);
        return;
    }
    // With a prop armed, a tap on any affordable prop disarms it: with 1 armed, a tap on 2 leaves
    // none armed, and a second tap is needed to arm 2.
    if (m_model->m_curPropId != 0) {
        m_model->m_curPropId = 0;
        ControlPropsPannel(true);
    } else {
        // The id is set first because ControlPropsPannel(false) builds the button's name from it.
        m_model->m_curPropId = type;
        ControlPropsPannel(false);
    }
}

// Nothing was charged yet for an armed prop (its price goes at use), so
// nothing is refunded.
void G001::DisarmProp() {
    // Both are tested because AfterClearShown() zeroes the id without touching the list, which may
    // still hold lifted nodes.
    if (m_model->m_curPropId == 0 && m_tranformObjs.empty()) return;
    m_model->m_curPropId = 0;
    ControlPropsPannel(true);
}

void G001::ControlPropsPannel(bool isDel) {
    Node* props = m_pannel_props.get();
    if (!isDel) {
        m_tranformObjs.clear();
        for (const NodeHandle& h : blocks)
            if (h.valid()) m_tranformObjs.push_back(h);
        if (props) {
            if (Node* button = props->find("item" + std::to_string(m_model->m_curPropId))) {
                if (Node* hl = button->find("img01")) hl->setActive(true);
                // The button goes in last, after the tiles; the way back below finds it by that
                // place.
                m_tranformObjs.push_back(button->handle());
            }
        }
        GlobalEventHandle::EmitDoUseProps(false, m_tranformObjs);
        return;
    }
    Node* box = gameBox.get();
    for (std::size_t i = 0; i < m_tranformObjs.size(); ++i) {
        Node* n = m_tranformObjs[i].get();
        if (!n) continue;
        // Being last is not enough: if no button was found, the last entry is a tile. With 25
        // tiles and a button, only i = 25 passes both tests.
        const bool isButton = i + 1 == m_tranformObjs.size() && n->get<G00101>() == nullptr;
        Node* home = isButton ? props : box;
        if (isButton)
            if (Node* hl = n->find("img01")) hl->setActive(false);
        // Lifted off a screen that is being destroyed: nothing to go back to.
        if (!home) n->destroy();
        else if (n->parent() != home) n->setParent(*home, true);
    }
    // Emptied before the event, so its listeners get an empty list when the props mode ends.
    m_tranformObjs.clear();
    GlobalEventHandle::EmitDoUseProps(true, m_tranformObjs);
}

// Only the index is kept for the callback, as the view may be back in the pool by then.
// m_curPropId must stay set until the callback, where Use() reads it for the price and the effect.
void G001::UseProps(G00101* block) {
    const int index = block->Index();
    PlayUseProp(block, m_model->m_curPropId, guard([this, index] {
        // Use() takes the price, zeroes the cells and saves, then returns each cleared cell once:
        // prop 2 clears a row and a column, 5 + 5 - 1 = 9 cells.
        std::vector<int> cleared = m_model->Use(index);
        ParticlesControl* ps = ParticlesControl::GetInstance();
        for (int i : cleared) {
            G00101* view = BlockAt(i);
            if (!view) continue;
            if (ps) ps->PlayExplodeEffic(view->node().worldPosition(), view->GetCurrentColor());
            // Position and colour are read for the explosion before the view goes back to the
            // pool.
            m_model->FreeBlock(view);
        }
        tween::delayedCall(0.5f, guard([this] { m_model->AfterClearShown(); })).setTarget(node());
    }));
}

void G001::PlayUseProp(G00101* toBlock, int propID, std::function<void()> callfunc) {
    // An id out of range returns without calling callfunc, so nothing is charged. A missing image
    // or tile, below, skips just the animation and still runs the effect.
    if (propID < 1 || propID > static_cast<int>(m_img_props.size())) return;
    Node* img = m_img_props[propID - 1].get();
    if (!img || !toBlock) {
        if (callfunc) callfunc();
        return;
    }
    const Vec2 t = ToScreen(toBlock->node());
    tween::kill(*img);
    img->setPosition({t.x, 700});
    img->setActive(true);
    auto s = tween::sequence();
    // The fall takes time in proportion to its height, 800 units a second from y = 700: a tile at
    // y = 300 gives 400 / 800 = 0.5 s.
    const float d = std::fabs(t.y - 700) / 800;
    if (propID == 1) {
        s.append(tween::moveTo(*img, t, d).ease(engine::Ease::OutBounce));
    } else if (propID == 2) {
        // The two turns below add up to -50 + 90 = 40 degrees, so the rotation left by the last
        // use is reset first.
        img->setRotation(0);
        s.append(tween::moveTo(*img, {t.x + 80, t.y}, d).ease(engine::Ease::OutBounce));
        s.appendInterval(0.2f);
        s.append(tween::rotateBy(*img, -50, 0.2f));
        s.append(tween::rotateBy(*img, 90, 0.1f));
    } else {
        // The last use ended at scale 15 and fully faded, so both are put back before the image is
        // shown again.
        img->setScale(1);
        if (auto* g = img->graphic()) g->setColor(engine::Color::white());
        Node* box = gameBox.get();
        const Vec2 g = box ? box->position() : Vec2{};
        const float dg = std::fabs(g.y - 700) / 800;
        s.append(tween::moveTo(*img, g, dg).ease(engine::Ease::OutBounce));
        s.appendInterval(0.2f);
        s.append(tween::scaleTo(*img, 15.0f, 0.5f));
        // The fade is inserted at the moment the growth starts: with dg = 1, both run from 1.2 s
        // to 1.7 s.
        s.insert(dg + 0.2f, tween::fadeTo(*img, 0, 0.5f));
    }
    NodeHandle h = img->handle();
    s.onComplete([h, callfunc = std::move(callfunc)] {
        if (Node* n = h.get()) n->setActive(false);
        if (callfunc) callfunc();
    });
    s.setTarget(*img);
}

}  // namespace td
