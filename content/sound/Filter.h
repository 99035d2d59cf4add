#pragma once

#include "sound/Signal.h"

namespace content::sound {

// One-pole filters: gentle 6 dB per octave slopes.
void lowPass(Signal& signal, double cutoffHz);
void highPass(Signal& signal, double cutoffHz);
// A resonant band-pass (unit gain at the centre) whose centre glides exponentially from
// startHz to endHz; q sets how narrow it is.
void bandPass(Signal& signal, double startHz, double endHz, double q);
void bandPass(Signal& signal, double hz, double q);
// A two-pole low-pass whose cutoff glides exponentially from startHz to endHz.
void sweepLowPass(Signal& signal, double startHz, double endHz);

}  // namespace content::sound
