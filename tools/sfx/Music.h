#pragma once
// The background music: a calm loop whose end runs straight into its start.
#include "Synth.h"

namespace sfx {

constexpr float kMusicLoudness = 0.16F;
constexpr float kBeat = 60.0F / 90.0F;  // 90 beats a minute
constexpr int kBars = 24;               // 4 beats each: 64 seconds

Buffer makeMusic();

}  // namespace sfx
