#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "Effects.h"
#include "Instruments.h"
#include "Synth.h"
#include "Wav.h"

namespace sfx {
namespace {

TEST(Envelope, RisesDecaysHoldsAndReleases) {
    const Envelope e{0.1F, 0.2F, 0.5F, 0.4F};
    struct Case {
        float t, want;
    };
    const Case cases[] = {{-0.1F, 0}, {0.05F, 0.5F}, {0.1F, 1.0F}, {0.2F, 0.75F}, {0.5F, 0.5F},
                          {1.0F, 0.5F}, {1.2F, 0.25F}, {1.4F, 0.0F}, {2.0F, 0.0F}};
    for (const Case& c : cases) EXPECT_NEAR(e.at(c.t, 1.0F), c.want, 1e-4) << "t=" << c.t;
    // Released before the attack ends: the release starts from where the note was.
    EXPECT_NEAR(e.at(0.05F + 0.2F, 0.05F), 0.25F, 1e-4);
}

TEST(Synth, PitchAndTailsRunPastTheEndOrWrap) {
    EXPECT_FLOAT_EQ(midi(69), 440.0F);
    EXPECT_NEAR(midi(81), 880.0F, 1e-3);

    Voice v;
    v.freq = 441.0F;
    v.env = {0.001F, 0.01F, 1.0F, 0.1F};
    // Not wrapped, a note past the end lengthens the buffer.
    Buffer grown = silence(0.5F);
    addVoice(grown, 0.45F, 0.2F, v);
    EXPECT_NEAR(grown.size(), static_cast<std::size_t>(0.75F * kRate), 2);
    // Wrapped, the same note comes back at the start and the length stays.
    Buffer loop = silence(0.5F);
    addVoice(loop, 0.45F, 0.2F, v, true);
    EXPECT_EQ(loop.size(), static_cast<std::size_t>(0.5F * kRate));
    EXPECT_GT(std::abs(loop[kRate / 10]), 0.0F);
    EXPECT_FLOAT_EQ(loop[kRate / 10], grown[kRate / 10 + kRate / 2]);
}

TEST(Synth, NothingAboveTheBandLimitIsRendered) {
    // Partials past the band limit would fold back as inharmonic noise.
    Voice high;
    high.freq = 6000.0F;
    high.partials = {{1.0F, 1.0F, 0.0F}, {3.0F, 1.0F, 0.0F}};
    high.env = {0.001F, 0.01F, 1.0F, 0.01F};
    Buffer with = silence(0.1F), without = silence(0.1F);
    addVoice(with, 0, 0.05F, high);
    high.partials = {{1.0F, 1.0F, 0.0F}};
    addVoice(without, 0, 0.05F, high);
    EXPECT_EQ(with, without);
    // FM depth is cut back where its side bands would pass the limit.
    Voice fm = bell(midi(108), 1.0F);
    Voice plain = fm;
    plain.modIndex = 0.0F;
    Buffer a = silence(0.1F), b = silence(0.1F);
    addVoice(a, 0, 0.05F, fm);
    addVoice(b, 0, 0.05F, plain);
    EXPECT_EQ(a, b);
}

TEST(Synth, WrappedEchoIsPeriodic) {
    // An echo on a loop must sound the same on every pass: the echo of the
    // last beat is heard at the start.
    Buffer loop = silence(1.0F);
    addVoice(loop, 0.9F, 0.05F, pluck(660.0F, 1.0F), true);
    echo(loop, 0.25F, 0.5F, 1.0F, true);
    Buffer once = silence(1.0F);
    addVoice(once, 0.9F, 0.05F, pluck(660.0F, 1.0F), true);
    const std::size_t at = static_cast<std::size_t>(0.15F * kRate);  // 0.9 + 0.25 - 1.0
    EXPECT_NEAR(once[at], 0.0F, 1e-6);
    EXPECT_GT(std::abs(loop[at]) + std::abs(loop[at + 10]) + std::abs(loop[at + 20]), 0.01F);
}

TEST(Synth, NormaliseMeetsLoudnessUnlessThePeakWouldPassTheLimit) {
    Buffer steady = silence(0.5F);
    addVoice(steady, 0, 0.4F, pad(220.0F, 0.1F));
    normalise(steady, 0.2F, 0.89F);
    EXPECT_NEAR(loudness(steady), 0.2F, 1e-3);

    // One sharp spike over a quiet bed: the peak limit wins.
    Buffer spiky = silence(0.5F);
    addVoice(spiky, 0, 0.4F, pad(220.0F, 0.001F));
    spiky[100] = 0.5F;
    normalise(spiky, 0.2F, 0.89F);
    EXPECT_NEAR(peak(spiky), 0.89F, 1e-4);
    EXPECT_LT(loudness(spiky), 0.2F);
}

TEST(Effects, EveryClipIsReproducibleAndUnknownNamesGiveNone) {
    // The build regenerates the clips; the same sources must give the same files.
    for (const std::string& name : effectNames()) {
        const Buffer first = makeEffect(name);
        EXPECT_FALSE(first.empty()) << name;
        EXPECT_EQ(first, makeEffect(name)) << name;
    }
    EXPECT_TRUE(makeEffect("sound_eff_missing").empty());
}

TEST(Wav, HeaderAndSamplesAreMono16BitPcm) {
    const auto path = std::filesystem::temp_directory_path() / "tessel_sfx_test.wav";
    ASSERT_TRUE(writeWav(path.string(), {0.0F, 0.5F, -1.0F, 2.0F}));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 44u + 8u);
    auto u16 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1u);       // PCM
    EXPECT_EQ(u16(22), 1u);       // one channel
    EXPECT_EQ(u16(24), 44100u);   // rate (low half)
    EXPECT_EQ(u16(34), 16u);      // bits
    EXPECT_EQ(u16(46), 16384u);   // 0.5
    EXPECT_EQ(u16(48), 0x8001u);  // -1.0 is -32767
    EXPECT_EQ(u16(50), 32767u);   // 2.0 clamps to full scale
    std::filesystem::remove(path);
    EXPECT_FALSE(writeWav("/nonexistent-dir/x.wav", {0.0F}));
}

}  // namespace
}  // namespace sfx
