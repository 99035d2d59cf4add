#pragma once

#include <vector>

#include <box2d/box2d.h>

namespace shapes {

using Polygon = std::vector<b2Vec2>;

enum class OutlineProblem {
    None,
    Degenerate,        // fewer than three distinct corners, or no area
    SelfIntersecting,  // edges cross or touch, so there is no inside to split
};

struct ConvexPieces {
    OutlineProblem problem = OutlineProblem::None;
    // Counter-clockwise convex polygons of 3 to maxVertices corners covering the outline.
    std::vector<Polygon> pieces;
};

// Splits a simple outline of either winding into convex pieces small enough for
// the solver. Corners closer than weldDistance are merged and corners that do not
// turn the outline are dropped first; a convex outline is cut into a fan, a concave
// one is cut into triangles that are then merged back into as few convex pieces as
// the diagonals allow (Hertel-Mehlhorn).
ConvexPieces decomposeIntoConvex(const Polygon& outline, int maxVertices, float weldDistance);

// Positive for counter-clockwise polygons.
float signedArea(const Polygon& polygon);

}  // namespace shapes
