#pragma once

#include <functional>
#include <vector>

#include "sound/Signal.h"

namespace content::sound {

enum class Waveform { Sine, Square, Triangle, Saw };

// Equal-tempered frequency of a MIDI note number (69 is A4 at 440 Hz).
double noteHz(double midiNote);

// A unit-amplitude wave whose frequency at time t (seconds from its start) is hzAt(t).
Signal oscillate(Waveform waveform, double seconds, const std::function<double(double)>& hzAt);
// A tone gliding exponentially from startHz to endHz.
Signal tone(Waveform waveform, double startHz, double endHz, double seconds);
Signal tone(Waveform waveform, double hz, double seconds);
// A tone whose pitch wavers by depth (a fraction of hz) rateHz times a second.
Signal vibratoTone(Waveform waveform, double hz, double seconds, double rateHz, double depth);
// Equal-level tones summed and scaled to stay within [-1, 1].
Signal chord(Waveform waveform, const std::vector<double>& hz, double seconds);

}  // namespace content::sound
