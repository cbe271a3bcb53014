/*
 * Carries a finished run's numbers into its result window and clears what is left of the run. Open
 * copies score and best into the texts before the dialog shows, so later resets do not change what
 * the player reads. EndRun empties the stored run, and home and share hand over to ResultSteps.
 */
#include "games/common/ResultDialog.h"

#include "GameManager/AudioManager.h"
#include "GameManager/GM.h"
#include "GameManager/StoreText.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/common/ResultSteps.h"
#include "games/common/SavedRun.h"
#include "ui/DialogManager.h"
#include "ui/Utils.h"

namespace td {

void ResultDialog::Open(const char* prefab, const SavedRun* run) {
    DialogManager* dm = DialogManager::GetInstance();
    if (!dm || !run) return;
    engine::Node* obj = dm->Create(prefab);
    if (!obj) return;
    if (auto* d = obj->get<ResultDialog>()) d->Load(run->m_score, run->m_maxScore);
    dm->show(*obj, true);
}

void ResultDialog::EndRun() {
    {
        auto batch = StoreText::Batch();
        GM& gm = GM::GetInstance();
        gm.SetSavedGameID(0);
        gm.SaveScore(gameID, 0);
    }
    if (SavedRun* run = Run()) run->m_finishCount = 0;
    AudioManager::Play("sound_eff_victory");
}

void ResultDialog::Load(int score, int maxScore) {
    SetText(m_txt_score_value, Utils::FormatNumber(score));
    SetText(m_txt_record_value, Utils::FormatNumber(maxScore));
}

void ResultDialog::OnClickHome() {
    // ResultSteps::Home clears only the store; the model's own score has to be zeroed here. Run()
    // is null when the game's screen is not open.
    if (SavedRun* run = Run()) run->m_score = 0;
    ResultSteps::Home(gameID, node());
}

void ResultDialog::OnClickShare() { ResultSteps::Share(); }

void ResultDialog::SetText(const engine::NodeHandle& h, const std::string& s) {
    if (auto* t = h.get<engine::Text>()) t->setText(s);
}

void ResultDialog::CloseSelf() {
    if (auto* dm = DialogManager::GetInstance()) dm->Close(node());
}

}  // namespace td
