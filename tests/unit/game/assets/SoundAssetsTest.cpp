// Every clip the sound table names, and the music loop, as the build ships them.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

const std::filesystem::path kAssets = TD_ASSET_DIR;

// Samples lie in -1 to 1. A failed load leaves rate 0 and no samples, and seconds() would then
// divide zero by zero, so callers first assert that samples is not empty.
struct Clip {
    int rate = 0;
    std::vector<float> samples;
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Loads a WAV the way the game does (SDL), as mono 16-bit.
Clip load(const std::filesystem::path& path) {
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    Clip clip;
    if (!SDL_LoadWAV(path.string().c_str(), &wav, &data, &bytes)) {
        // A fatal assertion needs a function returning void, so the failure is recorded and an
        // empty clip returned for the caller to stop on.
        ADD_FAILURE() << path << ": " << SDL_GetError();
        return clip;
    }
    EXPECT_EQ(wav.format, AUDIO_S16LSB) << path;
    EXPECT_EQ(wav.channels, 1) << path;
    clip.rate = wav.freq;
    const auto* s = reinterpret_cast<const Sint16*>(data);
    // Two bytes make one sample; dividing by 32768 maps the lowest value, -32768, to exactly -1.
    for (Uint32 i = 0; i < bytes / 2; ++i) clip.samples.push_back(s[i] / 32768.0F);
    SDL_FreeWAV(data);
    return clip;
}

float peak(const std::vector<float>& x) {
    float p = 0;
    for (float v : x) p = std::max(p, std::abs(v));
    return p;
}

// Highest RMS over 50 ms windows, in dBFS.
double loudnessDb(const Clip& c, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, c.samples.size());
    const std::size_t w = static_cast<std::size_t>(c.rate / 20);
    double best = 0, sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += c.samples[i] * c.samples[i];
        if (i >= from + w) sum -= c.samples[i - w] * c.samples[i - w];
        if (i + 1 >= from + w) best = std::max(best, sum / w);
    }
    // The mean square is already squared, hence 10 and not 20 times the logarithm; the floor keeps
    // silence from giving minus infinity.
    return 10 * std::log10(std::max(best, 1e-12));
}

std::vector<std::pair<std::string, std::string>> soundTable() {
    std::ifstream in(std::filesystem::path(TD_SOURCE_DIR) / "assets/Config/Sound.json");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& r : nlohmann::json::parse(text.str())) rows.emplace_back(r.at("ID"), r.at("Path"));
    return rows;
}

TEST(SoundAssets, EveryTableEntryHasAShortCleanNormalisedClip) {
    // Sounds played over and over during play must stay short so that they never pile up.
    const std::set<std::string> inPlay = {"sound_eff_click_1", "sound_eff_click_2", "sound_eff_clear_1",
                                          "sound_eff_clear_2", "sound_eff_newNum", "sound_eff_button"};
    // The loop below only sees rows that exist, so this list is what catches a row deleted from
    // the table.
    const std::set<std::string> required = {
        "sound_eff_button",     "sound_eff_popup",       "sound_eff_coin",      "sound_eff_levelUp",
        "sound_eff_task",       "sound_eff_achive",      "sound_eff_click_1",   "sound_eff_click_2",
        "sound_eff_clear_1",    "sound_eff_clear_2",     "sound_eff_newNum",    "sound_eff_item_bomb",
        "sound_eff_item_hammer", "sound_eff_item_star",  "sound_eff_victory",   "sound_eff_star_2"};
    std::set<std::string> seen;
    std::map<std::vector<float>, std::string> bySamples;
    for (const auto& [name, path] : soundTable()) {
        SCOPED_TRACE(name);
        seen.insert(name);
        const Clip c = load(kAssets / (path + ".wav"));
        // Stops the test here, because front() and back() below are undefined on an empty vector.
        ASSERT_FALSE(c.samples.empty());
        EXPECT_EQ(c.rate, 44100);
        EXPECT_GE(c.seconds(), 0.05);
        EXPECT_LE(c.seconds(), inPlay.count(name) ? 0.65 : 3.5);
        const float p = peak(c.samples);
        EXPECT_LE(p, 0.9F) << "too close to clipping";
        EXPECT_GE(p, 0.2F) << "too quiet";
        // 20 * log10(0.2) is about -14 dB, so the loudest window may lie between roughly -15.5 and
        // -12.5 dB.
        EXPECT_NEAR(loudnessDb(c), 20 * std::log10(0.2), 1.5) << "not normalised";
        // Starting and ending at rest: no click when the clip starts or stops.
        EXPECT_LT(std::abs(c.samples.front()), 0.01F);
        EXPECT_LT(std::abs(c.samples.back()), 0.01F);
        // The whole sample vector is the key, so only clips identical in every sample collide; the
        // entry already there supplies the other clip's name.
        const auto [it, fresh] = bySamples.emplace(c.samples, name);
        EXPECT_TRUE(fresh) << "same clip as " << it->second;
    }
    for (const std::string& name : required) EXPECT_TRUE(seen.count(name)) << name << " missing from the sound table";
}

TEST(SoundAssets, MusicIsALongQuietLoopWithoutASeam) {
    const Clip c = load(TD_MUSIC_WAV);
    ASSERT_FALSE(c.samples.empty());
    EXPECT_GE(c.seconds(), 60.0);
    EXPECT_LE(peak(c.samples), 0.9F);
    EXPECT_LT(loudnessDb(c), 20 * std::log10(0.2)) << "music should sit below the effects";

    // The jump from the last sample back to the first is no larger than the
    // steps inside the music, and neither end fades out.
    float largestStep = 0;
    for (std::size_t i = 1; i < c.samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(c.samples[i] - c.samples[i - 1]));
    EXPECT_LE(std::abs(c.samples.front() - c.samples.back()), largestStep * 0.5F);
    const std::size_t second = static_cast<std::size_t>(c.rate);
    const double head = loudnessDb(c, 0, second), tail = loudnessDb(c, c.samples.size() - second);
    EXPECT_GT(head, loudnessDb(c) - 12);
    EXPECT_GT(tail, loudnessDb(c) - 12);
}

// The assets carry the loop as Ogg Vorbis: the mixer the game plays it with
// decodes it, as long as the loop that was synthesised.
TEST(SoundAssets, ShippedMusicIsTheLoopInOggVorbis) {
    ASSERT_FALSE(std::filesystem::exists(kAssets / "music/bgm.wav")) << "the WAV would be played instead";
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    Mix_Music* music = Mix_LoadMUS((kAssets / "music/bgm.ogg").string().c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG);
    EXPECT_NEAR(Mix_MusicDuration(music), load(TD_MUSIC_WAV).seconds(), 0.01);
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
