#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "engine/Geometry.h"

namespace shapes {

// One fixture of a shape file, ready for the solver: several convex polygons
// (or circles) sharing the same material and collision filter.
struct ShapeFixture {
    float density = 0;
    float friction = 0.2f;
    float restitution = 0;
    bool isSensor = false;
    b2Filter filter;
    std::vector<b2PolygonShape> polygons;  // in metres, relative to the anchor
    std::vector<b2CircleShape> circles;
};

struct ShapeDefinition {
    engine::Point anchorPoint;  // 0..1 of the picture
    std::vector<ShapeFixture> fixtures;
};

}  // namespace shapes
