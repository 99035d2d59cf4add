/*
 * Checks that stretching a tone makes it longer without changing its pitch or loudness, and that
 * some input comes back unaltered. Pitch is judged by counting upward zero crossings and loudness
 * by the root mean square.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sound/Oscillator.h"
#include "sound/TimeStretch.h"

namespace {

namespace snd = content::sound;

// Upward zero crossings a second: the pitch of a plain tone.
double crossingsPerSecond(const snd::Signal& signal, int rate) {
    int crossings = 0;
    for (std::size_t i = 1; i < signal.size(); ++i)
        crossings += signal[i - 1] < 0 && signal[i] >= 0 ? 1 : 0;
    // Both tones are read at the same rate, so only their agreement matters: 220 crossings in
    // 44100 samples at 22050 count as 110 a second.
    return crossings * static_cast<double>(rate) / signal.size();
}

TEST(TimeStretch, MakesAToneLongerAtTheSamePitchAndLoudness) {
    const int rate = 22050;
    const snd::Signal tone = snd::tone(snd::Waveform::Sine, 220.0, 1.0);
    ASSERT_EQ(tone.size(), 44100u) << "tones are made at the generator's rate";
    for (double factor : {1.2, 1.5, 2.0}) {
        const snd::Signal stretched = snd::timeStretched(tone, factor, rate);
        EXPECT_NEAR(static_cast<double>(stretched.size()), tone.size() * factor, 2.0) << factor;
        EXPECT_NEAR(crossingsPerSecond(stretched, rate), crossingsPerSecond(tone, rate), 3.0)
            << factor;
        // Pieces laid in phase neither cancel nor pile up.
        double energy = 0;
        // Only the middle half is summed, which keeps the ends of the signal out of the loudness;
        // a full-scale sine gives about 0.707.
        for (std::size_t i = stretched.size() / 4; i < stretched.size() * 3 / 4; ++i)
            energy += stretched[i] * stretched[i];
        const double rms = std::sqrt(energy / (stretched.size() / 2));
        EXPECT_NEAR(rms, std::sqrt(0.5), 0.05) << factor;
    }
}

TEST(TimeStretch, LeavesWhatNeedsNoStretchingAsItIs) {
    const snd::Signal tone = snd::tone(snd::Waveform::Sine, 220.0, 0.5);
    // A factor of 1 or below, or a signal of only 100 samples, must come back sample for sample.
    EXPECT_EQ(snd::timeStretched(tone, 1.0, 22050), tone);
    EXPECT_EQ(snd::timeStretched(tone, 0.5, 22050), tone);
    const snd::Signal tiny(100, 0.5f);
    EXPECT_EQ(snd::timeStretched(tiny, 2.0, 22050), tiny);
}

}  // namespace
