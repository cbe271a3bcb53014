/*
 * Holds an on/off value that clicks and setters change through apply, which updates the checkmark,
 * lets the group switch its other members off, and then notifies. Toggle and group hold raw
 * pointers to each other, so membership changes must go through setGroup.
 */
#include "engine/scene/Toggle.h"

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/ToggleGroup.h"

namespace engine {

bool Toggle::isInteractable() const {
    if (!interactable_) return false;
    for (const Node* n = &node(); n; n = n->parent())
        if (const AlphaGroup* g = n->alphaGroup(); g && g->isActiveAndEnabled() && !g->interactable()) return false;
    return true;
}

// Nodes are freed in any order at the sweep; whichever of toggle and group
// goes first unlinks itself from the other.
Toggle::~Toggle() {
    if (group_) group_->leave(*this);
}

void Toggle::setIsOn(bool on) { apply(on, true); }

void Toggle::setIsOnWithoutNotify(bool on) { apply(on, false); }

void Toggle::apply(bool on, bool notify) {
    if (isOn_ == on) return;
    // Stored before anything else runs, so a nested call with the same value returns at once.
    isOn_ = on;
    if (Node* mark = checkmark_.get()) mark->setActive(on);
    // The other members are switched off, with their own notifications even for
    // setIsOnWithoutNotify, before this toggle notifies.
    if (on && group_) group_->switchedOn(*this);
    if (notify) onValueChanged.emit(on);
}

void Toggle::setCheckmark(NodeHandle mark) {
    checkmark_ = mark;
    if (Node* m = checkmark_.get()) m->setActive(isOn_);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) group_->leave(*this);
    group_ = group;
    if (group_) {
        group_->join(*this);
        if (isOn_) group_->switchedOn(*this);
    }
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!isInteractable()) return;
    if (isOn_ && group_ && !group_->allowSwitchOff()) return;
    setIsOn(!isOn_);
}

}  // namespace engine
