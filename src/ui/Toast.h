#pragma once
// One short message: it fades out by itself 2.5 s after it appears and is
// pushed up whenever a newer toast arrives. A message too long for one line
// takes two or three, and the toast grows to hold them.
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class Toast : public engine::Behaviour {
public:
    void InitToast(const std::string& str, std::function<void()> callback);
    // Shows str, the strip grown to its lines (InitToast does this first).
    void SetMessage(const std::string& str);
    void FadeOut(std::function<void()> callback);
    // Rises (or sinks) to local Y y in speed seconds.
    void Move(float speed, float y);
    float Height() const;
    // Goes at once, fading over seconds, instead of rising to a slot (its
    // fade-out callback still runs, once).
    void FadeNow(float seconds);

    engine::NodeHandle image;
    engine::NodeHandle text;  // a child of image

private:
    void Fade(float delay, float seconds);

    std::function<void()> onGone_;
    float oneLine_ = 0;  // the strip's height as built
};

}  // namespace td
