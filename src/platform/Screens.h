#pragma once
// The screen resources of the advert bridge (desktop runs).
// RegisterPlatformScreens() adds them under their paths: Screens.cpp is the one list of them.
// Each builder stands in the *_prefab.cpp file beside its script.
namespace engine {
class Node;
}

namespace td {

void RegisterPlatformScreens();

engine::Node& BuildADSimulator(engine::Node& parent);
engine::Node& BuildInterstitialNotice(engine::Node& parent);

}  // namespace td
