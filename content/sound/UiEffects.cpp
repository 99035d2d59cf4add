/*
 * Builds the interface's short sounds by layering chirps, tones, filtered noise and struck notes.
 * Each function starts from a first layer or a stretch of silence, then mixes further layers in,
 * each at its own start time and some at a reduced level. The variant acts in two ways: through
 * variantPitch or a note number it moves the pitch, and added to a base number that differs from
 * sound to sound it goes to the noise generators. Nothing is kept here between calls.
 */
#include "sound/EffectParts.h"
#include "sound/Effects.h"
#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Instruments.h"
#include "sound/Noise.h"
#include "sound/Oscillator.h"

namespace content::sound {

Signal click(int variant) {
    const double hz = 1500.0 * variantPitch(variant);
    Signal out = chirp(hz * 1.3, hz, 0.06, 0.012);
    mixInto(out, noiseBurst(0.02, 4000.0, 1.5, 0.004, 11 + variant), 0.0, 0.5f);
    return out;
}

Signal closeBlip(int variant) {
    const double pitch = variantPitch(variant);
    Signal out = silence(0.25);
    Signal high = tone(Waveform::Triangle, 988.0 * pitch, 880.0 * pitch, 0.08);
    applyStrike(high, 0.003, 0.05);
    mixInto(out, high, 0.0);
    Signal low = tone(Waveform::Triangle, 740.0 * pitch, 587.0 * pitch, 0.12);
    applyStrike(low, 0.003, 0.06);
    // The low tone enters at 0.07, just before the 0.08 long high one ends, and stops at 0.19,
    // inside the 0.25 of silence.
    mixInto(out, low, 0.07);
    return out;
}

Signal popupChime(int variant) {
    Signal out = silence(0.7);
    mixInto(out, glockenspiel(noteHz(84 + variant), 0.5), 0.0, 0.8f);
    mixInto(out, glockenspiel(noteHz(91 + variant), 0.6), 0.08);
    return out;
}

Signal pick(int variant) {
    const double pitch = variantPitch(variant);
    return chirp(450.0 * pitch, 1100.0 * pitch, 0.1, 0.04);
}

Signal pop(int variant) {
    const double pitch = variantPitch(variant);
    Signal out = chirp(300.0 * pitch, 900.0 * pitch, 0.08, 0.025);
    mixInto(out, noiseBurst(0.01, 2000.0, 1.0, 0.003, 5 + variant), 0.0, 0.3f);
    return out;
}

Signal shutter(int variant) {
    Signal out = silence(0.32);
    mixInto(out, noiseBurst(0.03, 3500.0, 1.2, 0.006, 21 + variant), 0.0);
    Signal mechanism = tone(Waveform::Square, 180.0, 0.06);
    bandPass(mechanism, 900.0, 2.0);
    applyStrike(mechanism, 0.002, 0.02);
    mixInto(out, mechanism, 0.01, 0.4f);
    mixInto(out, noiseBurst(0.04, 2500.0, 1.0, 0.01, 22 + variant), 0.14, 0.9f);
    mixInto(out, chirp(400.0, 200.0, 0.05, 0.015), 0.14, 0.5f);
    return out;
}

Signal swish(int variant) {
    const double pitch = variantPitch(variant);
    Signal out = noise(NoiseColor::White, 0.28, 31 + variant);
    bandPass(out, 700.0 * pitch, 2800.0 * pitch, 1.5);
    // The filter changes the level, so the peak is set after it and before the envelope, whose 0.8
    // sustain then counts from a known peak.
    normalize(out, 1.0f);
    applyAdsr(out, {0.08, 0.05, 0.8, 0.14});
    return out;
}

Signal backSwoosh(int variant) {
    Signal out = noise(NoiseColor::White, 0.3, 41 + variant);
    bandPass(out, 3000.0, 600.0, 1.8);
    normalize(out, 1.0f);
    applyAdsr(out, {0.06, 0.05, 0.8, 0.15});
    mixInto(out, chirp(700.0, 400.0, 0.08, 0.03), 0.2, 0.5f);
    return out;
}

Signal putDown(int variant) {
    const double pitch = variantPitch(variant);
    Signal out = chirp(220.0 * pitch, 110.0 * pitch, 0.14, 0.04);
    Signal body = noise(NoiseColor::Pink, 0.05, 51 + variant);
    lowPass(body, 800.0);
    normalize(body, 1.0f);
    applyStrike(body, 0.001, 0.015);
    mixInto(out, body, 0.0, 0.6f);
    return out;
}

Signal welcomeJingle(int variant) {
    // Long enough for the latest layer: the bell chord starts at 0.7 and lasts 1.8, so it ends at
    // 2.5.
    Signal out = silence(2.6);
    const int arpeggio[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        // The four notes enter at 0, 0.15, 0.3 and 0.45 and overlap, as each lasts 0.8.
        mixInto(out, glockenspiel(noteHz(arpeggio[i] + variant), 0.8), 0.15 * i, 0.6f);
    }
    for (int note : {84, 88, 91})
        mixInto(out, bell(noteHz(note + variant), 1.8), 0.7, 0.3f);
    for (int i = 0; i < 3; ++i)
        mixInto(out, sleighShake(0.3, 61 + i), 0.7 + 0.25 * i, 0.25f);
    return out;
}

}  // namespace content::sound
