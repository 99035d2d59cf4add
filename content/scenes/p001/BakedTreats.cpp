/*
 * Paints sweet bakes onto a cairo context at fixed coordinates, so the two unnamed double
 * arguments of the public functions have no effect. Each picture is built from back to front, and
 * a later shape hides part of an earlier one, so reordering calls changes what is seen. A shape is
 * added to the context as a path and then handed to a fill or outline call. Line caps and joins
 * set along the way stay set for whatever is drawn next.
 */
#include <cmath>

#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p001/FoodKit.h"
#include "scenes/p001/Foods.h"

namespace content::scenes::p001 {

using namespace drawing;

namespace {

const Rgba kDough = rgb(0xe9ad5c);
const Rgba kGingerbread = rgb(0xc5763a);
const Rgba kChocolate = rgb(0x6b3a22);
const Rgba kIcingPink = rgb(0xff9ccf);

void dough(cairo_t* cr, double top, double bottom, const Rgba& colour = kDough) {
    fillAndOutline(cr, Fill::vertical(top, bottom, colour, 0.18), kFoodLine);
}

// A flat round cookie lying on the plate: its rim, then its top.
void roundCookie(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The rim is the same ellipse 4 pixels lower, in darker dough. The top then hides all but a
    // crescent at the front, which reads as thickness.
    ellipsePath(cr, cx, cy + 4, rx, ry);
    dough(cr, cy, cy + ry + 4, darker(kDough, 0.12));
    ellipsePath(cr, cx, cy, rx, ry);
    dough(cr, cy - ry, cy + ry);
    const double chips[][2] = {{-0.5, -0.2}, {0.1, -0.45}, {0.45, 0.1}, {-0.15, 0.35}, {0.6, -0.4}};
    for (const auto& chip : chips) {
        ellipsePath(cr, cx + chip[0] * rx, cy + chip[1] * ry, 3.4, 2.4);
        fillPath(cr, kChocolate);
    }
}

void pleatedWrapper(cairo_t* cr, double topLeft, double topRight, double bottomLeft,
                    double bottomRight, double top, double bottom, const Rgba& colour) {
    polygonPath(cr, {{topLeft, top}, {topRight, top}, {bottomRight, bottom}, {bottomLeft, bottom}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(
        cr,
        Fill::linear(topLeft, 0, topRight, 0,
                     {{0, lighter(colour, 0.25)}, {0.6, colour}, {1, darker(colour, 0.2)}}),
        kFoodLine);
    for (int i = 1; i < 6; ++i) {
        // Using the same fraction on both edges makes the pleats lean in with the sides. For the
        // cupcake's 16 to 68 over 23 to 61, i = 1 runs from about 24.7 to 29.3 and i = 3 is
        // upright at 42.
        const double t = i / 6.0;
        cairo_move_to(cr, topLeft + (topRight - topLeft) * t, top + 3);
        cairo_line_to(cr, bottomLeft + (bottomRight - bottomLeft) * t, bottom - 2);
    }
    outlinePath(cr, 1.6, withAlpha(darker(colour, 0.35), 0.8));
}

void smile(cairo_t* cr, double cx, double cy, double radius) {
    // Without this, a line would join the arc to the context's last point. Angles grow clockwise
    // on screen because y points down, so the sweep passes through the bottom and the corners turn
    // up.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0.5, kPi - 0.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, kDetailLine);
}

// White icing zig-zagged across a limb.
void icingSquiggle(cairo_t* cr, double x0, double y0, double x1, double y1) {
    const int steps = 4;
    // (nx, ny) is the limb's direction turned by a right angle, with the limb's own length n.
    // Dividing by n below gives offsets of 3 pixels. The two ends must differ, or n is zero.
    const double nx = -(y1 - y0);
    const double ny = x1 - x0;
    const double n = std::hypot(nx, ny);
    cairo_move_to(cr, x0, y0);
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // Odd steps swing to one side and even steps to the other. From (21, 56) to (21, 72) the
        // points are (18, 60), (24, 64), (18, 68) and (24, 72).
        const double side = (i % 2 ? 3.0 : -3.0) / n;
        cairo_line_to(cr, x0 + (x1 - x0) * t + nx * side, y0 + (y1 - y0) * t + ny * side);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outlinePath(cr, 2.6, palette::kWhite);
}

void cherry(cairo_t* cr, double cx, double cy, double radius) {
    // The stalk goes first and starts inside the circle, so the fruit painted next hides its lower
    // end.
    cairo_move_to(cr, cx, cy - radius * 0.6);
    cairo_curve_to(cr, cx + 1, cy - radius * 1.5, cx + radius * 0.6, cy - radius * 2,
                   cx + radius * 1.1, cy - radius * 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 2.2, rgb(0x4a7a2a));
    circlePath(cr, cx, cy, radius);
    fillAndOutline(cr,
                   Fill::radial(cx - radius * 0.3, cy - radius * 0.3, radius * 1.3,
                                {{0, rgb(0xff6a6a)}, {1, rgb(0xc9182b)}}),
                   kDetailLine);
    drawGloss(cr, cx - radius * 0.35, cy - radius * 0.35, radius * 0.3, radius * 0.18);
}

}  // namespace

void drawCookies(cairo_t* cr, double, double) {
    roundCookie(cr, 34, 19, 29, 11.5);
    // A star-shaped sugar cookie in front, with white icing and sprinkles.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    flatStarPath(cr, 64, 26, 27, 15, 0.45);
    dough(cr, 14, 38, darker(kDough, 0.1));
    flatStarPath(cr, 64, 22, 27, 15, 0.45);
    dough(cr, 10, 34);
    flatStarPath(cr, 64, 21.5, 20, 11, 0.45);
    fillPath(cr, rgb(0xfff4fb));
    Scatter scatter(11);
    drawSprinkles(cr, scatter, 64, 21.5, 9, 4, 7);
}

void drawCupcake(cairo_t* cr, double, double) {
    pleatedWrapper(cr, 16, 68, 23, 61, 44, 70, palette::kSky);
    // Tiers run from the widest at the bottom to the narrowest at the top. The first spans y 33.5
    // to 54.5 and covers the wrapper's top edge at 44; the second ends at 43.5, so it overlaps the
    // first by 10.
    const double tiers[][3] = {{42, 44, 31}, {42, 33, 24}, {42, 23, 16}};
    for (const auto& tier : tiers) {
        ellipsePath(cr, tier[0], tier[1], tier[2], 10.5);
        fillAndOutline(cr, Fill::vertical(tier[1] - 10, tier[1] + 10, kIcingPink, 0.15), kFoodLine);
    }
    drawGloss(cr, 30, 30, 7, 3, -15);
    Scatter scatter(5);
    drawSprinkles(cr, scatter, 42, 38, 24, 10, 12);
    cherry(cr, 43, 12, 7);
}

void drawGingerbreadMan(cairo_t* cr, double, double) {
    const double cx = 60;
    // Head, torso, arms and legs are overlapping shapes gathered into one path. They are painted
    // as one silhouette, since outlining over the fill would draw their inner edges across the
    // body.
    auto body = [&] {
        circlePath(cr, cx, 30, 25);
        roundedRectPath(cr, cx - 21, 46, 42, 62, 18);
        capsulePath(cr, cx - 35, 64, cx + 35, 64, 12);
        capsulePath(cr, cx - 10, 98, cx - 14, 124, 12);
        capsulePath(cr, cx + 10, 98, cx + 14, 124, 12);
    };
    body();
    outlineBehindAndFill(
        cr,
        Fill::radial(cx - 10, 40, 110,
                     {{0, lighter(kGingerbread, 0.2)}, {1, darker(kGingerbread, 0.2)}}),
        kFoodLine);
    icingSquiggle(cr, cx - 39, 56, cx - 39, 72);
    icingSquiggle(cr, cx + 39, 56, cx + 39, 72);
    icingSquiggle(cr, cx - 24, 126, cx - 4, 126);
    icingSquiggle(cr, cx + 4, 126, cx + 24, 126);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, 28, 18, kPi * 1.12, kPi * 1.88);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 2.6, palette::kWhite);
    for (const double side : {-1.0, 1.0}) {
        drawDot(cr, cx + side * 9, 28, 3.6, palette::kOutline);
        drawDot(cr, cx + side * 9 - 1, 27, 1.2, palette::kWhite);
        drawDot(cr, cx + side * 16, 37, 4, withAlpha(rgb(0xff6f7f), 0.55));
    }
    smile(cr, cx, 34, 8);
    const Rgba buttons[] = {palette::kRed, palette::kGreen, palette::kRed};
    for (int i = 0; i < 3; ++i) {
        circlePath(cr, cx, 62 + i * 15, 5);
        fillAndOutline(cr, buttons[i], kDetailLine);
    }
}

void drawCakeSlice(cairo_t* cr, double, double) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outer side of the cake, at the back.
    polygonPath(cr, {{96, 34}, {106, 24}, {106, 58}, {96, 66}});
    fillAndOutline(cr, Fill::vertical(24, 66, darker(kIcingPink, 0.08)), kFoodLine);
    // The cut face shows the layers.
    auto face = [&] { polygonPath(cr, {{6, 38}, {96, 34}, {96, 66}, {6, 66}}); };
    {
        // The layers are plain rectangles wider than the slice, and the clip trims them to the
        // slanted face. It must end with this scope, or the icing and strawberry would be cut off
        // too.
        SavedState state(cr);
        face();
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 30, 110, 40);
        fillPath(cr, rgb(0xf9d98f));
        const struct {
            double top, height;
            Rgba colour;
        } layers[] = {{45, 5, rgb(0xe8374e)}, {50, 3, palette::kWhite}, {58, 4, palette::kWhite}};
        for (const auto& layer : layers) {
            cairo_rectangle(cr, 0, layer.top, 110, layer.height);
            fillPath(cr, layer.colour);
        }
    }
    face();
    outlinePath(cr, kFoodLine);
    // Pink icing over the top, dripping down the cut face.
    cairo_move_to(cr, 4, 38);
    cairo_line_to(cr, 98, 26);
    cairo_line_to(cr, 107, 23);
    cairo_line_to(cr, 97, 36);
    // Runs from right to left, with x going from 97 to 19 in steps of 13. That makes seven drips,
    // each 8 pixels wide with 5 flat pixels after it, and finishes at x = 6.
    for (double x = 97; x > 6; x -= 13) {
        // Follows the face's sloping top, 38 at x = 6 and 34 at x = 96, so the drips hang evenly.
        // At x = 51 it would be 36.
        const double edge = 38 - (x - 6) / 90 * 4;
        cairo_curve_to(cr, x - 2, edge + 8, x - 7, edge + 8, x - 8, edge + 1);
        cairo_line_to(cr, x - 13, edge + 1);
    }
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(22, 44, kIcingPink, 0.12), kDetailLine);
    ellipsePath(cr, 84, 27, 10, 4);
    fillAndOutline(cr, palette::kWhite, kDetailLine);
    // A strawberry on the cream.
    cairo_move_to(cr, 84, 28);
    cairo_curve_to(cr, 74, 24, 76, 10, 84, 9);
    cairo_curve_to(cr, 92, 10, 94, 24, 84, 28);
    fillAndOutline(cr, Fill::vertical(9, 28, palette::kRed, 0.2), kDetailLine);
    drawLeaf(cr, 84, 10, 7, 3, -150, palette::kGreen);
    drawLeaf(cr, 84, 10, 7, 3, -30, palette::kGreen);
}

void drawDonut(cairo_t* cr, double, double) {
    const double cx = 45;
    // With even-odd filling, the inner ellipse is a hole whichever way it is drawn. The rule also
    // governs cairo_clip, which keeps sprinkles out of the hole below. It is set back at the end
    // because later drawing would inherit it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipsePath(cr, cx, 32, 40, 23.5);
    ellipsePath(cr, cx, 27, 11, 5.5);
    dough(cr, 8, 56);
    // Wavy icing around the hole.
    auto icing = [&] {
        cairo_new_sub_path(cr);
        for (int i = 0; i <= 72; ++i) {
            const double a = i * 2 * kPi / 72;
            // Seven ripples of 6 percent, plus 8 percent where sin(a) is over 0.6, the front edge
            // since y points down. At a = pi/2 the ripple is -0.06 and the bulge 0.08, so wave is
            // 1.02 and the icing reaches about y 46.4, inside the dough's 55.5.
            const double wave = 1 + 0.06 * std::sin(a * 7) + (std::sin(a) > 0.6 ? 0.08 : 0);
            cairo_line_to(cr, cx + std::cos(a) * 34 * wave, 28 + std::sin(a) * 18 * wave);
        }
        cairo_close_path(cr);
        ellipsePath(cr, cx, 27, 14, 7.5);
    };
    icing();
    fillAndOutline(cr, Fill::vertical(10, 48, kIcingPink, 0.15), kDetailLine);
    {
        SavedState state(cr);
        icing();
        cairo_clip(cr);
        Scatter scatter(17);
        drawSprinkles(cr, scatter, cx, 28, 32, 17, 26);
    }
    drawGloss(cr, 24, 20, 7, 3, -25);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void drawGingerbreadHouse(cairo_t* cr, double, double) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The chimney is painted before the roof, which hides its foot: at x = 80 the slope is at
    // about y 51 and the chimney ends at 52.
    roundedRectPath(cr, 66, 22, 14, 30, 3);
    dough(cr, 22, 52, kGingerbread);
    roundedRectPath(cr, 63, 19, 20, 7, 3.5);
    fillAndOutline(cr, palette::kWhite, kDetailLine);
    roundedRectPath(cr, 16, 64, 72, 56, 5);
    dough(cr, 64, 120, kGingerbread);
    polygonPath(cr, {{4, 72}, {52, 22}, {100, 72}});
    fillAndOutline(cr, Fill::vertical(22, 72, darker(kGingerbread, 0.1)), kFoodLine);
    // Icing along the eaves, with candy dots on the roof.
    cairo_move_to(cr, 6, 70);
    cairo_line_to(cr, 52, 24);
    cairo_line_to(cr, 98, 70);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 7, palette::kWhite);
    const Rgba candies[] = {palette::kRed, palette::kGreen, palette::kYellow, palette::kSky};
    const double dots[][2] = {{52, 42}, {36, 58}, {68, 58}, {52, 62}};
    for (int i = 0; i < 4; ++i) {
        circlePath(cr, dots[i][0], dots[i][1], 4.5);
        fillAndOutline(cr, candies[i], 1.6);
    }
    // Door and windows framed in icing.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 52, 98, 10, kPi, 2 * kPi);
    cairo_line_to(cr, 62, 120);
    cairo_line_to(cr, 42, 120);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(88, 120, palette::kRed), kDetailLine);
    drawDot(cr, 57, 108, 1.8, palette::kYellow);
    for (const double x : {22.0, 66.0}) {
        roundedRectPath(cr, x, 78, 16, 16, 3);
        fillAndOutline(cr, rgb(0xffe27a), 3);
        cairo_move_to(cr, x + 8, 79);
        cairo_line_to(cr, x + 8, 93);
        cairo_move_to(cr, x + 1, 86);
        cairo_line_to(cr, x + 15, 86);
        outlinePath(cr, 2, palette::kWhite);
    }
    // Gumdrops along the foot of the walls.
    const Rgba gumdrops[] = {palette::kPink, palette::kYellow, palette::kGreen, palette::kPurple};
    // Steps through gumdrops alongside the x positions, so the two lists must keep the same
    // length. The positions skip 42 to 62, where the door stands.
    int i = 0;
    for (const double x : {24.0, 34.0, 70.0, 80.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, 119, 5, kPi, 2 * kPi);
        cairo_close_path(cr);
        fillAndOutline(cr, gumdrops[i++], 1.6);
    }
}

void drawPudding(cairo_t* cr, double, double) {
    const double cx = 52;
    const double cy = 78;
    const double r = 44;
    const double bottom = 118;
    // Half the angle that the flat base cuts out of the circle. 40 / 44 gives about 0.43 radians,
    // so the arc starts about 18 pixels left of centre at y 118, goes over the top and ends 18
    // pixels right of centre; closing the path draws the base. The base must lie within r of cy,
    // or acos has no answer.
    const double side = std::acos((bottom - cy) / r);
    auto body = [&] {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, kPi / 2 + side, kPi / 2 - side + 2 * kPi);
        cairo_close_path(cr);
    };
    body();
    fillPath(cr, Fill::radial(cx - 14, cy - 16, r * 1.4, {{0, rgb(0xa5603a)}, {1, rgb(0x5c2f1c)}}));
    {
        SavedState state(cr);
        body();
        cairo_clip(cr);
        Scatter scatter(29);
        for (int i = 0; i < 16; ++i)
            drawDot(cr, scatter.between(cx - r, cx + r), scatter.between(cy - 5, bottom), 2.4,
                    rgb(0x3b1d10));
        // White sauce poured over the top, in drips.
        cairo_move_to(cr, cx - r - 2, cy - 10);
        cairo_line_to(cr, cx - r - 2, cy - r - 4);
        cairo_line_to(cr, cx + r + 2, cy - r - 4);
        cairo_line_to(cr, cx + r + 2, cy - 8);
        const double drips[] = {10, 22, 6, 16, 26, 8, 14};
        const double step = (2 * r + 4) / 7;
        for (int i = 0; i < 7; ++i) {
            // Drips are laid from right to left, each 92 / 7 or about 13.1 pixels wide. The first
            // starts at x = 98 and the seventh ends at x = 6, y = 68, where the path began, so the
            // shape closes without a jog.
            const double x = cx + r + 2 - i * step;
            const double y = cy - 14 + drips[i];
            cairo_curve_to(cr, x - step * 0.1, y + 6, x - step * 0.6, y + 6, x - step * 0.65, y);
            cairo_curve_to(cr, x - step * 0.75, cy - 10, x - step * 0.9, cy - 10, x - step,
                           cy - 10);
        }
        cairo_close_path(cr);
        fillAndOutline(cr, Fill::vertical(cy - r, cy, rgb(0xfffbef), 0.06), kDetailLine);
    }
    body();
    outlinePath(cr, kFoodLine);
    drawGloss(cr, cx - 18, cy - 30, 8, 3.5, -30);
    // A sprig of holly on top.
    drawLeaf(cr, cx - 2, cy - r + 2, 26, 8, -160, palette::kPine);
    drawLeaf(cr, cx + 2, cy - r + 2, 26, 8, -20, palette::kPine);
    for (const double dx : {-5.0, 5.0, 0.0}) {
        circlePath(cr, cx + dx, cy - r - (dx == 0 ? 6 : 1), 5);
        fillAndOutline(cr, palette::kRed, 1.8);
    }
}

void drawPancakes(cairo_t* cr, double, double) {
    const Rgba pancake = rgb(0xeeb45e);
    const double wobble[] = {0, 3, -2, 2, -1};
    // Stacks from the bottom up. y goes from 96 to 40 in steps of 14 while a pancake is 16 high,
    // so each new one covers 2 pixels of the one below.
    for (int i = 0; i < 5; ++i) {
        const double y = 96 - i * 14;
        roundedRectPath(cr, 8 + wobble[i], y, 84, 16, 8);
        fillAndOutline(cr, Fill::vertical(y, y + 16, pancake, 0.2), kFoodLine);
        cairo_move_to(cr, 16 + wobble[i], y + 10);
        cairo_line_to(cr, 84 + wobble[i], y + 10);
        outlinePath(cr, 1.4, withAlpha(palette::kWhite, 0.5));
    }
    // Syrup over the top, running down the sides.
    cairo_move_to(cr, 12, 44);
    cairo_curve_to(cr, 12, 30, 88, 30, 88, 44);
    cairo_curve_to(cr, 88, 56, 84, 66, 80, 66);
    cairo_curve_to(cr, 76, 66, 76, 52, 70, 52);
    cairo_curve_to(cr, 62, 52, 58, 58, 50, 52);
    cairo_curve_to(cr, 40, 48, 32, 60, 26, 60);
    cairo_curve_to(cr, 20, 60, 22, 50, 16, 50);
    cairo_curve_to(cr, 12, 50, 12, 47, 12, 44);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(32, 66, rgb(0xc8741e), 0.15), kDetailLine);
    drawGloss(cr, 30, 40, 8, 2.5, -8, 0.5);
    // The butter is three faces meeting at (50, 37): the top, then the left and right sides, which
    // drop 5 pixels. Moving that corner means changing it in all three.
    polygonPath(cr, {{40, 30}, {54, 25}, {64, 31}, {50, 37}});
    fillAndOutline(cr, rgb(0xfff1a0), kDetailLine);
    polygonPath(cr, {{40, 30}, {50, 37}, {50, 42}, {40, 35}});
    fillAndOutline(cr, rgb(0xf5d560), kDetailLine);
    polygonPath(cr, {{50, 37}, {64, 31}, {64, 36}, {50, 42}});
    fillAndOutline(cr, rgb(0xe8c24a), kDetailLine);
    cherry(cr, 70, 30, 6);
}

void drawMuffin(cairo_t* cr, double, double) {
    pleatedWrapper(cr, 16, 74, 24, 66, 58, 96, palette::kRed);
    // Three puffs and a band make one silhouette, painted like the gingerbread body. The band ends
    // at y 66, below the wrapper's top edge at 58, and overhangs the wrapper by 7 pixels on each
    // side.
    auto top = [&] {
        circlePath(cr, 28, 48, 19);
        circlePath(cr, 45, 36, 23);
        circlePath(cr, 62, 48, 19);
        roundedRectPath(cr, 9, 44, 72, 22, 11);
    };
    top();
    outlineBehindAndFill(cr, Fill::radial(38, 30, 60, {{0, rgb(0xf6c377)}, {1, rgb(0xc98a3e)}}),
                         kFoodLine);
    const double chips[][2] = {{30, 44}, {46, 28}, {56, 44}, {40, 54}, {66, 56}, {22, 58}};
    for (const auto& chip : chips) {
        ellipsePath(cr, chip[0], chip[1], 4, 3);
        fillPath(cr, kChocolate);
    }
    drawGloss(cr, 36, 24, 8, 3.5, -20);
}

}  // namespace content::scenes::p001
