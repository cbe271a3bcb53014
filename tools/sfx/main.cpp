// Writes every sound effect to <out>/sound/<name>.wav and the music loop to
// <out>/music/bgm.wav.
#include <cstdio>
#include <filesystem>

#include "Effects.h"
#include "Music.h"
#include "Wav.h"

// Returns 2 for wrong usage and 1 at the first file that cannot be written; files written before
// that stay in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: tessel-sfx OUT_DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    // Creates missing parent directories and accepts existing ones, so the tool can be run again
    // over its own output.
    std::filesystem::create_directories(out / "sound");
    std::filesystem::create_directories(out / "music");
    // Clips are rendered and written one at a time, so only one is held in memory.
    for (const std::string& name : sfx::effectNames()) {
        const auto path = out / "sound" / (name + ".wav");
        if (!sfx::writeWav(path.string(), sfx::makeEffect(name))) {
            std::fprintf(stderr, "tessel-sfx: cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    const auto music = out / "music" / "bgm.wav";
    if (!sfx::writeWav(music.string(), sfx::makeMusic())) {
        std::fprintf(stderr, "tessel-sfx: cannot write %s\n", music.string().c_str());
        return 1;
    }
    return 0;
}
