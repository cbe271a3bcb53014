#include "meta/PurseCounter.h"

#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "engine/scene/Node.h"
#include "ui/OverlayNumber.h"

namespace td {

void PurseCounter::start() {
    if (auto* counter = node().get<OverlayNumber>()) counter->SetStartNumber(GM::GetInstance().Diamond());
    gotToken_ = GlobalEventHandle::GetDiamondHandle.add([this](int, bool) { refresh(); });
    spentToken_ = GlobalEventHandle::ConsumeDiamondHandle.add([this](int) { refresh(); });
}

void PurseCounter::onEnable() {
    if (started())
        if (auto* counter = node().get<OverlayNumber>()) counter->SetStartNumber(GM::GetInstance().Diamond());
}

void PurseCounter::onDestroy() {
    GlobalEventHandle::GetDiamondHandle.remove(gotToken_);
    GlobalEventHandle::ConsumeDiamondHandle.remove(spentToken_);
}

void PurseCounter::refresh() {
    if (auto* counter = node().get<OverlayNumber>()) counter->setNum(GM::GetInstance().Diamond());
}

}  // namespace td
