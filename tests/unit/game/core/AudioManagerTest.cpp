/*
 * Checks when music and effects start by collecting what engine::Audio reports through onPlay. The
 * fixture writes short silent clips under a temporary asset root and uses a dummy driver, so
 * neither shipped sounds nor a sound device is needed. The switches live in the fixture's store,
 * and a test that wants silence at launch writes the music key before Init().
 */
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "GameManager/AudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "unit/engine/core/TempDir.h"
#include "unit/game/core/CoreFixture.h"

namespace td::test {
namespace {

// A short silent mono 16-bit WAV.
void writeWav(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Integers go out in the host's byte order, which matches the WAV format on a little-endian
    // machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // 2205 samples at 22050 Hz last a tenth of a second; at two bytes each they take 4410 bytes.
    const std::uint32_t samples = 2205, bytes = samples * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of headers plus 4410 of data give
    // 4446.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    // Bytes per second: 22050 samples of 2 bytes.
    u32(44100);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
}

class AudioManagerTest : public CoreFixture {
protected:
    AudioManagerTest() {
        // SDL picks its driver when audio is opened, so this has to come before engine::Audio is
        // created.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        oldRoot = engine::Resources::root();
        engine::Resources::setRoot(assets.path());
        for (const char* name : {"sound/sound_eff_button", "sound/sound_eff_coin", "music/bg"})
            writeWav(assets.path() / (std::string(name) + ".wav"));
        audio = std::make_unique<engine::Audio>();
        engine::services().audio = audio.get();
        audio->onPlay.add([this](const std::string& path, engine::PlayKind kind) { plays.emplace_back(path, kind); });
        Configs::Fill(Configs::TSounds, {TSound{"sound_eff_button", 1, "sound/sound_eff_button"},
                                         TSound{"sound_eff_coin", 1, "sound/sound_eff_coin"}});
    }
    ~AudioManagerTest() override {
        // The node goes first, while the audio its components were built on still exists; the
        // service pointer is cleared before that audio is destroyed.
        node.reset();
        engine::services().audio = nullptr;
        audio.reset();
        engine::Resources::setRoot(oldRoot);
    }
    // The main screen's object: the manager with the music clip its builder sets.
    AudioManager& manager() {
        // A second call replaces the node and so destroys the earlier manager; references to that
        // one are then dead.
        node = std::make_unique<engine::Node>("audio");
        AudioManager& m = node->add<AudioManager>();
        m.audio_bg->setClip(audio->loadClip("music/bg"));
        return m;
    }

    engine::test::TempDir assets;
    std::filesystem::path oldRoot;
    std::unique_ptr<engine::Audio> audio;
    std::unique_ptr<engine::Node> node;
    std::vector<std::pair<std::string, engine::PlayKind>> plays;
};

TEST_F(AudioManagerTest, MusicStartsAtLaunchUnlessSwitchedOff) {
    manager().Init();
    EXPECT_EQ(plays, (decltype(plays){{"music/bg", engine::PlayKind::Music}}));
    plays.clear();
    // Init() reads the stored switch, so the second manager starts no music.
    store.setInt("LocalData_Music", 0);
    AudioManager& m = manager();
    m.Init();
    EXPECT_TRUE(plays.empty());
    EXPECT_EQ(AudioManager::GetInstance(), &m);
}

TEST_F(AudioManagerTest, EffectsFollowTheirSwitchAndOverlap) {
    store.setInt("LocalData_Music", 0);
    AudioManager& m = manager();
    m.Init();
    m.SetEffectSwitch(0);
    m.PlayEffect("sound_eff_button");
    EXPECT_TRUE(plays.empty());
    m.SetEffectSwitch(1);
    EXPECT_EQ(store.getInt("LocalData_Effect", -1), 1);
    m.PlayEffect("sound_eff_button");
    m.PlayEffect("sound_eff_coin");
    m.PlayEffect("sound_eff_button");
    // A name with no row in the sound table is ignored and adds no entry to the list.
    m.PlayEffect("no_such_effect");
    EXPECT_EQ(plays, (decltype(plays){{"sound/sound_eff_button", engine::PlayKind::OneShot},
                                      {"sound/sound_eff_coin", engine::PlayKind::OneShot},
                                      {"sound/sound_eff_button", engine::PlayKind::OneShot}}));
    EXPECT_FALSE(m.audio_eff->loop());
}

TEST_F(AudioManagerTest, MusicSwitchIsStoredWithoutTouchingTheMusic) {
    AudioManager& m = manager();
    m.Init();
    plays.clear();
    m.SetMusicSwitch(0);
    EXPECT_EQ(store.getInt("LocalData_Music", -1), 0);
    EXPECT_EQ(m.Switch_bg(), 0);
    // The list records starts only, so this shows that switching off does not begin the music
    // again.
    EXPECT_TRUE(plays.empty());
}

}  // namespace
}  // namespace td::test
