/*
 * Reduces a stroke to its ends and turning points in one pass. From an anchor it takes a first
 * direction as reference, then waits until the direction from the anchor has swung far enough over
 * a long enough path; the sharpest corner on the way becomes a key point and the search restarts.
 */
#include "drawing/StrokeKeyPoints.h"

#include <optional>

#include "toolkit/ZyUtils.h"

namespace {

using engine::Point;

// Both limits must be exceeded for a turn, so a short wobble or a slight drift adds no key point.
constexpr float kTurnDegrees = 5;
constexpr float kTurnLength = 10;

// The direction from one point to another, in degrees.
float heading(const Point& from, const Point& to) {
    return ZyUtils::radianToDegree(ZyUtils::twoPointRadianNormal(to, from));
}

// The angle at a point between the ways back and on: 180 on a straight run.
float cornerAngle(const Point& before, const Point& at, const Point& after) {
    return ZyUtils::subDegree(heading(at, before), heading(at, after));
}

}  // namespace

std::vector<Point> strokeKeyPoints(const std::vector<Point>& points) {
    if (points.size() <= 2)
        return points;
    std::vector<Point> keys{points.front()};
    std::size_t anchor = 0;
    float length = 0;
    std::optional<float> reference;
    std::size_t referenceIndex = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        Point key = points[i];
        if (i + 1 < points.size()) {
            length += points[i - 1].distance(points[i]);
            // Measured from the anchor and not from the previous point, which dampens jitter as
            // the stroke grows longer.
            const float direction = heading(points[anchor], points[i]);
            if (!reference) {
                reference = direction;
                referenceIndex = i;
                continue;
            }
            if (ZyUtils::subDegree(direction, *reference) <= kTurnDegrees || length <= kTurnLength)
                continue;
            // The sharpest corner since the turn began.
            float sharpest = 999;
            // When the turn shows right after the reference point, no corner fits in between and
            // the current point stays the key.
            for (std::size_t j = referenceIndex; j + 2 <= i; ++j) {
                const float angle = cornerAngle(points[j], points[j + 1], points[j + 2]);
                if (angle < sharpest) {
                    sharpest = angle;
                    key = points[j + 1];
                }
            }
        }
        keys.push_back(key);
        // The search goes on from where the turn was noticed, even if the key point lies earlier.
        anchor = i;
        length = 0;
        reference.reset();
    }
    return keys;
}
