#pragma once
// 16-bit PCM mono WAV writing.
#include <string>

#include "Synth.h"

namespace sfx {

// Writes buf (samples in [-1, 1], clamped) as a 16-bit mono WAV at kRate; false when the file cannot be written.
bool writeWav(const std::string& path, const Buffer& buf);

}  // namespace sfx
