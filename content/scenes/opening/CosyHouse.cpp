/*
 * Paints one snow-covered house from a House record and works out where the lights under its eaves
 * hang. drawHouse layers from back to front: chimney and smoke, wall, roof, snow cap, attic
 * window, door, window, and last a snow drift over the foot of the walls. Main sizes are fractions
 * of the house's width, wall height and roof height, so small and large houses share one drawing,
 * while eaves and outline widths stay fixed. wallTop is the common reference that keeps roof, snow
 * and lights lined up.
 */
#include "scenes/opening/CosyHouse.h"

#include <algorithm>
#include <cmath>

#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"

namespace content::scenes::opening {

namespace {

using namespace drawing;

constexpr double kPi = 3.14159265358979323846;
// The roof reaches past the walls by this much on each side.
constexpr double kEave = 24.0;

// y grows downwards, so the top of the wall is the smaller number: ground 565 with a wall of 150
// gives 415.
double wallTop(const House& house) {
    return house.ground - house.wallHeight;
}

void windowGlow(cairo_t* cr, double cx, double cy, double radius) {
    circlePath(cr, cx, cy, radius);
    fillPath(cr, Fill::radial(cx, cy, radius,
                              {{0.0, withAlpha(rgb(0xffe58a), 0.55)},
                               {1.0, withAlpha(rgb(0xffe58a), 0.0)}}));
}

void drawWindow(cairo_t* cr, double x, double y, double w, double h) {
    // The glow goes down first, so the pane covers its middle and only the spill around the frame
    // shows. For a 71 by 54.6 window the radius is about 78, well past the corners.
    windowGlow(cr, x + w / 2, y + h / 2, std::max(w, h) * 1.1);
    roundedRectPath(cr, x, y, w, h, 6);
    fillAndOutline(cr,
                   Fill::radial(x + w / 2, y + h / 2, std::max(w, h) * 0.75,
                                {{0.0, rgb(0xfff6c4)}, {1.0, rgb(0xffc341)}}),
                   4);
    cairo_move_to(cr, x + w / 2, y + 3);
    cairo_line_to(cr, x + w / 2, y + h - 3);
    cairo_move_to(cr, x + 3, y + h / 2);
    cairo_line_to(cr, x + w - 3, y + h / 2);
    outlinePath(cr, 3.5, rgb(0x8a5a2b));
    // Snow on the sill.
    roundedRectPath(cr, x - 5, y + h - 2, w + 10, 9, 4.5);
    fillAndOutline(cr, palette::kSnow, 2.5);
}

void drawWreath(cairo_t* cr, double cx, double cy, double r) {
    circlePath(cr, cx, cy, r);
    circlePath(cr, cx, cy, r * 0.5);
    // Both circles sit in one path, and the even-odd rule leaves the inner one unfilled, so the
    // door shows through the ring.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillAndOutline(cr, Fill::vertical(cy - r, cy + r, palette::kGreen), 3);
    // The fill rule stays set on the context; left at even-odd, later paths with overlapping parts
    // would get holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 5; ++i) {
        // Five berries 72 degrees apart, turned by 0.4 radians. Their distance of 0.75 r is midway
        // between the ring's edges at 0.5 r and r.
        const double a = i * 2 * kPi / 5 + 0.4;
        circlePath(cr, cx + std::cos(a) * r * 0.75, cy + std::sin(a) * r * 0.75, r * 0.14);
        fillPath(cr, palette::kRed);
    }
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, cx + side * r * 0.28, cy + r * 0.82, r * 0.3, r * 0.18);
        fillAndOutline(cr, palette::kRed, 2.5);
    }
}

void drawSnowCap(cairo_t* cr, const House& house) {
    const double top = wallTop(house);
    const double cx = house.x + house.width / 2;
    const double peak = top - house.roofHeight;
    // The snow reaches 6 past the roof's eaves and 12 above its peak, so no roof colour shows
    // along the outer edge. With x 30 and width 210 it runs from 0 to 270.
    const double left = house.x - kEave - 6;
    const double right = house.x + house.width + kEave + 6;
    cairo_new_path(cr);
    cairo_move_to(cr, left, top + 2);
    cairo_line_to(cr, cx, peak - 12);
    cairo_line_to(cr, right, top + 2);
    // Drips along the inner edge, back to the start.
    const double thickness = 24;
    const Point innerRight{right - thickness * 1.3, top + 2};
    const Point innerPeak{cx, peak + thickness};
    const Point innerLeft{left + thickness * 1.3, top + 2};
    // The control points lie below the eave line, which makes the snow bulge over the edge as a
    // rounded lip before the next curve climbs to the inner peak.
    cairo_curve_to(cr, right + 2, top + 14, innerRight.x + 6, top + 16, innerRight.x, innerRight.y);
    cairo_curve_to(cr, innerRight.x - 20, top - 10, innerPeak.x + 30, innerPeak.y - 6, innerPeak.x,
                   innerPeak.y);
    cairo_curve_to(cr, innerPeak.x - 30, innerPeak.y - 6, innerLeft.x + 20, top - 10, innerLeft.x,
                   innerLeft.y);
    cairo_curve_to(cr, innerLeft.x - 6, top + 16, left - 2, top + 14, left, top + 2);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(cr, Fill::vertical(peak, top + 16, palette::kSnow, 0.1), 4.5);
}

}  // namespace

void drawHouse(Canvas& canvas, const House& house) {
    cairo_t* cr = canvas.cr();
    const double top = wallTop(house);
    const double cx = house.x + house.width / 2;
    const double peak = top - house.roofHeight;

    // Chimney with a puff of smoke, behind the roof.
    const double chimneyX = house.x + house.width * 0.68;
    // The stack is longer than what will be seen. On a house 210 wide with a roof of 105, it runs
    // from 19 to 82 below the peak, while the roof's edge crosses it between about 32 and 57; the
    // roof painted later hides the rest.
    roundedRectPath(cr, chimneyX, peak + house.roofHeight * 0.18, 30, house.roofHeight * 0.6, 4);
    fillAndOutline(cr, Fill::vertical(peak, top, rgb(0xb5553c)), 4);
    roundedRectPath(cr, chimneyX - 5, peak + house.roofHeight * 0.14, 40, 13, 6);
    fillAndOutline(cr, palette::kSnow, 3.5);
    for (int i = 0; i < 3; ++i) {
        // Each puff is 10 further right, 20 higher, larger and fainter: radii 9, 12.5 and 16 with
        // alpha 0.55, 0.43 and 0.31.
        circlePath(cr, chimneyX + 18 + i * 10, peak + house.roofHeight * 0.02 - i * 20,
                   9 + i * 3.5);
        fillPath(cr, withAlpha(rgb(0xe4ecff), 0.55 - i * 0.12));
    }

    dropShadow(
        canvas,
        [&](cairo_t* c) { roundedRectPath(c, house.x, top, house.width, house.wallHeight, 8); },
        {6, 6, 8, {0.08, 0.1, 0.3, 0.3}});
    // The wall starts 10 above its nominal top so that the roof overlaps it and hides the rounded
    // upper corners.
    roundedRectPath(cr, house.x, top - 10, house.width, house.wallHeight + 10, 8);
    fillAndOutline(cr, Fill::vertical(top, house.ground, house.wall, 0.15));
    // Planks give the wall a little texture.
    for (double y = top + 22; y < house.ground - 8; y += 22) {
        cairo_move_to(cr, house.x + 8, y);
        cairo_line_to(cr, house.x + house.width - 8, y);
    }
    outlinePath(cr, 2, withAlpha(darker(house.wall, 0.25), 0.5));

    polygonPath(cr,
                {{house.x - kEave, top + 4}, {cx, peak}, {house.x + house.width + kEave, top + 4}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(cr, Fill::vertical(peak, top, house.roof, 0.2));
    drawSnowCap(cr, house);
    // A round attic window under the peak.
    windowGlow(cr, cx, top - house.roofHeight * 0.32, 26);
    circlePath(cr, cx, top - house.roofHeight * 0.32, house.roofHeight * 0.14);
    fillAndOutline(cr, rgb(0xffe27a), 3.5);

    const double doorWidth = house.width * 0.22;
    const double doorHeight = house.wallHeight * 0.55;
    const double doorX = house.x + house.width * 0.14;
    const double windowSize = house.width * 0.26;
    // The door runs 8 below the ground line; the drift painted at the end covers its rounded lower
    // end.
    roundedRectPath(cr, doorX, house.ground - doorHeight, doorWidth, doorHeight + 8,
                    doorWidth * 0.45);
    fillAndOutline(cr, Fill::vertical(house.ground - doorHeight, house.ground, palette::kBrown));
    circlePath(cr, doorX + doorWidth * 0.78, house.ground - doorHeight * 0.42, 3.5);
    fillPath(cr, palette::kYellow);
    if (house.wreath)
        drawWreath(cr, doorX + doorWidth / 2, house.ground - doorHeight * 0.68, doorWidth * 0.3);
    drawWindow(cr, house.x + house.width * 0.5, top + house.wallHeight * 0.2, windowSize * 1.3,
               windowSize);

    // A drift of snow at the foot of the walls.
    ellipsePath(cr, cx, house.ground + 4, house.width * 0.62, 16);
    fillPath(cr, Fill::vertical(house.ground - 12, house.ground + 18, palette::kSnow, 0.08));
}

LightString eaveLights(const House& house) {
    const double y = wallTop(house) + 6;
    const double left = house.x - kEave + 10;
    // The swoops start and stop 10 inside the eave tips and share their end points. For x 30 and
    // width 210 the points are 16, 95.3, 174.7 and 254.
    const double span = (house.width + 2 * kEave - 20) / 3;
    LightString string;
    for (int i = 0; i < 3; ++i)
        string.push_back({{left + i * span, y}, {left + (i + 1) * span, y}, 9, 4});
    return string;
}

}  // namespace content::scenes::opening
