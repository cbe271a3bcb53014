/*
 * Writes a 44-byte header followed by the samples, each rounded to a 16-bit integer. The sizes in
 * the header are computed from the buffer beforehand, so the file is written in one pass.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sfx {

namespace {
// Shifting the bytes out gives the little-endian order WAV needs on any host.
void put32(std::ofstream& f, std::uint32_t v) {
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
    f.write(b, 4);
}
void put16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
    f.write(b, 2);
}
}  // namespace

bool writeWav(const std::string& path, const Buffer& buf) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(buf.size() * 2);
    f.write("RIFF", 4);
    // Counts what follows this field: 4 + 24 + 8 header bytes plus the samples.
    put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, kRate);
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, dataBytes);
    for (float s : buf) {
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0F, 1.0F) * 32767.0F));
        put16(f, static_cast<std::uint16_t>(v));
    }
    return static_cast<bool>(f);
}

}  // namespace sfx
