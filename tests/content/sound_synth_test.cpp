/*
 * Tests a sound generator from its smallest parts up to finished output: waves, envelopes, noise,
 * filters, mixing, resampling, scores, music, effects, file encoders and spoken lines. Signals are
 * plain lists of samples, and most checks measure them instead of comparing them with stored
 * audio. Counting zero crossings gives the pitch of simple tones, the root mean square gives
 * loudness, and autocorrelation gives the pitch of speech. Where output must be repeatable, it is
 * made twice and compared sample by sample or byte by byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SoundDecoding.h"
#include "sound/EffectCatalog.h"
#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Mp3Encoder.h"
#include "sound/Music.h"
#include "sound/Noise.h"
#include "sound/Oscillator.h"
#include "sound/Resample.h"
#include "sound/Score.h"
#include "sound/Signal.h"
#include "sound/Voice.h"
#include "sound/WavEncoder.h"

namespace {

namespace snd = content::sound;

// Upward zero crossings per second: the frequency of a clean periodic wave.
double crossingRate(const snd::Signal& signal, double sampleRate = snd::kSampleRate) {
    int crossings = 0;
    // Starts at 1 because each sample is compared with the one before it.
    for (std::size_t i = 1; i < signal.size(); ++i) {
        // Zero counts as already up, so -0.1, 0, 0.1 is one crossing and not two.
        if (signal[i - 1] < 0.0f && signal[i] >= 0.0f)
            ++crossings;
    }
    // One crossing more or less shifts the result by one over the length in seconds: 1 Hz for a
    // full second, but 10 Hz for a slice of a tenth. The tolerances of the callers have to allow
    // for that.
    return crossings * sampleRate / static_cast<double>(signal.size());
}

// Loudness as the root of the mean square: a full-scale sine gives about 0.707. An empty signal
// gives 0 instead of dividing by zero.
double rms(const snd::Signal& signal) {
    double sum = 0.0;
    for (float sample : signal)
        sum += sample * sample;
    return signal.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(signal.size()));
}

// Copies from the first time up to, but not including, the second. Both must lie within the signal
// and in order, as nothing here clamps them.
snd::Signal slice(const snd::Signal& signal, double fromSeconds, double toSeconds) {
    return snd::Signal(signal.begin() + static_cast<long>(snd::samplesFor(fromSeconds)),
                       signal.begin() + static_cast<long>(snd::samplesFor(toSeconds)));
}

TEST(Oscillator, EveryWaveformSoundsAtItsFrequency) {
    const struct {
        snd::Waveform waveform;
        double hz;
    } cases[] = {{snd::Waveform::Sine, 440.0},
                 {snd::Waveform::Square, 220.0},
                 {snd::Waveform::Triangle, 1000.0},
                 {snd::Waveform::Saw, 330.0}};
    for (const auto& c : cases) {
        const snd::Signal wave = snd::tone(c.waveform, c.hz, 1.0);
        EXPECT_EQ(wave.size(), 44100u);
        // One percent leaves room for a crossing lost at either end: 440 Hz may measure 435.6 to
        // 444.4.
        EXPECT_NEAR(crossingRate(wave), c.hz, c.hz * 0.01) << static_cast<int>(c.waveform);
        EXPECT_LE(snd::peakOf(wave), 1.1f);
        EXPECT_GT(snd::peakOf(wave), 0.9f);
    }
}

TEST(Oscillator, GlidesAndChordsAndNoteNumbers) {
    const snd::Signal glide = snd::tone(snd::Waveform::Sine, 300.0, 1200.0, 1.0);
    // The pitch is already moving inside each slice, so the expected values lie a little inside
    // the 300 and 1200 Hz ends.
    EXPECT_NEAR(crossingRate(slice(glide, 0.0, 0.1)), 320.0, 40.0);
    EXPECT_NEAR(crossingRate(slice(glide, 0.9, 1.0)), 1130.0, 80.0);
    // Three full-scale squares simply added could reach 3, so the chord has to be scaled down to
    // stay near 1.
    EXPECT_LE(snd::peakOf(snd::chord(snd::Waveform::Square, {262.0, 330.0, 392.0}, 0.5)), 1.05f);
    // Note 69 is the A at 440 Hz, and each semitone is a factor of 2^(1/12). Note 60 lies nine
    // semitones lower: 440 * 2^(-9/12) = 261.63.
    EXPECT_DOUBLE_EQ(snd::noteHz(69), 440.0);
    EXPECT_NEAR(snd::noteHz(60), 261.63, 0.01);
}

TEST(Envelope, AdsrRisesFallsHoldsAndReleasesToSilence) {
    // Over one second this rises to 1 by 0.1 s, falls to 0.5 by 0.2 s, holds until 0.8 s, then
    // releases to 0. The checks halfway through a stage expect straight lines: 0.75 at 0.15 s and
    // 0.25 at 0.9 s.
    const snd::Adsr adsr{0.1, 0.1, 0.5, 0.2};
    const std::vector<float> curve = snd::adsrCurve(adsr, snd::samplesFor(1.0));
    const auto at = [&](double seconds) { return curve[snd::samplesFor(seconds)]; };
    EXPECT_FLOAT_EQ(curve.front(), 0.0f);
    EXPECT_NEAR(at(0.05), 0.5f, 0.01f);
    EXPECT_NEAR(at(0.1), 1.0f, 0.01f);
    EXPECT_NEAR(at(0.15), 0.75f, 0.01f);
    EXPECT_NEAR(at(0.5), 0.5f, 0.001f);
    EXPECT_NEAR(at(0.9), 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(curve.back(), 0.0f);
    // Begins at the peak, since the curve may rise before it. The small slack absorbs float
    // rounding during the hold.
    for (std::size_t i = snd::samplesFor(0.1); i + 1 < curve.size(); ++i) {
        ASSERT_LE(curve[i + 1], curve[i] + 1e-6f) << "rises again at sample " << i;
    }
}

TEST(Envelope, ShortNotesShrinkTheStagesAndStrikesDieAway) {
    // The timed stages add up to 0.4 s but the note lasts 0.2 s, so each shrinks to half. The
    // attack then peaks at 0.05 s instead of 0.1 s.
    const std::vector<float> curve = snd::adsrCurve({0.1, 0.1, 0.5, 0.2}, snd::samplesFor(0.2));
    EXPECT_NEAR(curve[snd::samplesFor(0.05)], 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(curve.back(), 0.0f);

    // A constant signal of 1 turns into the envelope itself, so its samples can be read directly.
    snd::Signal struck(snd::samplesFor(1.0), 1.0f);
    snd::applyStrike(struck, 0.01, 0.1);
    EXPECT_NEAR(struck[snd::samplesFor(0.01)], 1.0f, 0.01f);
    // One decay time of 0.1 s after the peak at 0.01 s, the level should be 1/e, about 0.37.
    EXPECT_NEAR(struck[snd::samplesFor(0.11)], std::exp(-1.0f), 0.01f);
    // A bare exponential would still stand near 0.00005 here, so the end has to be brought fully
    // to zero to avoid a click.
    EXPECT_FLOAT_EQ(struck.back(), 0.0f);
}

TEST(Noise, IsSeededBoundedAndColoured) {
    const snd::Signal white = snd::noise(snd::NoiseColor::White, 1.0, 7);
    EXPECT_EQ(white, snd::noise(snd::NoiseColor::White, 1.0, 7));
    EXPECT_NE(white, snd::noise(snd::NoiseColor::White, 1.0, 8));
    const snd::Signal pink = snd::noise(snd::NoiseColor::Pink, 1.0, 7);
    EXPECT_LE(snd::peakOf(white), 1.0f);
    EXPECT_LE(snd::peakOf(pink), 1.0f);
    // Takes the signal by value because the filter works in place; white and pink keep their
    // samples. The result is the part of the loudness left below about 300 Hz, which does not
    // depend on how loud each noise is.
    const auto lowShare = [](snd::Signal signal) {
        const double total = rms(signal);
        snd::lowPass(signal, 300.0);
        return rms(signal) / total;
    };
    EXPECT_GT(lowShare(pink), 2.0 * lowShare(white));
}

TEST(Filter, PassesItsBandAndDampsTheRest) {
    const auto gainAt = [](double hz, void (*filter)(snd::Signal&)) {
        snd::Signal wave = snd::tone(snd::Waveform::Sine, hz, 0.5);
        filter(wave);
        // Skips the first tenth of a second, where the filter is still settling. Dividing by the
        // root mean square of a unit sine makes 1 mean unchanged.
        return rms(slice(wave, 0.1, 0.5)) / std::sqrt(0.5);
    };
    const auto low = [](snd::Signal& s) { snd::lowPass(s, 1000.0); };
    const auto high = [](snd::Signal& s) { snd::highPass(s, 1000.0); };
    const auto band = [](snd::Signal& s) { snd::bandPass(s, 1000.0, 4.0); };
    EXPECT_GT(gainAt(100.0, low), 0.95);
    EXPECT_LT(gainAt(8000.0, low), 0.2);
    EXPECT_LT(gainAt(100.0, high), 0.2);
    EXPECT_GT(gainAt(8000.0, high), 0.9);
    EXPECT_NEAR(gainAt(1000.0, band), 1.0, 0.05);
    // 250 and 4000 Hz lie two octaves below and above the centre, so both sides of the band are
    // tested at equal distance.
    EXPECT_LT(gainAt(250.0, band), 0.2);
    EXPECT_LT(gainAt(4000.0, band), 0.2);
}

TEST(Mixing, GrowsWrapsAndFoldsLoops) {
    snd::Signal target(100, 0.0f);
    // Fifty samples placed at 80 end at 130, so the target grows from 100. Sample 79 stays
    // untouched and the last one holds 1 * 0.5.
    snd::mixInto(target, snd::Signal(50, 1.0f), 80.0 / snd::kSampleRate, 0.5f);
    EXPECT_EQ(target.size(), 130u);
    EXPECT_FLOAT_EQ(target[79], 0.0f);
    EXPECT_FLOAT_EQ(target[129], 0.5f);

    snd::Signal loop(100, 0.0f);
    // The same placement in a loop keeps the length at 100: samples 80 to 99 are filled, and the
    // other 30 wrap round to 0 to 29.
    snd::mixIntoLoop(loop, snd::Signal(50, 1.0f), 80.0 / snd::kSampleRate);
    EXPECT_EQ(loop.size(), 100u);
    EXPECT_FLOAT_EQ(loop[99], 1.0f);
    EXPECT_FLOAT_EQ(loop[29], 1.0f);
    EXPECT_FLOAT_EQ(loop[30], 0.0f);

    // A tone that does not fit its loop a whole number of times still joins without a jump.
    snd::Signal folded = snd::tone(snd::Waveform::Sine, 437.0, 1.2);
    // Folding takes 0.2 s off the end, so 1.2 s becomes a loop of 1.0 s.
    snd::foldLoop(folded, 0.2);
    EXPECT_EQ(folded.size(), snd::samplesFor(1.0));
    // The steepest change between neighbouring samples of a unit sine, here about 0.062. The seam
    // may be at most one and a half times that.
    const double step = 2.0 * 3.14159265 * 437.0 / snd::kSampleRate;
    EXPECT_LT(std::fabs(folded.front() - folded.back()), 1.5 * step);
}

TEST(Resample, KeepsPitchAtTheTrueRateAndShiftsItOtherwise) {
    snd::Signal voice = snd::tone(snd::Waveform::Sine, 200.0, 1.0);
    // The tone as if it had been recorded at 22.05 kHz: 400 Hz at that rate.
    snd::Signal recorded;
    // Keeping every second sample leaves 22050 of them, which is one second at the lower rate.
    for (std::size_t i = 0; i < voice.size(); i += 2)
        recorded.push_back(voice[i]);
    const snd::Signal same = snd::resample(recorded, 22050.0, snd::kSampleRate);
    EXPECT_NEAR(static_cast<double>(same.size()), 44100.0, 2.0);
    EXPECT_NEAR(crossingRate(same), 200.0, 2.0);
    // Claiming a source rate 1.25 times too high makes the sound play faster, so 200 Hz turns into
    // 250 Hz.
    const snd::Signal higher = snd::resample(recorded, 22050.0 * 1.25, snd::kSampleRate);
    EXPECT_NEAR(crossingRate(higher), 250.0, 3.0);
    EXPECT_TRUE(snd::resample({}, 22050.0, 44100.0).empty());
}

TEST(Score, ReadsNotesChordsAndRests) {
    EXPECT_EQ(snd::midiOf("C4"), 60);
    EXPECT_EQ(snd::midiOf("F#5"), 78);
    EXPECT_EQ(snd::midiOf("Bb3"), 58);
    // A sharp may carry into the next octave: B4 is 71, so B#4 is 72, the same as C5.
    EXPECT_EQ(snd::midiOf("B#4"), 72);
    // Each of these breaks the form of a letter from A to G, an optional sharp or flat and a
    // single octave digit; -1 marks the failure.
    for (const char* bad : {"", "H4", "C", "C#", "Cx4", "C44"})
        EXPECT_EQ(snd::midiOf(bad), -1) << bad;

    // A rest makes no note but moves time on, while the bar line and the unreadable entry do
    // neither. E5 fills beats 0 to 1, the rest runs to 1.5, G5 to 2.0, and C6 starts there.
    const std::vector<snd::Note> notes = snd::parseMelody("E5:1 R:0.5 | G5:0.5 bad:1 C6:2");
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[1].midi, 79);
    EXPECT_DOUBLE_EQ(notes[1].beat, 1.5);
    EXPECT_DOUBLE_EQ(notes[2].beat, 2.0);
    EXPECT_DOUBLE_EQ(notes[2].beats, 2.0);

    EXPECT_EQ(snd::chordNotes("Am", 4), (std::vector<int>{69, 72, 76}));
    // The seventh adds a fourth note ten semitones above the root: 55 + 10 = 65.
    EXPECT_EQ(snd::chordNotes("G7", 3), (std::vector<int>{55, 59, 62, 65}));
    EXPECT_EQ(snd::chordNotes("Bb", 4), (std::vector<int>{70, 74, 77}));
    EXPECT_TRUE(snd::chordNotes("Q", 4).empty());
    EXPECT_TRUE(snd::chordNotes("Csus", 4).empty());
}

TEST(Music, EachTuneIsALoopOfEightToTwentySecondsThatJoinsSmoothly) {
    for (int index = 1; index <= snd::kBackgroundMusicCount; ++index) {
        const snd::Signal music = snd::backgroundMusic(index);
        EXPECT_GE(snd::secondsOf(music), 8.0) << index;
        EXPECT_LE(snd::secondsOf(music), 20.0) << index;
        EXPECT_NEAR(snd::peakOf(music), 0.85f, 0.01f) << index;
        // The seam is no bigger a step than the music takes anywhere else.
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < music.size(); ++i) {
            largestStep = std::max(largestStep, std::fabs(music[i] - music[i - 1]));
        }
        // When the loop repeats, the last sample is followed by the first, so this difference is a
        // step that the listener hears.
        EXPECT_LE(std::fabs(music.front() - music.back()), largestStep) << index;
        EXPECT_GT(rms(slice(music, 0.0, 0.5)), 0.02) << index;
    }
    // Tunes are numbered from 1; a number outside the range gives an empty signal.
    EXPECT_TRUE(snd::backgroundMusic(0).empty());
    EXPECT_TRUE(snd::backgroundMusic(5).empty());
}

TEST(Effects, RenderTheSameEveryTimeAndDifferByVariant) {
    for (const char* file : {"sound/button.mp3", "sound/effect.mp3", "sound/sfx_p003_0001.mp3",
                             "sound/sfx_p009_008.mp3"}) {
        const snd::EffectRecipe* recipe = snd::findEffectRecipe(file);
        ASSERT_NE(recipe, nullptr) << file;
        const snd::Signal first = snd::renderEffect(*recipe, false);
        EXPECT_EQ(first, snd::renderEffect(*recipe, false)) << file;
        EXPECT_NEAR(snd::peakOf(first), 0.8f, 0.001f) << file;
        // Changes a copy, so the catalogue's recipe stays as it was. The altered variant alone
        // must make the sound differ.
        snd::EffectRecipe other = *recipe;
        other.variant += 1;
        EXPECT_NE(first, snd::renderEffect(other, false)) << file;
    }
    EXPECT_EQ(snd::findEffectRecipe("sound/none.mp3"), nullptr);
}

TEST(Mp3Encoder, EncodesTheSameBytesThatDecodeBackToTheTone) {
    const snd::Signal wave = snd::tone(snd::Waveform::Sine, 440.0, 1.0);
    const std::vector<std::uint8_t> bytes = snd::encodeMp3(wave);
    EXPECT_EQ(bytes, snd::encodeMp3(wave));
    const sound_decoding::DecodedMp3 decoded = sound_decoding::decodeMp3(bytes);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.sampleRate, 44100);
    // MP3 works in whole frames and adds padding, so the decoded length is only roughly that of
    // the input.
    EXPECT_NEAR(decoded.seconds(), 1.0, 0.1);
    snd::Signal samples;
    for (short sample : decoded.samples)
        samples.push_back(sample / 32768.0f);
    // Measures the middle, away from the padding and the coder's fade at both ends.
    EXPECT_NEAR(crossingRate(slice(samples, 0.2, 0.8)), 440.0, 5.0);
}

TEST(WavEncoder, WritesA16BitMonoHeaderAndTheSamples) {
    // Four samples of two bytes each account for the 8 data bytes expected below.
    const std::vector<std::uint8_t> bytes = snd::encodeWav({0.0f, 1.0f, -1.0f, 0.5f});
    const sound_decoding::WavInfo wav = sound_decoding::readWavHeader(bytes);
    ASSERT_TRUE(wav.ok);
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_EQ(wav.dataBytes, 8u);
    // Samples follow a header of 44 bytes, so sample 2 starts at byte 48. The cast to short brings
    // back the sign of the two bytes.
    const auto sampleAt = [&](int i) {
        return static_cast<short>(sound_decoding::littleEndian(bytes, 44 + 2 * i, 2));
    };
    EXPECT_EQ(sampleAt(0), 0);
    EXPECT_EQ(sampleAt(1), 32767);
    // Scaling by 32767 on both sides keeps the range symmetric, so -32768 is not used for -1. Half
    // scale is 16383.5 and rounds up to 16384.
    EXPECT_EQ(sampleAt(2), -32767);
    EXPECT_EQ(sampleAt(3), 16384);
}

// The most common pitch of the voiced stretches, by autocorrelation over 70 to 700 Hz.
double medianPitch(const snd::Signal& signal) {
    const std::size_t window = 2048;
    // The lowest pitch has the longest period: 44100 / 70 = 630 samples.
    const std::size_t longestLag = snd::kSampleRate / 70;
    std::vector<double> pitches;
    // The bound keeps the furthest read, start + i + lag, inside the signal; one too short for it
    // yields no windows. Windows overlap by half.
    for (std::size_t start = 0; start + window + longestLag < signal.size(); start += window / 2) {
        double energy = 0.0;
        for (std::size_t i = 0; i < window; ++i)
            energy += signal[start + i] * signal[start + i];
        // Skips quiet windows, such as pauses between words. This also keeps the energy used as a
        // divisor below above zero.
        if (std::sqrt(energy / window) < 0.1)
            continue;
        double best = 0.0;
        std::size_t bestLag = 0;
        for (std::size_t lag = snd::kSampleRate / 700; lag <= longestLag; ++lag) {
            double product = 0.0, lagged = 0.0;
            for (std::size_t i = 0; i < window; ++i) {
                product += signal[start + i] * signal[start + i + lag];
                lagged += signal[start + i + lag] * signal[start + i + lag];
            }
            // Dividing by the energy of both stretches gives 1 for an exact repeat, however
            // loudness changes between them. If the lagged stretch is silent this is not a number,
            // and the comparison below rejects it.
            const double correlation = product / std::sqrt(energy * lagged);
            if (correlation > best) {
                best = correlation;
                bestLag = lag;
            }
        }
        // A weak best match means noise or a consonant, not a voiced sound. The lag is the period
        // in samples: 147 gives 44100 / 147 = 300 Hz.
        if (best > 0.6)
            pitches.push_back(static_cast<double>(snd::kSampleRate) / bestLag);
    }
    if (pitches.empty())
        return 0.0;
    std::sort(pitches.begin(), pitches.end());
    // The median ignores a few windows where the search locked on to a multiple of the period.
    // With an even count it takes the upper of the two middle values.
    return pitches[pitches.size() / 2];
}

TEST(Voice, EachSpeakerSaysTheLineAtItsOwnPitch) {
    // Speech depends on a program that may not be installed, so its absence skips the test instead
    // of failing it.
    if (!snd::voicesAvailable())
        GTEST_SKIP() << "espeak-ng is not available";
    const struct {
        snd::Speaker speaker;
        double lowestHz;
        double highestHz;
    } cases[] = {{snd::Speaker::Girl, 300.0, 500.0},
                 {snd::Speaker::Boy, 200.0, 320.0},
                 {snd::Speaker::Santa, 70.0, 130.0},
                 {snd::Speaker::Elf, 300.0, 500.0},
                 {snd::Speaker::Reindeer, 80.0, 150.0}};
    for (const auto& c : cases) {
        const snd::Signal line = snd::speak(c.speaker, "Hello, my little friend!");
        const int speaker = static_cast<int>(c.speaker);
        EXPECT_GT(snd::secondsOf(line), 0.5) << speaker;
        EXPECT_LT(snd::secondsOf(line), 4.0) << speaker;
        EXPECT_NEAR(snd::peakOf(line), 0.85f, 0.001f) << speaker;
        // Trimmed: the line starts with sound, not with a stretch of silence.
        EXPECT_GT(rms(slice(line, 0.0, 0.05)), 0.005) << speaker;
        // If no window counts as voiced the pitch is 0, which fails the lower limit.
        const double pitch = medianPitch(line);
        EXPECT_GE(pitch, c.lowestHz) << speaker;
        EXPECT_LE(pitch, c.highestHz) << speaker;
    }
}

}  // namespace
