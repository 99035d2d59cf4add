/*
 * Turns a run of points into line, quadratic and cubic pieces that pass through them, and supplies
 * the arithmetic for sampling such curves. smoothLine picks the open or closed form by the points;
 * both ask controlsAt for a pair of controls at each corner and join neighbouring corners by
 * cubics. Nothing is stored between calls.
 */
#include "drawing/PenCurves.h"

#include <cmath>

#include "toolkit/ZyUtils.h"

namespace pencurves {

using engine::Point;

// The four weights add up to 1; t = 0 gives a and t = 1 gives b.
Point cubicPoint(const Point& a, const Point& c1, const Point& c2, const Point& b, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + b * (t * t * t);
}

// The control polygon is never shorter than the curve, so it serves as a cheap upper estimate of
// the length. A polygon of 30 gives 7 samples, one below 4 gives none.
int cubicSamples(const Point& a, const Point& c1, const Point& c2, const Point& b) {
    const float polygon = a.distance(c1) + c1.distance(c2) + c2.distance(b);
    return static_cast<int>(std::floor(polygon / 4));
}

// Gives the cubic that runs exactly along the quadratic: each control lies two thirds of the way
// from its end to c. With x values 0, 3 and 6 for a, c and b, the controls are at 2 and 4.
Cubic raiseQuadratic(const Point& a, const Point& c, const Point& b) {
    const Point c1 = a + (c - a) * (2.0f / 3.0f);
    return {c1, c1 + (b - a) * (1.0f / 3.0f)};
}

namespace {

float cornerSmoothing(const Point& a, const Point& b, const Point& c) {
    const float towardsA = ZyUtils::radianToDegree(ZyUtils::twoPointRadianNormal(a, b));
    const float towardsC = ZyUtils::radianToDegree(ZyUtils::twoPointRadianNormal(c, b));
    const float angle = ZyUtils::subDegree(towardsA, towardsC);
    constexpr float kRound = 1.0f / 3.0f;
    // A line that nearly doubles back on itself gets no smoothing, which puts both controls on the
    // corner and keeps it sharp.
    if (angle <= 15)
        return 0;
    if (angle >= 135)
        return kRound;
    return (angle - 15) / 90 * kRound;
}

}  // namespace

Controls controlsAt(const Point& a, const Point& b, const Point& c, float smoothing) {
    // Zero is the request for an automatic value, so it can't be used to force sharp corners.
    if (smoothing == 0)
        smoothing = cornerSmoothing(a, b, c);
    const float d1 = a.distance(b);
    const float d2 = b.distance(c);
    // Three equal points: the controls sit on the point.
    const float l = d1 + d2 > 0 ? smoothing * d1 / (d1 + d2) : 0;
    const float m = d1 + d2 > 0 ? smoothing - l : 0;
    const Point across = a - c;
    // Both controls lie on the parallel to a-c through b, on opposite sides, so the line passes b
    // without a kink.
    return {b + across * l, b - across * m};
}

namespace {

Piece line(const Point& from, const Point& to) {
    return {Piece::Kind::Line, from, from, to, to};
}

Piece quadratic(const Point& from, const Point& c, const Point& to) {
    return {Piece::Kind::Quadratic, from, c, c, to};
}

Piece cubic(const Point& from, const Point& c1, const Point& c2, const Point& to) {
    return {Piece::Kind::Cubic, from, c1, c2, to};
}

// Needs at least three points, which smoothLine ensures. The end points have no neighbour beyond
// them and so no controls, which is why the first and last pieces are quadratics; five points give
// a quadratic, two cubics and a quadratic.
std::vector<Piece> openLine(const std::vector<Point>& p, float smoothing) {
    const std::size_t n = p.size();
    std::vector<Controls> controls(n);
    for (std::size_t i = 1; i + 1 < n; ++i)
        controls[i] = controlsAt(p[i - 1], p[i], p[i + 1], smoothing);
    std::vector<Piece> pieces;
    pieces.push_back(quadratic(p[0], controls[1].incoming, p[1]));
    for (std::size_t i = 1; i + 2 < n; ++i)
        pieces.push_back(cubic(p[i], controls[i].outgoing, controls[i + 1].incoming, p[i + 1]));
    pieces.push_back(quadratic(p[n - 2], controls[n - 2].outgoing, p[n - 1]));
    return pieces;
}

std::vector<Piece> closedLine(const std::vector<Point>& p, float smoothing) {
    // The last point repeats the first, so point n - 2 comes before point 0.
    const std::size_t n = p.size();
    std::vector<Controls> controls(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i)
        controls[i] = controlsAt(i == 0 ? p[n - 2] : p[i - 1], p[i], p[i + 1], smoothing);
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The last piece ends at the repeated first point and takes the controls of point 0. For
        // A, B, C, A the third piece runs from C to A.
        const Controls& next = controls[i + 2 < n ? i + 1 : 0];
        pieces.push_back(cubic(p[i], controls[i].outgoing, next.incoming, p[i + 1]));
    }
    return pieces;
}

}  // namespace

std::vector<Piece> smoothLine(const std::vector<Point>& points, float smoothing) {
    switch (points.size()) {
        case 0:
            return {};
        case 1:
            // A single point still gives a piece, a line of no length.
            return {line(points[0], points[0])};
        case 2:
            return {line(points[0], points[1])};
        default:
            return points.front() == points.back() ? closedLine(points, smoothing)
                                                   : openLine(points, smoothing);
    }
}

}  // namespace pencurves
