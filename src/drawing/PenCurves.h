#pragma once

#include <vector>

#include "engine/Geometry.h"

// The curve arithmetic of pens, apart from any drawing.
namespace pencurves {

engine::Point cubicPoint(const engine::Point& a, const engine::Point& c1, const engine::Point& c2,
                         const engine::Point& b, float t);
// Samples along a cubic: one per four units of its control polygon, rounded down.
int cubicSamples(const engine::Point& a, const engine::Point& c1, const engine::Point& c2,
                 const engine::Point& b);

struct Cubic {
    engine::Point c1;
    engine::Point c2;
};
Cubic raiseQuadratic(const engine::Point& a, const engine::Point& c, const engine::Point& b);

// The controls on either side of b on a smooth line through a, b, c. A smoothing of 0
// is chosen from the corner: sharp corners stay sharp, open ones round off.
struct Controls {
    engine::Point incoming;
    engine::Point outgoing;
};
Controls controlsAt(const engine::Point& a, const engine::Point& b, const engine::Point& c,
                    float smoothing);

// One piece of a smooth line, drawn by the pen's own routine for its kind.
struct Piece {
    enum class Kind { Line, Quadratic, Cubic };
    Kind kind = Kind::Line;
    engine::Point from;
    engine::Point c1;  // the only control of a quadratic
    engine::Point c2;
    engine::Point to;
};
// A line through every point, closed when the first point is also the last.
std::vector<Piece> smoothLine(const std::vector<engine::Point>& points, float smoothing);

}  // namespace pencurves
