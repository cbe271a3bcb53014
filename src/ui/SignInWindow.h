#pragma once
// Opens the sign-in calendar as a dialog when a day's reward waits. One
// window at a time: a request while one is open, or already waiting, adds
// nothing. The window waits while the start screen shows, while the top
// dialog ignores the back key (an end-of-game dialog, whose own countdown
// would otherwise close it), or while an advert plays, and opens as soon as
// none of these holds.
#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class SignInWindow final : public engine::Behaviour {
public:
    static constexpr const char* kWaiting = "signin_waiting";
    // The calendar's resource (the meta-game's sign-in page, Activity).
    static constexpr const char* kCalendarPrefab = "Prefabs/activity";

    // Opens the window now, or once it may open, when a day's reward is ready.
    static void Request();

    void update(float dt) override;

private:
    static bool MayOpen();
    static bool IsOpen();
    static void Open();

    // The calendar this opened: only here does it open as a dialog.
    static inline engine::NodeHandle calendar_;
};

}  // namespace td
