#pragma once
// The game's sound effects, each made from code by name.
#include <string>
#include <vector>

#include "Synth.h"

namespace sfx {

// Loudness (see sfx::loudness) and peak every clip is brought to.
constexpr float kEffectLoudness = 0.2F;
constexpr float kPeakLimit = 0.89F;  // -1 dBFS

const std::vector<std::string>& effectNames();
// The normalised clip of an effect; empty for an unknown name.
Buffer makeEffect(const std::string& name);

}  // namespace sfx
