/*
 * Plays real sounds through SDL_mixer on a dummy device and checks both the mixer's channels and
 * what the audio service reports. Audio finds and caches clips by path, counts plays and announces
 * them through onPlay; an AudioSource plays those clips on effect channels or on the single music
 * stream. The sources share the mixer, so many checks are about one source leaving another's sound
 * alone. Reports and counts cover requests, whether or not anything can be heard.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/res/AudioFiles.h"
#include "engine/res/Resources.h"
#include "unit/engine/core/LogCapture.h"
#include "unit/engine/core/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit PCM WAV file of a quiet tone.
void writeWav(const fs::path& file, double seconds) {
    const std::uint32_t rate = 22050;
    // Three seconds give 66150 samples, and so 132300 data bytes at two bytes each.
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    const std::uint32_t dataBytes = samples * 2;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Copies the number's bytes as they lie in memory. WAV is little-endian, so this needs a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk with
    // its header and 8 for the data chunk's header make 36. A three-second file has 132336 here.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, 44100 for this rate; the next two fields are the bytes per sample frame
    // and the bits per sample. The three must agree with the rate and with mono.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The cast keeps the bit pattern of negative samples: -800 is stored as 64736, which a reader
    // of signed 16-bit data takes as -800 again.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(std::lround(800 * std::sin(i * 0.05))));
}

// An asset root with a few clips; the device is SDL's dummy driver (no sound card).
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before a test builds its Audio, since SDL looks at it when the device is
        // opened. Overwriting also undoes the driver name that the test without a device leaves
        // behind.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The asset root is global to the process, so it is saved here and put back in TearDown;
        // otherwise later tests would look in a deleted directory.
        oldRoot = Resources::root();
        Resources::setRoot(assets.path());
        // Three seconds is long enough for a clip to be still sounding when a test counts the
        // channels right after starting it.
        for (const char* name : {"sound/sound_eff_button", "sound/sound_eff_popup", "sound/sound_eff_coin", "music/bg"})
            writeWav(assets.path() / (std::string(name) + ".wav"), 3.0);
        // Can be found like any other clip but not decoded, which separates a missing file from an
        // unusable one.
        std::ofstream(assets.path() / "sound" / "broken.wav") << "not audio";
    }
    void TearDown() override { Resources::setRoot(oldRoot); }

    // A volume of -1 makes SDL_mixer return the current value without changing it.
    static int channelVolume(int ch) { return mixer()->Volume(ch, -1); }

    test::TempDir assets;
    test::LogCapture log;
    fs::path oldRoot;
};

// The button exists in both formats, and the WAV wins. A path with ".." is refused even though
// this one would lead back to an existing file inside the root, and an empty path finds nothing.
TEST_F(AudioTest, FindsWavThenOggInsideTheAssetRoot) {
    std::ofstream(assets.path() / "sound" / "only_ogg.ogg") << "x";
    std::ofstream(assets.path() / "sound" / "sound_eff_button.ogg") << "x";
    struct Case {
        const char* path;
        const char* file;  // relative to the root; null: none
    };
    const Case cases[] = {
        {"sound/sound_eff_button", "sound/sound_eff_button.wav"},
        {"sound/only_ogg", "sound/only_ogg.ogg"},
        {"sound/missing", nullptr},
        {"sound/../sound/sound_eff_button", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto found = findAudioFile(c.path);
        EXPECT_EQ(found, c.file ? std::optional(assets.path() / c.file) : std::nullopt);
    }
}

TEST_F(AudioTest, ClipsAreCachedByPathAndMissingOnesAreSilent) {
    Audio audio;
    AudioClipPtr a = audio.loadClip("sound/sound_eff_button");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->path(), "sound/sound_eff_button");
    // Compares pointers: the second load must return the same clip object, not an equal one.
    EXPECT_EQ(audio.loadClip("sound/sound_eff_button"), a);
    EXPECT_EQ(audio.loadClip("sound/missing"), nullptr);

    AudioSource source(audio);
    source.playOneShot(nullptr);
    source.play();  // no clip
    source.setClip(audio.loadClip("sound/broken"));
    source.play();  // not audio: reported, but nothing sounds
    EXPECT_FALSE(source.isPlaying());
    // The count goes up although the file couldn't be decoded: it counts what was asked for, not
    // what was heard.
    EXPECT_EQ(audio.playCount("sound/broken"), 1);
}

TEST_F(AudioTest, OneShotsOverlapAndAreReported) {
    Audio audio;
    ASSERT_TRUE(audio.deviceOpen()) << "the dummy driver should open";
    std::vector<std::pair<std::string, PlayKind>> played;
    audio.onPlay.add([&](const std::string& path, PlayKind kind) { played.emplace_back(path, kind); });

    AudioSource effects(audio);
    for (const char* name : {"sound/sound_eff_button", "sound/sound_eff_popup", "sound/sound_eff_button"})
        effects.playOneShot(audio.loadClip(name));
    // With -1 the mixer counts the playing channels. The button was started twice and holds two of
    // them.
    EXPECT_EQ(mixer()->Playing(-1), 3);  // all three sound together
    EXPECT_TRUE(effects.isPlaying());
    EXPECT_EQ(audio.playCount("sound/sound_eff_button"), 2);
    EXPECT_EQ(audio.playCount("sound/sound_eff_popup"), 1);
    // Stops the test here if the count is off, since the next line reads the second entry.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[1], std::make_pair(std::string("sound/sound_eff_popup"), PlayKind::OneShot));

    audio.resetPlayCounts();
    EXPECT_EQ(audio.playCount("sound/sound_eff_button"), 0);
}

// The stop ends both of the source's sounds, the clip and the one-shot, and leaves the other
// source's: three channels become one. A source that goes out of scope silences its sounds too, so
// the count rises to two inside the block and falls back to one after it.
TEST_F(AudioTest, StopAndDestroyEndOnlyTheirOwnSounds) {
    Audio audio;
    ASSERT_TRUE(audio.deviceOpen());
    AudioSource a(audio), b(audio);
    a.setClip(audio.loadClip("sound/sound_eff_coin"));
    a.play();
    a.playOneShot(audio.loadClip("sound/sound_eff_button"));
    b.playOneShot(audio.loadClip("sound/sound_eff_popup"));
    EXPECT_EQ(mixer()->Playing(-1), 3);
    a.stop();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
    EXPECT_EQ(mixer()->Playing(-1), 1);
    {
        AudioSource c(audio);
        c.playOneShot(audio.loadClip("sound/sound_eff_coin"));
        EXPECT_EQ(mixer()->Playing(-1), 2);
    }
    EXPECT_EQ(mixer()->Playing(-1), 1);
}

// A source has one voice for its own clip, so a second play starts it over on a single channel,
// unlike one-shots, which overlap. Both calls are still counted.
TEST_F(AudioTest, PlayRestartsTheClipInsteadOfStackingIt) {
    Audio audio;
    ASSERT_TRUE(audio.deviceOpen());
    AudioSource source(audio);
    source.setClip(audio.loadClip("sound/sound_eff_coin"));
    source.play();
    source.play();
    EXPECT_EQ(mixer()->Playing(-1), 1);
    EXPECT_EQ(audio.playCount("sound/sound_eff_coin"), 2);
}

TEST_F(AudioTest, MuteAndVolumeApplyToPlayingAndLaterSounds) {
    Audio audio;
    ASSERT_TRUE(audio.deviceOpen());
    AudioSource source(audio);
    source.setVolume(0.5f);
    source.playOneShot(audio.loadClip("sound/sound_eff_button"));
    // The source doesn't say which channel it was given, so the test looks for the one that is
    // playing.
    std::vector<int> channels;
    for (int ch = 0; ch < Audio::kChannels; ++ch)
        if (mixer()->Playing(ch)) channels.push_back(ch);
    ASSERT_EQ(channels.size(), 1u);
    // SDL_mixer's full volume is 128, so a source volume of 0.5 gives 64.
    EXPECT_EQ(channelVolume(channels[0]), MIX_MAX_VOLUME / 2);

    // Mute reaches sounds already playing as well as those started later, but leaves the source's
    // own volume alone: unmuting brings the channel back to 64.
    source.setMute(true);
    EXPECT_EQ(channelVolume(channels[0]), 0);
    source.playOneShot(audio.loadClip("sound/sound_eff_popup"));
    for (int ch = 0; ch < Audio::kChannels; ++ch) {
        if (mixer()->Playing(ch)) {
            EXPECT_EQ(channelVolume(ch), 0) << "channel " << ch;
        }
    }
    EXPECT_EQ(audio.playCount("sound/sound_eff_popup"), 1);  // muted sounds still count as played

    source.setMute(false);
    EXPECT_EQ(channelVolume(channels[0]), MIX_MAX_VOLUME / 2);
    source.setVolume(3.0f);
    // Volumes above 1 are cut to 1, so 3.0 reads back as 1.0.
    EXPECT_EQ(source.volume(), 1.0f);
}

TEST_F(AudioTest, MusicSourceStreamsPausesAndHandsOver) {
    Audio audio;
    ASSERT_TRUE(audio.deviceOpen());
    std::vector<PlayKind> kinds;
    audio.onPlay.add([&](const std::string&, PlayKind kind) { kinds.push_back(kind); });

    AudioSource music(audio, AudioSource::Kind::Music);
    music.setClip(audio.loadClip("music/bg"));
    music.setLoop(true);
    music.play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(mixer()->PlayingMusic());
    EXPECT_EQ(mixer()->Playing(-1), 0);  // a stream, not an effect channel
    music.pause();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(mixer()->PausedMusic());
    music.unPause();
    EXPECT_TRUE(music.isPlaying());

    AudioSource other(audio, AudioSource::Kind::Music);
    other.setClip(audio.loadClip("sound/sound_eff_coin"));
    // The takeover ends the first source's claim on the stream. From then on it must report that
    // it isn't playing, and its stop must not cut off the new owner.
    other.play();  // one stream for the device: the other source takes it
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(other.isPlaying());
    music.stop();  // not its stream any more
    EXPECT_TRUE(other.isPlaying());
    other.stop();
    EXPECT_FALSE(mixer()->PlayingMusic());
    // Two entries for two play calls: pausing and resuming the first source doesn't report a new
    // play.
    EXPECT_EQ(kinds, (std::vector<PlayKind>{PlayKind::Music, PlayKind::Music}));

    AudioSource broken(audio, AudioSource::Kind::Music);
    broken.setClip(audio.loadClip("sound/broken"));
    broken.play();  // not audio: silence
    EXPECT_FALSE(broken.isPlaying());
    EXPECT_FALSE(mixer()->PlayingMusic());
}

// No usable audio driver at all: the service still loads and reports, silently.
TEST_F(AudioTest, WithoutADeviceEverythingIsSilentButReported) {
    // Set after SetUp chose the dummy driver and before Audio is built, so opening the device
    // fails. Every call below has to cope with that, and clips must still load, because a missing
    // device is no reason for a null clip.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio audio;
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_TRUE(log.contains("running silent"));
    AudioSource effects(audio), music(audio, AudioSource::Kind::Music);
    AudioClipPtr clip = audio.loadClip("sound/sound_eff_button");
    ASSERT_NE(clip, nullptr);
    effects.playOneShot(clip);
    effects.setClip(clip);
    effects.setLoop(true);
    effects.play();
    effects.setMute(true);
    effects.pause();
    effects.unPause();
    music.setClip(audio.loadClip("music/bg"));
    music.play();
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_FALSE(music.isPlaying());
    // One from the one-shot and one from play(); pausing and resuming add nothing, and being muted
    // or without a device takes nothing away.
    EXPECT_EQ(audio.playCount("sound/sound_eff_button"), 2);
    EXPECT_EQ(audio.playCount("music/bg"), 1);
}

}  // namespace
}  // namespace engine
