#pragma once

namespace engine {

// Timing curves mapping progress t in [0, 1] to eased progress. Every curve gives
// exactly 0 at t = 0 and exactly 1 at t = 1; some overshoot in between.

float easeSineIn(float t);
float easeSineOut(float t);
float easeSineInOut(float t);

float easeQuadIn(float t);
float easeQuadOut(float t);
float easeQuadInOut(float t);

float easeCubicIn(float t);
float easeCubicOut(float t);
float easeCubicInOut(float t);

float easeQuartIn(float t);
float easeQuartOut(float t);
float easeQuartInOut(float t);

float easeQuintIn(float t);
float easeQuintOut(float t);
float easeQuintInOut(float t);

float easeExponentialIn(float t);
float easeExponentialOut(float t);
float easeExponentialInOut(float t);

float easeCircleIn(float t);
float easeCircleOut(float t);
float easeCircleInOut(float t);

constexpr float kDefaultElasticPeriod = 0.3f;

// The period is the length of one oscillation in units of t; a period that is not
// positive falls back to kDefaultElasticPeriod.
float easeElasticIn(float t, float period = kDefaultElasticPeriod);
float easeElasticOut(float t, float period = kDefaultElasticPeriod);
float easeElasticInOut(float t, float period = kDefaultElasticPeriod);

float easeBackIn(float t);
float easeBackOut(float t);
float easeBackInOut(float t);

float easeBounceIn(float t);
float easeBounceOut(float t);
float easeBounceInOut(float t);

// The cubic Bernstein polynomial through p0..p3:
// (1-t)^3 p0 + 3t(1-t)^2 p1 + 3t^2(1-t) p2 + t^3 p3.
float cubicBezierTiming(float t, float p0, float p1, float p2, float p3);

}  // namespace engine
