#pragma once

#include <cairo.h>

#include <vector>

namespace content::drawing {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// Each adds a closed sub-path to the current path; painting is left to the caller.
void roundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius);
void circlePath(cairo_t* cr, double cx, double cy, double radius);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// The first point is at `rotationDegrees` (-90 points straight up).
void starPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, int points,
              double rotationDegrees = -90.0);
// A rounded star: the same points joined by soft curves.
void softStarPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius,
                  int points);
// Fits a box of `size` by `size` centred on (cx, cy).
void heartPath(cairo_t* cr, double cx, double cy, double size);
void polygonPath(cairo_t* cr, const std::vector<Point>& points);

}  // namespace content::drawing
