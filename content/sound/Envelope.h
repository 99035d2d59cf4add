#pragma once

#include <cstddef>
#include <vector>

#include "sound/Signal.h"

namespace content::sound {

// Attack, decay and release in seconds; sustain as a level in [0, 1].
struct Adsr {
    double attack;
    double decay;
    double sustain;
    double release;
};

// The envelope's gain at every sample of a note `length` samples long: it rises to 1, falls to
// the sustain level, holds, and releases to 0 at the last sample. When the note is too short
// for all stages they are shortened in proportion.
std::vector<float> adsrCurve(const Adsr& adsr, std::size_t length);
void applyAdsr(Signal& signal, const Adsr& adsr);
// A struck or plucked shape: a short linear rise, then an exponential fall with the given time
// constant, reaching silence at the end.
void applyStrike(Signal& signal, double attackSeconds, double decaySeconds);

}  // namespace content::sound
