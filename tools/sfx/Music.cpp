#include "Music.h"

#include "Effects.h"
#include "Instruments.h"

namespace sfx {

namespace {

struct Chord {
    int bass;
    int tones[4];
};

// Eight bars, played three times: F G Em Am Dm G C C (ending on C leads back to F).
const Chord kChords[8] = {
    {41, {53, 57, 60, 64}}, {43, {55, 59, 62, 67}}, {40, {52, 55, 59, 62}}, {45, {57, 60, 64, 67}},
    {38, {53, 57, 60, 62}}, {43, {55, 59, 62, 65}}, {36, {52, 55, 59, 64}}, {36, {52, 55, 60, 62}},
};

struct Note {
    float beat;
    int note;
    float beats;
};

// Melody of the second pass (beats from its start).
const Note kTuneB[] = {
    {0, 76, 1.5F},  {1.5F, 79, 0.5F}, {2, 81, 2},   {4, 79, 1},    {5, 74, 1},       {6, 76, 2},
    {8, 71, 1},     {9, 74, 1},       {10, 76, 1},  {11, 79, 1},   {12, 76, 3},      {15, 72, 1},
    {16, 74, 1.5F}, {17.5F, 76, 0.5F}, {18, 77, 2}, {20, 79, 1},   {21, 77, 1},      {22, 74, 2},
    {24, 76, 2},    {26, 72, 2},      {28, 67, 1},  {29, 72, 3},
};

// Melody of the third pass, a variation higher up.
const Note kTuneC[] = {
    {0, 81, 1},  {1, 79, 1},  {2, 76, 2},  {4, 74, 1},  {5, 79, 1},  {6, 83, 2},  {8, 79, 2},
    {10, 76, 2}, {12, 72, 1}, {13, 76, 1}, {14, 81, 2}, {16, 77, 2}, {18, 81, 1}, {19, 79, 1},
    {20, 74, 2}, {22, 71, 2}, {24, 72, 3}, {27, 76, 1}, {28, 72, 4},
};

float at(int bar, float beat) { return (bar * 4 + beat) * kBeat; }

}  // namespace

Buffer makeMusic() {
    const float length = kBars * 4 * kBeat;
    Buffer mix = silence(length);
    Buffer melodic = silence(length);  // goes through the echo
    const bool wrap = true;

    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[bar % 8];
        const int section = bar / 8;  // 0 calm opening, 1 melody, 2 variation
        for (int tone : c.tones) addVoice(mix, at(bar, 0), 4 * kBeat, pad(midi(tone), 0.09F), wrap);
        addVoice(mix, at(bar, 0), 1.8F * kBeat, bass(midi(c.bass), 0.32F), wrap);
        addVoice(mix, at(bar, 2), 1.8F * kBeat, bass(midi(c.bass + (bar % 2 ? 7 : 12)), 0.24F), wrap);

        // Arpeggio in eighths over the chord, an octave up.
        const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
        for (int e = 0; e < 8; ++e)
            addVoice(melodic, at(bar, e * 0.5F), 0.4F * kBeat,
                     electricPiano(midi(c.tones[order[e]] + 12), section == 0 ? 0.07F : 0.05F), wrap);

        // Soft shaker in eighths, accented off the beat; a light kick once the melody comes in.
        for (int e = 0; e < 8; ++e)
            addNoise(mix, at(bar, e * 0.5F), 0.01F, {0.003F, 0.02F, 0.3F, 0.05F}, e % 2 ? 0.05F : 0.03F, 12000,
                     5000, static_cast<std::uint32_t>(bar * 8 + e + 1), wrap);
        if (section > 0)
            for (int beat : {0, 2}) addVoice(mix, at(bar, static_cast<float>(beat)), 0.15F, kick(0.35F), wrap);
    }
    for (const Note& n : kTuneB) addVoice(melodic, at(8, n.beat), n.beats * kBeat * 0.9F, marimba(midi(n.note), 0.22F), wrap);
    for (const Note& n : kTuneC) {
        addVoice(melodic, at(16, n.beat), n.beats * kBeat * 0.9F, bell(midi(n.note), 0.16F), wrap);
        addVoice(melodic, at(16, n.beat), n.beats * kBeat * 0.9F, marimba(midi(n.note - 12), 0.1F), wrap);
    }
    echo(melodic, 0.75F * kBeat, 0.32F, 0.35F, wrap);
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += melodic[i];
    normalise(mix, kMusicLoudness, kPeakLimit);
    return mix;
}

}  // namespace sfx
