/*
 * Works out rectangle overlap and bounds, and the rotation, composition and inversion of affine
 * transforms.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& o) const {
    // Rectangles that only touch pass this test and give an overlap of zero width or height.
    if (!intersectsRect(o))
        return {};
    float minX = std::max(getMinX(), o.getMinX());
    float minY = std::max(getMinY(), o.getMinY());
    float maxX = std::min(getMaxX(), o.getMaxX());
    float maxY = std::min(getMaxY(), o.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

// An empty rectangle still counts: the default one joined with (5, 5, 2, 2) gives (0, 0, 7, 7).
Rect Rect::unionWithRect(const Rect& o) const {
    float minX = std::min(getMinX(), o.getMinX());
    float minY = std::min(getMinY(), o.getMinY());
    float maxX = std::max(getMaxX(), o.getMaxX());
    float maxY = std::max(getMaxY(), o.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

// With y pointing up, 90 degrees takes (1, 0) to (0, -1).
AffineTransform AffineTransform::rotationDegrees(float degrees) {
    float radians = degreesToRadians(degrees);
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect AffineTransform::apply(const Rect& r) const {
    // Rotation can make any corner the extreme one, so all four are mapped and their bounding box
    // is returned.
    Point corners[4] = {
        apply(Point(r.getMinX(), r.getMinY())), apply(Point(r.getMaxX(), r.getMinY())),
        apply(Point(r.getMinX(), r.getMaxY())), apply(Point(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Order matters: translation(10, 0).then(scaling(2, 2)) ends with tx 20, the reverse with tx 10.
AffineTransform AffineTransform::then(const AffineTransform& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
            c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

AffineTransform AffineTransform::inverse() const {
    float determinant = a * d - b * c;
    // A zero determinant would make the division below meaningless.
    if (determinant == 0)
        return identity();
    float inv = 1 / determinant;
    return {inv * d, -inv * b, -inv * c, inv * a, inv * (c * ty - d * tx), inv * (b * tx - a * ty)};
}

}  // namespace engine
