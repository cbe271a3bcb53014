#pragma once
// The banner of a new all-time highest number (games 1 and 2): a strip with
// the number on a tile that opens over the board, stays a moment and goes,
// followed by an interstitial advert. It is a celebration: a level-up
// dialog waits until it has gone.
#include <functional>

namespace engine {
class Node;
}

namespace td {

struct NewMaxBanner {
    // Plays "sound_eff_newNum", builds `prefab` under screen (its own local
    // placement kept), lets showNumber put the number on it, opens it
    // vertically over 0.1 s, holds it for `hold` seconds, then destroys it and
    // requests an interstitial.
    static void Play(engine::Node& screen, const char* prefab, float hold,
                     const std::function<void(engine::Node& banner)>& showNumber);
    // The banner resource: a strip across the board with its title and a
    // tile from tilePrefab that takes no touches.
    static engine::Node& Build(engine::Node& parent, const char* name, const char* tilePrefab);
};

}  // namespace td
