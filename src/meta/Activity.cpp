#include "meta/Activity.h"

#include <array>

#include "Configs/Configs.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/LoginData.h"
#include "GameManager/StoreText.h"
#include "GameManager/TaskData.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "meta/ActivityDialog.h"
#include "meta/MetaColors.h"
#include "meta/MetaDialogs.h"
#include "meta/MetaRows.h"
#include "platform/AdsManager.h"
#include "platform/VideoReward.h"
#include "ui/DialogManager.h"
#include "ui/ToastManager.h"

namespace td {
namespace {

constexpr float kDimmed = 0.45f;

const TActivity* dayRow(int day) { return Configs::TActivitys.find(day); }

// The first day of days whose reward is ready (1-based), 0 when none is.
int firstReady(const std::array<int, LoginData::DAYS>& days) {
    for (std::size_t i = 0; i < days.size(); ++i)
        if (days[i] == 1) return static_cast<int>(i) + 1;
    return 0;
}

// Marks the day claimed and pays it, in one step: a kill keeps both or neither.
void claimDay(int day) {
    const TActivity* row = dayRow(day);
    if (!row) return;
    auto batch = StoreText::Batch();
    LoginData::GetInstance().SetSignInData(day, 2);
    GM::GetInstance().AddDiamond(row->Item, true);
}

}  // namespace

void Activity::start() {
    // As a dialog the calendar is left by claiming, not by going back to the
    // list: it shows no return button and leaves the back key to the stack,
    // which ignores it while the calendar is on top.
    const bool dialog = MetaDialogs::IsOpen(node());
    if (engine::Node* back = m_btn_return.get()) back->setActive(!dialog);
    m_backKey = !dialog;
    skinToken_ = GlobalEventHandle::DoTransiformSkin.add([this] { InitUI(); });
    InitUI();
}

// Shown again as a page: a day may have changed meanwhile.
void Activity::onEnable() {
    if (started()) InitUI();
}

void Activity::onDestroy() {
    GlobalEventHandle::DoTransiformSkin.remove(skinToken_);
    MetaPage::onDestroy();
}

int Activity::FirstReadyDay() { return firstReady(LoginData::GetInstance().GetSignInData()); }

void Activity::InitUI() {
    const auto days = LoginData::GetInstance().GetSignInData();
    for (std::size_t i = 0; i < days.size() && i < m_items.size(); ++i)
        ShowLogin(m_items[i], days[i], static_cast<int>(i) + 1);
    // The claim buttons recede while no day is ready.
    const float alpha = firstReady(days) == 0 ? kDimmed : 1.0f;
    for (const char* name : {"btn_claim", "btn_claim_video"})
        if (engine::Node* b = node().findDescendant(name))
            if (auto* group = b->get<engine::AlphaGroup>()) group->setAlpha(alpha);
}

void Activity::ShowLogin(const engine::NodeHandle& obj, int status, int id) {
    engine::Node* cell = obj.get();
    if (!cell) return;
    const std::vector<engine::Color> colors = MetaColors::DayCells(GM::GetInstance().SkinID());
    auto part = [cell](const char* path) {
        engine::Node* n = cell->find(path);
        return n ? n->handle() : engine::NodeHandle();
    };
    if (const TActivity* row = dayRow(id)) {
        MetaRows::SetText(part("img_icon/img_bg/txt_value"), std::to_string(row->Item));
        MetaRows::SetKey(part("txt_desc01"), row->Desc);
    }
    if (status < 0 || status > 2) return;
    // The day's pill: "Claim" in the claimable colour when ready, receded
    // with its label when claimed, receded with a lock while still to come.
    const std::vector<engine::Color> pills = MetaColors::StateButtons(GM::GetInstance().SkinID());
    const bool claimed = status == 2, ready = status == 1;
    if (engine::Node* finish = cell->find("img_finish")) finish->setActive(claimed);
    MetaRows::ShowState(part("img_item_bg"), part("button/txt"), colors, claimed ? 2 : 1,
                        claimed ? "TXT_NO_50006" : "TXT_NO_20001");
    MetaRows::Tint(part("button"), pills, ready ? 1 : 2);
    if (engine::Node* label = cell->find("button/txt")) label->setActive(status != 0);
    if (engine::Node* lock = cell->find("button/img_lock")) lock->setActive(status == 0);
    if (engine::Node* ring = cell->find("img_ready")) ring->setActive(ready);
}

void Activity::OnClickDay(int day) {
    const auto days = LoginData::GetInstance().GetSignInData();
    if (day < 1 || day > static_cast<int>(days.size())) return;
    switch (days[static_cast<std::size_t>(day - 1)]) {
        case 1:
            if (!dayRow(day)) return;
            OnClickButton(day);
            AfterClaim(day);
            break;
        case 2: ToastManager::Show("TXT_NO_50006", true); break;
        default: ToastManager::Show(kDayToComeText, true); break;
    }
}

void Activity::OnClickButton(int id) {
    if (!dayRow(id)) return;
    claimDay(id);
    InitUI();
}

void Activity::OnClickNo() {
    const int day = FirstReadyDay();
    if (day == 0) return;
    OnClickButton(day);
    AfterClaim(day);
}

void Activity::OnClickVedio() {
    const int day = FirstReadyDay();
    if (day == 0 || !dayRow(day) || !AdsManager::instance) return;
    engine::NodeHandle self = nodeHandle();
    AdsManager::instance->ShowVideo([self, day] {
        // The day may have been claimed directly while the video played.
        if (LoginData::GetInstance().GetSignInData()[static_cast<std::size_t>(day - 1)] != 1) return;
        engine::Node* n = self.get();
        Activity* calendar = n ? n->get<Activity>() : nullptr;
        {
            // The day, its diamonds and the watched video in one step.
            auto batch = StoreText::Batch();
            TaskData::GetInstance().Add(VideoReward::kVideoTask, 1, true);
            if (calendar) calendar->OnClickButton(day);
            else claimDay(day);  // the calendar has gone: the watched video still earns the day
        }
        if (calendar) calendar->AfterClaim(day);
    });
}

void Activity::AfterClaim(int day) {
    if (DialogManager* dm = DialogManager::GetInstance()) dm->Close(node());  // as the new-day window
    if (dayRow(day)) ShowAwards(day);
}

void Activity::ShowAwards(int day) {
    DialogManager* dm = DialogManager::GetInstance();
    engine::Node* popup = dm ? dm->Create(m_template_dialog) : nullptr;
    if (!popup) return;
    if (auto* dialog = popup->get<ActivityDialog>()) dialog->Load(day);
    dm->show(*popup, false);
}

}  // namespace td
