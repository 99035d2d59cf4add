/*
 * Builds one physics body per balloon and writes them all to a single shape file. The bodies
 * differ in name alone, since every balloon has the same outline and material.
 */
#include <cmath>
#include <vector>

#include "AssetWriter.h"
#include "scenes/p003/BalloonGeometry.h"
#include "scenes/p003/BalloonScreens.h"

namespace content::scenes::p003 {

formats::ShapeBody balloonShape(int balloon) {
    // Eight corners on the body's ellipse: the most one polygon may have.
    constexpr int kCorners = 8;
    constexpr double kPi = 3.14159265358979323846;
    std::vector<engine::Point> corners;
    for (int i = 0; i < kCorners; ++i) {
        const double a = i * 2 * kPi / kCorners;
        // Here y runs up from the knot. The corners are 45 degrees apart: i = 0 is the rightmost
        // point, i = 2 the top and i = 6 the bottom, so they run counter-clockwise.
        corners.emplace_back(static_cast<float>(kFullWidth / 2.0 + std::cos(a) * kBodyRadiusX),
                             static_cast<float>(kBodyCentreY + std::sin(a) * kBodyRadiusY));
    }
    formats::ShapeFileFixture fixture;
    fixture.density = 1;
    fixture.friction = 0.3f;
    fixture.restitution = 0.4f;
    fixture.polygons = {corners};
    return {shapeName(balloon),
            {0.5f, 0},
            {static_cast<float>(kFullWidth), static_cast<float>(kFullHeight)},
            {fixture}};
}

void writeBalloonShapes(AssetWriter& writer) {
    std::vector<formats::ShapeBody> bodies;
    for (int n = 1; n <= kBalloonCount; ++n)
        bodies.push_back(balloonShape(n));
    // A failed write is recorded on the writer rather than returned.
    if (!formats::writeShapeFile(writer, kShapeFile, bodies))
        writer.markFailed();
}

}  // namespace content::scenes::p003
