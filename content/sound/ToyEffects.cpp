/*
 * Synthesises toy-like sounds from oscillators, filtered noise and small instrument notes. Where
 * pitch moves, a function of time gives the frequency at each moment. Layers are usually filtered,
 * brought to a known peak, shaped by an envelope or strike and mixed at a chosen gain, in that
 * order, because filtering changes the level that the gain relies on. Longer pieces start from a
 * silent buffer and place notes or hits in it by time.
 */
#include <cmath>

#include "sound/EffectParts.h"
#include "sound/Effects.h"
#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Instruments.h"
#include "sound/Noise.h"
#include "sound/Oscillator.h"
#include "sound/Score.h"

namespace content::sound {

Signal balloonInflate(int variant) {
    const double seconds = 3.0;
    Signal out = noise(NoiseColor::White, seconds, 110 + variant);
    bandPass(out, 500.0, 1800.0, 2.0);
    normalize(out, 1.0f);
    // Four breaths, each a puff of air.
    modulate(out, [](double t) {
        // Each 0.75 s cycle is 0.6 s of half-sine puff and 0.15 s of silence, four times in 3 s.
        // At t = 0.3 the ratio is 0.5 and the gain 1; past 0.6 the sine would turn negative, so 0
        // is used.
        const double inBreath = std::fmod(t, 0.75) / 0.6;
        return inBreath < 1.0 ? std::sin(kPi * inBreath) : 0.0;
    });
    Signal stretch = tone(Waveform::Saw, 120.0 * variantPitch(variant), 320.0, seconds);
    lowPass(stretch, 900.0);
    normalize(stretch, 1.0f);
    applyAdsr(stretch, {0.2, 0.2, 0.8, 0.3});
    mixInto(out, stretch, 0.0, 0.15f);
    return out;
}

Signal balloonPop(int variant) {
    Signal out = noise(NoiseColor::White, 0.3, 120 + variant);
    lowPass(out, 5000.0);
    normalize(out, 1.0f);
    applyStrike(out, 0.0005, 0.05);
    mixInto(out, chirp(160.0, 60.0, 0.2, 0.06), 0.0, 0.5f);
    return out;
}

Signal balloonRelease(int variant) {
    const double seconds = 1.6;
    const double pitch = variantPitch(variant);
    Signal out = oscillate(Waveform::Square, seconds, [=](double t) {
        // The base frequency slides from 650 to 350 Hz, being 500 Hz at 0.8 s, while a 22 Hz
        // flutter bends it by up to 12 percent either way.
        return (650.0 - 300.0 * t / seconds) * pitch *
               (1.0 + 0.12 * std::sin(2.0 * kPi * 22.0 * t));
    });
    bandPass(out, 1200.0, 1.5);
    normalize(out, 1.0f);
    Signal air = noise(NoiseColor::White, seconds, 121 + variant);
    bandPass(air, 2000.0, 1.0);
    normalize(air, 1.0f);
    mixInto(out, air, 0.0, 0.3f);
    applyAdsr(out, {0.02, 0.1, 0.8, 0.3});
    return out;
}

Signal rubberSqueak(int variant) {
    const double pitch = variantPitch(variant);
    Signal out = oscillate(Waveform::Square, 0.35, [=](double t) {
        // Swings between 600 and 1200 Hz six times a second, so the 0.35 s sound holds about two
        // swings.
        return (900.0 + 300.0 * std::sin(2.0 * kPi * 6.0 * t)) * pitch;
    });
    bandPass(out, 1500.0, 3.0);
    normalize(out, 1.0f);
    applyAdsr(out, {0.02, 0.05, 0.8, 0.08});
    return out;
}

Signal boing(int variant) {
    const double base = 180.0 * variantPitch(variant);
    Signal out = oscillate(Waveform::Sine, 0.7, [=](double t) {
        // The wobble starts at up to half the base frequency and dies away, down to about 0.18 of
        // it after 0.2 s, while the second factor lifts the pitch by 35 percent over the 0.7 s.
        return base * (1.0 + 0.5 * std::exp(-t * 5.0) * std::sin(2.0 * kPi * 10.0 * t)) *
               (1.0 + 0.5 * t);
    });
    Signal edge = oscillate(Waveform::Triangle, 0.7, [=](double t) {
        // Shares the wobble but not the lift, so this layer starts an octave above the main one
        // and the gap shrinks to a ratio of about 1.48.
        return 2.0 * base * (1.0 + 0.5 * std::exp(-t * 5.0) * std::sin(2.0 * kPi * 10.0 * t));
    });
    mixInto(out, edge, 0.0, 0.25f);
    applyStrike(out, 0.002, 0.2);
    return out;
}

Signal carVroom(int variant) {
    Signal out = silence(2.2);
    Signal engine = oscillate(Waveform::Saw, 1.4, [variant](double t) {
        // An exponent below 1 makes the revs climb fastest at first: halfway through, the
        // frequency is about 125 Hz where a straight line from 70 to 160 would give 115.
        return (70.0 + 90.0 * std::pow(t / 1.4, 0.7)) * variantPitch(variant);
    });
    lowPass(engine, 900.0);
    modulate(engine, [](double t) { return 1.0 + 0.4 * std::sin(2.0 * kPi * 25.0 * t); });
    // Comes after the 25 Hz throb, whose gain reaches 1.4, so the peak is brought back to 1.
    normalize(engine, 1.0f);
    applyAdsr(engine, {0.05, 0.1, 0.9, 0.3});
    mixInto(out, engine, 0.0);
    // Two hoots follow the 1.4 s engine; the second ends near 1.89 s, inside the 2.2 s buffer.
    for (double at : {1.5, 1.75}) {
        Signal horn = chord(Waveform::Square, {440.0, 554.0}, 0.14);
        lowPass(horn, 2500.0);
        normalize(horn, 1.0f);
        applyAdsr(horn, {0.01, 0.02, 0.9, 0.03});
        mixInto(out, horn, at, 0.6f);
    }
    return out;
}

Signal horseClipClop(int variant) {
    Signal out = silence(2.5);
    const double pitch = variantPitch(variant);
    for (int step = 0; step < 8; ++step) {
        const double at = 0.28 * step;
        mixInto(out, woodBlock(700.0 * pitch), at);
        // The second knock of each pair is lower and softer and comes 0.1 s later, leaving 0.18 s
        // before the next pair. The last one falls at 2.06 s.
        mixInto(out, woodBlock(560.0 * pitch), at + 0.1, 0.8f);
    }
    return out;
}

Signal musicBoxTune(int variant) {
    static const char* const kTunes[] = {
        "C6:0.5 E6:0.5 G6:0.5 E6:0.5 F6:0.5 D6:0.5 B5:0.5 C6:1.5",
        "G5:0.5 C6:0.5 E6:0.5 D6:0.5 C6:0.5 A5:0.5 G5:0.5 C6:1.5",
    };
    const double beatSeconds = 0.18;
    Signal out = silence(2.6);
    // Even and odd variants pick the two tunes; variant must not be negative, or the index would
    // fall outside the table.
    for (const Note& note : parseMelody(kTunes[variant % 2])) {
        // The extra 0.6 s lets notes ring over the next ones: half a beat is only 0.09 s, yet the
        // note lasts 0.69 s.
        const double seconds = note.beats * beatSeconds + 0.6;
        mixInto(out, glockenspiel(noteHz(note.midi), seconds), note.beat * beatSeconds, 0.6f);
        // Twelve semitones down is one octave, a faint bell under each note.
        mixInto(out, bell(noteHz(note.midi - 12), seconds), note.beat * beatSeconds, 0.15f);
    }
    return out;
}

Signal xylophoneRun(int variant) {
    // A C major scale from C5 to C6; adding variant shifts the whole run up by that many
    // semitones.
    const int kScale[] = {72, 74, 76, 77, 79, 81, 83, 84};
    Signal out = silence(2.0);
    const auto bar = [](double hz) {
        Signal note = tone(Waveform::Sine, hz, 0.5);
        Signal overtone = tone(Waveform::Sine, hz * 4.0, 0.5);
        // The overtone gets a much shorter decay of its own before mixing, so it colours only the
        // attack, and the strike on the finished note then covers both.
        applyStrike(overtone, 0.001, 0.03);
        mixInto(note, overtone, 0.0, 0.3f);
        applyStrike(note, 0.001, 0.15);
        return note;
    };
    for (int i = 0; i < 8; ++i)
        mixInto(out, bar(noteHz(kScale[i] + variant)), 0.09 * i, 0.7f);
    // The run's last note starts at 0.63 s; the top note then repeats at 0.8, 1.0 and 1.2 s and
    // ends by 1.7 s, within the 2 s buffer.
    for (int i = 0; i < 3; ++i)
        mixInto(out, bar(noteHz(kScale[7] + variant)), 0.8 + 0.2 * i, 0.7f);
    return out;
}

Signal squeakyToy(int variant) {
    Signal out = silence(0.9);
    const double pitch = variantPitch(variant);
    for (double at : {0.0, 0.35}) {
        Signal squeak = oscillate(Waveform::Square, 0.2, [pitch](double t) {
            // Half a sine over the 0.2 s squeak: up from 1100 to 1600 Hz and back.
            return (1100.0 + 500.0 * std::sin(kPi * t / 0.2)) * pitch;
        });
        bandPass(squeak, 1800.0, 2.0);
        normalize(squeak, 1.0f);
        applyAdsr(squeak, {0.02, 0.03, 0.8, 0.05});
        mixInto(out, squeak, at);
    }
    for (int i = 0; i < 3; ++i) {
        // Three quiet bursts at 0.6, 0.68 and 0.76 s, after the second squeak has ended at 0.55 s.
        // Their arguments leave variant out, so they are the same for every variant.
        mixInto(out, noiseBurst(0.05, 3000.0, 2.0, 0.012, 130 + i), 0.6 + 0.08 * i, 0.4f);
    }
    return out;
}

Signal whirl(int variant) {
    const double seconds = 0.9;
    const double pitch = variantPitch(variant);
    Signal out = oscillate(Waveform::Sine, seconds, [=](double t) {
        // Rises from 500 to 900 Hz at the midpoint and returns; the upper layer follows the same
        // curve at exactly twice the frequency, so the two stay an octave apart.
        return (500.0 + 400.0 * std::sin(kPi * t / seconds)) * pitch;
    });
    Signal upper = oscillate(Waveform::Triangle, seconds, [=](double t) {
        return 2.0 * (500.0 + 400.0 * std::sin(kPi * t / seconds)) * pitch;
    });
    mixInto(out, upper, 0.0, 0.2f);
    // Varies the level between 0.5 and 1.0 fourteen times a second without raising the peak.
    modulate(out, [](double t) { return 0.75 + 0.25 * std::sin(2.0 * kPi * 14.0 * t); });
    applyAdsr(out, {0.1, 0.1, 0.8, 0.25});
    return out;
}

}  // namespace content::sound
