/*
 * Paints the pictures that the house rig is built from, each on a cairo canvas of its own, and
 * hands them back as a list of named images. The painters share one signature, a context plus the
 * width and height of the box to fill, and place nearly everything as fractions of that box, so a
 * new size mostly rescales the drawing. The list at the end pairs a name, a size and a painter,
 * and one helper turns such a triple into a finished image. Painters keep no state between calls,
 * so the images do not depend on the order in which they are made.
 */
#include <cmath>
#include <functional>

#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/PictureSurface.h"
#include "drawing/Shapes.h"
#include "scenes/street/HouseFootprint.h"
#include "scenes/street/HouseRig.h"

namespace content::scenes::street {

namespace {

using namespace drawing;

constexpr double kPi = 3.14159265358979323846;
const Rgba kWarm = rgb(0xffd86a);
const Rgba kWood = rgb(0xb0643a);

// The canvas size is cut to whole pixels, but the painter gets the uncut width and height. A
// fractional size such as 90.5 would give a 90 pixel canvas and a drawing that runs half a pixel
// past it.
formats::RigImage image(const std::string& name, double width, double height,
                        const std::function<void(cairo_t*, double, double)>& draw) {
    Canvas canvas(static_cast<int>(width), static_cast<int>(height));
    cairo_set_line_join(canvas.cr(), CAIRO_LINE_JOIN_ROUND);
    draw(canvas.cr(), width, height);
    formats::RigImage out;
    out.name = name;
    out.picture = pictureOf(canvas);
    return out;
}

// The door's arch filling a w x h box: straight sides under a half circle.
void archPath(cairo_t* cr, double w, double h, double inset) {
    // The centre stays at (w/2, w/2) whatever the inset, so arches with different insets run
    // parallel. With w = 100 and inset 4 the radius is 46 and the top lies at y = 4. The box must
    // be taller than half its width plus the inset, or the sides would turn back upwards.
    const double r = w / 2 - inset;
    cairo_move_to(cr, inset, h - inset);
    cairo_line_to(cr, inset, w / 2);
    // Cairo's angles grow clockwise while y points down, so going from pi to 2 pi passes over the
    // top from left to right and joins the two sides.
    cairo_arc(cr, w / 2, w / 2, r, kPi, 2 * kPi);
    cairo_line_to(cr, w - inset, h - inset);
    cairo_close_path(cr);
}

// The lit room behind the door: warm light, a rug and a glimpse of a cosy fire.
void interior(cairo_t* cr, double w, double h) {
    archPath(cr, w, h, 0);
    fillPath(cr, Fill::radial(w * 0.5, h * 0.45, h * 0.7,
                              {{0.0, rgb(0xfff4c2)}, {0.6, rgb(0xffc760)}, {1.0, rgb(0xe88a3a)}}));
    // The floor is a plain rectangle without a clip. It stays inside the arch because it starts at
    // 78% of the height, which must be below the curve that ends at w/2.
    cairo_rectangle(cr, 0, h * 0.78, w, h * 0.22);
    fillPath(cr, withAlpha(rgb(0xb0643a), 0.55));
    ellipsePath(cr, w * 0.5, h * 0.9, w * 0.38, h * 0.05);
    fillPath(cr, withAlpha(palette::kRed, 0.7));
    // A picture frame on the back wall.
    roundedRectPath(cr, w * 0.3, h * 0.38, w * 0.4, h * 0.18, 4);
    fillAndOutline(cr, rgb(0x9fd8ff), 3, withAlpha(kWood, 0.9));
}

void door(cairo_t* cr, double w, double h) {
    // The small inset leaves room for the outer half of the outline, which would otherwise be cut
    // off at the picture's edge.
    archPath(cr, w, h, 2.5);
    fillAndOutline(cr, Fill::linear(0, 0, w, 0,
                                    {{0.0, darker(kWood, 0.12)},
                                     {0.5, lighter(kWood, 0.12)},
                                     {1.0, darker(kWood, 0.12)}}));
    {
        // The inner block limits the clip to the board lines; the window, heart and knob that
        // follow are drawn without it.
        SavedState state(cr);
        archPath(cr, w, h, 4);
        cairo_clip(cr);
        // Gives three lines for four boards. With w = 120 they fall at 30, 60 and 90, and the
        // bound of w - 4 keeps out a fourth at the right edge, even if the sum is slightly off.
        for (double x = w / 4; x < w - 4; x += w / 4) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x, h);
        }
        outlinePath(cr, 2.5, withAlpha(darker(kWood, 0.35), 0.7));
    }
    // A little round window with a warm light behind it.
    circlePath(cr, w / 2, w * 0.52, w * 0.2);
    fillAndOutline(
        cr, Fill::radial(w / 2, w * 0.5, w * 0.22, {{0.0, palette::kWhite}, {1.0, kWarm}}), 4);
    // The bars run 0.2 w either way from the window's centre at 0.52 w, which is exactly its
    // radius, so they end on the rim.
    cairo_move_to(cr, w / 2, w * 0.32);
    cairo_line_to(cr, w / 2, w * 0.72);
    cairo_move_to(cr, w * 0.3, w * 0.52);
    cairo_line_to(cr, w * 0.7, w * 0.52);
    outlinePath(cr, 3, darker(kWood, 0.3));
    heartPath(cr, w / 2, h * 0.7, w * 0.22);
    fillAndOutline(cr, palette::kRed, 3);
    circlePath(cr, w * 0.82, h * 0.55, 7);
    fillAndOutline(
        cr, Fill::radial(w * 0.8, h * 0.54, 8, {{0.0, rgb(0xfff2a0)}, {1.0, palette::kGold}}), 3);
}

void mitten(cairo_t* cr, double w, double h) {
    SavedState state(cr);
    // The thumb goes first so that the hand covers its inner side, and the cuff goes last to cover
    // the lower edge of the hand.
    ellipsePath(cr, w * 0.26, h * 0.42, w * 0.15, h * 0.17);
    fillAndOutline(cr, palette::kRed, 3.5);
    roundedRectPath(cr, w * 0.3, h * 0.12, w * 0.56, h * 0.62, w * 0.28);
    fillAndOutline(cr, Fill::vertical(h * 0.1, h * 0.75, palette::kRed, 0.15), 3.5);
    roundedRectPath(cr, w * 0.22, h * 0.7, w * 0.7, h * 0.24, h * 0.1);
    fillAndOutline(cr, palette::kSnow, 3.5);
    cairo_move_to(cr, w * 0.45, h * 0.3);
    cairo_line_to(cr, w * 0.65, h * 0.3);
    outlinePath(cr, 2.5, palette::kWhite);
}

// Draws square upper corners, so a caller with a rounded pane must set its clip first, as both
// callers here do.
void curtains(cairo_t* cr, double w, double h, const Rgba& colour) {
    for (const double side : {0.0, 1.0}) {
        const double edge = side * w;
        // The right curtain mirrors the left: side 0 spans 0 to 0.28 w and side 1 spans w to 0.72
        // w. Both narrow to nothing at 60% of the height.
        const double inner = side ? w * 0.72 : w * 0.28;
        cairo_move_to(cr, edge, 0);
        cairo_line_to(cr, inner, 0);
        cairo_curve_to(cr, inner, h * 0.3, (edge + inner) / 2, h * 0.5, edge, h * 0.6);
        cairo_close_path(cr);
        fillAndOutline(cr, colour, 2.5);
    }
}

// A daylight pane: sky reflected in the glass with two shiny streaks.
void pane(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, 0, 0, w, h, 10);
    fillPath(cr, Fill::linear(0, 0, w * 0.3, h,
                              {{0.0, rgb(0xbfe6ff)}, {0.55, rgb(0x7cc2ef)}, {1.0, rgb(0x5a9fd8)}}));
    SavedState state(cr);
    // The box is laid a second time as a clip, so that the streaks and curtains stop at the
    // rounded corners.
    roundedRectPath(cr, 0, 0, w, h, 10);
    cairo_clip(cr);
    for (const double x : {0.2, 0.45}) {
        // Both streaks lean right by half the width on their way up: the broad one from 0.2 w to
        // 0.7 w, the thin one from 0.45 w to 0.95 w.
        cairo_move_to(cr, w * x, h);
        cairo_line_to(cr, w * (x + 0.5), 0);
        outlinePath(cr, x < 0.3 ? 12 : 6, withAlpha(palette::kWhite, 0.45));
    }
    curtains(cr, w, h, rgb(0xffffff));
}

// A lit pane: warm lamplight behind the glass and the curtains drawn aside.
void glow(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, 0, 0, w, h, 10);
    fillPath(cr, Fill::radial(w / 2, h * 0.55, h * 0.7,
                              {{0.0, rgb(0xfffbe0)}, {0.5, rgb(0xffe27a)}, {1.0, rgb(0xffb347)}}));
    SavedState state(cr);
    roundedRectPath(cr, 0, 0, w, h, 10);
    cairo_clip(cr);
    curtains(cr, w, h, rgb(0xff8fb8));
    // A candle on the sill.
    roundedRectPath(cr, w * 0.44, h * 0.68, w * 0.12, h * 0.32, 3);
    fillAndOutline(cr, palette::kWhite, 2.5);
    ellipsePath(cr, w * 0.5, h * 0.6, w * 0.05, h * 0.07);
    fillPath(cr, palette::kOrange);
}

// The radius comes from the width alone, so the box should be square. Then the streak's ends lie
// about 0.39 w and 0.36 w from the centre, well inside the circle, and need no clip.
void roundPane(cairo_t* cr, double w, double h) {
    circlePath(cr, w / 2, h / 2, w / 2);
    fillPath(cr, Fill::linear(0, 0, w * 0.3, h, {{0.0, rgb(0xbfe6ff)}, {1.0, rgb(0x5a9fd8)}}));
    cairo_move_to(cr, w * 0.2, h * 0.75);
    cairo_line_to(cr, w * 0.7, h * 0.2);
    outlinePath(cr, 8, withAlpha(palette::kWhite, 0.45));
}

void roundGlow(cairo_t* cr, double w, double h) {
    circlePath(cr, w / 2, h / 2, w / 2);
    fillPath(cr, Fill::radial(w / 2, h / 2, w / 2, {{0.0, rgb(0xfffbe0)}, {1.0, rgb(0xffc24a)}}));
}

// Soft light falling out of a lit window onto the wall around it.
void halo(cairo_t* cr, double w, double h) {
    // The gradient reaches zero alpha at the rim, so the light has no visible edge.
    ellipsePath(cr, w / 2, h / 2, w / 2, h / 2);
    fillPath(cr, Fill::radial(w / 2, h / 2, w / 2,
                              {{0.0, withAlpha(kWarm, 0.75)},
                               {0.5, withAlpha(kWarm, 0.35)},
                               {1.0, withAlpha(kWarm, 0.0)}}));
}

void spill(cairo_t* cr, double w, double h) {
    SavedState state(cr);
    cairo_translate(cr, w / 2, h / 2);
    // Squashing the context turns a round gradient into a flat one. At 260 by 70 the radius of 130
    // becomes 35 in height, half the box.
    cairo_scale(cr, 1, h / w);
    circlePath(cr, 0, 0, w / 2);
    fillPath(cr, Fill::radial(0, 0, w / 2,
                              {{0.0, withAlpha(rgb(0xfff1a8), 0.85)},
                               {0.6, withAlpha(kWarm, 0.35)},
                               {1.0, withAlpha(kWarm, 0.0)}}));
}

void puff(cairo_t* cr, double w, double h) {
    for (const double dx : {-0.22, 0.0, 0.22})
        circlePath(cr, w * (0.5 + dx), h * (dx == 0 ? 0.42 : 0.56), w * 0.24);
    // The three circles overlap, and the even-odd rule would leave holes where two of them meet.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Outlined as one cloud, not three rings.
    outlineBehindAndFill(cr, Fill::vertical(h * 0.1, h * 0.85, palette::kWhite, 0.12), 2,
                         withAlpha(rgb(0x8aa0c8), 0.8));
}

void sparkle(cairo_t* cr, double w, double h) {
    starPath(cr, w / 2, h / 2, w * 0.46, w * 0.12, 4, -90);
    fillAndOutline(
        cr, Fill::radial(w / 2, h / 2, w / 2, {{0.0, palette::kWhite}, {1.0, palette::kYellow}}),
        2.5);
}

}  // namespace

// Pictures that lie over each other share one size: the room and its door, a pane and its glow.
// The first window's size serves for the window pictures, so windows of another size would not fit
// them.
std::vector<formats::RigImage> houseRigImages() {
    const Opening& window = kWindows[0];
    return {
        image("interior", kDoor.width, kDoor.height, interior),
        image("door", kDoor.width, kDoor.height, door),
        image("mitten", 46, 56, mitten),
        image("pane", window.width, window.height, pane),
        image("glow", window.width, window.height, glow),
        image("atticpane", kAtticWindow.width, kAtticWindow.height, roundPane),
        image("atticglow", kAtticWindow.width, kAtticWindow.height, roundGlow),
        image("halo", 220, 220, halo),
        image("spill", 260, 70, spill),
        image("puff", 74, 58, puff),
        image("sparkle", 40, 40, sparkle),
    };
}

}  // namespace content::scenes::street
