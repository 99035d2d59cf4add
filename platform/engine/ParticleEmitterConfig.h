#pragma once

#include <string>

#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Value.h"

namespace engine {

enum class ParticleEmitterMode { Gravity = 0, Radius = 1 };

// Where live particles move when the emitter moves.
enum class ParticlePositionType {
    Free = 0,      // they keep their world positions
    Relative = 1,  // they move with the emitter's parent
    Grouped = 2,   // they move with the emitter
};

// The most particles one emitter holds: far more than any effect needs, and
// few enough that a damaged count cannot exhaust memory.
constexpr unsigned int kMostParticles = 10000;

constexpr float kParticleDurationInfinity = -1;
constexpr float kParticleStartSizeEqualToEndSize = -1;
constexpr float kParticleStartRadiusEqualToEndRadius = -1;

// How an emitter emits and moves its particles. Each "...Var" is the most a
// particle's value may differ from the base, either way. Angles are in degrees:
// emission angles counter-clockwise from +x, spins clockwise like node rotation.
struct ParticleEmitterConfig {
    unsigned int totalParticles = 0;
    float duration = kParticleDurationInfinity;  // seconds of emission
    float emissionRate = 0;                      // particles per second
    ParticleEmitterMode mode = ParticleEmitterMode::Gravity;
    ParticlePositionType positionType = ParticlePositionType::Free;

    Point sourcePosition;  // where particles start, in emitter space
    Point posVar;
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;
    float startSize = 0, startSizeVar = 0;
    float endSize = kParticleStartSizeEqualToEndSize, endSizeVar = 0;
    Color4F startColor, startColorVar{0, 0, 0, 0};
    Color4F endColor, endColorVar{0, 0, 0, 0};
    float startSpin = 0, startSpinVar = 0;
    float endSpin = 0, endSpinVar = 0;

    // Gravity mode: particles leave at `speed` along the angle and accelerate.
    Point gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;          // away from the emitter
    float tangentialAccel = 0, tangentialAccelVar = 0;  // counter-clockwise around it

    // Radius mode: particles circle their start point.
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = kParticleStartRadiusEqualToEndRadius, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;  // degrees, counter-clockwise

    BlendFunc blendFunc = BlendFunc::premultiplied();

    // The emitter keys of a particle file (docs/formats.md); absent keys keep
    // the defaults above. Unknown enum or blend values are logged, naming
    // `source`, and fall back to the defaults; a count above kMostParticles is
    // logged and held to it.
    static ParticleEmitterConfig fromDictionary(const ValueMap& dict, const std::string& source);
};

}  // namespace engine
