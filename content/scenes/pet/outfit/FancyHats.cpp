/*
 * Paints four decorated hats in the hat region's coordinates, back layers first. The tiara and the
 * antler headband follow the head through headArcPath, which turns the head's ellipse into an open
 * path for the caller to stroke. The crown and the top hat use fixed coordinates instead. Mirrored
 * parts come from loops over a side of -1 and 1, and a SavedState inside a loop undoes each turn
 * or shift before the next pass.
 */
#include <cmath>
#include <utility>

#include "drawing/Figures.h"
#include "drawing/Shapes.h"
#include "scenes/pet/outfit/Hats.h"

namespace content::scenes::pet {

using namespace drawing;

namespace {

constexpr double kPi = 3.14159265358979323846;
// The head's outline in the hat region: centre (95, 180), about 210 x 185.
constexpr double kHeadCx = 95;
constexpr double kHeadCy = 180;
constexpr double kHeadRx = 105;
constexpr double kHeadRy = 92.5;

// Everything scales with `radius`, including the highlight up and to the left, so the 11 unit gem
// and the 6 unit ones look alike.
void gem(const Pen& pen, double cx, double cy, double radius, const Rgba& colour) {
    ellipsePath(pen.cr, cx, cy, radius, radius * 1.2);
    pen.paint(roundShade(cx, cy, radius, colour));
    drawShine(pen.cr, cx - radius * 0.3, cy - radius * 0.4, radius * 0.3, radius * 0.18);
}

}  // namespace

// Adds an arc of the head's ellipse, grown by `lift` on both radii; a negative lift sinks it into
// the head. A circle of the vertical radius is stretched sideways: at lift -2 it is 90.5 high and
// 90.5 * (103 / 90.5) = 103 wide. Cairo's angles run clockwise on screen, so 270 is the top and
// 215 to 325 spans the crown of the head. The path outlives the restored matrix, so the caller's
// stroke keeps an even width. `lift` must stay above -92.5, where the scale would divide by zero.
void headArcPath(cairo_t* cr, double lift, double fromDegrees, double toDegrees) {
    SavedState state(cr);
    cairo_translate(cr, kHeadCx, kHeadCy);
    cairo_scale(cr, (kHeadRx + lift) / (kHeadRy + lift), 1);
    // Without this, cairo would draw a line from any current point to the start of the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, kHeadRy + lift, fromDegrees * kPi / 180, toDegrees * kPi / 180);
}

void drawCrown(const Pen& pen) {
    cairo_t* cr = pen.cr;
    // Five points with a ball on each, rising from a band that sits on the crown of the head.
    const double left = 30, right = 160, bottom = 120, bandTop = 86;
    const int points = 5;
    cairo_move_to(cr, left, bottom);
    cairo_line_to(cr, left - 6, bandTop - 34);
    // The tips spread 6 units past the band on either side, 35.5 apart: x 24, 59.5, 95, 130.5 and
    // 166. Their heights are 30, 34, 18, 34 and 30, so the middle one stands tallest. Between tips
    // the edge drops to y 72.
    for (int i = 0; i < points; ++i) {
        const double span = (right - left + 12) / (points - 1);
        const double tipX = left - 6 + span * i;
        const double tipY = i % 2 == 0 ? (i == 2 ? 18 : 30) : 34;
        cairo_line_to(cr, tipX, tipY);
        if (i + 1 < points)
            cairo_line_to(cr, tipX + span / 2, bandTop - 14);
    }
    cairo_line_to(cr, right, bottom);
    cairo_close_path(cr);
    pen.paint(Fill::linear(0, 18, 0, bottom,
                           {{0.0, lighter(palette::kYellow, 0.4)},
                            {0.6, palette::kGold},
                            {1.0, darker(palette::kGold, 0.2)}}));
    // Repeats the tip formula from the loop above; change both together or the balls will leave
    // their points.
    for (int i = 0; i < points; ++i) {
        const double span = (right - left + 12) / (points - 1);
        const double y = i % 2 == 0 ? (i == 2 ? 18 : 30) : 34;
        circlePath(cr, left - 6 + span * i, y - 5, 7);
        pen.paint(roundShade(left - 6 + span * i, y - 5, 7, palette::kYellow));
    }
    roundedRectPath(cr, left - 4, bandTop, right - left + 8, 22, 6);
    pen.paint(Fill::vertical(bandTop, bandTop + 22, palette::kYellow, 0.3));
    gem(pen, 95, 62, 11, palette::kRed);
    gem(pen, 55, 97, 6, palette::kBlue);
    gem(pen, 95, 97, 6, palette::kGreen);
    gem(pen, 135, 97, 6, palette::kPink);
    drawShine(cr, 44, 64, 4, 12, 10);
    // Lies over the crown's lower edge at y 120 and hides it.
    paintFurBand(pen, left - 6, 112, right - left + 12, 14);
    for (double x = left + 8; x < right; x += 24) {
        roundedRectPath(cr, x, 116, 4, 7, 2);
        fillPath(cr, palette::kOutline);
    }
}

void drawSnowflakeTiara(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Rgba ice = rgb(0x9fdcff);
    headArcPath(cr, -2, 215, 325);
    outlinedStroke(pen, 9, lighter(ice, 0.2));
    // Crystals standing along the band either side of the big snowflake.
    for (const auto& [degrees, height] : {std::pair{232.0, 12.0}, std::pair{248.0, 17.0},
                                          std::pair{292.0, 17.0}, std::pair{308.0, 12.0}}) {
        const double a = degrees * kPi / 180;
        SavedState state(cr);
        // This is the same ellipse as the band's arc at lift -2, so the crystals stand on the
        // band.
        cairo_translate(cr, kHeadCx + (kHeadRx - 2) * std::cos(a),
                        kHeadCy + (kHeadRy - 2) * std::sin(a));
        // A quarter turn makes local up point away from the head: at 270 degrees the turn is a
        // full circle, and at 232 the crystal leans 38 degrees to the left.
        cairo_rotate(cr, a + kPi / 2);
        polygonPath(cr, {{0, -height}, {5, -height * 0.35}, {0, 3}, {-5, -height * 0.35}});
        pen.paint(Fill::vertical(-height, 3, lighter(ice, 0.4)));
    }
    const double cx = kHeadCx, cy = 54;
    // The dark flake is wider than the ice one by `pen.line` on each side, which leaves an outline
    // round every arm.
    drawSnowflake(cr, cx, cy, 36, palette::kOutline, 9 + pen.line * 2);
    drawSnowflake(cr, cx, cy, 36, ice, 9);
    drawSnowflake(cr, cx, cy, 30, palette::kWhite, 3);
    circlePath(cr, cx, cy, 10);
    pen.paint(roundShade(cx, cy, 10, palette::kPink));
}

void drawTopHat(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Rgba navy = palette::kNight;
    ellipsePath(cr, 95, 112, 86, 14);
    pen.paint(Fill::vertical(98, 126, lighter(navy, 0.1)));
    // The tall crown is a little wider at the top, like a real one.
    cairo_move_to(cr, 52, 110);
    cairo_line_to(cr, 46, 20);
    cairo_curve_to(cr, 70, 12, 120, 12, 144, 20);
    cairo_line_to(cr, 138, 110);
    cairo_curve_to(cr, 110, 116, 80, 116, 52, 110);
    cairo_close_path(cr);
    paintCloth(
        pen,
        Fill::linear(
            46, 0, 144, 0,
            {{0.0, lighter(navy, 0.25)}, {0.4, lighter(navy, 0.1)}, {1.0, darker(navy, 0.3)}}),
        [&] {
            // Drawn over the full hat width, as the cloth painter clips it to the crown's slanting
            // sides.
            cairo_rectangle(cr, 0, 80, kHatWidth, 22);
            fillPath(cr, palette::kRed);
        });
    // Spans x 46 to 144, exactly the crown's upper corners.
    ellipsePath(cr, 95, 19, 49, 7);
    pen.paint(darker(navy, 0.2));
    drawShine(cr, 62, 48, 5, 20, 0);
    // A sprig of holly on the band.
    for (double side : {-1.0, 1.0}) {
        SavedState state(cr);
        cairo_translate(cr, 118, 86);
        // Each leaf lies on its own side of the pivot, so the opposite turns make both droop
        // evenly.
        cairo_rotate(cr, side * 0.6);
        ellipsePath(cr, side * 13, -2, 14, 7);
        pen.paint(Fill::vertical(-9, 5, palette::kGreen));
    }
    for (const auto& [x, y] :
         {std::pair{112.0, 90.0}, std::pair{122.0, 92.0}, std::pair{117.0, 82.0}}) {
        circlePath(cr, x, y, 5);
        pen.paint(roundShade(x, y, 5, palette::kRed));
    }
}

void drawAntlerHeadband(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Rgba antler = rgb(0xc98a55);
    for (double side : {-1.0, 1.0}) {
        const double x = kHatWidth / 2 + side * 40;
        // Main beam curving outwards, with two tines inside and one outside.
        cairo_move_to(cr, x, 96);
        cairo_curve_to(cr, x + side * 6, 70, x + side * 30, 48, x + side * 34, 10);
        cairo_move_to(cr, x + side * 12, 62);
        cairo_curve_to(cr, x + side * 4, 50, x - side * 2, 40, x - side * 4, 28);
        cairo_move_to(cr, x + side * 27, 36);
        cairo_curve_to(cr, x + side * 20, 28, x + side * 14, 20, x + side * 12, 10);
        cairo_move_to(cr, x + side * 22, 58);
        cairo_curve_to(cr, x + side * 32, 56, x + side * 39, 48, x + side * 42, 38);
        // The beam and its tines share one stroke, so they join as a single antler.
        outlinedStroke(pen, 11, antler);
        // A soft reindeer ear below each antler.
        SavedState state(cr);
        cairo_translate(cr, x + side * 30, 92);
        cairo_rotate(cr, side * 1.1);
        ellipsePath(cr, 0, 0, 9, 18);
        pen.paint(Fill::vertical(-18, 18, darker(antler, 0.2)));
        ellipsePath(cr, 0, 2, 4.5, 11);
        fillPath(cr, palette::kPink);
    }
    // Comes after the antlers and ears so that the band covers the antlers' feet.
    headArcPath(cr, -4, 215, 325);
    outlinedStroke(pen, 10, palette::kRed);
    // A bow and a bell in the middle.
    for (double side : {-1.0, 1.0}) {
        SavedState state(cr);
        cairo_translate(cr, 95, 86);
        cairo_rotate(cr, side * 0.3);
        ellipsePath(cr, side * 12, 0, 12, 7);
        pen.paint(Fill::vertical(-7, 7, palette::kGreen));
    }
    // Goes on last to cover the middle, where the bow's loops meet.
    drawJingleBell(pen, 95, 84, 8);
}

}  // namespace content::scenes::pet
