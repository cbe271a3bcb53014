#pragma once
// The screen builders of the advert bridge (desktop runs), each in the
// *_prefab.cpp file beside its script; Screens.cpp adds them under their
// paths (docs/architecture.md).
namespace engine {
class Node;
}

namespace td {

void RegisterPlatformScreens();

engine::Node& BuildADSimulator(engine::Node& parent);
engine::Node& BuildInterstitialNotice(engine::Node& parent);

}  // namespace td
