/*
 * Draws the gift boxes and builds their physics shapes from one table of designs. drawBox and
 * boxShape both take their edges from boxFrame, so a changed width or height in kDesigns moves the
 * picture and the collision outline together. drawBox paints back to front: body, pattern, ribbon,
 * bow, then the lid over the bow's foot. Box numbers must lie between 1 and kBoxCount, because the
 * table is indexed with box - 1. boxPictures wraps drawBox into pictures whose painters run later.
 */
#include "scenes/p008/GiftBoxes.h"

#include <cmath>

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shapes.h"
#include "scenes/p008/GiftGeometry.h"
#include "scenes/p008/GiftScreens.h"

namespace content::scenes::p008 {

namespace {

using namespace drawing;
using pictures::Look;

constexpr double kPi = 3.14159265358979323846;
constexpr double kCentre = kBoxCanvas / 2.0;
// The outline's outer edge just touches the canvas's bottom, so a resting box stands on
// the floor line.
constexpr double kBottom = kBoxCanvas - kOutlineWidth / 2 - 0.5;
// Added at each side, so the lid is 14 wider than the body.
constexpr double kLidOverhang = 7;

// Box n (1...8) as drawn on its canvas, in canvas pixels: its lid on top of a narrower
// body, both centred, the body's bottom on the canvas's bottom edge. Edges lie on the
// middle of the outline.
struct BoxFrame {
    double bodyWidth;
    double lidWidth;
    // y grows downwards here, so lidTop < lidBottom < bottom. The lid's lower edge is also where
    // the body begins.
    double lidTop;
    double lidBottom;
    double bottom;
};

// The switches over these two enums have no default: a new value needs a case in drawPattern or
// drawBox, or nothing is drawn for it.
enum class Pattern { Dots, Snowflakes, Stripes, Stars, Hearts, Confetti };
enum class Bow { Loops, Pompom, Curls };

struct BoxDesign {
    Rgba paper;
    Rgba ribbon;
    Pattern pattern;
    Bow bow;
    // Without the lid: 116 for box 1 gives a lid of 130.
    double bodyWidth;
    // Body and lid together.
    double height;
    // Adds a level ribbon across the front to the upright one.
    bool crossBand;
};

// Row n - 1 is box n. Picture paths and shape names come from the same number, so moving a row
// gives its look and its size to another box.
const BoxDesign kDesigns[kBoxCount] = {
    {palette::kRed, palette::kGold, Pattern::Dots, Bow::Loops, 116, 100, false},
    {palette::kBlue, palette::kWhite, Pattern::Snowflakes, Bow::Pompom, 112, 96, true},
    {palette::kGreen, palette::kRed, Pattern::Stripes, Bow::Curls, 120, 92, false},
    {palette::kPurple, palette::kYellow, Pattern::Stars, Bow::Loops, 108, 108, true},
    {palette::kPink, rgb(0x4fd1b0), Pattern::Hearts, Bow::Pompom, 100, 112, false},
    {palette::kYellow, palette::kBlue, Pattern::Dots, Bow::Curls, 128, 84, true},
    {palette::kOrange, palette::kGreen, Pattern::Confetti, Bow::Loops, 114, 98, false},
    {rgb(0x37c2c9), palette::kPink, Pattern::Stripes, Bow::Pompom, 118, 104, true},
};

BoxFrame boxFrame(int box) {
    const BoxDesign& d = kDesigns[box - 1];
    // Measured upwards from the fixed bottom, so boxes of different heights share a floor line.
    // The lid takes 0.24 of the height: for box 1, with height 100, that is 24 for the lid and 76
    // for the body.
    const double lidTop = kBottom - d.height;
    return {d.bodyWidth, d.bodyWidth + 2 * kLidOverhang, lidTop, lidTop + d.height * 0.24, kBottom};
}

// Repeats one motif over the area but lets it run past the edges, so the caller has to set a clip
// first. The seed matters to the confetti alone.
void drawPattern(cairo_t* cr, const BoxDesign& d, double left, double top, double right,
                 double bottom, int seed) {
    const Rgba ink = withAlpha(lighter(d.paper, 0.6), 0.85);
    switch (d.pattern) {
        case Pattern::Dots:
            // row counts beside y as a double because one for statement can declare variables of
            // one type only; the cast makes % 2 possible. Odd rows start 9 further right, half the
            // step of 18, which staggers the dots. The snowflakes, stars and hearts use the same
            // scheme with their own steps.
            for (double y = top + 10, row = 0; y < bottom; y += 18, ++row)
                for (double x = left + 8 + (static_cast<int>(row) % 2) * 9; x < right; x += 18)
                    circlePath(cr, x, y, 3.6);
            fillPath(cr, ink);
            break;
        case Pattern::Snowflakes:
            // drawSnowflake is given the ink itself, so no shared fill follows the loops as it
            // does for the dots.
            for (double y = top + 14, row = 0; y < bottom; y += 28, ++row)
                for (double x = left + 12 + (static_cast<int>(row) % 2) * 14; x < right; x += 28)
                    drawSnowflake(cr, x, y, 7, ink, 2);
            break;
        case Pattern::Stripes:
            // Each stripe leans right by the area's full height, a slope of 45 degrees. Starting
            // that far left of the area puts the first stripe's top at the left edge; starting at
            // left would leave the upper left corner bare. Stripes are 10 wide with gaps of 12.
            for (double x = left - (bottom - top); x < right; x += 22) {
                polygonPath(cr, {{x, bottom},
                                 {x + 10, bottom},
                                 {x + 10 + (bottom - top), top},
                                 {x + (bottom - top), top}});
            }
            fillPath(cr, ink);
            break;
        case Pattern::Stars:
            for (double y = top + 12, row = 0; y < bottom; y += 24, ++row)
                for (double x = left + 10 + (static_cast<int>(row) % 2) * 12; x < right; x += 24)
                    starPath(cr, x, y, 6.5, 2.8, 5);
            fillPath(cr, ink);
            break;
        case Pattern::Hearts:
            for (double y = top + 12, row = 0; y < bottom; y += 24, ++row)
                for (double x = left + 10 + (static_cast<int>(row) % 2) * 12; x < right; x += 24)
                    heartPath(cr, x, y, 11);
            fillPath(cr, ink);
            break;
        case Pattern::Confetti: {
            Scatter scatter(seed);
            const Rgba bits[] = {palette::kYellow, palette::kWhite, palette::kSky, palette::kPink};
            for (int i = 0; i < 26; ++i) {
                // Saved for each piece, so one piece's shift and turn do not add to the next
                // one's.
                SavedState state(cr);
                cairo_translate(cr, scatter.between(left, right), scatter.between(top, bottom));
                cairo_rotate(cr, scatter.between(0, kPi));
                roundedRectPath(cr, -5, -2, 10, 4, 2);
                // Filled piece by piece because the colour changes. Over 26 pieces the four
                // colours come out as 7, 7, 6 and 6.
                fillPath(cr, bits[i % 4]);
            }
            break;
        }
    }
}

// Two ribbon loops and their tails, with a knot in the middle.
void drawLoops(cairo_t* cr, const BoxDesign& d, double top) {
    // side mirrors the offsets and the tilt, so a single body draws both halves.
    for (const double side : {-1.0, 1.0}) {
        polygonPath(
            cr,
            {{kCentre, top + 2}, {kCentre + side * 18, top + 14}, {kCentre + side * 12, top + 18}});
        fillAndOutline(cr, darker(d.ribbon, 0.1), 3);
        SavedState state(cr);
        cairo_translate(cr, kCentre + side * 17, top - 11);
        cairo_rotate(cr, side * 0.45);
        ellipsePath(cr, 0, 0, 19, 12);
        // The gradient's ends, -12 and 12, are in the shifted axes and match the ellipse's half
        // height.
        fillAndOutline(cr, Fill::vertical(-12, 12, d.ribbon, 0.2), 4);
        // A darker spot, moved 4 outwards, makes the loop look hollow.
        ellipsePath(cr, side * 4, 1, 7, 4);
        fillPath(cr, withAlpha(darker(d.ribbon, 0.3), 0.5));
    }
    // Painted after both loops to cover their inner ends.
    circlePath(cr, kCentre, top - 4, 9);
    fillAndOutline(cr, Fill::vertical(top - 13, top + 5, lighter(d.ribbon, 0.1), 0.2), 4);
}

// A round bow of six pointed loops.
void drawPompom(cairo_t* cr, const BoxDesign& d, double top) {
    const double cy = top - 14;
    for (int i = 0; i < 7; ++i) {
        // Angles go from pi to 2 pi in steps of 30 degrees. With y down that is the upper half of
        // a fan: i = 0 points left, 3 straight up and 6 right.
        const double a = kPi + i * kPi / 6;
        SavedState state(cr);
        // The fan's centre is cy + 6, the same point the knot is drawn on. Turning by a afterwards
        // makes each ellipse's long axis point away from it.
        cairo_translate(cr, kCentre + std::cos(a) * 12, cy + std::sin(a) * 9 + 6);
        cairo_rotate(cr, a);
        ellipsePath(cr, 0, 0, 15, 8);
        fillAndOutline(cr, Fill::vertical(-8, 8, d.ribbon, 0.15), 3.5);
    }
    circlePath(cr, kCentre, cy + 6, 9);
    fillAndOutline(cr, lighter(d.ribbon, 0.15), 3.5);
}

// Ribbon ends curling away from a small knot.
void drawCurls(cairo_t* cr, const BoxDesign& d, double top) {
    for (const double side : {-1.0, 1.0}) {
        // The curve is written out twice, for a stroke of 9 and a coloured one of 4.5 on top,
        // leaving a rim of 2.25 at each side. Change both copies together, or the rim slips off
        // the ribbon.
        cairo_move_to(cr, kCentre, top - 2);
        cairo_curve_to(cr, kCentre + side * 10, top - 30, kCentre + side * 34, top - 26,
                       kCentre + side * 30, top - 12);
        cairo_curve_to(cr, kCentre + side * 27, top - 4, kCentre + side * 18, top - 8,
                       kCentre + side * 21, top - 14);
        outlinePath(cr, 9);
        cairo_move_to(cr, kCentre, top - 2);
        cairo_curve_to(cr, kCentre + side * 10, top - 30, kCentre + side * 34, top - 26,
                       kCentre + side * 30, top - 12);
        cairo_curve_to(cr, kCentre + side * 27, top - 4, kCentre + side * 18, top - 8,
                       kCentre + side * 21, top - 14);
        outlinePath(cr, 4.5, d.ribbon);
    }
    circlePath(cr, kCentre, top - 3, 8);
    fillAndOutline(cr, d.ribbon, 3.5);
}

void drawBox(Canvas& canvas, int box) {
    const BoxDesign& d = kDesigns[box - 1];
    const BoxFrame f = boxFrame(box);
    cairo_t* cr = canvas.cr();
    // Set before the first stroke, since cairo applies the join and cap in force at the time of
    // stroking.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double bodyLeft = kCentre - f.bodyWidth / 2;
    const double lidLeft = kCentre - f.lidWidth / 2;
    // One ribbon width for body, cross band and lid, so the pieces line up: 17 on a body 100 wide.
    const double band = f.bodyWidth * 0.17;

    // The body begins 6 above the lid's lower edge. The lid, painted later, covers that strip, so
    // no gap opens between them.
    roundedRectPath(cr, bodyLeft, f.lidBottom - 6, f.bodyWidth, f.bottom - f.lidBottom + 6, 8);
    fillAndOutline(cr, Fill::vertical(f.lidBottom, f.bottom, d.paper));
    {
        // Confines the clip to this block; the ribbon, bow and lid below reach outside it.
        SavedState state(cr);
        // Inset by 3 at the sides and the bottom, which keeps the pattern off most of the body's
        // outline.
        roundedRectPath(cr, bodyLeft + 3, f.lidBottom, f.bodyWidth - 6, f.bottom - f.lidBottom - 3,
                        6);
        cairo_clip(cr);
        drawPattern(cr, d, bodyLeft, f.lidBottom, bodyLeft + f.bodyWidth, f.bottom, box * 7);
        // A soft shade under the lid.
        cairo_rectangle(cr, bodyLeft, f.lidBottom, f.bodyWidth, 10);
        fillPath(cr, Fill::linear(0, f.lidBottom, 0, f.lidBottom + 10,
                                  {{0, withAlpha(palette::kOutline, 0.25)},
                                   {1, withAlpha(palette::kOutline, 0)}}));
    }
    // Stops 2.5 short of the bottom so the body's outline stays visible below the ribbon.
    roundedRectPath(cr, kCentre - band / 2, f.lidBottom, band, f.bottom - f.lidBottom - 2.5, 0);
    fillAndOutline(cr, Fill::vertical(f.lidBottom, f.bottom, d.ribbon, 0.15), 3);
    if (d.crossBand) {
        const double y = (f.lidBottom + f.bottom) / 2 - band / 2;
        roundedRectPath(cr, bodyLeft + 2.5, y, f.bodyWidth - 5, band, 0);
        fillAndOutline(cr, Fill::vertical(y, y + band, d.ribbon, 0.15), 3);
        // Filled without an outline, this square hides the ribbon edges inside the crossing.
        roundedRectPath(cr, kCentre - band / 2, y, band, band, 0);
        fillPath(cr, lighter(d.ribbon, 0.12));
    }

    switch (d.bow) {
        case Bow::Loops:
            drawLoops(cr, d, f.lidTop);
            break;
        case Bow::Pompom:
            drawPompom(cr, d, f.lidTop);
            break;
        case Bow::Curls:
            drawCurls(cr, d, f.lidTop);
            break;
    }
    // Comes after the bow, so the lid hides whatever part of the bow hangs below its top edge.
    roundedRectPath(cr, lidLeft, f.lidTop, f.lidWidth, f.lidBottom - f.lidTop, 7);
    fillAndOutline(cr, Fill::vertical(f.lidTop, f.lidBottom, lighter(d.paper, 0.12)));
    roundedRectPath(cr, kCentre - band / 2, f.lidTop + 2.5, band, f.lidBottom - f.lidTop - 5, 0);
    fillAndOutline(cr, d.ribbon, 3);
    ellipsePath(cr, lidLeft + 20, f.lidTop + 8, 10, 3.5);
    fillPath(cr, withAlpha(palette::kWhite, 0.75));
    ellipsePath(cr, bodyLeft + 12, f.lidBottom + 22, 3.5, 9);
    fillPath(cr, withAlpha(palette::kWhite, 0.45));
}

}  // namespace

formats::ShapeBody boxShape(int box) {
    const BoxFrame f = boxFrame(box);
    // Frame edges lie on the middle of the outline, so its outer edge is half a line width further
    // out.
    const double edge = kOutlineWidth / 2;
    // Canvas pixels (y down) into shape points (y up).
    const auto rect = [edge](double halfWidth, double top, double bottom) {
        const float left = static_cast<float>(kCentre - halfWidth - edge);
        const float right = static_cast<float>(kCentre + halfWidth + edge);
        const float up = static_cast<float>(kBoxCanvas - (top - edge));
        // The lower edge gets no outline margin here, unlike the other three. The lid can then end
        // exactly where the body starts, and the body's call adds the margin itself. Its bottom
        // becomes 149.5 on the canvas of 150, which is 0.5 in shape points.
        const float down = static_cast<float>(kBoxCanvas - bottom);
        // Counter-clockwise with y up, starting at the lower left.
        return std::vector<engine::Point>{{left, down}, {right, down}, {right, up}, {left, up}};
    };
    formats::ShapeFileFixture fixture;
    fixture.density = 1;
    fixture.friction = 0.4f;
    fixture.restitution = 0.15f;
    // Lid and body together form a T, which is not convex, so they are given as two rectangles.
    fixture.polygons = {rect(f.lidWidth / 2, f.lidTop, f.lidBottom),
                        rect(f.bodyWidth / 2, f.lidBottom, f.bottom + edge)};
    return {boxShapeName(box),
            {0.5f, 0.5f},
            {static_cast<float>(kBoxCanvas), static_cast<float>(kBoxCanvas)},
            {fixture}};
}

std::vector<pictures::Picture> boxPictures() {
    // The template is never seen (the game shows only its clones); it wears box 1's look.
    std::vector<pictures::Picture> pictures{{kBoxTemplatePath, kBoxCanvas, kBoxCanvas,
                                             [](Canvas& canvas, Look) { drawBox(canvas, 1); }}};
    // box is captured by value, because the painter runs after the loop variable is gone.
    for (int box = 1; box <= kBoxCount; ++box)
        pictures.push_back({boxPath(box), kBoxCanvas, kBoxCanvas,
                            [box](Canvas& canvas, Look) { drawBox(canvas, box); }});
    return pictures;
}

}  // namespace content::scenes::p008
