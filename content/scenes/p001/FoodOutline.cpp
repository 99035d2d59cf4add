/*
 * Turns a drawn picture into a small convex outline and the extent of its base. The outermost
 * solid pixels of each row become points, a convex hull is wrapped round them, its least important
 * corners go, and the remaining edges move inwards. The steps depend on one another: both the
 * corner test and the inset expect a polygon that turns positively, which the hull step provides.
 */
#include "scenes/p001/FoodOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::scenes::p001 {

namespace {

using drawing::Point;

// Compared with a pixel's fourth channel, so the faint edge pixels of a drawing do not widen the
// outline.
constexpr int kOpaque = 128;
constexpr std::size_t kMaxCorners = 8;
// How far the outline sits inside the pixels, and how far `keep` stays inside the outline.
constexpr double kInset = 1.5;
constexpr double kKeepMargin = 3.0;
// Rows this close to the lowest opaque row count as the food's base.
constexpr int kBaseRows = 6;

double cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Monotone chain; the result turns one way throughout and has no collinear corners.
std::vector<Point> convexHull(std::vector<Point> points) {
    // Sorting by x, then y, lets one pass forwards and one backwards build the two halves of the
    // hull.
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    // Both passes together push at most two entries per point, so this never needs to grow.
    std::vector<Point> hull(points.size() * 2);
    std::size_t k = 0;
    for (const Point& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // The second pass walks back from the last point, which is already in the hull. Starting
    // `lower` at k + 1 keeps it from popping corners of the first half. The size must not be zero
    // here, or points.size() - 1 would wrap round; the caller returns early for an empty picture.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The second pass ends on the starting point again, so the repeated last entry is cut off.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

// How far p lies inside the edge a-b of a polygon that turns positively.
double insideDistance(const Point& a, const Point& b, const Point& p) {
    // The cross product divided by the edge's length is a signed distance, negative outside. For a
    // = (0, 0), b = (10, 0) and p = (5, 3) it is 30 / 10 = 3.
    return cross(a, b, p) / std::hypot(b.x - a.x, b.y - a.y);
}

// Removes one corner per round, the one whose triangle with its neighbours is smallest, and
// measures again because each removal changes the neighbours' triangles.
void dropLeastCorners(std::vector<Point>& hull, const Point& keep) {
    while (hull.size() > kMaxCorners) {
        std::size_t best = hull.size();
        double bestArea = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < hull.size(); ++i) {
            const Point& prev = hull[(i + hull.size() - 1) % hull.size()];
            const Point& next = hull[(i + 1) % hull.size()];
            const double area = cross(prev, hull[i], next);
            // Without this corner the edge would run from prev to next. It must leave `keep` 4.5
            // inside, as the later inset takes 1.5 of that and 3 has to remain.
            if (area < bestArea && insideDistance(prev, next, keep) >= kKeepMargin + kInset) {
                bestArea = area;
                best = i;
            }
        }
        // No corner may go, so the hull stays as it is; erasing at this index would be past the
        // end.
        if (best == hull.size())
            return;
        hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(best));
    }
}

// Each edge moved inwards by `distance`; the corners where neighbouring edges meet again.
std::vector<Point> insetBy(const std::vector<Point>& polygon, double distance) {
    const std::size_t n = polygon.size();
    std::vector<Point> shifted(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % n];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // (-dy, dx) points inwards on a polygon that turns positively: an edge going right along
        // the top moves down.
        const double nx = -(b.y - a.y) / length * distance;
        const double ny = (b.x - a.x) / length * distance;
        shifted[2 * i] = {a.x + nx, a.y + ny};
        shifted[2 * i + 1] = {b.x + nx, b.y + ny};
    }
    std::vector<Point> corners;
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p1 = shifted[2 * ((i + n - 1) % n)];
        const Point& p2 = shifted[2 * ((i + n - 1) % n) + 1];
        const Point& q1 = shifted[2 * i];
        const Point& q2 = shifted[2 * i + 1];
        // Zero only for parallel edges, which neighbours in a hull without collinear corners are
        // not. For a square from 0 to 10 moved in by 1.5, the first corner has d = 100 and t =
        // 0.85, which gives (1.5, 1.5).
        const double d = (p2.x - p1.x) * (q2.y - q1.y) - (p2.y - p1.y) * (q2.x - q1.x);
        const double t = ((q1.x - p1.x) * (q2.y - q1.y) - (q1.y - p1.y) * (q2.x - q1.x)) / d;
        corners.push_back({p1.x + (p2.x - p1.x) * t, p1.y + (p2.y - p1.y) * t});
    }
    return corners;
}

}  // namespace

Silhouette silhouetteOf(const formats::Picture& picture, Point keep) {
    Silhouette silhouette;
    std::vector<Point> edges;
    int lowest = -1;
    for (int y = 0; y < picture.height; ++y) {
        int left = -1;
        int right = -1;
        for (int x = 0; x < picture.width; ++x)
            if (picture.pixel(x, y)[3] >= kOpaque) {
                // The first solid pixel fixes the left end and the last one the right; gaps
                // between them do not matter to a convex hull.
                left = left < 0 ? x : left;
                right = x;
            }
        if (left < 0)
            continue;
        lowest = y;
        for (const double dy : {0.0, 1.0}) {
            edges.push_back({static_cast<double>(left), y + dy});
            edges.push_back({right + 1.0, y + dy});
        }
    }
    // A row with solid pixels adds four points, so this catches a fully transparent picture and
    // returns an empty outline with a zero base.
    if (edges.size() < 3)
        return silhouette;
    silhouette.baseLeft = picture.width;
    for (const Point& p : edges)
        if (p.y > lowest - kBaseRows) {
            // With the lowest row at 99, points with y from 94 to 100 count towards the base.
            silhouette.baseLeft = std::min(silhouette.baseLeft, p.x);
            silhouette.baseRight = std::max(silhouette.baseRight, p.x);
        }
    silhouette.baseY = lowest + 1;

    // The hull's corners all turn positively, as the inside tests above expect.
    std::vector<Point> hull = convexHull(edges);
    dropLeastCorners(hull, keep);
    silhouette.outline = insetBy(hull, kInset);
    return silhouette;
}

}  // namespace content::scenes::p001
