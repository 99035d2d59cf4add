/*
 * Builds household sounds by layering filtered noise, pitch sweeps and struck tones at set times
 * within one signal. Noise is usually filtered first, then brought back to a known level, then
 * shaped, because filtering changes its loudness and the mix gains rely on that level. The variant
 * moves a pitch, a noise seed or both, so a recipe gives related but distinct results. Final
 * levelling is left to the caller.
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

// A creaking hinge or board: a buzzing low saw through narrow resonances, its grip jittering.
Signal creak(double seconds, double hz, std::uint32_t seed) {
    // Two slow wobbles bend the pitch by at most 35 + 15 = 50 percent, so a 70 Hz creak stays
    // between 35 and 105 Hz.
    Signal source = oscillate(Waveform::Saw, seconds, [hz](double t) {
        return hz + 0.35 * hz * std::sin(2.0 * kPi * 1.3 * t) +
               0.15 * hz * std::sin(2.0 * kPi * 7.0 * t);
    });
    Signal out = source;
    bandPass(out, 1100.0, 4.0);
    // Taken from the untouched source, not from the filtered signal, so the two resonances lie
    // side by side instead of one choking the other.
    Signal upper = source;
    bandPass(upper, 2300.0, 5.0);
    mixInto(out, upper, 0.0, 0.6f);
    Signal grip = noise(NoiseColor::White, seconds, seed);
    lowPass(grip, 30.0);
    // With the noise within -1 to 1, the gain below stays between 0.5 and 1: the creak flutters
    // but does not drop out.
    normalize(grip, 1.0f);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= 0.5f + 0.5f * std::fabs(grip[i]);
    normalize(out, 1.0f);
    applyAdsr(out, {0.1, 0.1, 0.8, 0.25});
    return out;
}

Signal knock(double hz, std::uint32_t seed) {
    Signal out = chirp(hz, 70.0, 0.2, 0.05);
    mixInto(out, noiseBurst(0.05, 1200.0, 1.0, 0.02, seed), 0.0, 0.6f);
    return out;
}

}  // namespace

Signal doorOpen(int variant) {
    Signal out = creak(0.9, 70.0 * variantPitch(variant), 140 + variant);
    scale(out, 0.7f);
    // The first bell enters just as the 0.9 s creak ends and the second follows 0.35 s later. Both
    // notes shift by the same variant, so the interval between them is kept.
    mixInto(out, bell(noteHz(88 + variant), 1.2), 0.9, 0.8f);
    mixInto(out, bell(noteHz(84 + variant), 1.3), 1.25, 0.8f);
    return out;
}

Signal hammerKnock(int variant) {
    const double pitch = variantPitch(variant);
    Signal out = chirp(200.0 * pitch, 90.0, 0.2, 0.04);
    scale(out, 0.8f);
    mixInto(out, glockenspiel(1700.0 * pitch, 0.35), 0.0, 0.35f);
    mixInto(out, noiseBurst(0.02, 3000.0, 1.5, 0.005, 150 + variant), 0.0, 0.6f);
    mixInto(out, silence(0.45), 0.0);
    return out;
}

Signal crowbarCreak(int variant) {
    Signal out = creak(0.8, 90.0 * variantPitch(variant), 160 + variant);
    // The metal layers all start at 0.75 s, inside the creak's release, so they sound like the
    // board giving way.
    mixInto(out, glockenspiel(1200.0, 0.45), 0.75, 0.5f);
    mixInto(out, glockenspiel(1900.0, 0.35), 0.75, 0.3f);
    mixInto(out, noiseBurst(0.04, 2500.0, 1.2, 0.01, 161 + variant), 0.75, 0.6f);
    return out;
}

Signal woodClatter(int variant) {
    Signal out = silence(0.9);
    const double hits[] = {0.0, 0.16, 0.28};
    const float gains[] = {1.0f, 0.7f, 0.45f};
    for (int i = 0; i < 3; ++i) {
        // Each hit is lower and softer than the last: 160, 140, then 120 Hz before the variant
        // factor. The seeds ignore the variant, so only pitch differs between variants.
        mixInto(out, knock((160.0 - 20.0 * i) * variantPitch(variant), 170 + i), hits[i], gains[i]);
    }
    return out;
}

Signal thump(int variant) {
    Signal out = chirp(170.0 * variantPitch(variant), 65.0, 0.32, 0.07);
    Signal body = noise(NoiseColor::Pink, 0.06, 180 + variant);
    lowPass(body, 600.0);
    normalize(body, 1.0f);
    applyStrike(body, 0.001, 0.02);
    mixInto(out, body, 0.0, 0.5f);
    return out;
}

Signal trashClunk(int variant) {
    // The variant reaches only the thump; the two metallic rings keep their pitches of 620 and 930
    // Hz.
    Signal out = thump(variant);
    mixInto(out, glockenspiel(620.0, 0.4), 0.0, 0.3f);
    mixInto(out, glockenspiel(930.0, 0.35), 0.03, 0.25f);
    return out;
}

Signal wipe(int variant) {
    // Tied to the 0.4 s stroke below: the gain touches zero at 0, 0.4 and 0.8 s, so this length
    // holds exactly two strokes. Change them together.
    const double seconds = 0.8;
    Signal out = noise(NoiseColor::Pink, seconds, 190 + variant);
    bandPass(out, 1400.0 * variantPitch(variant), 0.9);
    highPass(out, 300.0);
    normalize(out, 1.0f);
    // Two strokes, back and forth.
    modulate(out, [](double t) { return std::pow(std::fabs(std::sin(kPi * t / 0.4)), 0.8); });
    return out;
}

Signal lather(int variant) {
    const double seconds = 2.3;
    Signal out = noise(NoiseColor::White, seconds, 200 + variant);
    bandPass(out, 2500.0, 1.2);
    normalize(out, 1.0f);
    modulate(out, [](double t) { return 0.5 + 0.5 * std::sin(2.0 * kPi * 7.0 * t); });
    scale(out, 0.35f);
    Random random(201 + variant);
    for (int i = 0; i < 60; ++i) {
        const double hz = random.range(900.0, 2500.0);
        // Bubbles start by 2.25 s and last 0.02 s, so they end before the 2.3 s noise bed does.
        mixInto(out, chirp(hz, hz * 1.6, 0.02, 0.008), random.range(0.0, seconds - 0.05),
                static_cast<float>(random.range(0.2, 0.5)));
    }
    applyAdsr(out, {0.05, 0.1, 0.9, 0.2});
    return out;
}

Signal hairDryerLoop(int variant) {
    const double overlap = 0.3;
    // Renders 0.3 s more than the nominal 3 s to give foldLoop material for the seam. No envelope
    // is applied, since a loop must not rise or fall at its ends.
    const double seconds = 3.0 + overlap;
    const double hz = 118.0 * variantPitch(variant);
    Signal out = tone(Waveform::Saw, hz, seconds);
    mixInto(out, tone(Waveform::Saw, hz * 2.0, seconds), 0.0, 0.5f);
    lowPass(out, 700.0);
    normalize(out, 0.4f);
    Signal air = noise(NoiseColor::Pink, seconds, 210 + variant);
    bandPass(air, 900.0, 0.7);
    normalize(air, 0.8f);
    mixInto(out, air, 0.0);
    foldLoop(out, overlap);
    return out;
}

Signal suck(int variant) {
    Signal out = noise(NoiseColor::White, 0.85, 220 + variant);
    bandPass(out, 300.0, 2500.0, 1.5);
    normalize(out, 1.0f);
    applyAdsr(out, {0.3, 0.1, 0.9, 0.1});
    // A short rising blip overlaps the last 0.05 s of the noise, closing the slurp.
    mixInto(out, chirp(200.0, 700.0, 0.1, 0.03), 0.8, 0.8f);
    mixInto(out, silence(1.1), 0.0);
    return out;
}

Signal scribble(int variant) {
    Signal out = noise(NoiseColor::White, 0.5, 230 + variant);
    bandPass(out, 3200.0, 1.5);
    normalize(out, 1.0f);
    // Taking the absolute value doubles the 6 Hz swing to 12 strokes a second, so about six fit in
    // the half second.
    modulate(out, [](double t) { return std::fabs(std::sin(2.0 * kPi * 6.0 * t)); });
    applyAdsr(out, {0.02, 0.05, 0.9, 0.1});
    return out;
}

Signal glassClink(int variant) {
    const double pitch = variantPitch(variant);
    Signal out = silence(0.6);
    // Higher partials die away sooner and enter more quietly, at gains of 1, 1/2 and 1/3.
    const double partials[] = {2600.0, 3980.0, 5400.0};
    const double decays[] = {0.25, 0.18, 0.12};
    for (int i = 0; i < 3; ++i) {
        Signal ring = tone(Waveform::Sine, partials[i] * pitch, 0.6);
        applyStrike(ring, 0.0005, decays[i]);
        mixInto(out, ring, 0.0, 1.0f / (i + 1));
    }
    mixInto(out, noiseBurst(0.01, 6000.0, 1.0, 0.002, 240 + variant), 0.0, 0.3f);
    return out;
}

Signal slideSwish(int variant) {
    Signal out = noise(NoiseColor::Pink, 0.45, 250 + variant);
    bandPass(out, 500.0 * variantPitch(variant), 1300.0 * variantPitch(variant), 1.3);
    normalize(out, 1.0f);
    applyAdsr(out, {0.1, 0.1, 0.8, 0.2});
    return out;
}

Signal gulp(int variant) {
    const double pitch = variantPitch(variant);
    Signal out = silence(1.0);
    for (int i = 0; i < 3; ++i) {
        // Gulps start at 0, 0.3 and 0.6 s. Each is a falling tone with a quieter rising one 0.06 s
        // later.
        mixInto(out, chirp(320.0 * pitch, 160.0 * pitch, 0.14, 0.05), 0.3 * i);
        mixInto(out, chirp(600.0 * pitch, 1100.0 * pitch, 0.05, 0.015), 0.3 * i + 0.06, 0.4f);
    }
    return out;
}

Signal crunch(int variant) {
    Random random(260 + variant);
    Signal out = silence(1.1);
    for (int bite = 0; bite < 4; ++bite) {
        // The small random delay keeps the bites from sounding mechanical. The latest one starts
        // by 0.79 s, so its burst and crackles finish inside the 1.1 s.
        const double at = 0.25 * bite + random.range(0.0, 0.04);
        mixInto(out, noiseBurst(0.09, 2500.0 * variantPitch(variant), 0.9, 0.03, 261 + bite), at);
        for (int crackle = 0; crackle < 8; ++crackle) {
            // The factor 8 matches the inner loop count, so all 32 grains get different seeds, 270
            // to 301.
            Signal grain = noise(NoiseColor::White, 0.004, 270 + 8 * bite + crackle);
            highPass(grain, 3000.0);
            mixInto(out, grain, at + random.range(0.0, 0.08), 0.5f);
        }
    }
    return out;
}

}  // namespace content::sound
