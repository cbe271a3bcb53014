#include "games/game2/G00203.h"

#include "GameManager/AudioManager.h"
#include "GameManager/GM.h"
#include "GameManager/StoreText.h"
#include "Utils/Utils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/common/ResultSteps.h"
#include "games/game2/M002.h"
#include "platform/AdsManager.h"
#include "shell/DialogManager.h"
#include "shell/ResultDialogs.h"

namespace td {
namespace {

void setText(const engine::NodeHandle& h, const std::string& s) {
    if (auto* t = h.get<engine::Text>()) t->setText(s);
}

void closeTop() {
    if (auto* dm = DialogManager::GetInstance()) dm->Close(nullptr);
}

const bool registered = [] {
    ResultDialogs::Register(2, &G00203::Open);
    return true;
}();

}  // namespace

void G00203::Open() {
    DialogManager* dm = DialogManager::GetInstance();
    M002* model = M002::GetInstance();
    if (!dm || !model) return;
    engine::Node* obj = dm->Create(kPrefab);
    if (!obj) return;
    if (auto* d = obj->get<G00203>()) d->Load(model->m_score, model->m_maxScore);
    dm->show(*obj, true);
}

void G00203::start() {
    {
        auto batch = StoreText::Batch();
        GM& gm = GM::GetInstance();
        gm.SetSavedGameID(0);
        gm.SaveScore(gameID, 0);
    }
    if (M002* model = M002::GetInstance()) model->m_finishCount = 0;
    AudioManager::Play("sound_eff_victory");
}

void G00203::Load(int score, int maxScore) {
    setText(m_txt_score_value, Utils::FormatNumber(score));
    setText(m_txt_record_value, Utils::FormatNumber(maxScore));
}

void G00203::OnClickAds() {
    if (!AdsManager::instance) return;
    // The reward continues only while this dialog is still open.
    AdsManager::instance->ShowVideo(guard([] {
        GM::GetInstance().SetSavedGameID(2);
        closeTop();
        if (M002* model = M002::GetInstance()) model->DoVedioRefresh.emit();
    }));
}

void G00203::OnClickHome() {
    if (M002* model = M002::GetInstance()) model->m_score = 0;
    ResultSteps::Home(gameID);
}

void G00203::OnClickAgain() {
    {
        auto batch = StoreText::Batch();  // the saved id and the new board
        GM::GetInstance().SetSavedGameID(gameID);
        if (M002* model = M002::GetInstance()) model->StartNewGame();
    }
    closeTop();
}

void G00203::OnClickShare() { ResultSteps::Share(); }

}  // namespace td
