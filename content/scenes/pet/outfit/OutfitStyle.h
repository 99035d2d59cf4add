#pragma once

#include <cairo.h>

#include <functional>

#include "drawing/Colour.h"
#include "drawing/Paint.h"

namespace content::scenes::pet {

// Outfit pieces are drawn in their region's own units (OutfitGeometry.h), y down. Worn
// pictures and icons show them at different scales, so the outline width travels with the
// context instead of being fixed.
struct Pen {
    cairo_t* cr;
    double line;

    // Fill the current path, then outline it; the path is cleared.
    void paint(const drawing::Fill& fill) const;
    // Outline the current path at `share` of the line; the path is cleared.
    void outline(double share = 1.0) const;
};

// The outline of a worn picture, in skeleton units.
inline constexpr double kWornLine = 3.5;

// Light from the upper left, a little darker towards the far edge: rounded things.
drawing::Fill roundShade(double cx, double cy, double radius, const drawing::Rgba& colour);

// Fills the current path with `base`, draws `pattern` clipped to it, lays the common soft
// shading over both and outlines the path: cloth with a print that stays inside its edges.
void paintCloth(const Pen& pen, const drawing::Fill& base, const std::function<void()>& pattern);

// Draws `draw` mirrored left to right within a picture `width` wide.
void mirrored(cairo_t* cr, double width, const std::function<void()>& draw);

// A thick line along the current path with the outline round it (a strap, an antler, a
// wire); round caps. The path is cleared.
void outlinedStroke(const Pen& pen, double width, const drawing::Rgba& colour);

// A fluffy white band: a rounded strip whose long edges are soft bumps.
void furBandPath(cairo_t* cr, double x, double y, double width, double height);
void paintFurBand(const Pen& pen, double x, double y, double width, double height);
// A fluffy ball: pompoms, bobbles.
void drawPompom(const Pen& pen, double cx, double cy, double radius,
                const drawing::Rgba& colour = drawing::palette::kWhite);
// A small white gleam.
void drawShine(cairo_t* cr, double cx, double cy, double rx, double ry, double degrees = -30);
// Vertical ribbing lines of a knitted band, clipped to the band's box.
void drawRibs(cairo_t* cr, double x, double y, double width, double height, double spacing,
              const drawing::Rgba& colour);
// A soft five-point star with a gleam.
void drawShiningStar(const Pen& pen, double cx, double cy, double radius,
                     const drawing::Rgba& colour = drawing::palette::kYellow);
// A little round jingle bell hanging from (cx, top).
void drawJingleBell(const Pen& pen, double cx, double top, double radius);

}  // namespace content::scenes::pet
