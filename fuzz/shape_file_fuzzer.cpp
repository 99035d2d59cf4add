#include <box2d/box2d.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/PropertyList.h"
#include "shapes/ShapeCache.h"
#include "shapes/ShapeFileReader.h"

namespace {

// Box2D is tuned for bodies of centimetres to tens of metres; far beyond that
// float arithmetic overflows, so mass is only checked within this reach.
constexpr float kReachMetres = 1e4f;

bool withinReach(const b2PolygonShape& polygon) {
    for (int i = 0; i < polygon.m_count; ++i) {
        if (!(std::fabs(polygon.m_vertices[i].x) < kReachMetres) ||
            !(std::fabs(polygon.m_vertices[i].y) < kReachMetres))
            return false;
    }
    return true;
}

// What ShapeCache::addFixturesToBody hands the solver must be usable: convex
// pieces of 3 to 8 corners with an area, circles with a radius.
void checkUsable(const shapes::ShapeFileContents& contents) {
    for (const auto& [name, shape] : contents.shapes) {
        for (const shapes::ShapeFixture& fixture : shape.fixtures) {
            for (const b2PolygonShape& polygon : fixture.polygons) {
                if (polygon.m_count < 3 || polygon.m_count > b2_maxPolygonVertices)
                    std::abort();
                if (!withinReach(polygon))
                    continue;
                b2MassData mass;
                polygon.ComputeMass(&mass, 1);
                if (!(mass.mass > 0) || !std::isfinite(mass.mass) || !std::isfinite(mass.I))
                    std::abort();
            }
            for (const b2CircleShape& circle : fixture.circles) {
                if (!(circle.m_radius > 0) || !std::isfinite(circle.m_radius))
                    std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    return 0;
}

// The bytes of a shape file, read as ShapeCache reads one, plain and stretched
// as screen adaptation stretches it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Value root = engine::readPropertyList(data, size);
    const engine::ValueMap& map = root.asValueMap();
    for (const engine::Point& scale : {engine::Point(1, 1), engine::Point(1.4f, 0.6f)})
        checkUsable(shapes::readShapeFile(map, "fuzz", scale, shapes::ShapeCache::kPtmRatio));
    return 0;
}
