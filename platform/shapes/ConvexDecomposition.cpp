/*
 * Cuts an outline into convex, counter-clockwise pieces with a limited number of corners.
 * decomposeIntoConvex cleans the outline, refuses it if it crosses itself or encloses too little
 * area, and makes it counter-clockwise, which the later turn tests depend on. A convex outline is
 * only split by corner count in fan; otherwise earClip cuts it into triangles and mergeConvex
 * joins them into larger pieces. Those two steps pass corner indices instead of points, so a
 * shared edge is found by exact comparison.
 */
#include "shapes/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace shapes {

namespace {

using Indices = std::vector<std::size_t>;

// The turn at b on the way from a to c: positive to the left, negative to the right, zero when
// straight on.
float cross(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    return b2Cross(b - a, c - b);
}

// The distance of p from the line through a and b (a and b distinct).
float distanceFromLine(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b) {
    return std::fabs(b2Cross(b - a, p - a)) / (b - a).Length();
}

// Merges corners closer than weld and drops those lying on the line between their
// neighbours, repeating until neither applies: dropping one can expose another.
Polygon cleanOutline(const Polygon& outline, float weld) {
    Polygon points = outline;
    bool changed = true;
    while (changed && points.size() >= 3) {
        changed = false;
        std::size_t i = 0;
        while (i < points.size() && points.size() >= 3) {
            const std::size_t n = points.size();
            const b2Vec2& prev = points[(i + n - 1) % n];
            const b2Vec2& next = points[(i + 1) % n];
            const bool duplicate = (points[i] - next).Length() < weld;
            // The first test catches a spike whose neighbours coincide. With a positive weld it
            // also keeps distanceFromLine from dividing by a zero length.
            const bool straight =
                (next - prev).Length() < weld || distanceFromLine(points[i], prev, next) < weld;
            if (duplicate || straight) {
                // i stays put, because the next corner has just moved into this place. prev and
                // next must not be used after the erase.
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
    return points;
}

bool segmentsIntersect(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c, const b2Vec2& d) {
    // d1 and d2 tell on which side of line ab the points c and d lie, d3 and d4 on which side of
    // cd a and b lie. Opposite signs in both pairs mean a true crossing.
    const float d1 = b2Cross(b - a, c - a);
    const float d2 = b2Cross(b - a, d - a);
    const float d3 = b2Cross(d - c, a - c);
    const float d4 = b2Cross(d - c, b - c);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // Only a bounding box test, so it proves contact only for a point already known to be on the
    // line, which the zero checks below ensure. Segments that merely touch therefore count as
    // intersecting.
    const auto onSegment = [](const b2Vec2& p, const b2Vec2& q, const b2Vec2& r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) &&
               std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && onSegment(a, b, c)) || (d2 == 0 && onSegment(a, b, d)) ||
           (d3 == 0 && onSegment(c, d, a)) || (d4 == 0 && onSegment(c, d, b));
}

bool selfIntersects(const Polygon& polygon) {
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Edge i runs from corner i to i + 1. Starting at i + 2 skips the neighbouring edge, which
        // touches this one at their common corner.
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;  // the closing edge shares a corner with the first
            if (segmentsIntersect(polygon[i], polygon[(i + 1) % n], polygon[j],
                                  polygon[(j + 1) % n]))
                return true;
        }
    }
    return false;
}

// Expects counter-clockwise corners that do not cross: a five-pointed star drawn in one stroke
// also turns left at each corner. A straight corner fails the test.
bool isConvex(const Polygon& polygon) {
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]) <= 0)
            return false;
    }
    return true;
}

// Pieces sharing the first corner, each with at most maxVertices corners.
std::vector<Polygon> fan(const Polygon& convex, std::size_t maxVertices) {
    if (convex.size() <= maxVertices)
        return {convex};
    std::vector<Polygon> pieces;
    for (std::size_t start = 1; start + 1 < convex.size();) {
        // Each piece is corner 0 plus a run that starts on the last corner of the run before. Ten
        // corners with a limit of 8 give 0,1..7 and then 0,7,8,9. A limit below 3 would leave end
        // equal to start and the loop would never finish.
        const std::size_t end = std::min(start + maxVertices - 2, convex.size() - 1);
        Polygon piece{convex[0]};
        piece.insert(piece.end(), convex.begin() + static_cast<std::ptrdiff_t>(start),
                     convex.begin() + static_cast<std::ptrdiff_t>(end) + 1);
        pieces.push_back(std::move(piece));
        start = end;
    }
    return pieces;
}

// Inside or on the edges of the counter-clockwise triangle abc.
bool inTriangle(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    return b2Cross(b - a, p - a) >= 0 && b2Cross(c - b, p - b) >= 0 && b2Cross(a - c, p - c) >= 0;
}

// Triangles of a counter-clockwise simple polygon as corner indices; empty when
// no ear can be found, which only happens to outlines that are not simple.
std::vector<Indices> earClip(const Polygon& polygon) {
    Indices remaining(polygon.size());
    for (std::size_t i = 0; i < remaining.size(); ++i)
        remaining[i] = i;
    std::vector<Indices> triangles;
    while (remaining.size() > 3) {
        const std::size_t n = remaining.size();
        bool clipped = false;
        for (std::size_t k = 0; k < n && !clipped; ++k) {
            const std::size_t a = remaining[(k + n - 1) % n];
            const std::size_t b = remaining[k];
            const std::size_t c = remaining[(k + 1) % n];
            // A right or straight turn cannot be an ear, as its triangle would lie outside the
            // polygon or have no area.
            if (cross(polygon[a], polygon[b], polygon[c]) <= 0)
                continue;
            // A corner inside or on the edge of the triangle means that cutting here could slice
            // through another part of the outline.
            const bool blocked =
                std::any_of(remaining.begin(), remaining.end(), [&](std::size_t p) {
                    return p != a && p != b && p != c &&
                           inTriangle(polygon[p], polygon[a], polygon[b], polygon[c]);
                });
            if (blocked)
                continue;
            triangles.push_back({a, b, c});
            // Erasing keeps the order of the rest, so later triangles stay counter-clockwise and
            // two neighbours run along their shared edge in opposite directions, as mergeConvex
            // expects.
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
        }
        if (!clipped)
            return {};
    }
    triangles.push_back(remaining);
    return triangles;
}

Polygon cornersOf(const Polygon& polygon, const Indices& piece) {
    Polygon corners;
    for (std::size_t index : piece)
        corners.push_back(polygon[index]);
    return corners;
}

// A turn of exactly zero is allowed: the solver accepts straight corners.
bool isConvexAllowingStraight(const Polygon& polygon) {
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]) < 0)
            return false;
    }
    return true;
}

// The union of two pieces sharing the edge first[k] -> first[k + 1], which
// `second` runs the other way, starting at second[m] = first[k + 1].
Indices joinAcross(const Indices& first, std::size_t k, const Indices& second, std::size_t m) {
    // Takes all of first, starting at the far end of the shared edge, then second without its two
    // shared corners. For {0,1,2} and {0,2,3} with k = 2 and m = 0 the result is {0,1,2,3}.
    Indices joined;
    for (std::size_t i = 0; i < first.size(); ++i)
        joined.push_back(first[(k + 1 + i) % first.size()]);
    for (std::size_t i = 2; i < second.size(); ++i)
        joined.push_back(second[(m + i) % second.size()]);
    return joined;
}

// Removes diagonals between triangles while the merged piece stays convex and small enough.
std::vector<Indices> mergeConvex(const Polygon& polygon, std::vector<Indices> pieces,
                                 std::size_t maxVertices) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                const Indices& first = pieces[i];
                const Indices& second = pieces[j];
                // The two shared corners count once, so two triangles make a piece of 3 + 3 - 2 =
                // 4 corners.
                if (first.size() + second.size() - 2 > maxVertices)
                    continue;
                for (std::size_t k = 0; k < first.size() && !merged; ++k) {
                    const std::size_t from = first[k];
                    const std::size_t to = first[(k + 1) % first.size()];
                    for (std::size_t m = 0; m < second.size() && !merged; ++m) {
                        if (second[m] != to || second[(m + 1) % second.size()] != from)
                            continue;
                        Indices joined = joinAcross(first, k, second, m);
                        // Only the two ends of the shared edge get a new turn, and either can
                        // become a right turn.
                        if (!isConvexAllowingStraight(cornersOf(polygon, joined)))
                            continue;
                        pieces[i] = std::move(joined);
                        // Erasing shifts the later pieces, so the search starts again from the
                        // first pair. Each merge removes one piece, which bounds the number of
                        // rounds.
                        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                        merged = true;
                    }
                }
            }
        }
    }
    return pieces;
}

}  // namespace

// Positive for counter-clockwise corners, negative for clockwise ones and 0 for an empty polygon.
// The square (0,0), (2,0), (2,2), (0,2) sums to 0 + 4 + 4 + 0 = 8, an area of 4.
float signedArea(const Polygon& polygon) {
    float twiceArea = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        twiceArea += b2Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twiceArea / 2;
}

ConvexPieces decomposeIntoConvex(const Polygon& outline, int maxVertices, float weldDistance) {
    ConvexPieces result;
    Polygon polygon = cleanOutline(outline, weldDistance);
    // Tested before the area, because the lobes of a crossing outline can cancel out: (0,0),
    // (2,2), (2,0), (0,2) has signed area 0 and would be reported as Degenerate.
    if (polygon.size() >= 3 && selfIntersects(polygon)) {
        result.problem = OutlineProblem::SelfIntersecting;
        return result;
    }
    if (polygon.size() < 3 || std::fabs(signedArea(polygon)) < weldDistance * weldDistance) {
        result.problem = OutlineProblem::Degenerate;
        return result;
    }
    // isConvex, earClip and the area test on the pieces all take a left turn as positive.
    if (signedArea(polygon) < 0)
        std::reverse(polygon.begin(), polygon.end());

    // No piece can have fewer than three corners, and fan relies on this minimum to advance.
    const std::size_t limit = static_cast<std::size_t>(std::max(maxVertices, 3));
    if (isConvex(polygon)) {
        result.pieces = fan(polygon, limit);
        return result;
    }
    const std::vector<Indices> triangles = earClip(polygon);
    if (triangles.empty()) {
        result.problem = OutlineProblem::SelfIntersecting;
        return result;
    }
    // A merged piece is judged as a whole, so a thin triangle survives if it was joined to a
    // larger one.
    for (const Indices& piece : mergeConvex(polygon, triangles, limit)) {
        Polygon corners = cornersOf(polygon, piece);
        // Slivers thinner than the solver's tolerance add nothing it could collide with.
        if (signedArea(corners) >= weldDistance * weldDistance)
            result.pieces.push_back(std::move(corners));
    }
    return result;
}

}  // namespace shapes
