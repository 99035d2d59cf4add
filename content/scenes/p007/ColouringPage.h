#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "drawing/Canvas.h"
#include "drawing/Shapes.h"

namespace content::scenes::p007 {

// How one shape of a colouring page is inked, in page pixels (y down).
enum class ShapeKind {
    // A closed shape in front of what came before: blank paper inside, a line round it.
    Area,
    // A closed shape inked all over: eyes, coal, a door knob.
    Solid,
    // An open stroke over what came before: twigs, rays, a smile.
    Line,
};

struct PageShape {
    ShapeKind kind;
    std::function<void(cairo_t*)> path;
};

// A colouring page: its shapes back to front. The game's bucket fills the source and shows
// the outline over it, so both are drawn from the same shapes.
class ColouringPage {
  public:
    ColouringPage& area(std::function<void(cairo_t*)> path);
    ColouringPage& solid(std::function<void(cairo_t*)> path);
    ColouringPage& line(std::function<void(cairo_t*)> path);

    const std::vector<PageShape>& shapes() const { return shapes_; }

  private:
    std::vector<PageShape> shapes_;
};

// The bucket's source: opaque, blank paper pure white and lines pure black without
// anti-aliasing, framed at the edge so that every area is closed.
void drawPageSource(drawing::Canvas& canvas, const ColouringPage& page);
// The lines alone on transparent paper, smooth and wider on each side, so they hide the
// source's hard-edged lines and the fill's edge beneath.
void drawPageOutline(drawing::Canvas& canvas, const ColouringPage& page);

// A closed band along the points, `halfWidths` wide at each (one per point), with round
// ends: antlers, twigs and tails as areas of their own.
void ribbonPath(cairo_t* cr, const std::vector<drawing::Point>& points,
                const std::vector<double>& halfWidths);
// An oval with `bumps` round puffs along its edge: clouds, smoke, snow on branches.
void puffyPath(cairo_t* cr, double cx, double cy, double rx, double ry, int bumps,
               double depth = 0.14);

}  // namespace content::scenes::p007
