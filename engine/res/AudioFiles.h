#pragma once
// Audio resources by path: "sound/sound_eff_button" is the file
// <asset root>/sound/sound_eff_button.wav, or .ogg when there is no .wav.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

std::optional<std::filesystem::path> findAudioFile(std::string_view path);

}  // namespace engine
