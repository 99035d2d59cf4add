/*
 * Turns a figure into a die-cut sticker by growing the shape of its ink. The figure is painted on
 * a canvas of its own, the distance from each pixel to the ink is measured, and two masks are cut
 * from those distances, one for the white border and one slightly wider for the line. The layers
 * then go onto the target in order: shadow, line, white, figure.
 */
#include "scenes/p007/StickerCut.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "drawing/Colour.h"

namespace content::scenes::p007 {

namespace {

using drawing::Canvas;

// The outline round the white border, as wide as the common outline's outer half.
constexpr double kEdgeLine = drawing::kOutlineWidth * 0.6;

// For each pixel, its distance to the nearest inked pixel of the figure, counted no
// further than `reach`.
std::vector<double> inkDistances(const Canvas& figure, int reach) {
    const int w = figure.width();
    const int h = figure.height();
    const std::vector<std::uint8_t> rgba = figure.straightRgba();
    // Pixels out of reach keep reach + 1, which is more than any distance the masks accept.
    std::vector<double> distance(static_cast<std::size_t>(w) * h, reach + 1.0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The fourth byte is alpha. Pixels less than about half opaque don't count as ink, so
            // faint edges don't push the border out.
            if (rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] < 128)
                continue;
            // Each inked pixel lowers the distances in the square around it, so the work grows
            // with the square of the reach: a reach of 5 means 121 pixels for each inked one.
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int px = x + dx;
                    const int py = y + dy;
                    if (px < 0 || py < 0 || px >= w || py >= h)
                        continue;
                    double& d = distance[static_cast<std::size_t>(py) * w + px];
                    d = std::min(d, std::hypot(dx, dy));
                }
        }
    return distance;
}

// The pixels within `radius` of the ink, with a smooth edge, as a cairo mask.
cairo_surface_t* grownMask(const std::vector<double>& distance, int w, int h, double radius) {
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    // Cairo requires a flush before its pixels are touched directly, and mark_dirty afterwards so
    // that it sees the change.
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    // Rows may be padded, so they are stepped by the stride and not by the width.
    const int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = distance[static_cast<std::size_t>(y) * w + x];
            // The edge fades over one pixel. With radius 7, a distance of 6.5 gives 255, 7 gives
            // 128 and 7.5 gives 0.
            data[y * stride + x] = static_cast<unsigned char>(
                std::lround(255 * std::clamp(radius + 0.5 - d, 0.0, 1.0)));
        }
    cairo_surface_mark_dirty(mask);
    return mask;
}

void paintThrough(cairo_t* cr, cairo_surface_t* mask, const drawing::Rgba& colour, double dy) {
    drawing::setSource(cr, colour);
    cairo_mask_surface(cr, mask, 0, dy);
}

}  // namespace

void drawDieCut(Canvas& canvas, double border, const std::function<void(Canvas&)>& figure) {
    Canvas art(canvas.width(), canvas.height());
    figure(art);
    // The extra pixel lets the wider mask's fade, half a pixel past its radius, rest on true
    // distances.
    const int reach = static_cast<int>(std::ceil(border + kEdgeLine)) + 1;
    const std::vector<double> distance = inkDistances(art, reach);
    cairo_surface_t* white = grownMask(distance, art.width(), art.height(), border);
    cairo_surface_t* edge = grownMask(distance, art.width(), art.height(), border + kEdgeLine);
    cairo_t* cr = canvas.cr();
    // The shadow is the wider mask moved down by 4, so it must go beneath the line made from the
    // same mask.
    paintThrough(cr, edge, drawing::Rgba{0.08, 0.06, 0.2, 0.25}, 4);
    paintThrough(cr, edge, drawing::palette::kOutline, 0);
    paintThrough(cr, white, drawing::palette::kWhite, 0);
    cairo_set_source_surface(cr, cairo_get_target(art.cr()), 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(white);
    cairo_surface_destroy(edge);
}

}  // namespace content::scenes::p007
