#pragma once

#include "sound/Signal.h"

namespace content::sound {

// Converts samples taken at inRate to outRate by cubic interpolation. Passing a rate other than
// the true one shifts the pitch: a higher inRate plays the same samples faster and higher.
// Meant for raising the rate (outRate at least inRate); it does not filter for lowering it.
Signal resample(const Signal& input, double inRate, double outRate);

}  // namespace content::sound
