/*
 * Keeps the count of diamonds still in the air in flying_, which Shown subtracts from the player's
 * total, and a list of purse icons that GemTarget maintains for Target to search from the newest
 * back.
 */
#include "ui/GemFlight.h"

#include <algorithm>

#include "GameManager/GM.h"
#include "engine/scene/Node.h"

namespace td {

void GemFlight::Launch(int diamonds) { flying_ += std::max(diamonds, 0); }

void GemFlight::Land(int diamonds) {
    flying_ = std::max(flying_ - std::max(diamonds, 0), 0);
    Landed.emit();
}

void GemFlight::Clear() {
    if (flying_ == 0) return;
    flying_ = 0;
    Landed.emit();
}

// With 120 diamonds owned and 20 flying, purses show 100.
int GemFlight::Shown() { return std::max(GM::GetInstance().Diamond() - flying_, 0); }

engine::Node* GemFlight::Target() {
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
        if (engine::Node* n = it->get(); n && n->activeInHierarchy()) return n;
    return nullptr;
}

void GemTarget::onEnable() {
    auto& t = GemFlight::targets_;
    // Taken out first, so an icon enabled again moves to the back and is listed once.
    t.erase(std::remove(t.begin(), t.end(), nodeHandle()), t.end());
    t.push_back(nodeHandle());
}

void GemTarget::onDisable() {
    auto& t = GemFlight::targets_;
    t.erase(std::remove(t.begin(), t.end(), nodeHandle()), t.end());
}

}  // namespace td
