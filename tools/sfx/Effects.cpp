/*
 * Builds each effect clip from synthesiser voices and noise bursts. A maker function starts from a
 * silent buffer, mixes its layers in at chosen times and returns the raw clip. makers() binds
 * these functions to their public names, effectNames() lists the names, and makeEffect() looks one
 * up, renders it, fades its end and brings it to the common loudness. Layers that outlast the
 * initial buffer make it longer, so the length given to silence() is a minimum.
 */
#include "Effects.h"

#include <functional>
#include <map>

#include "Instruments.h"

namespace sfx {

namespace {

// Sustain is 1, so the decay stage changes nothing: the level rises in 2 ms, holds for the note's
// length and then falls over release.
Envelope perc(float release) { return {0.002F, 0.01F, 1.0F, release}; }

// Short soft "tock" for menu buttons.
Buffer button() {
    Buffer b = silence(0.12F);
    Voice v = marimba(midi(79), 1.0F);
    v.glideTo = midi(74);
    v.glideTime = 0.05F;
    // The marimba release is 0.08 s, so this 0.04 s note ends at 0.12 s, the length of the buffer.
    addVoice(b, 0, 0.04F, v);
    addNoise(b, 0, 0.004F, perc(0.01F), 0.25F, 4000, 800, 11);
    return b;
}

// A rising bubble when a dialog opens.
Buffer popup() {
    Buffer b = silence(0.26F);
    Voice v;
    v.freq = 330;
    v.glideTo = 880;
    // The glide reaches 880 Hz at 0.12 s, just as the note's release begins.
    v.glideTime = 0.12F;
    v.partials = {{1, 1, 6}, {2, 0.25F, 12}};
    v.env = {0.01F, 0.05F, 0.8F, 0.1F};
    addVoice(b, 0, 0.12F, v);
    return b;
}

// Two bright bell notes: a coin.
Buffer coin() {
    Buffer b = silence(0.5F);
    addVoice(b, 0, 0.06F, bell(midi(83), 0.7F));
    addVoice(b, 0.07F, 0.2F, bell(midi(88), 1.0F));
    return b;
}

// Rising arpeggio with a shimmer on top.
Buffer levelUp() {
    Buffer b = silence(1.5F);
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) addVoice(b, i * 0.09F, i == 4 ? 0.6F : 0.12F, bell(midi(notes[i]), 0.8F));
    // The notes run 96, 99, 102 and then repeat, starting while the last arpeggio note still
    // sounds.
    for (int i = 0; i < 6; ++i) addVoice(b, 0.45F + i * 0.06F, 0.05F, bell(midi(96 + (i % 3) * 3), 0.18F));
    // The pad has a 1.4 s release, so it ends at 0.36 + 0.8 + 1.4 = 2.56 s and lengthens the clip
    // beyond its initial 1.5 s.
    addVoice(b, 0.36F, 0.8F, pad(midi(60), 0.3F));
    return b;
}

// Two-note chime, fourth up.
Buffer task() {
    Buffer b = silence(0.7F);
    addVoice(b, 0, 0.15F, marimba(midi(79), 0.9F));
    addVoice(b, 0.12F, 0.3F, marimba(midi(84), 1.0F));
    addVoice(b, 0.12F, 0.3F, bell(midi(96), 0.15F));
    return b;
}

// A bright chord, then a high shimmer.
Buffer achive() {
    Buffer b = silence(1.6F);
    for (int n : {72, 76, 79}) addVoice(b, 0, 0.7F, bell(midi(n), 0.55F));
    addVoice(b, 0.18F, 0.8F, bell(midi(84), 0.7F));
    // Plays 91, 93, 95, 97 twice, one note every 70 ms.
    for (int i = 0; i < 8; ++i) addVoice(b, 0.3F + i * 0.07F, 0.05F, bell(midi(91 + (i % 4) * 2), 0.12F));
    return b;
}

// Woody tick for taps and drops on the boards.
Buffer click1() {
    Buffer b = silence(0.08F);
    addVoice(b, 0, 0.02F, marimba(midi(86), 0.8F));
    addNoise(b, 0, 0.003F, perc(0.012F), 0.6F, 6000, 1500, 21);
    return b;
}

// A lighter, higher pluck for each segment of a game-3 line.
Buffer click2() {
    Buffer b = silence(0.1F);
    addVoice(b, 0, 0.03F, pluck(midi(93), 0.8F));
    return b;
}

// Merge in game 1: upward sweep with sparkle.
Buffer clear1() {
    Buffer b = silence(0.55F);
    Voice v;
    v.freq = 440;
    v.glideTo = 1320;
    v.glideTime = 0.22F;
    v.partials = {{1, 1, 4}, {1.5F, 0.3F, 6}};
    v.env = {0.01F, 0.1F, 0.7F, 0.15F};
    addVoice(b, 0, 0.2F, v, false);
    // The two cutoffs leave mainly the band between 4000 and 9000 Hz, and the 50 ms attack lets
    // the noise swell instead of click.
    addNoise(b, 0.05F, 0.15F, {0.05F, 0.1F, 0.5F, 0.15F}, 0.2F, 9000, 4000, 31);
    addVoice(b, 0.2F, 0.15F, bell(midi(88), 0.4F));
    return b;
}

// Merge in game 2: a round pop.
Buffer clear2() {
    Buffer b = silence(0.35F);
    Voice v;
    v.freq = 260;
    v.glideTo = 720;
    v.glideTime = 0.06F;
    v.partials = {{1, 1, 14}, {2, 0.35F, 20}};
    v.env = {0.002F, 0.02F, 1.0F, 0.1F};
    addVoice(b, 0, 0.16F, v);
    addVoice(b, 0.05F, 0.1F, marimba(midi(84), 0.5F));
    return b;
}

// A soft blip when a new number is dealt.
Buffer newNum() {
    Buffer b = silence(0.22F);
    addVoice(b, 0, 0.1F, electricPiano(midi(76), 0.8F));
    addVoice(b, 0.04F, 0.08F, electricPiano(midi(81), 0.5F));
    return b;
}

// Bomb: low thump and a rumble of filtered noise.
Buffer itemBomb() {
    Buffer b = silence(0.9F);
    // Only the gain of 1 survives from kick(); pitch, glide, partials and envelope are all
    // replaced below for a lower, longer thump.
    Voice k = kick(1.0F);
    k.freq = 90;
    k.glideTo = 32;
    k.glideTime = 0.3F;
    k.partials = {{1, 1, 4}};
    k.env = {0.002F, 0.01F, 1.0F, 0.3F};
    addVoice(b, 0, 0.35F, k);
    // A highPass of 0 turns the high pass off, which keeps the lowest part of the rumble.
    addNoise(b, 0, 0.1F, {0.002F, 0.2F, 0.5F, 0.5F}, 2.0F, 700, 0, 41);
    return b;
}

// Hammer: a metallic clank of inharmonic partials.
Buffer itemHammer() {
    Buffer b = silence(0.5F);
    Voice v;
    v.freq = 520;
    v.partials = {{1, 1, 12}, {2.32F, 0.6F, 14}, {3.87F, 0.4F, 18}, {5.1F, 0.25F, 24}};
    v.env = {0.001F, 0.01F, 1.0F, 0.2F};
    addVoice(b, 0, 0.2F, v);
    addNoise(b, 0, 0.01F, perc(0.03F), 0.8F, 7000, 2000, 51);
    return b;
}

// Star prop: a quick magical run of bells.
Buffer itemStar() {
    Buffer b = silence(0.9F);
    const int notes[] = {84, 88, 91, 96, 100, 103};
    for (int i = 0; i < 6; ++i) addVoice(b, i * 0.045F, 0.08F, bell(midi(notes[i]), 0.5F));
    // Starts at 6 * 0.045 = 0.27 s, the slot right after the six-note run.
    addVoice(b, 0.27F, 0.3F, bell(midi(96), 0.4F));
    return b;
}

// Result jingle.
Buffer victory() {
    Buffer b = silence(2.2F);
    const struct {
        float t;
        int n;
        float len;
    } tune[] = {{0, 72, 0.12F}, {0.14F, 76, 0.12F}, {0.28F, 79, 0.12F}, {0.42F, 84, 0.25F},
                {0.7F, 79, 0.12F}, {0.84F, 84, 0.7F}};
    for (const auto& n : tune) addVoice(b, n.t, n.len, marimba(midi(n.n), 0.8F));
    // Doubles the tune an octave (12 semitones) higher and much quieter, which adds brightness
    // without a second melody.
    for (const auto& n : tune) addVoice(b, n.t, n.len, bell(midi(n.n + 12), 0.15F));
    // The chord enters with the final note at 0.84 s and, with the pad's release, ends at 3.04 s,
    // so the clip grows past 2.2 s.
    for (int n : {60, 64, 67}) addVoice(b, 0.84F, 0.8F, pad(midi(n), 0.25F));
    return b;
}

// Board solved in game 3: two chimes and sparkle.
Buffer star2() {
    Buffer b = silence(1.1F);
    addVoice(b, 0, 0.2F, bell(midi(88), 0.7F));
    addVoice(b, 0.1F, 0.5F, bell(midi(95), 0.8F));
    for (int i = 0; i < 5; ++i) addVoice(b, 0.2F + i * 0.05F, 0.04F, bell(midi(100 + (i % 2) * 3), 0.15F));
    return b;
}

// Built once on first use. The keys also serve as output file names, so renaming one renames its
// WAV file.
const std::map<std::string, std::function<Buffer()>>& makers() {
    static const std::map<std::string, std::function<Buffer()>> m = {
        {"sound_eff_button", button},       {"sound_eff_popup", popup},
        {"sound_eff_coin", coin},           {"sound_eff_levelUp", levelUp},
        {"sound_eff_task", task},           {"sound_eff_achive", achive},
        {"sound_eff_click_1", click1},      {"sound_eff_click_2", click2},
        {"sound_eff_clear_1", clear1},      {"sound_eff_clear_2", clear2},
        {"sound_eff_newNum", newNum},       {"sound_eff_item_bomb", itemBomb},
        {"sound_eff_item_hammer", itemHammer}, {"sound_eff_item_star", itemStar},
        {"sound_eff_victory", victory},     {"sound_eff_star_2", star2},
    };
    return m;
}

}  // namespace

const std::vector<std::string>& effectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        // Taking the names from the map keeps both in step; they come out in the map's sorted
        // order, not in the order written above.
        for (const auto& [name, make] : makers()) v.push_back(name);
        return v;
    }();
    return names;
}

Buffer makeEffect(const std::string& name) {
    const auto it = makers().find(name);
    if (it == makers().end()) return {};
    Buffer b = it->second();
    // Covers the last 220 samples and ends on zero, which avoids a click. It runs before
    // normalise() so that the loudness is measured on the faded clip.
    fadeOut(b, 0.005F);
    normalise(b, kEffectLoudness, kPeakLimit);
    return b;
}

}  // namespace sfx
