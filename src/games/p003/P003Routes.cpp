// Escapes: the route files read into actions, and the flying balloon turned to its
// heading and shrinking into the distance.
#include <cmath>

#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "games/p003/P003.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr float kShrinkStep = 0.01f;
// Tested before the step is taken, so the last size may fall just below it: 0.305 still shrinks to
// 0.295 and stays there.
constexpr float kSmallestScale = 0.3f;
constexpr float kDegreesPerRadian = 57.29578f;

// The number is a point's index in one call and a curve's in the other; the text before it tells
// which.
void logSkipped(const std::string& file, const char* what, int index) {
    engine::logError(engine::kLogTag, "P003::readBezierActionPlist: %s %s %d, skipped",
                     file.c_str(), what, index);
}

}  // namespace

// Points carry an anchor and two handles, and a curve is a list of point numbers. A curve over
// points 0, 1 and 2 becomes a jump to 0 followed by two Bezier segments.
std::vector<P003::ActionRoute> P003::readBezierActionPlist(const std::string& file,
                                                           float secondsPerSegment,
                                                           const engine::Point& origin,
                                                           bool relative) {
    const engine::ValueMap root = engine::readPropertyListFile(file);
    std::vector<ZyUtils::RoutePoint> points;
    for (const engine::Value& entry : engine::valueForKey(root, "points").asValueVector())
        points.push_back(ZyUtils::parseRoutePoint(entry.asString()));
    if (relative && !points.empty()) {
        // Measured from the file's first point. With that at (100, 50) and the origin at (300,
        // 80), everything moves by (200, 30). The handles move along with the anchors, or the
        // curves would change shape.
        const engine::Point offset = origin - points.front().anchor;
        for (ZyUtils::RoutePoint& p : points) {
            p.anchor += offset;
            p.incoming += offset;
            p.outgoing += offset;
        }
    }
    const int count = static_cast<int>(points.size());
    std::vector<ActionRoute> routes;
    int curveNumber = 0;
    for (const engine::Value& curve : engine::valueForKey(root, "curves").asValueVector()) {
        std::vector<int> indices;
        ZyUtils::parseIntString(curve.asString(), indices);
        ActionRoute route;
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const int n = indices[i];
            // A segment to n leaves by the point before n, so 0 cannot be reached.
            if (n < (i == 0 ? 0 : 1) || n >= count) {
                // One bad number costs its own segment; the remaining ones are still added.
                logSkipped(file, "names no usable point", n);
            } else if (i == 0) {
                // The jump takes no flying time, so five points at 0.15 seconds last 0.6 seconds.
                route.push_back(engine::Place::create(points[n].anchor));
            } else {
                const auto k = static_cast<std::size_t>(n);
                // For n = 3 the curve bends out by point 2's outgoing handle and in by point 3's
                // incoming one.
                route.push_back(engine::BezierTo::create(
                    secondsPerSegment, engine::BezierConfig{points[k - 1].outgoing,
                                                            points[k].incoming, points[k].anchor}));
            }
        }
        if (route.empty())
            logSkipped(file, "has nothing to fly on curve", curveNumber);
        else
            routes.push_back(std::move(route));
        // Counts skipped curves too, so the number in the log is the curve's place in the file,
        // not in the result.
        ++curveNumber;
    }
    return routes;
}

// Scheduled by escape and run until deleteBalloon; turns the holder and shrinks the balloon under
// it.
void P003::updateBalloonRotation(float) {
    if (!flyingBalloon)
        return;
    flightCur = flyingBalloon->getPosition();
    // Points backwards, from the new place to the old, and the angle allows for that. Moving
    // straight up gives (0, -1), an angle of -90 degrees and a rotation of 0; moving right gives
    // -270, which is the same as 90.
    const engine::Point step = flightPrev - flightCur;
    // Standing still, it keeps its heading.
    if (step.x != 0 || step.y != 0)
        flyingBalloon->setRotation(-std::atan2(step.y, step.x) * kDegreesPerRadian - 90);
    flightPrev = flightCur;
    if (engine::Node* balloon = flyingBalloon->getChildByTag(kBalloonTag))
        if (balloon->getScale() >= kSmallestScale)
            balloon->setScale(balloon->getScale() - kShrinkStep);
}

// Called by the flight's own sequence when the route ends; the hiding actions follow it there.
void P003::deleteBalloon() {
    unschedule(&P003::updateBalloonRotation);
    back();
}
