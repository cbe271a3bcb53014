#pragma once
// One sound, loaded from an audio resource. The samples are decoded for the
// open audio device on first use; without a device the clip still exists
// (plays are reported, nothing sounds). Clips come from Audio::loadClip, which
// caches them by resource path.
#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string path, std::filesystem::path file);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return path_; }  // resource path, e.g. "sound/sound_eff_button"
    const std::filesystem::path& file() const { return file_; }

    // The decoded samples; null when no device is open or the file does not decode.
    Mix_Chunk* chunk();

private:
    std::string path_;
    std::filesystem::path file_;
    Mix_Chunk* chunk_ = nullptr;
    bool tried_ = false;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
