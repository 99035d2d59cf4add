#pragma once

#include <cstdint>
#include <vector>

#include "sound/Signal.h"

namespace content::sound {

// Each instrument renders one note of the given length (its tail included), peak about 1.

// A struck bell: frequency modulation at an inharmonic ratio whose brightness fades.
Signal bell(double hz, double seconds);
// A bright metal bar: a few inharmonic partials, the upper ones dying first.
Signal glockenspiel(double hz, double seconds);
// A plucked string (Karplus-Strong); the seed picks the excitation.
Signal pluck(double hz, double seconds, std::uint32_t seed);
// A soft sustained chord of detuned, darkened saws.
Signal pad(const std::vector<double>& hz, double seconds);
// A round bass note.
Signal bass(double hz, double seconds);
// A shake of small jingle bells.
Signal sleighShake(double seconds, std::uint32_t seed);
// A hollow wooden knock.
Signal woodBlock(double hz);
// A soft low drum thump.
Signal softKick();

}  // namespace content::sound
