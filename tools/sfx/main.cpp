// Writes every sound effect to <out>/sound/<name>.wav and the music loop to
// MUSIC_WAV (the build encodes it to Ogg Vorbis for the assets).
#include <cstdio>
#include <filesystem>

#include "Effects.h"
#include "Music.h"
#include "Wav.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: tessel-sfx OUT_DIR MUSIC_WAV\n", stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::filesystem::path music = argv[2];
    std::filesystem::create_directories(out / "sound");
    if (music.has_parent_path()) std::filesystem::create_directories(music.parent_path());
    for (const std::string& name : sfx::effectNames()) {
        const auto path = out / "sound" / (name + ".wav");
        if (!sfx::writeWav(path.string(), sfx::makeEffect(name))) {
            std::fprintf(stderr, "tessel-sfx: cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    if (!sfx::writeWav(music.string(), sfx::makeMusic())) {
        std::fprintf(stderr, "tessel-sfx: cannot write %s\n", music.string().c_str());
        return 1;
    }
    return 0;
}
