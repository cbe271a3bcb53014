#pragma once
// The screen resources of the hub above the games.
// RegisterShellScreens() adds them under their paths: Screens.cpp is the one list of them.
// Each builder stands in the *_prefab.cpp file beside its script.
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
