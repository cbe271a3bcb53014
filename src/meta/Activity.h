#pragma once
// The seven-day sign-in calendar, shown as a page of the main screen and as
// the dialog that opens when a day's reward is ready. The ready day is
// claimed directly or after a video, or by a tap on its cell; each cell shows
// its day's reward and whether it is ready, claimed or still to come.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/NodeHandle.h"
#include "meta/MetaPage.h"
#include "ui/SignInWindow.h"

namespace td {

class Activity final : public MetaPage {
public:
    static constexpr const char* kPrefab = SignInWindow::kCalendarPrefab;
    static constexpr const char* kDayToComeText = "TXT_NO_50057";

    void start() override;
    void onEnable() override;
    void onDestroy() override;

    void InitUI();
    void OnClickButton(int id);  // claims day id (the caller knows it is ready)
    void OnClickNo();            // claims the first ready day
    void OnClickVedio();         // claims the first ready day after a video
    // A tap on day's cell: a ready day is claimed; a day still to come and a
    // claimed one say why they cannot be.
    void OnClickDay(int day);
    void ShowLogin(const engine::NodeHandle& obj, int status, int id);
    void ShowAwards(int day);

    std::string m_template_dialog = "Prefabs/activityDialog";  // the reward popup
    std::vector<engine::NodeHandle> m_items;  // day cells, day 1 first
    engine::NodeHandle m_btn_return;          // hidden while the calendar is a dialog

private:
    // The first day whose reward is ready (1-based), 0 when none is.
    static int FirstReadyDay();
    // After a claim: the calendar leaves the dialog stack if it is on top, then the popup shows the reward.
    void AfterClaim(int day);
    engine::EventToken skinToken_ = 0;
};

}  // namespace td
