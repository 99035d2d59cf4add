#include <vector>

#include "AssetWriter.h"
#include "scenes/p003/BalloonGeometry.h"
#include "scenes/p003/BalloonScreens.h"

namespace content::scenes::p003 {

namespace {

// A point the balloon passes with the direction it flies there: the incoming control
// lies behind it, the outgoing one ahead, so the route bends smoothly through it.
struct Pass {
    float x;
    float y;
    float dx;
    float dy;
};

formats::BezierRoute routeThrough(const std::vector<Pass>& passes) {
    formats::BezierRoute route;
    std::vector<int> curve;
    for (const Pass& p : passes) {
        curve.push_back(static_cast<int>(route.points.size()));
        route.points.push_back({{p.x, p.y}, {p.x - p.dx, p.y - p.dy}, {p.x + p.dx, p.y + p.dy}});
    }
    route.curves.push_back(curve);
    return route;
}

}  // namespace

// Both start at the holder and climb more than the room's height, so a balloon let go
// anywhere leaves by the top. The first zigzags quickly, the second swings in wide
// loops.
formats::BezierRoute escapeRoute(int file) {
    if (file == 0)
        return routeThrough({{0, 0, 30, 40},
                             {90, 130, 40, 50},
                             {-30, 270, -40, 50},
                             {100, 410, 40, 50},
                             {-20, 560, -40, 50},
                             {110, 710, 40, 50},
                             {10, 860, -40, 50},
                             {130, 1010, 40, 50},
                             {60, 1160, -20, 50}});
    return routeThrough({{0, 0, -40, 40},
                         {-140, 160, 0, 70},
                         {-40, 330, 90, 20},
                         {60, 240, 60, -40},
                         {160, 360, 0, 80},
                         {60, 560, -80, 40},
                         {-60, 760, 0, 80},
                         {40, 1000, 60, 80},
                         {-20, 1200, -30, 60}});
}

void writeBalloonRoutes(AssetWriter& writer) {
    for (int file = 0; file < 2; ++file)
        if (!formats::writeBezierRoute(writer, kRouteFiles[file], escapeRoute(file)))
            writer.markFailed();
}

}  // namespace content::scenes::p003
