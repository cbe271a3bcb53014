#pragma once
// Voices shared by the effects and the music.
#include "Synth.h"

namespace sfx {

Voice bell(float freq, float gain);
Voice marimba(float freq, float gain);
Voice pluck(float freq, float gain);
Voice electricPiano(float freq, float gain);
Voice pad(float freq, float gain);
Voice bass(float freq, float gain);
// A kick: a sine falling from 110 Hz.
Voice kick(float gain);

}  // namespace sfx
