#include "platform/Screens.h"

#include "engine/res/Prefabs.h"
#include "platform/ADSimulator.h"

namespace td {

void RegisterPlatformScreens() {
    engine::Prefabs::add(ADSimulator::kPrefab, BuildADSimulator);                     // the rewarded video's five-second stand-in
    engine::Prefabs::add(ADSimulator::kInterstitialPrefab, BuildInterstitialNotice);  // the interstitial's stand-in
}

}  // namespace td
