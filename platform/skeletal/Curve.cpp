#include "skeletal/Curve.h"

#include <algorithm>

namespace skeletal {

namespace {

// One coordinate of the cubic with end points 0 and 1.
double cubic(double s, double c1, double c2) {
    const double r = 1 - s;
    return 3 * r * r * s * c1 + 3 * r * s * s * c2 + s * s * s;
}

}  // namespace

Curve Curve::stepped() {
    Curve curve;
    curve.type_ = Type::Stepped;
    return curve;
}

Curve Curve::bezier(float cx1, float cy1, float cx2, float cy2) {
    Curve curve;
    curve.type_ = Type::Bezier;
    // Time must not run backwards, or x(s) = p would have several answers.
    curve.cx1_ = std::clamp(cx1, 0.0f, 1.0f);
    curve.cx2_ = std::clamp(cx2, 0.0f, 1.0f);
    curve.cy1_ = cy1;
    curve.cy2_ = cy2;
    return curve;
}

float Curve::apply(float p) const {
    if (type_ == Type::Stepped || !(p > 0))
        return 0;
    if (p >= 1)
        return 1;
    if (type_ == Type::Linear)
        return p;
    // x(s) is monotonic, so bisection finds the parameter to double precision.
    double low = 0, high = 1;
    for (int i = 0; i < 50; ++i) {
        const double mid = (low + high) / 2;
        if (cubic(mid, cx1_, cx2_) < p)
            low = mid;
        else
            high = mid;
    }
    return static_cast<float>(cubic((low + high) / 2, cy1_, cy2_));
}

}  // namespace skeletal
