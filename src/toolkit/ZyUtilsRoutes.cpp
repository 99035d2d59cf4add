/*
 * Turns a property list of curve points into routes of engine actions. Entries of "points" become
 * an anchor with an incoming and an outgoing control point; entries of "curves" are index lists
 * into those points. Walking an index list gives a placement at the first anchor and then a Bezier
 * segment per further valid index, so the actions of a route belong together in stored order.
 */
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "toolkit/ZyUtils.h"

namespace {

engine::Point parsePoint(const std::string& text) {
    engine::Point point;
    ZyUtils::parsePositionString(text, point.x, point.y);
    return point;
}

engine::FiniteTimeAction* curveTo(float seconds, const engine::Point& control1,
                                  const engine::Point& control2, const engine::Point& end) {
    return engine::BezierTo::create(seconds, engine::BezierConfig{control1, control2, end});
}

void logBadIndex(const std::string& file, int index) {
    engine::log(engine::LogLevel::Debug, engine::kLogTag, "%s: %s %d",
                "ZyUtils::readBezierActionPlist", (file + " has no point").c_str(), index);
}

}  // namespace

ZyUtils::RoutePoint ZyUtils::parseRoutePoint(const std::string& text) {
    const std::size_t first = text.find('|');
    // With a single bar second becomes npos; the length below then overshoots the text and substr
    // cuts it at the end, so "{1,2}|{3,4}" fills incoming and leaves outgoing at its default.
    const std::size_t second = first == std::string::npos ? first : text.find('|', first + 1);
    RoutePoint point;
    point.anchor = parsePoint(text.substr(0, first));
    if (first != std::string::npos)
        point.incoming = parsePoint(text.substr(first + 1, second - first - 1));
    if (second != std::string::npos)
        point.outgoing = parsePoint(text.substr(second + 1));
    return point;
}

std::vector<ZyUtils::ActionRoute> ZyUtils::readBezierActionPlist(const std::string& file,
                                                                 float secondsPerSegment,
                                                                 bool closed) {
    const engine::ValueMap root = engine::readPropertyListFile(file);
    std::vector<RoutePoint> points;
    for (const engine::Value& entry : engine::valueForKey(root, "points").asValueVector())
        points.push_back(parseRoutePoint(entry.asString()));
    const int count = static_cast<int>(points.size());

    std::vector<ActionRoute> routes;
    for (const engine::Value& curve : engine::valueForKey(root, "curves").asValueVector()) {
        std::vector<int> indices;
        parseIntString(curve.asString(), indices);
        ActionRoute route;
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const int k = indices[i];
            // When closed, the last index of a curve just marks the end: with four points,
            // "0,1,2,3,0" finishes from point 3 to point 0. The count check keeps back() and
            // front() off an empty list.
            const bool closing = closed && count > 0 && i > 0 && i + 1 == indices.size();
            if (closing) {
                route.push_back(curveTo(secondsPerSegment, points.back().outgoing,
                                        points.front().incoming, points.front().anchor));
            } else if (k < 0 || k >= count || (i > 0 && k == 0)) {
                logBadIndex(file, k);
            } else if (i == 0) {
                route.push_back(engine::Place::create(points[k].anchor));
            } else {
                // The segment starts from point k - 1, not from the curve's previous entry, so
                // indices are expected to rise by one; hence 0 is refused after the first place.
                route.push_back(curveTo(secondsPerSegment, points[k - 1].outgoing,
                                        points[k].incoming, points[k].anchor));
            }
        }
        routes.push_back(std::move(route));
    }
    return routes;
}
