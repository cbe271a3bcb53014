/*
 * Feeds GemFlight::Shown() to the OverlayNumber on the same node: start and onEnable set it as the
 * start number, while three events pass it to setNum through refresh. The subscriptions capture
 * this, so onDestroy removes all three.
 */
#include "meta/PurseCounter.h"

#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "engine/scene/Node.h"
#include "ui/GemFlight.h"
#include "ui/OverlayNumber.h"

namespace td {

void PurseCounter::start() {
    if (auto* counter = node().get<OverlayNumber>()) counter->SetStartNumber(GemFlight::Shown());
    // The amounts that come with the events are ignored: refresh reads the whole total again each
    // time.
    gotToken_ = GlobalEventHandle::GetDiamondHandle.add([this](int, bool) { refresh(); });
    spentToken_ = GlobalEventHandle::ConsumeDiamondHandle.add([this](int) { refresh(); });
    landedToken_ = GemFlight::Landed.add([this] { refresh(); });
}

void PurseCounter::onEnable() {
    if (started())
        if (auto* counter = node().get<OverlayNumber>()) counter->SetStartNumber(GemFlight::Shown());
}

void PurseCounter::onDestroy() {
    GlobalEventHandle::GetDiamondHandle.remove(gotToken_);
    GlobalEventHandle::ConsumeDiamondHandle.remove(spentToken_);
    GemFlight::Landed.remove(landedToken_);
}

// Diamonds that come with the flying gems count once the gems arrive.
void PurseCounter::refresh() {
    if (auto* counter = node().get<OverlayNumber>()) counter->setNum(GemFlight::Shown());
}

}  // namespace td
