/*
 * Each function fills in a Voice for one timbre and returns it by value, so callers can still
 * change single fields before passing it to addVoice(). Partial decays set how fast each overtone
 * dies, while the envelope shapes the whole note.
 */
#include "Instruments.h"

namespace sfx {

Voice bell(float freq, float gain) {
    Voice v;
    v.freq = freq;
    // The modulator runs at 3.5 times the carrier, a ratio that is not whole, so the side bands
    // include inharmonic, bell-like tones.
    v.modRatio = 3.5F;
    v.modIndex = 1.6F;
    v.modDecay = 5.0F;
    v.partials = {{1.0F, 1.0F, 2.5F}, {2.76F, 0.25F, 6.0F}, {5.4F, 0.08F, 10.0F}};
    v.env = {0.002F, 0.01F, 1.0F, 0.25F};
    v.gain = gain;
    return v;
}

Voice marimba(float freq, float gain) {
    Voice v;
    v.freq = freq;
    v.partials = {{1.0F, 1.0F, 7.0F}, {3.93F, 0.22F, 28.0F}, {9.2F, 0.05F, 60.0F}};
    v.env = {0.002F, 0.01F, 1.0F, 0.08F};
    v.gain = gain;
    return v;
}

Voice pluck(float freq, float gain) {
    Voice v;
    v.freq = freq;
    v.partials = {{1.0F, 1.0F, 9.0F}, {2.0F, 0.45F, 16.0F}, {3.0F, 0.2F, 24.0F}, {4.0F, 0.08F, 32.0F}};
    v.env = {0.002F, 0.01F, 1.0F, 0.05F};
    v.gain = gain;
    return v;
}

Voice electricPiano(float freq, float gain) {
    Voice v;
    v.freq = freq;
    v.modRatio = 1.0F;
    v.modIndex = 1.1F;
    v.modDecay = 3.5F;
    v.partials = {{1.0F, 1.0F, 1.8F}, {2.0F, 0.15F, 4.0F}};
    v.env = {0.004F, 0.01F, 1.0F, 0.3F};
    v.gain = gain;
    return v;
}

Voice pad(float freq, float gain) {
    Voice v;
    v.freq = freq;
    // The second partial is slightly sharp and beats slowly against the first: at 440 Hz they
    // differ by 1.76 Hz. Neither decays, so the envelope alone fades them.
    v.partials = {{1.0F, 1.0F, 0.0F}, {1.004F, 0.7F, 0.0F}, {2.0F, 0.28F, 0.3F}, {3.0F, 0.09F, 0.5F}};
    v.env = {0.7F, 0.6F, 0.75F, 1.4F};
    v.gain = gain;
    return v;
}

Voice bass(float freq, float gain) {
    Voice v;
    v.freq = freq;
    v.partials = {{1.0F, 1.0F, 1.2F}, {2.0F, 0.3F, 3.0F}, {3.0F, 0.08F, 5.0F}};
    v.env = {0.01F, 0.2F, 0.7F, 0.25F};
    v.gain = gain;
    return v;
}

Voice kick(float gain) {
    Voice v;
    v.freq = 110.0F;
    v.glideTo = 42.0F;
    v.glideTime = 0.12F;
    v.partials = {{1.0F, 1.0F, 9.0F}};
    v.env = {0.002F, 0.01F, 1.0F, 0.06F};
    v.gain = gain;
    return v;
}

}  // namespace sfx
