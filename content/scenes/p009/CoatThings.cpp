/*
 * Describes the small pictures that lie on the coat or float round it, each as a path, a size and
 * a callback that paints it later on its own canvas. Leaves and air bubbles take their variety
 * from tables, the stains take theirs from a seed, and the drop and lather bubble have one fixed
 * look each. Coordinates are pixels with y down, and shapes are sized from the picture's own width
 * and height, so a changed size constant rescales the main outline but not the fixed margins and
 * highlights.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shapes.h"
#include "scenes/p009/BathGeometry.h"
#include "scenes/p009/BathScreens.h"

namespace content::scenes::p009 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

constexpr double kPi = 3.14159265358979323846;

enum class LeafShape { Maple, Oak, Round };

struct LeafLook {
    LeafShape shape;
    std::uint32_t colour;
    double turn;  // degrees
};
// Autumn leaves blown in from the wood: warm colours that stand out on the brown coat.
constexpr LeafLook kLeaves[kLeafCount] = {{LeafShape::Maple, 0xf0463c, -20},
                                          {LeafShape::Oak, 0xff9a2e, 25},
                                          {LeafShape::Round, 0xffd23f, -40},
                                          {LeafShape::Maple, 0xffb52e, 15},
                                          {LeafShape::Oak, 0xe8552f, -10}};

// Along the leaf's midrib, y down, the stem at (0, r).
void leafOutline(cairo_t* cr, LeafShape shape, double r) {
    switch (shape) {
        case LeafShape::Maple:
            softStarPath(cr, 0, -r * 0.12, r * 0.86, r * 0.42, 5);
            return;
        case LeafShape::Oak: {
            // Three round lobes down each side, the middle one widest.
            const double ys[] = {-0.92, -0.4, 0.12, 0.62};
            auto lobe = [&](int i, double side, double from, double to, double notch) {
                // A curve stops short of its control points, so the lobe comes out narrower than
                // reach. The middle lobe's control points sit at 0.58 * 1.3 = 0.754 of r.
                const double reach = (i == 1 ? 0.58 : 0.48) * 1.3;
                // The sign lets one lambda draw both down and up the leaf. Going up from 0.12 to
                // -0.4, the control points fall at 0.07 and -0.28, still between the two ends.
                const double lean = to > from ? 1 : -1;
                cairo_curve_to(cr, side * r * reach, r * (from + lean * 0.05), side * r * reach,
                               r * (to - lean * 0.12), side * r * notch, r * to);
            };
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 0, r * ys[0]);
            for (int i = 0; i < 3; ++i)
                lobe(i, 1, ys[i], ys[i + 1], i == 2 ? 0.06 : 0.2);
            // Back up the left side in reverse order, so the path stays one loop. The last notch
            // is 0, which brings the curve to the tip where it began.
            for (int i = 2; i >= 0; --i)
                lobe(i, -1, ys[i + 1], ys[i], i == 0 ? 0 : 0.2);
            cairo_close_path(cr);
            return;
        }
        case LeafShape::Round:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 0, -r * 0.9);
            cairo_curve_to(cr, r * 0.7, -r * 0.5, r * 0.62, r * 0.42, 0, r * 0.62);
            cairo_curve_to(cr, -r * 0.62, r * 0.42, -r * 0.7, -r * 0.5, 0, -r * 0.9);
            cairo_close_path(cr);
            return;
    }
}

void drawLeaf(Canvas& canvas, const LeafLook& look) {
    cairo_t* cr = canvas.cr();
    // The stem ends about 1.02 r from the centre, which is 0.43 of the picture's side, so its
    // centre line stays inside the picture at any turn.
    const double r = kLeafSize * 0.42;
    SavedState state(cr);
    cairo_translate(cr, kLeafSize / 2.0, kLeafSize / 2.0);
    // Cairo wants radians, and with y down a positive turn is clockwise: 25 degrees becomes about
    // 0.436.
    cairo_rotate(cr, look.turn * kPi / 180);
    const Rgba colour = rgb(look.colour);
    // The stem.
    cairo_move_to(cr, 0, r * 0.4);
    cairo_curve_to(cr, r * 0.05, r * 0.7, r * 0.12, r * 0.86, r * 0.22, r * 1.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 9);
    // The stem is built a second time for the narrower stroke. Width 4 over width 9 leaves 2.5 of
    // rim on each side. The blade is painted afterwards and covers the stem's upper end.
    cairo_move_to(cr, 0, r * 0.4);
    cairo_curve_to(cr, r * 0.05, r * 0.7, r * 0.12, r * 0.86, r * 0.22, r * 1.0);
    outlinePath(cr, 4, darker(colour, 0.35));
    leafOutline(cr, look.shape, r);
    fillAndOutline(
        cr,
        Fill::radial(-r * 0.3, -r * 0.35, r * 1.4,
                     {{0, lighter(colour, 0.35)}, {0.7, colour}, {1, darker(colour, 0.15)}}),
        4);
    // Veins from the stem.
    cairo_move_to(cr, 0, r * 0.45);
    cairo_line_to(cr, 0, -r * 0.6);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 0, r * 0.1);
        cairo_line_to(cr, side * r * 0.36, -r * 0.18);
        cairo_move_to(cr, 0, -r * 0.2);
        cairo_line_to(cr, side * r * 0.28, -r * 0.46);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 2.5, withAlpha(darker(colour, 0.4), 0.8));
}

// A splash of brown mud: a lumpy blob and a few flecks, seeded so each stain differs.
void drawStain(Canvas& canvas, int seed) {
    cairo_t* cr = canvas.cr();
    const double cx = kStainWidth / 2.0;
    const double cy = kStainHeight / 2.0;
    const Rgba mud = rgb(0x7a5233);
    const Rgba rim = rgb(0x4c321f);
    // The numbers are drawn in a fixed order, two for each lump and then two for each fleck, so an
    // added or moved call changes the values that follow it and with them the look of the stains.
    Scatter scatter(900 + seed);
    const int lumps = 9;
    std::vector<Point> edge;
    for (int i = 0; i < lumps; ++i) {
        // Nine corners stand 40 degrees apart and the jitter is at most 0.15 radians, about 8.6
        // degrees, so neighbours can't change places and the edge keeps going round in order.
        const double a = i * 2 * kPi / lumps + scatter.between(-0.15, 0.15);
        const double reach = scatter.between(0.72, 1.0);
        edge.push_back({cx + std::cos(a) * (cx - 12) * reach, cy + std::sin(a) * (cy - 9) * reach});
    }
    cairo_new_sub_path(cr);
    for (int i = 0; i < lumps; ++i) {
        const Point& p = edge[i];
        const Point& q = edge[(i + 1) % lumps];
        const Point mid{(p.x + q.x) / 2, (p.y + q.y) / 2};
        // Bulge each side outwards a little into a soft lump.
        const double ox = (mid.x - cx) * 0.28;
        // The push grows with the distance from the centre. A side whose middle is 30 to the right
        // has both control points moved by 8.4, and the middle of the curve moves three quarters
        // of that, 6.3.
        const double oy = (mid.y - cy) * 0.28;
        if (i == 0)
            cairo_move_to(cr, p.x, p.y);
        // The last side wraps round to corner 0 through the modulo above, so the outline has
        // already met its start when the path is closed.
        cairo_curve_to(cr, p.x + ox, p.y + oy, q.x + ox, q.y + oy, q.x, q.y);
    }
    cairo_close_path(cr);
    fillAndOutline(
        cr, Fill::radial(cx - 8, cy - 8, cx, {{0, lighter(mud, 0.25)}, {1, darker(mud, 0.1)}}), 3,
        rim);
    for (int i = 0; i < 3; ++i) {
        // Fleck centres keep 5 inside the picture's edge and the radius is at most 4, so a fleck's
        // disc stays at least 1 pixel clear of the border.
        const double a = scatter.between(0, 2 * kPi);
        circlePath(cr, cx + std::cos(a) * (cx - 5), cy + std::sin(a) * (cy - 5),
                   scatter.between(2.5, 4));
        fillAndOutline(cr, mud, 1.5, rim);
    }
    ellipsePath(cr, cx - 7, cy - 5, 7, 4);
    fillPath(cr, withAlpha(lighter(mud, 0.5), 0.6));
}

void dropPath(cairo_t* cr, double cx, double top, double bottom, double halfWidth) {
    // Height of the centre of the half circle that forms the bottom. It has to lie below top, so
    // the drop must be taller than halfWidth, or the sides fold over.
    const double round = bottom - halfWidth;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, top);
    // The second control point stands straight above the end point, so the side runs into the half
    // circle without a kink.
    cairo_curve_to(cr, cx + halfWidth * 0.3, top + (round - top) * 0.45, cx + halfWidth, round - 4,
                   cx + halfWidth, round);
    // With y down, the arc from 0 to pi passes through the lowest point and carries the path from
    // the right side to the left.
    cairo_arc(cr, cx, round, halfWidth, 0, kPi);
    cairo_curve_to(cr, cx - halfWidth, round - 4, cx - halfWidth * 0.3, top + (round - top) * 0.45,
                   cx, top);
    cairo_close_path(cr);
}

void drawDrop(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double cx = kDropWidth / 2.0;
    dropPath(cr, cx, 3, kDropHeight - 3, cx - 3);
    fillAndOutline(cr,
                   Fill::linear(0, 3, 0, kDropHeight,
                                {{0, rgb(0xd9f3ff)}, {0.6, rgb(0x7fd0f7)}, {1, rgb(0x3aa6e6)}}),
                   3, rgb(0x1f5e9a));
    ellipsePath(cr, cx - 4, kDropHeight - 14, 3, 5);
    fillPath(cr, withAlpha(palette::kWhite, 0.9));
}

// One puff of lather; the game scatters dozens of them, turned every way, so it is
// lit from the middle and outlined softly.
void drawLatherBubble(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double c = kLatherBubbleSize / 2.0;
    const Rgba line = rgb(0x9cc3e0);
    circlePath(cr, c + 2, c + 3, c - 6);
    circlePath(cr, c - 9, c - 8, c * 0.42);
    // Both circles are in one path and the outline goes down before the fill, so the fill hides
    // the lines where they overlap and the puff reads as one shape.
    outlineBehindAndFill(
        cr,
        Fill::radial(c - 3, c - 4, c,
                     {{0, palette::kWhite}, {0.75, rgb(0xf3f9ff)}, {1, palette::kIce}}),
        2, line);
    ellipsePath(cr, c - 5, c - 3, 5, 3.5);
    fillPath(cr, withAlpha(palette::kWhite, 0.95));
    circlePath(cr, c + 8, c + 8, 2);
    fillPath(cr, withAlpha(line, 0.7));
}

struct AirBubbleLook {
    int size;
    std::uint32_t tint;
};
// The row count is fixed by kAirBubbleCount: raising it without adding a row leaves a bubble of
// size 0, and lowering it below the rows given doesn't compile.
constexpr AirBubbleLook kAirBubbles[kAirBubbleCount] = {
    {92, 0x7fd0f7}, {108, 0xff9ccb}, {80, 0x8fe3b5}, {118, 0xb9a2f5},
    {86, 0xffd966}, {100, 0x7fd0f7}, {74, 0xff9ccb}, {112, 0x8fe3b5},
};

// A see-through soap bubble with a rainbow sheen round its rim and a bright window.
void drawAirBubble(Canvas& canvas, const AirBubbleLook& look) {
    cairo_t* cr = canvas.cr();
    const double c = look.size / 2.0;
    // The 4 pixels held back leave room for the outline, which is 3 wide and runs along the rim.
    const double r = c - 4;
    const Rgba tint = rgb(look.tint);
    circlePath(cr, c, c, r);
    // Four of the five stops lie in the outer part, so the colour gathers into a thin ring while
    // the middle stays nearly clear. For the bubble of size 92, r is 42 and the stops from 0.88 on
    // cover only the last 5 pixels.
    fillPath(cr, Fill::radial(c, c, r,
                              {{0, withAlpha(palette::kWhite, 0.08)},
                               {0.7, withAlpha(tint, 0.18)},
                               {0.88, withAlpha(mix(tint, palette::kPink, 0.4), 0.45)},
                               {0.96, withAlpha(mix(tint, palette::kYellow, 0.5), 0.55)},
                               {1, withAlpha(tint, 0.7)}}));
    circlePath(cr, c, c, r);
    outlinePath(cr, 3, withAlpha(darker(tint, 0.35), 0.85));
    // The window of light at the top left and a glint below it.
    cairo_new_sub_path(cr);
    // With y down, angles past pi climb from the left towards the top, so this arc runs from about
    // 194 to 256 degrees. The new sub-path above keeps cairo_arc from joining it to an earlier
    // point.
    cairo_arc(cr, c, c, r * 0.72, kPi * 1.08, kPi * 1.42);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, r * 0.16, withAlpha(palette::kWhite, 0.9));
    circlePath(cr, c - r * 0.62, c - r * 0.05, r * 0.07);
    fillPath(cr, withAlpha(palette::kWhite, 0.9));
    circlePath(cr, c + r * 0.42, c + r * 0.46, r * 0.1);
    fillPath(cr, withAlpha(palette::kWhite, 0.45));
}

}  // namespace

std::vector<Picture> coatThingPictures() {
    std::vector<Picture> out;
    for (int n = 1; n <= kLeafCount; ++n) {
        // Paths count from 1 and the table from 0. The look is captured by value because the
        // callback runs after this loop variable is gone.
        const LeafLook look = kLeaves[n - 1];
        out.push_back({leafPath(n), kLeafSize, kLeafSize,
                       [look](Canvas& canvas, Look) { drawLeaf(canvas, look); }});
    }
    for (int n = 1; n <= kStainCount; ++n)
        out.push_back({stainPath(n), kStainWidth, kStainHeight,
                       [n](Canvas& canvas, Look) { drawStain(canvas, n); }});
    out.push_back({kDropPath, kDropWidth, kDropHeight, drawDrop});
    out.push_back({kLatherBubblePath, kLatherBubbleSize, kLatherBubbleSize, drawLatherBubble});
    for (int n = 1; n <= kAirBubbleCount; ++n) {
        const AirBubbleLook look = kAirBubbles[n - 1];
        out.push_back({airBubblePath(n), look.size, look.size,
                       [look](Canvas& canvas, Look) { drawAirBubble(canvas, look); }});
    }
    return out;
}

}  // namespace content::scenes::p009
