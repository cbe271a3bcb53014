#pragma once
// One short message: it fades out by itself 2.5 s after it appears and is
// pushed up a slot whenever a newer toast arrives.
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class Toast : public engine::Behaviour {
public:
    void InitToast(const std::string& str, std::function<void()> callback);
    void FadeOut(std::function<void()> callback);
    void Move(float speed, int targetPos);
    // The local Y of slot targetPos, and the height of the toast.
    float SlotY(int targetPos) const;
    float Height() const;
    // Goes at once, fading over seconds, instead of rising to a slot (its
    // fade-out callback still runs, once).
    void FadeNow(float seconds);

    engine::NodeHandle image;
    engine::NodeHandle text;

private:
    void Fade(float delay, float seconds);

    std::function<void()> onGone_;
};

}  // namespace td
