#include "games/common/Finish.h"

#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "GameManager/StoreText.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/common/LostGames.h"
#include "platform/AdsManager.h"
#include "platform/AdsUtil.h"
#include "ui/DialogManager.h"
#include "ui/ToastManager.h"

namespace td {
namespace {

void setActive(const engine::NodeHandle& h, bool on) {
    if (engine::Node* n = h.get()) n->setActive(on);
}

}  // namespace

// A window opened during a frame is drawn before it starts: its buttons are
// laid out when it is created, and again when it starts, should a video have
// become ready in between.
void Finish::awake() { Layout(); }

void Finish::Layout() {
    m_type = AdsUtil::isRewardAdsLoaded() || AdsUtil::isRewardISAdsLoaded() ? 1 : 2;
    setActive(m_btn_coins, false);
    setActive(m_btn_continue, false);
    setActive(m_type == 1 ? m_btn_continue : m_btn_coins, true);
    if (engine::Node* no = m_btn_no.get()) no->setScale(0);
}

void Finish::start() {
    Layout();
    engine::NodeHandle self = nodeHandle();
    if (engine::Node* bar = m_progress.get()) {
        engine::tween::fillTo(*bar, 0, 10.0f).ease(engine::Ease::Linear).onComplete([self] {
            if (engine::Node* n = self.get())
                if (auto* f = n->get<Finish>()) f->OnClickAgain();
        });
    }

    if (engine::Node* btn = (m_type == 1 ? m_btn_continue : m_btn_coins).get()) {
        auto pulse = engine::tween::sequence();
        pulse.append(engine::tween::scaleTo(*btn, 1.1f, 1.0f));
        pulse.append(engine::tween::scaleTo(*btn, 1.0f, 1.0f));
        pulse.setLoops(-1);
        pulse.setTarget(*btn);
    }

    if (engine::Node* no = m_btn_no.get()) {
        auto late = engine::tween::sequence();
        late.appendInterval(2.0f);
        late.append(engine::tween::scaleTo(*no, 1.0f, 0.2f));
        late.setTarget(*no);
    }

    GM::GetInstance().SetFirstFinishGame();
}

void Finish::onDestroy() {
    for (engine::NodeHandle h : {m_btn_no, m_btn_continue, m_btn_coins, m_progress})
        if (engine::Node* n = h.get()) engine::tween::kill(*n, false);
}

void Finish::Load(int gameId, int number) {
    GM& gm = GM::GetInstance();
    auto batch = StoreText::Batch();
    gm.SetSavedGameID(0);
    // The slot of the id the window had before this call (game 1's): a
    // continued game 1 writes its score back with the refill, and game 2's
    // slot is cleared by its own result dialog.
    gm.SaveScore(m_gameID, 0);
    m_gameID = gameId;
    m_number = number;
    const LostGame* game = LostGames::Find(gameId);
    if (!game || gameId < 1 || gameId > 2) return;
    const engine::NodeHandle& mine = gameId == 1 ? m_g00101 : m_g00201;
    setActive(gameId == 1 ? m_g00201 : m_g00101, false);
    setActive(mine, true);
    if (engine::Node* n = mine.get(); n && game->showNumber) game->showNumber(*n, number);
}

void Finish::CloseSelf(const std::function<void()>& then) {
    DialogManager* dm = DialogManager::GetInstance();
    if (!dm || closed_) return;
    closed_ = true;
    while (dm->Top() && dm->Top() != &node()) dm->Close(nullptr);
    dm->Close(node(), then);
}

void Finish::Continue() {
    const LostGame* game = LostGames::Find(m_gameID);
    if (!game) return;
    auto batch = StoreText::Batch();  // the run is saved again with its refill
    GM::GetInstance().SetSavedGameID(m_gameID);
    if (game->refill) game->refill();
    CloseSelf(game->afterClose);
}

void Finish::OnClickAds() {
    if (!LostGames::Find(m_gameID) || !AdsManager::instance) return;
    // A reward that arrives after the window has gone (its countdown ran
    // out) continues nothing: the result dialog has taken over.
    engine::NodeHandle self = nodeHandle();
    AdsManager::instance->ShowVideo([self] {
        if (engine::Node* n = self.get())
            if (auto* f = n->get<Finish>(); f && !f->closed_) f->Continue();
    });
}

void Finish::OnClickCoin() {
    GM& gm = GM::GetInstance();
    if (!gm.isFullGEM(Constant::CONSATNT_RELIFE)) {
        ToastManager::Show("TXT_NO_50001", true);
        return;
    }
    auto batch = StoreText::Batch();  // the price and the refill it buys
    gm.ConsumeGEM(Constant::CONSATNT_RELIFE);
    Continue();
}

void Finish::OnClickAgain() {
    if (closed_) return;
    if (!GM::GetInstance().IsFirstFinishGame() && AdsManager::instance) AdsManager::instance->ShowInsertVideo();
    ShowFinish();
}

void Finish::ShowFinish() {
    if (engine::Node* bar = m_progress.get()) engine::tween::kill(*bar, false);
    const int game = m_gameID;
    CloseSelf([game] { LostGames::OpenResult(game); });
}

}  // namespace td
