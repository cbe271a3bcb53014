#include "games/game1/G00102.h"

#include <cmath>

#include "GameManager/AudioManager.h"
#include "GameManager/GM.h"
#include "GameManager/StoreText.h"
#include "Utils/Utils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/common/ResultSteps.h"
#include "games/game1/M001.h"
#include "platform/AdsManager.h"
#include "shell/DialogManager.h"
#include "shell/ResultDialogs.h"
#include "shell/ToastManager.h"

namespace td {
namespace {

void setText(const engine::NodeHandle& h, const std::string& s) {
    if (engine::Node* n = h.get())
        if (auto* t = n->get<engine::Text>()) t->setText(s);
}

void closeTop() {
    if (auto* dm = DialogManager::GetInstance()) dm->Close(nullptr);
}

const bool registered = [] {
    ResultDialogs::Register(1, &G00102::Open);
    return true;
}();

}  // namespace

void G00102::Open() {
    DialogManager* dm = DialogManager::GetInstance();
    M001* model = M001::GetInstance();
    if (!dm || !model) return;
    engine::Node* obj = dm->Create(kPrefab);
    if (!obj) return;
    if (auto* d = obj->get<G00102>()) d->Load(model->m_score, model->m_maxScore);
    dm->show(*obj, true);
}

void G00102::start() {
    GM& gm = GM::GetInstance();
    m_needGEM = std::pow(2.0, gm.ConsumeCount()) * 100;
    setText(m_txt_needGEM, std::to_string(static_cast<long long>(m_needGEM)));
    auto batch = StoreText::Batch();
    gm.SetSavedGameID(0);
    gm.SaveScore(gameID, 0);
    if (M001* model = M001::GetInstance()) model->m_finishCount = 0;
    AudioManager::Play("sound_eff_victory");
}

void G00102::Load(int score, int maxScore) {
    setText(m_txt_score_value, Utils::FormatNumber(score));
    setText(m_txt_record_value, Utils::FormatNumber(maxScore));
}

void G00102::Continue() {
    auto batch = StoreText::Batch();  // the run is saved again with its refill
    GM::GetInstance().SetSavedGameID(gameID);
    if (M001* model = M001::GetInstance()) {
        model->FillLife(false);
        model->DoFillLife.emit();
    }
    closeTop();
}

void G00102::OnClickDiamond() {
    GM& gm = GM::GetInstance();
    const int need = static_cast<int>(m_needGEM);
    if (!gm.isFullGEM(need)) {
        ToastManager::Show("TXT_NO_50001", true);
        return;
    }
    auto batch = StoreText::Batch();  // the price and the refill it buys
    gm.SetSavedGameID(gameID);
    gm.ConsumeGEM(need);
    gm.AddConsumeCount();
    Continue();
}

void G00102::OnClickAds() {
    if (!AdsManager::instance) return;
    engine::NodeHandle self = nodeHandle();
    // The reward continues only while this dialog is still open.
    AdsManager::instance->ShowVideo([self] {
        if (engine::Node* n = self.get())
            if (auto* d = n->get<G00102>()) d->Continue();
    });
}

void G00102::OnClickHome() {
    if (M001* model = M001::GetInstance()) model->m_score = 0;
    ResultSteps::Home(gameID);
}

void G00102::OnClickAgain() {
    GM& gm = GM::GetInstance();
    auto batch = StoreText::Batch();  // the old run's end and the new board
    gm.SaveScore(gameID, 0);
    gm.SetSavedGameID(0);
    gm.ResetConsumeCount();
    if (M001* model = M001::GetInstance()) {
        model->m_score = 0;
        model->StartNewGame();
    }
    closeTop();
}

void G00102::OnClickShare() { ResultSteps::Share(); }

}  // namespace td
