/*
 * Fills the victory dialog and acts on its buttons. One of two loaders comes first: the checkpoint
 * one keeps the board, the next board and the award, while the daily one sets a flag that later
 * sends next back to the selection page. The video path adds the award and then goes on through
 * the next path. Home drops the map and the saved run, and a daily puzzle or the last board ends
 * there too. Callbacks that come back later hold a node handle, so they do nothing once the dialog
 * is gone.
 */
#include "games/game3/G00303.h"

#include <string>

#include "Configs/Configs.h"
#include "GameManager/AudioManager.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/StoreText.h"
#include "Utils/LanguageComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/store/KeyValueStore.h"
#include "games/game3/DailyBoards.h"
#include "games/game3/DailyTexts.h"
#include "games/game3/M00301.h"
#include "platform/AdsManager.h"
#include "ui/Confirm.h"
#include "ui/DialogManager.h"
#include "ui/Utils.h"

namespace td {
namespace {

constexpr const char* kDoubleKey = "TXT_NO_73005";
constexpr const char* kContinueKey = "TXT_NO_70006";
constexpr const char* kEveryBoardKey = "TXT_NO_73007";
constexpr const char* kHomeKey = "TXT_NO_70004";

constexpr const char* kDailyKey = "TXT_NO_73009";
constexpr const char* kSolvedKey = "TXT_NO_73014";
constexpr const char* kSelectionPage = "G003";

// A keyed label shows another key.
void setKey(engine::Node* label, const char* key) {
    // A missing label, or one without a language component, is left as it is, so callers can pass
    // the result of find unchecked.
    if (auto* lc = label ? label->get<LanguageComponent>() : nullptr) {
        lc->m_id = key;
        lc->Set();
    }
}

void close(const engine::Node& dialog) {
    if (auto* dm = DialogManager::GetInstance()) dm->Close(dialog);
}

}  // namespace

void G00303::start() {
    AudioManager::Play("sound_eff_popup");
    if (AdsManager::instance) AdsManager::instance->ShowInsertVideo();
}

// The value passed as score is the ID of the board won. The level shown is looked up by it and
// falls back to 0 when the table has no such row. The award panel is switched separately, by
// IsShowAward.
void G00303::Load(int score, int next, int lv, int award, int exp) {
    m_level = score;
    m_next = next;
    m_lv = lv;
    m_award = award;
    m_exp = exp;
    if (auto* t = m_txt_coin.get<engine::Text>()) t->setText("+ " + std::to_string(award));
    const TG00301* config = Configs::Checkpoints().find(score);
    if (auto* t = m_txt_level.get<engine::Text>()) t->setText(std::to_string(config ? config->Level : 0));
}

void G00303::IsShowAward(bool show) {
    isShowAward = show;
    if (engine::Node* panel = node().find("panel_award")) panel->setActive(show);
    // The video button stays in both cases: with an award its caption offers the doubling, without
    // one it only leads on.
    if (engine::Node* btn = m_btn_again.get()) setKey(btn->find("txt"), show ? kDoubleKey : kContinueKey);
}

void G00303::LoadDaily(int id, int paid) {
    m_daily = true;
    m_level = id;
    m_award = paid;
    if (auto* t = m_txt_coin.get<engine::Text>()) t->setText("+ " + std::to_string(paid));
    const auto day = DailyBoards::DayOf(id);
    // An ID that maps to no day leaves the date empty.
    if (auto* t = m_txt_level.get<engine::Text>()) t->setText(day ? DailyTexts::Date(*day) : std::string());
    setKey(node().find("lb_level"), kDailyKey);
    if (engine::Node* bg = node().find("bg")) setKey(bg->find("title"), kSolvedKey);
    if (engine::Node* next = m_btn_next.get()) setKey(next->find("txt"), kContinueKey);
    // Home takes the video button's place.
    engine::Node* again = m_btn_again.get();
    engine::Node* home = node().find("btn_home");
    if (again && home) {
        home->setPosition(again->position());
        again->setActive(false);
    }
    IsShowAward(paid > 0);
}

// True when m_next has no row in the table, or when its row is the board just won: m_level 30 with
// m_next 30 counts as last.
bool G00303::IsLastBoard() const {
    const TG00301* next = Configs::Checkpoints().find(m_next);
    return !next || next->ID == m_level;
}

void G00303::OnClickNext() {
    engine::Log::line("On next lv");
    // LoadDaily sets no m_next, so this test has to come before IsLastBoard.
    if (m_daily) {
        // Back to the month of the daily puzzle, which shows the day solved.
        OnClickHome();
        // OnClickHome has already asked for the main page, so the selection page is asked for
        // after it.
        GlobalEventHandle::EmitClickPageButtonHandle(kSelectionPage, 0);
        return;
    }
    if (IsLastBoard()) {
        // Every board is finished: no run is left to resume, and home is the way on.
        GM::GetInstance().SetSavedGameID(0);
        AudioManager::Play("sound_eff_button");
        engine::NodeHandle self = nodeHandle();
        // The dialog stays open under the message; confirming it runs the home path.
        Confirm* done = Utils::ShowConfirm(
            [self] {
                if (auto* d = self.get<G00303>()) d->OnClickHome();
            },
            kEveryBoardKey, true);
        if (done) done->SetConfirmCaption(kHomeKey);
        return;
    }
    {
        auto batch = StoreText::Batch();  // the next board is the run to resume
        GM::GetInstance().SetSavedGameID(gameID);
        if (M00301* model = M00301::GetInstance()) {
            model->DestroyMap();
            const TG00301* next = Configs::Checkpoints().find(m_next);
            model->StartNewGame(next ? next->ID : m_next);
        }
    }
    GlobalEventHandle::EmitDoRefreshCheckPoint(m_lv);
    AudioManager::Play("sound_eff_button");
    close(node());
}

void G00303::OnClickAgain() {
    if (!AdsManager::instance) return;
    engine::NodeHandle self = nodeHandle();
    // The reward goes on only while this dialog is still open.
    AdsManager::instance->ShowVideo([self] {
        engine::Node* n = self.get();
        auto* d = n ? n->get<G00303>() : nullptr;
        if (!d) return;
        auto batch = StoreText::Batch();  // the doubled award and the next board
        // The board has already paid the award once, so one more payment doubles it: 10 paid
        // before and 10 here make 20.
        if (d->isShowAward) GM::GetInstance().AddDiamond(d->m_award, true);
        GlobalEventHandle::EmitDoRefreshCheckPoint(d->m_lv);
        d->OnClickNext();
    });
}

// Gives up the run: with a saved ID of 0 nothing is left to resume. The close comes last, since
// m_lv and node() are still read before it.
void G00303::OnClickHome() {
    {
        auto batch = StoreText::Batch();
        if (M00301* model = M00301::GetInstance()) model->DestroyMap();
        GM& gm = GM::GetInstance();
        gm.SetSavedGameID(0);
        gm.ResetToNewGame();
        gm.ResetConsumeCount();
    }
    GlobalEventHandle::EmitClickPageButtonHandle("main", 0);
    GlobalEventHandle::EmitDoRefreshCheckPoint(m_lv);
    AudioManager::Play("sound_eff_button");
    close(node());
}

}  // namespace td
