/*
 * Turns the key changes queued since the last frame into held, pressed and released lists, and
 * hands the queued pointer input to the caller.
 */
#include "engine/app/Input.h"

#include <algorithm>

namespace engine {
namespace {
bool contains(const std::vector<int>& v, int code) { return std::find(v.begin(), v.end(), code) != v.end(); }
}  // namespace

std::vector<PointerInput> Input::beginFrame() {
    released_.clear();
    pressed_.clear();
    for (const KeyInput& k : keys_) {
        if (k.down) {
            // Repeated down events leave a single held entry, so one up clears the key. Down and
            // up in one batch count as pressed and released, but not held.
            if (!contains(held_, k.code)) held_.push_back(k.code);
            pressed_.push_back(k.code);
        } else {
            std::erase(held_, k.code);
            released_.push_back(k.code);
        }
    }
    keys_.clear();
    std::vector<PointerInput> out;
    out.swap(pointer_);
    return out;
}

bool Input::keyDown(int keyCode) const { return contains(held_, keyCode); }
bool Input::keyReleasedThisFrame(int keyCode) const { return contains(released_, keyCode); }
bool Input::keyPressedThisFrame(int keyCode) const { return contains(pressed_, keyCode); }

}  // namespace engine
