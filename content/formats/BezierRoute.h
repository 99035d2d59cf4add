#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Value.h"

namespace content {
class AssetWriter;
}

namespace content::formats {

// A point a route passes through, with the control points of the segments
// arriving at it and leaving it.
struct RoutePoint {
    engine::Point anchor;
    engine::Point incoming;
    engine::Point outgoing;
};

// Routes share one list of points; each curve lists the indices it visits.
// A segment towards point n leaves by the outgoing control of point n - 1.
struct BezierRoute {
    std::vector<RoutePoint> points;
    std::vector<std::vector<int>> curves;
};

// "points": "{x,y}|{x,y}|{x,y}" (anchor, incoming, outgoing) per point; "curves":
// "0,1,2" per curve. A curve that is empty or names a missing point is left out
// with an error log line.
engine::ValueMap bezierRouteDictionary(const BezierRoute& route);

bool writeBezierRoute(AssetWriter& writer, const std::string& plistPath, const BezierRoute& route);

}  // namespace content::formats
