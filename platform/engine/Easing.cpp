/*
 * Computes eased progress with stateless functions. Apart from the Bezier, they work in double and
 * return through pinEnds, which narrows to float and fixes the end points. The InOut curves
 * stretch t to u = 2t and join two half-height pieces at 0.5, while the elastic one uses u = 2t -
 * 1 and switches at zero.
 */
#include "engine/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBackOvershoot = 1.70158;
// Halving the curve's height would halve its overshoot too; the larger factor keeps it at about
// 0.1.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;

// Rounding in a curve's formula must not move its end points.
float pinEnds(float t, double value) {
    // Some formulas miss their ends by more than rounding: easeExponentialIn would give 0.999 at t
    // = 1. Only exact 0 and 1 are caught, so values just beside them keep the formula's result.
    if (t == 0)
        return 0;
    if (t == 1)
        return 1;
    return static_cast<float>(value);
}

// Keeps the circle curves defined when an outer curve overshoots past [0, 1].
double circleRoot(double x) {
    // For x = 1.1 the difference is -0.21, whose root would be NaN. Clamped to zero, it makes
    // easeCircleIn(1.1) return 1.
    return std::sqrt(std::max(0.0, 1 - x * x));
}

// The elastic curves divide by the period. Written as a test for greater than zero, it also sends
// NaN to the default.
double validPeriod(float period) {
    return period > 0 ? period : kDefaultElasticPeriod;
}

double bounceOut(double t) {
    constexpr double k = 7.5625;
    constexpr double width = 2.75;
    if (t < 1 / width)
        return k * t * t;
    if (t < 2 / width) {
        t -= 1.5 / width;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / width) {
        t -= 2.25 / width;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / width;
    return k * t * t + 0.984375;
}

}  // namespace

float easeSineIn(float t) {
    return pinEnds(t, 1 - std::cos(t * kPi / 2));
}
float easeSineOut(float t) {
    return pinEnds(t, std::sin(t * kPi / 2));
}
float easeSineInOut(float t) {
    return pinEnds(t, -0.5 * (std::cos(kPi * t) - 1));
}

float easeQuadIn(float t) {
    return pinEnds(t, double(t) * t);
}
float easeQuadOut(float t) {
    return pinEnds(t, t * (2.0 - t));
}
// At t = 0.75, u is 1.5 and then 0.5, which gives 0.875; t = 0.25 gives the matching 0.125.
float easeQuadInOut(float t) {
    double u = 2.0 * t;
    if (u < 1)
        return pinEnds(t, 0.5 * u * u);
    u -= 1;
    return pinEnds(t, -0.5 * (u * (u - 2) - 1));
}

float easeCubicIn(float t) {
    return pinEnds(t, std::pow(double(t), 3));
}
float easeCubicOut(float t) {
    return pinEnds(t, std::pow(t - 1.0, 3) + 1);
}
float easeCubicInOut(float t) {
    double u = 2.0 * t;
    if (u < 1)
        return pinEnds(t, 0.5 * std::pow(u, 3));
    return pinEnds(t, 0.5 * (std::pow(u - 2, 3) + 2));
}

float easeQuartIn(float t) {
    return pinEnds(t, std::pow(double(t), 4));
}
// An even power loses the sign of t - 1, so it is subtracted from 1; the cubic and quintic
// versions keep the sign and add 1.
float easeQuartOut(float t) {
    return pinEnds(t, 1 - std::pow(t - 1.0, 4));
}
float easeQuartInOut(float t) {
    double u = 2.0 * t;
    if (u < 1)
        return pinEnds(t, 0.5 * std::pow(u, 4));
    return pinEnds(t, -0.5 * (std::pow(u - 2, 4) - 2));
}

float easeQuintIn(float t) {
    return pinEnds(t, std::pow(double(t), 5));
}
float easeQuintOut(float t) {
    return pinEnds(t, std::pow(t - 1.0, 5) + 1);
}
float easeQuintInOut(float t) {
    double u = 2.0 * t;
    if (u < 1)
        return pinEnds(t, 0.5 * std::pow(u, 5));
    return pinEnds(t, 0.5 * (std::pow(u - 2, 5) + 2));
}

float easeExponentialIn(float t) {
    return pinEnds(t, std::pow(2.0, 10 * (t - 1.0)) - 0.001);
}
float easeExponentialOut(float t) {
    return pinEnds(t, 1 - std::pow(2.0, -10.0 * t));
}
float easeExponentialInOut(float t) {
    double u = 2.0 * t;
    if (u < 1)
        return pinEnds(t, 0.5 * std::pow(2.0, 10 * (u - 1)));
    return pinEnds(t, 0.5 * (2 - std::pow(2.0, -10 * (u - 1))));
}

float easeCircleIn(float t) {
    return pinEnds(t, 1 - circleRoot(t));
}
float easeCircleOut(float t) {
    return pinEnds(t, circleRoot(t - 1.0));
}
float easeCircleInOut(float t) {
    double u = 2.0 * t;
    if (u < 1)
        return pinEnds(t, 0.5 * (1 - circleRoot(u)));
    return pinEnds(t, 0.5 * (circleRoot(u - 2) + 1));
}

// A sine inside an envelope that grows towards t = 1. The quarter-period shift puts the sine at -1
// there, so the negated product ends on 1.
float easeElasticIn(float t, float period) {
    double p = validPeriod(period);
    double u = t - 1.0;
    return pinEnds(t, -std::pow(2.0, 10 * u) * std::sin((u - p / 4) * 2 * kPi / p));
}

float easeElasticOut(float t, float period) {
    double p = validPeriod(period);
    return pinEnds(t, std::pow(2.0, -10.0 * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1);
}

// One wave runs through both halves. At u = 0 the sine is -1 and both branches give 0.5, so there
// is no jump.
float easeElasticInOut(float t, float period) {
    double p = validPeriod(period);
    double u = 2.0 * t - 1;
    double wave = std::sin((u - p / 4) * 2 * kPi / p);
    if (u < 0)
        return pinEnds(t, -0.5 * std::pow(2.0, 10 * u) * wave);
    return pinEnds(t, 0.5 * std::pow(2.0, -10 * u) * wave + 1);
}

// Dips to about -0.1 near t = 0.42 before rising.
float easeBackIn(float t) {
    constexpr double s = kBackOvershoot;
    return pinEnds(t, double(t) * t * ((s + 1) * t - s));
}

float easeBackOut(float t) {
    constexpr double s = kBackOvershoot;
    double u = t - 1.0;
    return pinEnds(t, u * u * ((s + 1) * u + s) + 1);
}

float easeBackInOut(float t) {
    constexpr double s = kBackInOutOvershoot;
    double u = 2.0 * t;
    if (u < 1)
        return pinEnds(t, 0.5 * u * u * ((s + 1) * u - s));
    u -= 2;
    return pinEnds(t, 0.5 * (u * u * ((s + 1) * u + s) + 2));
}

float easeBounceIn(float t) {
    return pinEnds(t, 1 - bounceOut(1.0 - t));
}
float easeBounceOut(float t) {
    return pinEnds(t, bounceOut(t));
}
// The first half plays the bounce backwards: t = 0.25 gives 0.5 * (1 - 0.765625), about 0.117.
float easeBounceInOut(float t) {
    double u = 2.0 * t;
    if (u < 1)
        return pinEnds(t, 0.5 * (1 - bounceOut(1 - u)));
    return pinEnds(t, 0.5 * bounceOut(u - 1) + 0.5);
}

// Does not go through pinEnds: the ends are p0 and p3, whatever the caller passes.
float cubicBezierTiming(float t, float p0, float p1, float p2, float p3) {
    float u = 1 - t;
    return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

}  // namespace engine
