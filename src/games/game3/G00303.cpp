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
#include "games/game3/M00301.h"
#include "platform/AdsManager.h"
#include "ui/DialogManager.h"

namespace td {
namespace {

constexpr const char* kDoubleKey = "TXT_NO_73005";
constexpr const char* kContinueKey = "TXT_NO_70006";

void close(const engine::Node& dialog) {
    if (auto* dm = DialogManager::GetInstance()) dm->Close(dialog);
}

}  // namespace

void G00303::start() {
    AudioManager::Play("sound_eff_popup");
    if (AdsManager::instance) AdsManager::instance->ShowInsertVideo();
}

void G00303::Load(int score, int next, int lv, int award, int exp) {
    m_level = score;
    m_next = next;
    m_lv = lv;
    m_award = award;
    m_exp = exp;
    if (auto* t = m_txt_coin.get<engine::Text>()) t->setText("+ " + std::to_string(award));
    const TG00301* config = Configs::TG00301.find(score);
    if (auto* t = m_txt_level.get<engine::Text>()) t->setText(std::to_string(config ? config->Level : 0));
    if (score > 15) GM::GetInstance().SetFirstFinishGame();
}

void G00303::IsShowAward(bool show) {
    isShowAward = show;
    if (engine::Node* panel = node().find("panel_award")) panel->setActive(show);
    if (engine::Node* btn = m_btn_again.get())
        if (engine::Node* caption = btn->find("txt"))
            if (auto* lc = caption->get<LanguageComponent>()) {
                lc->m_id = show ? kDoubleKey : kContinueKey;
                lc->Set();
            }
}

void G00303::PayAward() {
    GM& gm = GM::GetInstance();
    gm.SetSavedGameID(0);
    if (!isShowAward) return;
    gm.AddDiamond(m_award, true);
    gm.AddExp(m_exp);
}

void G00303::OnClickNext() {
    engine::Log::line("On next lv");
    {
        auto batch = StoreText::Batch();  // the next board is the run to resume
        GM::GetInstance().SetSavedGameID(gameID);
        if (M00301* model = M00301::GetInstance()) {
            model->DestroyMap();
            const TG00301* next = Configs::TG00301.find(m_next);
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
        if (d->isShowAward) GM::GetInstance().AddDiamond(d->m_award, true);
        GlobalEventHandle::EmitDoRefreshCheckPoint(d->m_lv);
        d->OnClickNext();
    });
}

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
