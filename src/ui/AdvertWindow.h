#pragma once
// A dialog that plays an advert (the desktop's advert simulator). Windows
// that open by themselves, such as the new-day window, wait until no advert
// is showing: opened over it they would hide the advert that is playing.
#include "engine/scene/Behaviour.h"

namespace td {

class AdvertWindow : public engine::Behaviour {
public:
    // Whether an open dialog of the stack plays an advert.
    static bool Showing();
};

}  // namespace td
