/*
 * Builds the magical and festive effects by mixing instruments, filtered noise and other effects
 * into one buffer at fixed or random times. sparkle is a building block that the wand, the fanfare
 * and the poof reuse. The variant shifts pitches or noise seeds, and since all random draws start
 * from such seeds, a variant sounds the same each time. Gains are set per layer and the finished
 * mixes are not normalized here, so a louder layer raises the whole effect.
 */
#include <cmath>

#include "sound/EffectParts.h"
#include "sound/Effects.h"
#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Instruments.h"
#include "sound/Noise.h"
#include "sound/Oscillator.h"
#include "sound/Random.h"

namespace content::sound {

namespace {

// A major pentatonic scale from C6 upwards, so random pings never clash.
int pentatonicNote(int step) {
    // Step 7 is one octave plus index 2, so 84 + 12 + 4 = 100. Steps must not be negative, as the
    // remainder would then index before the array.
    const int kSteps[] = {0, 2, 4, 7, 9};
    return 84 + 12 * (step / 5) + kSteps[step % 5];
}

}  // namespace

Signal sparkle(int variant) {
    Random random(40 + variant);
    Signal out = silence(1.3);
    for (int i = 0; i < 10; ++i) {
        const double at = 0.07 * i + random.range(0.0, 0.03);
        // The step rises with i while the random part makes it wander, so the run climbs without
        // being a strict scale.
        const int note = pentatonicNote(i + random.below(3) + variant % 3);
        // Each ping is a little quieter, from 0.5 for the first to about 0.18 for the tenth.
        mixInto(out, glockenspiel(noteHz(note), 0.5), at, 0.5f * (1.0f - i / 14.0f));
    }
    Signal shimmer = noise(NoiseColor::White, 0.9, 47 + variant);
    highPass(shimmer, 5000.0);
    applyAdsr(shimmer, {0.3, 0.1, 0.6, 0.5});
    mixInto(out, shimmer, 0.0, 0.15f);
    return out;
}

Signal magicWand(int variant) {
    // The pitch rises fivefold over the second, from 500 to 2500 Hz before the variant factor,
    // with a 3 percent wobble twelve times a second.
    Signal out = oscillate(Waveform::Sine, 1.0, [variant](double t) {
        return 500.0 * variantPitch(variant) * std::pow(5.0, t) *
               (1.0 + 0.03 * std::sin(2.0 * kPi * 12.0 * t));
    });
    applyAdsr(out, {0.05, 0.1, 0.7, 0.4});
    scale(out, 0.4f);
    mixInto(out, sparkle(variant), 0.3, 0.7f);
    return out;
}

Signal fireworks(int variant) {
    Random random(70 + variant);
    Signal out = silence(2.6);
    // The whistle lasts 0.5 s, which is when the boom and the kick come in.
    Signal whistle = tone(Waveform::Sine, 1200.0, 2600.0, 0.5);
    applyAdsr(whistle, {0.05, 0.1, 0.8, 0.1});
    mixInto(out, whistle, 0.0, 0.25f);
    Signal boom = noise(NoiseColor::Pink, 1.2, 71 + variant);
    lowPass(boom, 500.0);
    normalize(boom, 1.0f);
    applyStrike(boom, 0.003, 0.35);
    mixInto(out, boom, 0.5);
    mixInto(out, softKick(), 0.5, 0.6f);
    for (int i = 0; i < 40; ++i) {
        const double at = random.range(0.7, 2.2);
        Signal crackle = noiseBurst(0.006, random.range(3000.0, 7000.0), 1.0, 0.002, 72 + i);
        // Later crackles are fainter: 0.5 at 0.7 s, falling to about 0.03 at 2.2 s.
        mixInto(out, crackle, at, static_cast<float>(0.5 * (2.3 - at) / 1.6));
    }
    const int arpeggio[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
        mixInto(out, glockenspiel(noteHz(arpeggio[i]), 0.9), 0.55 + 0.1 * i, 0.35f);
    return out;
}

Signal fanfare(int variant) {
    Signal out = silence(2.5);
    const auto brass = [](double hz, double seconds) {
        Signal note = tone(Waveform::Saw, hz, seconds);
        mixInto(note, tone(Waveform::Saw, hz * 1.004, seconds), 0.0, 0.6f);
        sweepLowPass(note, 2200.0, 1200.0);
        applyAdsr(note, {0.02, 0.08, 0.75, 0.08});
        // Brings each note to the same peak, so the mix gains below set the balance whatever the
        // filter and envelope took away.
        normalize(note, 1.0f);
        return note;
    };
    const int rise[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i)
        mixInto(out, brass(noteHz(rise[i] + variant), 0.14), 0.15 * i, 0.45f);
    // The held chord starts at 0.45 s, one 0.15 s step after the last rising note. Its four notes
    // at 0.22 add up to at most 0.88.
    for (int note : {72, 76, 79, 84})
        mixInto(out, brass(noteHz(note + variant), 1.3), 0.45, 0.22f);
    mixInto(out, sparkle(variant), 0.5, 0.5f);
    mixInto(out, softKick(), 0.45, 0.5f);
    return out;
}

Signal bellDing(int variant) {
    Signal out = bell(noteHz(91 + variant), 1.8);
    mixInto(out, bell(noteHz(79 + variant), 1.6), 0.0, 0.3f);
    return out;
}

Signal sleighBells(int variant) {
    Signal out = silence(1.8);
    const double hits[] = {0.0, 0.2, 0.4, 0.8, 1.0};
    for (int i = 0; i < 5; ++i) {
        // Variants are seven seeds apart and use five each (80 to 84, then 87 to 91), so no two
        // hits share a shake. The fourth hit carries the accent.
        mixInto(out, sleighShake(0.4, 80 + 7 * variant + i), hits[i], i == 3 ? 1.0f : 0.75f);
    }
    mixInto(out, bell(noteHz(96 + variant), 0.8), 1.0, 0.2f);
    return out;
}

Signal snowShimmer(int variant) {
    Signal out = silence(2.6);
    for (int i = 0; i < 12; ++i) {
        // Steps run from 11 down to 0 before the variant shift, so the notes fall from 110 to 84.
        const int note = pentatonicNote(11 - i + variant % 3);
        mixInto(out, glockenspiel(noteHz(note), 0.7), 0.15 * i, 0.35f);
    }
    Signal air = noise(NoiseColor::White, 2.6, 90 + variant);
    highPass(air, 4000.0);
    applyAdsr(air, {0.5, 0.5, 0.6, 1.0});
    mixInto(out, air, 0.0, 0.12f);
    return out;
}

Signal magicPoof(int variant) {
    Signal out = noise(NoiseColor::White, 0.6, 100 + variant);
    bandPass(out, 400.0, 3000.0, 1.2);
    normalize(out, 1.0f);
    applyAdsr(out, {0.05, 0.1, 0.7, 0.3});
    scale(out, 0.7f);
    // The next variant's sparkle is used, so this differs from the wand of the same number.
    mixInto(out, sparkle(variant + 1), 0.2, 0.6f);
    return out;
}

Signal enterChime(int variant) {
    Signal out = swish(variant);
    scale(out, 0.5f);
    // Two bells four semitones apart, the higher one first; both ring on, so they overlap.
    mixInto(out, bell(noteHz(88 + variant), 1.2), 0.1, 0.8f);
    mixInto(out, bell(noteHz(84 + variant), 1.4), 0.45, 0.8f);
    return out;
}

}  // namespace content::sound
