/*
 * Keeps the member toggles and, when one reports itself on, switches the others off with
 * notification.
 */
#include "engine/scene/ToggleGroup.h"

#include <algorithm>

#include "engine/scene/Toggle.h"

namespace engine {

ToggleGroup::~ToggleGroup() {
    for (Toggle* t : toggles_) t->group_ = nullptr;
}

Toggle* ToggleGroup::activeToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::join(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::leave(Toggle& t) { std::erase(toggles_, &t); }

void ToggleGroup::switchedOn(Toggle& on) {
    auto others = toggles_;  // handlers may change the group
    for (Toggle* t : others)
        if (t != &on) t->setIsOn(false);
}

void ToggleGroup::onDestroy() {
    // Cleared directly, since setGroup(nullptr) would call leave and erase from the list being
    // walked.
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
}

}  // namespace engine
