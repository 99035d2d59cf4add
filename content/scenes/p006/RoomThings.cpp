/*
 * Draws the thirteen things of the room, plus the one shadow and one glow they share. Each thing
 * has a function that paints it into a box of w by h pixels, mixing fractions of the size with
 * fixed pixel insets, so a changed size in kThings shifts some parts and not others. Shapes are
 * painted back to front, and later ones hide the joins of earlier ones. thingPictures pairs these
 * functions with kThings by position and wraps each as a picture.
 */
#include <cmath>

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p006/RoomGeometry.h"
#include "scenes/p006/RoomScreens.h"

namespace content::scenes::p006 {

namespace {

using namespace drawing;
using pictures::Look;

// Each thing fills its picture: (w, h) in pixels, y down.
using Draw = void (*)(cairo_t*, double, double);

void cushion(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, 8, 10, w - 16, h - 18, 24);
    fillAndOutline(cr, Fill::vertical(0, h, palette::kPink, 0.2));
    heartPath(cr, w / 2, h / 2, 30);
    fillPath(cr, palette::kWhite);
}

// Five leaves fan out 14 pixels apart, the middle one 24 pixels higher than the outer two. An odd
// i is plain green on both sides, since -1 % 2 is -1 and still counts as true. The pot comes last,
// over the leaves' lower ends.
void plant(cairo_t* cr, double w, double h) {
    for (int i = -2; i <= 2; ++i) {
        ellipsePath(cr, w / 2 + i * 14, h * 0.32 - (2 - std::abs(i)) * 12, 12, 30);
        fillAndOutline(cr, i % 2 ? palette::kGreen : palette::kPine, 3);
    }
    cairo_move_to(cr, 14, h * 0.55);
    cairo_line_to(cr, w - 14, h * 0.55);
    cairo_line_to(cr, w - 24, h - 4);
    cairo_line_to(cr, 24, h - 4);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(h * 0.55, h, palette::kOrange, 0.2));
}

// Stacked from the bottom up. With h at 80 each step is 70 / 3, about 23.3, and each book is 66 /
// 3 = 22 high, so the tops lie near 50.7, 27.3 and 4 with a small gap between books.
void books(cairo_t* cr, double w, double h) {
    const Rgba colours[] = {palette::kBlue, palette::kRed, palette::kGreen};
    for (int i = 0; i < 3; ++i) {
        const double y = h - 6 - (i + 1) * (h - 10) / 3;
        roundedRectPath(cr, 6 + i * 6, y, w - 18 - (i % 2) * 10, (h - 14) / 3, 4);
        fillAndOutline(cr, colours[i], 3.5);
    }
}

// Ears and body come before the head, which covers where they join it: at h 120 the body's top is
// at about 55 and the head reaches down to 66.
void teddy(cairo_t* cr, double w, double h) {
    const Rgba fur = rgb(0xc98a52);
    for (const double x : {w * 0.25, w * 0.75}) {
        circlePath(cr, x, 16, 13);
        fillAndOutline(cr, fur, 3.5);
    }
    ellipsePath(cr, w / 2, h * 0.72, w * 0.36, h * 0.26);
    fillAndOutline(cr, fur, 4);
    circlePath(cr, w / 2, h * 0.3, w * 0.3);
    fillAndOutline(cr, fur, 4);
    ellipsePath(cr, w / 2, h * 0.36, 12, 9);
    fillPath(cr, rgb(0xf2d2a9));
    for (const double x : {w * 0.4, w * 0.6}) {
        circlePath(cr, x, h * 0.26, 4);
        fillPath(cr, palette::kOutline);
    }
    circlePath(cr, w / 2, h * 0.34, 4);
    fillPath(cr, palette::kOutline);
}

void ball(cairo_t* cr, double w, double h) {
    circlePath(cr, w / 2, h / 2, w / 2 - 4);
    fillAndOutline(cr, palette::kYellow, 4);
    cairo_move_to(cr, 4, h / 2);
    cairo_curve_to(cr, w * 0.3, h * 0.3, w * 0.7, h * 0.7, w - 4, h / 2);
    outlinePath(cr, 8, palette::kRed);
    // The rim is stroked a second time because the red band runs right up to it and would
    // otherwise lie over the outline at both ends.
    circlePath(cr, w / 2, h / 2, w / 2 - 4);
    outlinePath(cr, 4);
}

void car(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, 28, 6, w - 60, h * 0.45, 12);
    fillAndOutline(cr, palette::kSky, 3.5);
    roundedRectPath(cr, 6, h * 0.35, w - 12, h * 0.38, 12);
    fillAndOutline(cr, palette::kRed, 4);
    // The wheels end 3 pixels above the picture's bottom, which leaves room for half of their 3.5
    // outline.
    for (const double x : {w * 0.27, w * 0.73}) {
        circlePath(cr, x, h - 16, 13);
        fillAndOutline(cr, rgb(0x3c3550), 3.5);
    }
}

void blocks(cairo_t* cr, double w, double h) {
    const Rgba colours[] = {palette::kBlue, palette::kYellow, palette::kGreen};
    const double s = h / 2 - 2;
    // The first two blocks form the bottom row and the third sits centred on them. For 100 by 90,
    // s is 43: the row starts at x 6 and 51, y 44, and the top block at x 28.5, y 3, overlapping
    // the row by 2 pixels.
    for (int i = 0; i < 3; ++i) {
        const double x = i < 2 ? 6 + i * (s + 2) : w / 2 - s / 2;
        const double y = i < 2 ? h - s - 3 : 3;
        roundedRectPath(cr, x, y, s, s, 6);
        fillAndOutline(cr, colours[i], 3.5);
    }
}

void train(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, 6, h * 0.3, w * 0.6, h * 0.45, 8);
    fillAndOutline(cr, palette::kGreen, 3.5);
    // The cab is painted over the boiler's right end: at w 130 the boiler reaches x 84 and the cab
    // begins at 71.5.
    roundedRectPath(cr, w * 0.55, 8, w * 0.38, h * 0.67, 8);
    fillAndOutline(cr, palette::kRed, 3.5);
    roundedRectPath(cr, 16, 6, 16, h * 0.26, 4);
    fillAndOutline(cr, rgb(0x3c3550), 3);
    for (const double x : {w * 0.2, w * 0.45, w * 0.75}) {
        circlePath(cr, x, h - 14, 11);
        fillAndOutline(cr, palette::kYellow, 3);
    }
}

void drum(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 6, 16, w - 12, h - 30);
    fillAndOutline(cr, Fill::vertical(16, h, palette::kRed, 0.2));
    // Four separate parallel strokes, each 19.5 pixels across at w 90, gathered in one path and
    // stroked once. The drum skin painted next covers their upper ends.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 6 + i * (w - 12) / 4, 18);
        cairo_line_to(cr, 6 + (i + 1) * (w - 12) / 4, h - 16);
    }
    outlinePath(cr, 3, palette::kYellow);
    ellipsePath(cr, w / 2, 16, w / 2 - 6, 10);
    fillAndOutline(cr, palette::kSnow, 3.5);
    ellipsePath(cr, w / 2, h - 14, w / 2 - 6, 8);
    outlinePath(cr, 3.5);
}

void robot(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w / 2, 18);
    cairo_line_to(cr, w / 2, 4);
    outlinePath(cr, 3);
    circlePath(cr, w / 2, 5, 5);
    fillAndOutline(cr, palette::kRed, 2.5);
    roundedRectPath(cr, 10, 18, w - 20, h * 0.32, 8);
    fillAndOutline(cr, palette::kGrey, 3.5);
    for (const double x : {w * 0.36, w * 0.64}) {
        circlePath(cr, x, 18 + h * 0.15, 6);
        fillAndOutline(cr, palette::kSky, 2.5);
    }
    roundedRectPath(cr, 6, 22 + h * 0.32, w - 12, h * 0.38, 8);
    fillAndOutline(cr, palette::kBlue, 3.5);
    // The legs start above the body's lower edge and are painted over it, so no gap shows: at h
    // 110 they begin at 84 and the body ends at about 99.
    for (const double x : {w * 0.3, w * 0.7}) {
        roundedRectPath(cr, x - 8, h - 26, 16, 22, 4);
        fillAndOutline(cr, palette::kGrey, 3);
    }
}

void duck(cairo_t* cr, double w, double h) {
    ellipsePath(cr, w * 0.52, h * 0.68, w * 0.42, h * 0.28);
    fillAndOutline(cr, palette::kYellow, 4);
    circlePath(cr, w * 0.34, h * 0.32, h * 0.24);
    fillAndOutline(cr, palette::kYellow, 4);
    ellipsePath(cr, w * 0.1, h * 0.36, 10, 6);
    fillAndOutline(cr, palette::kOrange, 3);
    circlePath(cr, w * 0.3, h * 0.27, 4);
    fillPath(cr, palette::kOutline);
}

// Built like the teddy, with the head painted over the roots of the ears and the top of the body.
void rabbit(cairo_t* cr, double w, double h) {
    const Rgba fur = rgb(0xf3e7f7);
    for (const double x : {w * 0.36, w * 0.64}) {
        ellipsePath(cr, x, h * 0.18, 9, h * 0.16);
        fillAndOutline(cr, fur, 3.5);
    }
    ellipsePath(cr, w / 2, h * 0.74, w * 0.38, h * 0.24);
    fillAndOutline(cr, fur, 4);
    circlePath(cr, w / 2, h * 0.44, w * 0.3);
    fillAndOutline(cr, fur, 4);
    for (const double x : {w * 0.4, w * 0.6}) {
        circlePath(cr, x, h * 0.42, 3.5);
        fillPath(cr, palette::kOutline);
    }
    circlePath(cr, w / 2, h * 0.48, 4);
    fillPath(cr, palette::kPink);
}

// The hull's two curves mirror each other about w / 2: control points w - 8 and w - 12 on the
// right answer 8 and 12 on the left. The fins are mirrored by side, and the flame comes last, over
// their inner corners.
void rocket(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w / 2, 4);
    cairo_curve_to(cr, w - 8, h * 0.25, w - 12, h * 0.6, w - 16, h * 0.78);
    cairo_line_to(cr, 16, h * 0.78);
    cairo_curve_to(cr, 12, h * 0.6, 8, h * 0.25, w / 2, 4);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(0, h, palette::kSnow, 0.15));
    circlePath(cr, w / 2, h * 0.38, 10);
    fillAndOutline(cr, palette::kSky, 3);
    for (const int side : {-1, 1}) {
        cairo_move_to(cr, w / 2 + side * 18, h * 0.6);
        cairo_line_to(cr, w / 2 + side * (w / 2 - 2), h - 8);
        cairo_line_to(cr, w / 2 + side * 12, h * 0.8);
        cairo_close_path(cr);
        fillAndOutline(cr, palette::kRed, 3);
    }
    ellipsePath(cr, w / 2, h - 10, 8, 8);
    fillPath(cr, palette::kOrange);
}

// Must stay in the order of kThings, as both are read with the same index. A missing entry would
// still compile and leave a null pointer at the end, which thingPictures would wrap and the
// drawing would call.
constexpr Draw kDrawings[kThingCount] = {cushion, plant, books, teddy, ball,   car,   blocks,
                                         train,   drum,  robot, duck,  rabbit, rocket};

void drawShadow(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    // The gradient's radius is half the width, so the shade fades from 0.4 in the middle to
    // nothing at the left and right tips.
    const double w = canvas.width();
    const double h = canvas.height();
    ellipsePath(cr, w / 2, h / 2, w / 2, h / 2);
    fillPath(cr,
             Fill::radial(w / 2, h / 2, w / 2, {{0, rgb(0x2b1a30, 0.4)}, {1, rgb(0x2b1a30, 0)}}));
}

// A halo of warm light with a few twinkles, shown behind a thing when the room glows.
void drawGlow(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    // One radius serves both directions, so the picture has to be square.
    const double r = canvas.width() / 2.0;
    circlePath(cr, r, r, r);
    fillPath(cr,
             Fill::radial(
                 r, r, r,
                 {{0, rgb(0xfff4b8, 0.85)}, {0.55, rgb(0xffd86b, 0.4)}, {1, rgb(0xffd86b, 0)}}));
    // Six twinkles, 60 degrees apart and turned by 0.4 radians, sit at three quarters of the
    // radius: 60 pixels from the middle of a 160 pixel picture.
    for (int i = 0; i < 6; ++i) {
        const double a = i * 3.14159265 / 3 + 0.4;
        starPath(cr, r + std::cos(a) * r * 0.75, r + std::sin(a) * r * 0.75, 9, 3, 4);
        fillPath(cr, rgb(0xffffff, 0.9));
    }
}

}  // namespace

std::vector<pictures::Picture> thingPictures() {
    std::vector<pictures::Picture> out;
    for (int n = 1; n <= kThingCount; ++n) {
        const Thing& thing = kThings[n - 1];
        // Captured by value, because the picture's function is called after this loop variable is
        // gone.
        const Draw draw = kDrawings[n - 1];
        out.push_back({thingPath(n), thing.width, thing.height,
                       [draw](Canvas& c, Look) { draw(c.cr(), c.width(), c.height()); }});
    }
    out.push_back({kShadowPath, kShadowWidth, kShadowHeight, drawShadow});
    // The layout's glow scale divides by this 160, so the two have to change together.
    out.push_back({kFolder + "glow.png", 160, 160, drawGlow});
    return out;
}

}  // namespace content::scenes::p006
