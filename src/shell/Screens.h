#pragma once
// The screen builders of the hub above the games, each in the *_prefab.cpp
// file beside its script; Screens.cpp adds them under their paths
// (docs/architecture.md).
namespace engine {
class Node;
}

namespace td {

void RegisterShellScreens();

engine::Node& BuildSplash(engine::Node& parent);
engine::Node& BuildMainScene(engine::Node& parent);
engine::Node& BuildGem(engine::Node& parent);
engine::Node& BuildLevelUpBurst(engine::Node& parent);
engine::Node& BuildLevelUp(engine::Node& parent);
engine::Node& BuildHowToPlay(engine::Node& parent);

}  // namespace td
