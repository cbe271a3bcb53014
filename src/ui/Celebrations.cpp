/*
 * Counts the celebrations still playing and runs the waiting callbacks, in the order they came,
 * when the count falls to zero.
 */
#include "ui/Celebrations.h"

#include <utility>

#include "engine/scene/Node.h"

namespace td {

void Celebrations::Hold(engine::Node& playing) {
    ++holds_;
    playing.add<CelebrationHold>();
}

void Celebrations::AfterHolds(std::function<void()> fn) {
    if (!fn) return;
    if (holds_ == 0) fn();
    else waiting_.push_back(std::move(fn));
}

void Celebrations::Release() {
    if (holds_ > 0) --holds_;
    if (holds_ > 0) return;
    // Emptied before the loop, because a callback may start a new Hold and then queue another
    // callback while this list is being walked.
    auto ready = std::move(waiting_);
    waiting_.clear();
    for (auto& fn : ready) fn();
}

void Celebrations::ResetForTests() {
    holds_ = 0;
    waiting_.clear();
}

}  // namespace td
