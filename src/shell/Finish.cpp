#include "shell/Finish.h"

#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "GameManager/StoreText.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/game1/G00101.h"
#include "games/game1/G00102.h"
#include "games/game1/M001.h"
#include "games/game2/IG00201.h"
#include "games/game2/M002.h"
#include "platform/AdsManager.h"
#include "platform/AdsUtil.h"
#include "shell/DialogManager.h"
#include "shell/ResultDialogs.h"
#include "shell/ToastManager.h"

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
    if (gameId == 2) {
        setActive(m_g00101, false);
        setActive(m_g00201, true);
        if (engine::Node* n = m_g00201.get())
            if (auto* tile = n->getInChildren<IG00201>()) {
                // Init places a tile at a board cell; here it keeps its place.
                const engine::Vec2 at = n->position();
                tile->Init(number, 0);
                n->setPosition(at);
            }
    } else if (gameId == 1) {
        setActive(m_g00101, true);
        setActive(m_g00201, false);
        if (engine::Node* n = m_g00101.get())
            if (auto* block = n->get<G00101>()) block->setNum(number);
    }
}

void Finish::CloseSelf(const std::function<void()>& then) {
    DialogManager* dm = DialogManager::GetInstance();
    if (!dm || closed_) return;
    closed_ = true;
    while (dm->Top() && dm->Top() != &node()) dm->Close(nullptr);
    dm->Close(then);
}

void Finish::Continue() {
    auto batch = StoreText::Batch();  // the run is saved again with its refill
    if (m_gameID == 1) {
        GM::GetInstance().SetSavedGameID(1);
        if (M001* model = M001::GetInstance()) {
            model->FillLife(false);
            model->DoFillLife.emit();
        }
        CloseSelf(nullptr);
    } else if (m_gameID == 2) {
        GM::GetInstance().SetSavedGameID(2);
        CloseSelf([] {
            if (M002* model = M002::GetInstance()) model->DoVedioRefresh.emit();
        });
    }
}

void Finish::OnClickAds() {
    if (m_gameID != 1 && m_gameID != 2) return;
    if (!AdsManager::instance) return;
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
    CloseSelf([game] { ResultDialogs::Open(game); });
}

}  // namespace td
