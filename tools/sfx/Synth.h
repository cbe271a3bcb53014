#pragma once
// A small additive/FM synthesiser over float sample buffers. Notes are added
// into a buffer at a start time. What runs past the end lengthens the buffer,
// or with wrap set comes back at the start, so a loop rendered that way
// repeats without a seam.
#include <cstdint>
#include <functional>
#include <vector>

namespace sfx {

constexpr int kRate = 44100;

using Buffer = std::vector<float>;

// Attack, decay to sustain level, hold until the note's length, release.
struct Envelope {
    float attack = 0.005F, decay = 0.1F, sustain = 0.0F, release = 0.05F;
    float at(float t, float length) const;
    float total(float length) const { return length + release; }
};

// One voice: a sine carrier with an optional sine modulator (FM), a pitch
// glide and extra sine partials. Partials are (frequency ratio, gain, decay per second).
struct Voice {
    float freq = 440.0F;
    float glideTo = 0.0F;    // end frequency of an exponential glide, 0 for none
    float glideTime = 0.1F;  // seconds of the glide
    float modRatio = 0.0F;   // modulator frequency / carrier frequency, 0 for none
    float modIndex = 0.0F;   // modulation depth at the start
    float modDecay = 0.0F;   // per second, exponential
    struct Partial {
        float ratio, gain, decay;
    };
    std::vector<Partial> partials{{1.0F, 1.0F, 0.0F}};
    Envelope env;
    float gain = 1.0F;
};

// Adds the voice, lasting length seconds plus its release, at time start.
void addVoice(Buffer& out, float start, float length, const Voice& v, bool wrap = false);

// White noise through a one-pole low pass (cutoff Hz) and optional high pass,
// shaped by env; seed makes it reproducible.
void addNoise(Buffer& out, float start, float length, const Envelope& env, float gain, float lowPass,
              float highPass, std::uint32_t seed, bool wrap = false);

// Feedback echo; with wrap the echo of the end continues at the start.
void echo(Buffer& buf, float delaySeconds, float feedback, float wet, bool wrap);

// Frequency of a MIDI note number (69 = A 440 Hz).
float midi(int note);

// Loudness measure used for normalising: the highest RMS over 50 ms windows.
float loudness(const Buffer& buf);
float peak(const Buffer& buf);
// Scales to the target loudness, then lowers the gain if the peak would pass peakLimit.
void normalise(Buffer& buf, float targetLoudness, float peakLimit);

Buffer silence(float seconds);
// Fades the last seconds linearly to zero.
void fadeOut(Buffer& buf, float seconds);

}  // namespace sfx
