// The first-game guide, pausing and the end of a game-1 run.
#include "games/game1/G001.h"

#include "GameManager/Constant.h"
#include "GameManager/StoreText.h"
#include "engine/core/Services.h"
#include "engine/scene/Node.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tween.h"
#include "games/common/LostBoard.h"
#include "games/common/RunPause.h"
#include "games/game1/G00101.h"
#include "games/game1/M001.h"

namespace td {

using engine::Node;
using engine::Vec2;
namespace tween = engine::tween;

// ---- guide, pause, end of game

void G001::runGuide() {
    engine::KeyValueStore* store = engine::services().store;
    // Without a store the status becomes 1, so the guide is skipped; only a status of 0 runs it.
    m_guideStatus = store ? StoreText::GetInt(Constant::LOCAL_DATA_GUIDE_GAME0102, 0, 0, 1) : 1;
    Node* mask = m_mask.get();
    if (m_guideStatus != 0) {
        if (mask) mask->setActive(false);
        return;
    }
    Node* box = gameBox.get();
    Node* lives = bloodBox.get();
    if (!mask || !box || !lives) return;
    // The list doubles as the record of where each node came from, so leftovers of an earlier run
    // must go before it is refilled.
    m_transformList.clear();
    // On the board five cells wide these are columns 1 to 3 of row 2: 11 / 5 is 2 and 11 % 5 is 1.
    for (int i : {11, 12, 13}) m_transformList.push_back({box->handle(), blocks[i]});
    m_transformList.push_back({lives->handle(), bloodList[0]});
    ToMask(m_transformList, "", false, {});

    if (Node* finger = m_figner.get()) {
        // An older loop still moving the finger would add its steps to the new one.
        tween::kill(*finger);
        // The finger and the block may have different parents, so the position goes through world
        // space before the offset is added.
        if (G00101* centre = BlockAt(kGuideCell))
            finger->setPosition(finger->parent()->worldToLocal(centre->node().worldPosition()) + m_fingerRect2);
        finger->setActive(true);
        finger->setAsLastSibling();
        auto s = tween::sequence();
        // The two moves cancel out, so the endless one-second loop doesn't drift from the target.
        s.append(tween::moveBy(*finger, {0, -10}, 0.5f));
        s.append(tween::moveBy(*finger, {0, 10}, 0.5f));
        s.setLoops(-1);
        s.setTarget(*finger);
    }
    if (Node* first = bloodList[0].get()) first->setSortingOrder(kDragLayer);
}

void G001::ToMask(std::vector<TransformControl>& list, const std::string&, bool isOut, Vec2) {
    Node* mask = m_mask.get();
    if (!mask) return;
    if (!isOut) {
        mask->setActive(true);
        // The list is kept after lifting, since the call with isOut set needs it to put each node
        // back under its recorded parent.
        for (const TransformControl& tc : list)
            if (Node* n = tc.self.get()) n->setParent(*mask, true);
        // The nodes just moved in were added after the finger and would cover it.
        if (Node* finger = m_figner.get()) finger->setAsLastSibling();
        return;
    }
    mask->setActive(false);
    for (const TransformControl& tc : list) {
        Node* n = tc.self.get();
        Node* p = tc.parent.get();
        // An entry whose node or parent is gone is skipped, yet still leaves the list with the
        // rest.
        if (n && p) n->setParent(*p, true);
    }
    list.clear();
}

void G001::OnClickReturn(GameList*) {
    if (m_model->isPlaying) return;
    // Tips stay off while the pause is open; restart and resume turn them on again, while clearing
    // the score doesn't.
    m_markTips = false;
    RunPause pause;
    pause.gameId = 1;
    // Home and restart both end the run.
    pause.clearScore = guard([this] {
        m_model->m_score = 0;
        DisarmProp();
    });
    pause.startNewGame = guard([this] {
        m_model->StartNewGame();
        m_tips_time = 0;
        m_markTips = true;
    });
    pause.resume = guard([this] { m_markTips = true; });
    pause.Show(m_model->m_score);
}

void G001::GameOver() {
    M001& m = *m_model;
    // The run ends only when the model is idle, no heart is pending (index -1) and it reports the
    // game as over.
    if (m.isPlaying || m.m_heartIndex != -1 || !m.IsGameOver()) return;
    if (m_endDialog.valid()) return;  // one end-of-game dialog at a time
    DisarmProp();
    m_endDialog = LostBoard::OpenWindow(1, m.m_finishCount, m.GetMapMaxNumber());
    m_markTips = false;
}

}  // namespace td
