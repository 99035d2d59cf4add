/*
 * Builds its sounds from filtered, seeded noise, adding chirps or a sine tone in places. A typical
 * function filters a noise layer, sets its peak level, then multiplies in a volume curve or mixes
 * in further layers. The two loops render longer than they play and call foldLoop last, since that
 * step cuts the extra tail and blends it into the start. The one-shots shape their noise with an
 * envelope instead.
 */
#include <cmath>

#include "sound/EffectParts.h"
#include "sound/Effects.h"
#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Noise.h"
#include "sound/Oscillator.h"
#include "sound/Random.h"

namespace content::sound {

Signal windLoop(int variant) {
    const double loopSeconds = 4.0;
    const double overlap = 0.5;
    // Renders 4.5 s; foldLoop takes the last 0.5 s back off, which leaves exactly the 4 s that the
    // gust swell is timed to.
    const double seconds = loopSeconds + overlap;
    Signal out = noise(NoiseColor::Pink, seconds, 300 + variant);
    lowPass(out, 600.0);
    normalize(out, 0.6f);
    Signal gust = noise(NoiseColor::White, seconds, 301 + variant);
    bandPass(gust, 900.0, 1.0);
    normalize(gust, 1.0f);
    // One swell per loop, so the gusts line up across the seam.
    modulate(gust, [=](double t) { return 0.6 + 0.4 * std::sin(2.0 * kPi * t / loopSeconds); });
    // The swell runs between 0.2 and 1.0, so at gain 0.5 the gusts add at most 0.5 to a bed that
    // peaks at 0.6.
    mixInto(out, gust, 0.0, 0.5f);
    foldLoop(out, overlap);
    return out;
}

Signal waterLoop(int variant) {
    const double overlap = 0.3;
    const double seconds = 3.0 + overlap;
    Signal out = noise(NoiseColor::White, seconds, 310 + variant);
    bandPass(out, 3500.0, 0.8);
    normalize(out, 0.5f);
    Signal flow = noise(NoiseColor::Pink, seconds, 311 + variant);
    lowPass(flow, 1200.0);
    normalize(flow, 0.5f);
    mixInto(out, flow, 0.0);
    Random random(312 + variant);
    for (int i = 0; i < 30; ++i) {
        const double hz = random.range(700.0, 1500.0);
        // Starts stay below 3.26 s, 0.04 s before the end of the render. A source running past the
        // end would make mixInto grow the signal, and the loop would come out longer.
        mixInto(out, chirp(hz, hz * 1.8, 0.03, 0.01), random.range(0.0, seconds - 0.04),
                static_cast<float>(random.range(0.1, 0.3)));
    }
    foldLoop(out, overlap);
    return out;
}

Signal leafRustle(int variant) {
    Signal out = noise(NoiseColor::White, 0.45, 320 + variant);
    highPass(out, 1800.0 * variantPitch(variant));
    Signal grains = noise(NoiseColor::White, 0.45, 321 + variant);
    lowPass(grains, 40.0);
    normalize(grains, 1.0f);
    // Noise low-passed at 40 Hz changes slowly, so its magnitude acts as a random volume curve
    // that breaks the steady hiss into rustles. Both signals are asked for 0.45 s, so one index
    // serves both.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= std::fabs(grains[i]);
    normalize(out, 1.0f);
    applyAdsr(out, {0.03, 0.1, 0.8, 0.15});
    return out;
}

Signal snowCrunch(int variant) {
    Signal out = silence(0.45);
    for (int step = 0; step < 2; ++step) {
        // Within one call the seeds are 330 and 331 for the bodies and 332 and 333 for the grains,
        // plus variant, so the two steps do not repeat each other.
        Signal crunch = noise(NoiseColor::White, 0.15, 330 + variant + step);
        lowPass(crunch, 2500.0);
        highPass(crunch, 300.0);
        Signal grains = noise(NoiseColor::White, 0.15, 332 + variant + step);
        lowPass(grains, 120.0);
        normalize(grains, 1.0f);
        for (std::size_t i = 0; i < crunch.size(); ++i)
            crunch[i] *= std::fabs(grains[i]);
        normalize(crunch, 1.0f);
        applyAdsr(crunch, {0.01, 0.05, 0.7, 0.06});
        // The second step starts at 0.22 s and ends near 0.37 s, inside the 0.45 s buffer.
        mixInto(out, crunch, 0.22 * step, step == 0 ? 1.0f : 0.8f);
    }
    return out;
}

Signal fallWhoosh(int variant) {
    Signal out = noise(NoiseColor::White, 0.6, 340 + variant);
    bandPass(out, 2200.0, 500.0, 2.0);
    normalize(out, 1.0f);
    applyAdsr(out, {0.2, 0.1, 0.8, 0.25});
    Signal whistle = tone(Waveform::Sine, 1200.0, 400.0, 0.6);
    applyAdsr(whistle, {0.2, 0.1, 0.8, 0.25});
    mixInto(out, whistle, 0.0, 0.15f);
    return out;
}

}  // namespace content::sound
