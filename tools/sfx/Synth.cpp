/*
 * Renders notes and noise sample by sample into a shared float buffer, then measures and scales
 * the result. addVoice() and addNoise() both turn the start time into a sample index, run for the
 * envelope's total time and write through sampleAt(), which decides what happens outside the
 * buffer. Layers add up without any limit, so normalise() belongs after the mixing; it uses
 * loudness() and peak().
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfx {

namespace {
constexpr float kTwoPi = 2.0F * std::numbers::pi_v<float>;
constexpr float kBandLimit = 0.4F * kRate;  // no partial above about 17.6 kHz

// The reference holds only until the next call, since growing the buffer can move it. Without
// wrap, writes before the start go to sink and are lost. With wrap the buffer must not be empty,
// as the index is taken modulo its size.
float& sampleAt(Buffer& out, long i, bool wrap) {
    static float sink = 0.0F;
    const long n = static_cast<long>(out.size());
    // The second modulo handles negative indices: with n = 100, -3 becomes 97 and 103 becomes 3.
    if (wrap) return out[static_cast<std::size_t>(((i % n) + n) % n)];
    if (i < 0) return sink = 0.0F;
    // A sound that runs past the end lengthens the clip, so no tail is cut off.
    if (i >= n) out.resize(static_cast<std::size_t>(i + 1), 0.0F);
    return out[static_cast<std::size_t>(i)];
}
}  // namespace

float Envelope::at(float t, float length) const {
    if (t < 0) return 0;
    auto held = [&](float u) {
        if (u < attack) return u / attack;
        const float d = u - attack;
        if (d < decay) return 1.0F + (sustain - 1.0F) * (d / decay);
        return sustain;
    };
    if (t < length) return held(t);
    const float r = t - length;
    if (r >= release) return 0;
    // The release starts from the level reached at length, so a note cut off during its attack
    // fades without a jump. With attack 0.01 and length 0.005 it falls from 0.5.
    return held(length) * (1.0F - r / release);
}

void addVoice(Buffer& out, float start, float length, const Voice& v, bool wrap) {
    const long first = std::lround(start * kRate);
    const long count = std::lround(v.env.total(length) * kRate);
    // Phases are summed per sample instead of computed from t, so the wave stays continuous while
    // a glide changes the frequency.
    double modPhase = 0;
    std::vector<double> partialPhase(v.partials.size(), 0.0);
    float topRatio = 0;
    for (const auto& part : v.partials) topRatio = std::max(topRatio, part.ratio);
    for (long k = 0; k < count; ++k) {
        const float t = static_cast<float>(k) / kRate;
        float f = v.freq;
        // The glide is even in pitch, not in hertz: from 110 to 42 Hz it passes about 68 Hz
        // halfway, then holds the end frequency.
        if (v.glideTo > 0) f = v.freq * std::pow(v.glideTo / v.freq, std::min(t / v.glideTime, 1.0F));
        float mod = 0;
        if (v.modRatio > 0) {
            modPhase += kTwoPi * f * v.modRatio / kRate;
            // FM side bands reach about f + (index + 1) * fm; keep them below the
            // band limit, where they would fold back as harsh noise.
            const float fm = f * v.modRatio;
            // For bell(midi(88)), f is about 1319 Hz, fm 4615 Hz and the top ratio 5.4, so the
            // index drops from 1.6 to about 1.28.
            const float index = std::min(v.modIndex, std::max(0.0F, (kBandLimit - f * topRatio) / fm - 1.0F));
            mod = index * std::exp(-v.modDecay * t) * static_cast<float>(std::sin(modPhase));
        }
        float s = 0;
        for (std::size_t p = 0; p < v.partials.size(); ++p) {
            const auto& part = v.partials[p];
            partialPhase[p] += kTwoPi * f * part.ratio / kRate;
            // The phase has already advanced, so a partial that glides back below the limit
            // resumes in step.
            if (f * part.ratio >= kBandLimit) continue;
            s += part.gain * std::exp(-part.decay * t) * static_cast<float>(std::sin(partialPhase[p] + mod));
        }
        sampleAt(out, first + k, wrap) += v.gain * v.env.at(t, length) * s;
    }
}

void addNoise(Buffer& out, float start, float length, const Envelope& env, float gain, float lowPass,
              float highPass, std::uint32_t seed, bool wrap) {
    const long first = std::lround(start * kRate);
    const long count = std::lround(env.total(length) * kRate);
    const float lp = 1.0F - std::exp(-kTwoPi * lowPass / kRate);
    const float hp = highPass > 0 ? 1.0F - std::exp(-kTwoPi * highPass / kRate) : 0.0F;
    float low = 0, slow = 0;
    // A xorshift generator started at 0 would return 0 forever.
    std::uint32_t x = seed ? seed : 1u;
    for (long k = 0; k < count; ++k) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        const float white = static_cast<float>(x) / 4294967295.0F * 2.0F - 1.0F;
        low += lp * (white - low);
        slow += hp * (low - slow);
        // Subtracting the slower low pass removes what lies below highPass.
        const float s = highPass > 0 ? low - slow : low;
        sampleAt(out, first + k, wrap) += gain * env.at(static_cast<float>(k) / kRate, length) * s;
    }
}

void echo(Buffer& buf, float delaySeconds, float feedback, float wet, bool wrap) {
    const std::size_t n = buf.size();
    const std::size_t d = static_cast<std::size_t>(std::lround(delaySeconds * kRate));
    if (d == 0 || d >= n) return;
    const Buffer dry = buf;
    Buffer line(n, 0.0F);
    // The echo line obeys line[i] = dry[i - d] + feedback * line[i - d]; on a
    // loop the recurrence is circular, so a few passes settle it.
    const int passes = wrap ? 8 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            if (!wrap && i < d) continue;
            // For i < d this reaches the buffer's end, where line still holds the previous pass:
            // with n = 10 and d = 3, i = 1 reads index 8.
            const std::size_t j = (i + n - d) % n;
            line[i] = dry[j] + feedback * line[j];
        }
    for (std::size_t i = 0; i < n; ++i) buf[i] = dry[i] + wet * line[i];
}

float midi(int note) { return 440.0F * std::pow(2.0F, (note - 69) / 12.0F); }

float loudness(const Buffer& buf) {
    const std::size_t w = kRate / 20;
    if (buf.size() < w) {
        double sum = 0;
        for (float s : buf) sum += s * s;
        return buf.empty() ? 0.0F : static_cast<float>(std::sqrt(sum / buf.size()));
    }
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < buf.size(); ++i) {
        sum += buf[i] * buf[i];
        if (i >= w) sum -= buf[i - w] * buf[i - w];
        // Only full windows of 2205 samples count; the sum slides along instead of being
        // recomputed.
        if (i + 1 >= w) best = std::max(best, sum);
    }
    return static_cast<float>(std::sqrt(std::max(best, 0.0) / w));
}

float peak(const Buffer& buf) {
    float p = 0;
    for (float s : buf) p = std::max(p, std::abs(s));
    return p;
}

void normalise(Buffer& buf, float targetLoudness, float peakLimit) {
    const float l = loudness(buf);
    // A silent or empty buffer has no usable gain and stays as it is.
    if (l <= 0) return;
    float g = targetLoudness / l;
    const float p = peak(buf) * g;
    // With loudness 0.1, target 0.2 and peak 0.6, a gain of 2 would peak at 1.2; a limit of 0.89
    // lowers it to about 1.48.
    if (p > peakLimit) g *= peakLimit / p;
    for (float& s : buf) s *= g;
}

void fadeOut(Buffer& buf, float seconds) {
    const std::size_t n = std::min(buf.size(), static_cast<std::size_t>(seconds * kRate));
    // k = 0 is the last sample, which becomes exactly zero.
    for (std::size_t k = 0; k < n; ++k) buf[buf.size() - 1 - k] *= static_cast<float>(k) / n;
}

Buffer silence(float seconds) { return Buffer(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0F); }

}  // namespace sfx
