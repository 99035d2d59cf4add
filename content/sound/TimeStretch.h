#pragma once

#include "sound/Signal.h"

namespace content::sound {

// The same sound played `factor` times as long at the same pitch (a factor of 1 or less gives
// it back as it is). Overlapping pieces are laid end to end, each taken where it best
// continues the one before, so voiced sounds keep their waveform.
Signal timeStretched(const Signal& input, double factor, int sampleRate);

}  // namespace content::sound
