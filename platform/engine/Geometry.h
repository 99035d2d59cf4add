/*
 * Small float value types for 2D geometry: points, sizes, rectangles and affine transforms, plus
 * conversion between degrees and radians. Rect is built from a Point and a Size and derives its
 * edges from them on demand, so nothing needs updating when a field changes. AffineTransform maps
 * points directly and rectangles through their corners. Equality is exact throughout; Point also
 * offers a comparison with a tolerance.
 */
#pragma once

#include <cmath>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    constexpr Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    // `s` must not be zero; there is no check here.
    constexpr Point operator/(float s) const { return {x / s, y / s}; }
    Point& operator+=(const Point& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Point& operator-=(const Point& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Point& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Point& o) const { return (*this - o).length(); }
    constexpr float dot(const Point& o) const { return x * o.x + y * o.y; }
    // Angle of the vector in radians, counter-clockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    // The tolerance applies to each axis separately and is inclusive: with 1, an offset of (1, 1)
    // passes although its distance is about 1.41.
    bool fuzzyEquals(const Point& o, float tolerance) const {
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
    }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size& o) const {
        return width == o.width && height == o.height;
    }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
};

// The origin is the corner with the smallest x and y. The tests below rely on width and height not
// being negative, or the minimum would exceed the maximum.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }

    // Points on the edges count as inside.
    constexpr bool containsPoint(const Point& p) const {
        // Neighbours that share an edge both contain the points on it: (10, 5) is in (0, 0, 10,
        // 10) and in (10, 0, 10, 10).
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that only touch along an edge intersect.
    constexpr bool intersectsRect(const Rect& o) const {
        // Two rectangles are apart only if one ends strictly before the other begins on some axis.
        // Ending at 10 and beginning at 10 is therefore not apart.
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    // The overlapping area; an empty rectangle at the origin when there is none.
    Rect intersection(const Rect& o) const;
    // The smallest rectangle holding both.
    Rect unionWithRect(const Rect& o) const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    // These defaults are the identity, which is why identity() can return {}.
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    // A negative factor mirrors that axis, and a zero factor leaves a transform that cannot be
    // inverted.
    static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise rotation by the given angle in degrees, as node rotations are.
    static AffineTransform rotationDegrees(float degrees);

    constexpr Point apply(const Point& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    Rect apply(const Rect& r) const;
    // this applied first, then other.
    AffineTransform then(const AffineTransform& other) const;
    // Undoes this transform, but returns the identity when the determinant is zero, so callers
    // cannot tell that case from a real identity.
    AffineTransform inverse() const;
    constexpr bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

// Pi / 180, so 180 degrees gives about 3.14159. Converting there and back can differ in the last
// digits.
constexpr float kRadiansPerDegree = 0.01745329252f;
constexpr float kDegreesPerRadian = 57.29577951f;

inline constexpr float degreesToRadians(float degrees) {
    return degrees * kRadiansPerDegree;
}
inline constexpr float radiansToDegrees(float radians) {
    return radians * kDegreesPerRadian;
}

}  // namespace engine
