#pragma once

#include <cstddef>
#include <vector>

namespace content::sound {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Mono samples at kSampleRate, nominally within [-1, 1].
using Signal = std::vector<float>;

std::size_t samplesFor(double seconds);
double secondsOf(const Signal& signal);
Signal silence(double seconds);

// Adds source into target from atSeconds on, growing target when the source runs past its end.
void mixInto(Signal& target, const Signal& source, double atSeconds, float gain = 1.0f);
// Adds source into target from atSeconds on; what runs past the end continues at the start,
// so the tails of a loop's last notes sound over its first beats.
void mixIntoLoop(Signal& target, const Signal& source, double atSeconds, float gain = 1.0f);

void scale(Signal& signal, float gain);
float peakOf(const Signal& signal);
// Scales so the largest magnitude is peak; silence stays silent.
void normalize(Signal& signal, float peak);
// Bends loud mixes smoothly below full scale instead of clipping them.
void softClip(Signal& signal);
void fadeIn(Signal& signal, double seconds);
void fadeOut(Signal& signal, double seconds);
// Turns a render that runs overlapSeconds past its loop length into a seamless loop: the
// overrun is cross-faded into the start and dropped.
void foldLoop(Signal& signal, double overlapSeconds);

}  // namespace content::sound
