#pragma once
// How rule code asks for a named sound effect without knowing the audio
// object (which lives in the scene): the audio object installs its player
// while it lives; with none installed a request is silent.
#include <functional>
#include <string_view>

namespace td {

struct SoundHook {
    using Player = std::function<void(std::string_view name)>;
    static void Install(Player player);  // an empty player uninstalls
    static void Play(std::string_view name);
};

}  // namespace td
