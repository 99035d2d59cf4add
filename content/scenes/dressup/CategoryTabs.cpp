/*
 * Draws the pictures that make up the category tabs: the strip, and for a tab its plate, icon,
 * glow and marker. They are separate pictures so the layout can stack them and show or hide parts
 * on their own. The icon painters take a centre and a size s and measure in fractions of s, which
 * lets drawTabIcon enlarge one for the chosen look. Picture functions return a callback with the
 * category or state captured by value, because the drawing can happen after the function has
 * returned. Cairo settings changed along the way, such as dashes and the fill rule, are put back
 * after use.
 */
#include <cmath>
#include <string>

#include "drawing/ButtonFace.h"
#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shapes.h"
#include "scenes/dressup/DressUpGeometry.h"
#include "scenes/dressup/DressUpScreens.h"

namespace content::scenes::dressup {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

constexpr double kPi = 3.14159265358979323846;
// Larger than the 120 pixel tab, so the glow shows for 28 pixels on each side of it.
constexpr int kGlowSize = 176;
constexpr int kMarkSize = 46;

std::string number(int category) {
    // Category 2 becomes "002". The zeros are fixed, not padding, so the result has three
    // characters just for single-digit categories.
    return "00" + std::to_string(category);
}

// Each plate its own colour, chosen so the icon on it stands out.
Rgba plateColour(int category) {
    switch (category) {
        case 2:
            return palette::kSky;
        case 3:
            return palette::kYellow;
        case 4:
            return palette::kPurple;
        default:
            // Category 5 lands here, and so would a number outside 2 to 5.
            return palette::kGreen;
    }
}

void drawStrip(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // The shape hangs over the left, top and bottom sides, so the right side is the one edge that
    // shows. It ends at w + 32 - 40 = w - 8, which is 152 of 160.
    roundedRectPath(cr, -40, -10, w + 32, h + 20, 34);
    fillAndOutline(
        cr,
        Fill::linear(0, 0, w, 0, {{0, rgb(0xb98cf5)}, {0.8, rgb(0xd4b8fb)}, {1, rgb(0xc6a4f8)}}));
    // Stitching along the inner edge, as on a quilted ribbon.
    const double dashes[] = {12, 9};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, w - 22, 8);
    cairo_line_to(cr, w - 22, h - 8);
    outlinePath(cr, 3, withAlpha(palette::kWhite, 0.8));
    // The dash pattern stays in the context until it is cleared, and without this the snowflakes
    // would be stroked in dashes too.
    cairo_set_dash(cr, nullptr, 0, 0);
    Scatter flakes(52);
    // One flake every 70 pixels, moved by up to 14 either way, so neighbours stay at least 42
    // apart. At the furthest right and largest, a flake reaches 116 + 11 = 127 and keeps off the
    // stitching at 138.
    for (double y = 40; y < h; y += 70)
        drawSnowflake(cr, flakes.between(16, w - 44), y + flakes.between(-14, 14),
                      flakes.between(7, 11), withAlpha(palette::kWhite, 0.55), 2.5);
}

// A Santa hat bending to the right, with a fur brim and a pompom.
void drawHat(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - 0.42 * s, cy + 0.22 * s);
    cairo_curve_to(cr, cx - 0.36 * s, cy - 0.28 * s, cx - 0.02 * s, cy - 0.5 * s, cx + 0.3 * s,
                   cy - 0.36 * s);
    cairo_curve_to(cr, cx + 0.38 * s, cy - 0.2 * s, cx + 0.4 * s, cy - 0.02 * s, cx + 0.42 * s,
                   cy + 0.22 * s);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(cy - 0.45 * s, cy + 0.22 * s, palette::kRed, 0.2), 4);
    // The brim is drawn after the cap to hide its flat lower edge. Its corner radius is half its
    // height, so the ends are fully round.
    roundedRectPath(cr, cx - 0.5 * s, cy + 0.14 * s, s, 0.24 * s, 0.12 * s);
    fillAndOutline(cr, palette::kSnow, 4);
    circlePath(cr, cx + 0.36 * s, cy - 0.3 * s, 0.13 * s);
    fillAndOutline(cr, palette::kSnow, 4);
}

// A jumper with sleeves, ribbed cuffs and a snowflake on the front.
void drawJumper(cairo_t* cr, double cx, double cy, double s) {
    // The outline goes from the left of the neck clockwise: right shoulder, cuff and armpit, the
    // hem, then the same points mirrored on the left.
    polygonPath(cr, {{cx - 0.22 * s, cy - 0.4 * s},
                     {cx + 0.22 * s, cy - 0.4 * s},
                     {cx + 0.5 * s, cy - 0.2 * s},
                     {cx + 0.46 * s, cy + 0.12 * s},
                     {cx + 0.32 * s, cy + 0.1 * s},
                     {cx + 0.3 * s, cy + 0.4 * s},
                     {cx - 0.3 * s, cy + 0.4 * s},
                     {cx - 0.32 * s, cy + 0.1 * s},
                     {cx - 0.46 * s, cy + 0.12 * s},
                     {cx - 0.5 * s, cy - 0.2 * s}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(cr, Fill::vertical(cy - 0.4 * s, cy + 0.4 * s, palette::kRed, 0.2), 4);
    roundedRectPath(cr, cx - 0.3 * s, cy + 0.3 * s, 0.6 * s, 0.12 * s, 0.05 * s);
    fillAndOutline(cr, palette::kGreen, 3.5);
    // The neckline is left open and just stroked. Its ends meet the two neck corners of the body.
    cairo_move_to(cr, cx - 0.14 * s, cy - 0.4 * s);
    cairo_curve_to(cr, cx - 0.1 * s, cy - 0.28 * s, cx + 0.1 * s, cy - 0.28 * s, cx + 0.14 * s,
                   cy - 0.4 * s);
    outlinePath(cr, 4);
    drawSnowflake(cr, cx, cy + 0.04 * s, 0.15 * s, palette::kWhite, 3);
}

// A striped scarf loop with two fringed tails.
void drawScarf(cairo_t* cr, double cx, double cy, double s) {
    // Each colour change takes 0.01 of the width, for example from 0.24 to 0.25, so the gradient
    // shows four nearly hard bands. At s = 70 the span is 56 pixels and a band about 14.
    const Fill stripes = Fill::linear(cx - 0.4 * s, 0, cx + 0.4 * s, 0,
                                      {{0, palette::kRed},
                                       {0.24, palette::kRed},
                                       {0.25, palette::kSnow},
                                       {0.49, palette::kSnow},
                                       {0.5, palette::kRed},
                                       {0.74, palette::kRed},
                                       {0.75, palette::kSnow},
                                       {1, palette::kSnow}});
    for (const double side : {1.0, -1.0}) {
        const double x = cx + side * 0.12 * s;
        roundedRectPath(cr, x - 0.1 * s, cy - 0.05 * s, 0.2 * s, 0.46 * s, 0.06 * s);
        fillAndOutline(
            cr, Fill::vertical(cy, cy + 0.4 * s, side > 0 ? palette::kRed : palette::kGreen, 0.15),
            4);
        // Three strands, at -0.07, 0 and 0.07. The limit is slightly above 0.07 so that rounding
        // in the sum cannot drop the last one.
        for (double f = -0.07; f <= 0.071; f += 0.07) {
            cairo_move_to(cr, x + f * s, cy + 0.41 * s);
            cairo_line_to(cr, x + f * s, cy + 0.5 * s);
        }
        outlinePath(cr, 3.5);
    }
    ellipsePath(cr, cx, cy - 0.16 * s, 0.44 * s, 0.2 * s);
    ellipsePath(cr, cx, cy - 0.2 * s, 0.26 * s, 0.08 * s);
    // With even-odd filling the smaller oval becomes a hole in the larger one. The loop is painted
    // after the tails to cover their upper ends. The rule is then set back, since it would
    // otherwise apply to later fills.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillAndOutline(cr, stripes, 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// A pair of boots with fur tops, the right one a little in front.
void drawBoots(cairo_t* cr, double cx, double cy, double s) {
    // The right boot comes second and 0.06 s lower, so it overlaps the left one and looks nearer.
    for (const double dx : {-0.18, 0.12}) {
        const double x = cx + dx * s;
        const double top = cy - 0.38 * s + (dx > 0 ? 0.06 * s : 0);
        cairo_move_to(cr, x - 0.16 * s, top);
        cairo_line_to(cr, x + 0.12 * s, top);
        cairo_line_to(cr, x + 0.12 * s, top + 0.46 * s);
        cairo_curve_to(cr, x + 0.3 * s, top + 0.48 * s, x + 0.38 * s, top + 0.56 * s, x + 0.36 * s,
                       top + 0.7 * s);
        cairo_line_to(cr, x - 0.18 * s, top + 0.7 * s);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fillAndOutline(cr, Fill::vertical(top, top + 0.7 * s, palette::kBrown, 0.2), 4);
        roundedRectPath(cr, x - 0.2 * s, top - 0.06 * s, 0.36 * s, 0.16 * s, 0.07 * s);
        fillAndOutline(cr, palette::kSnow, 3.5);
    }
}

// Picks the painter for a category. Its cases must match those in plateColour, as the plate and
// the icon are separate pictures laid on top of each other; in both, 5 is the default.
void drawCategoryIcon(cairo_t* cr, int category, double cx, double cy, double s) {
    switch (category) {
        case 2:
            return drawHat(cr, cx, cy, s);
        case 3:
            return drawJumper(cr, cx, cy, s);
        case 4:
            return drawScarf(cr, cx, cy, s);
        default:
            return drawBoots(cr, cx, cy, s);
    }
}

// Chosen, the icon grows a little inside a golden ring with sparkles.
void drawTabIcon(Canvas& canvas, int category, Look look) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    // The Pressed look stands for "chosen" here. A finger on the tab is shown by the plate's own
    // pressed picture instead.
    const bool chosen = look == Look::Pressed;
    if (chosen) {
        // Two circles with even-odd filling make a ring. On the 120 pixel canvas the radii are 53
        // and 45, so it is 8 wide and covers y 5 to 111, the same span as the gold shade.
        circlePath(cr, c, c - 2, c - 7);
        circlePath(cr, c, c - 2, c - 15);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillAndOutline(cr, Fill::vertical(5, canvas.height() - 9.0, palette::kGold, 0.1), 3);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // These points are fixed pixels close to the ring, worked out for a 120 pixel canvas. They
        // do not follow a change of kTabSize.
        for (const Point& p : {Point{20, 22}, Point{100, 30}, Point{96, 98}})
            drawStar(cr, p.x, p.y, 9, palette::kWhite);
    }
    drawCategoryIcon(cr, category, c, c - 3, chosen ? 78 : 70);
}

void drawGlow(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    for (int i = 0; i < 12; ++i) {
        // Twelve rays, one every 30 degrees. Each is a triangle with its base at half the radius
        // and its tip at 0.98 of it, just inside the picture.
        const double a = i * kPi / 6;
        polygonPath(cr, {{c + std::cos(a - 0.13) * c * 0.5, c + std::sin(a - 0.13) * c * 0.5},
                         {c + std::cos(a) * c * 0.98, c + std::sin(a) * c * 0.98},
                         {c + std::cos(a + 0.13) * c * 0.5, c + std::sin(a + 0.13) * c * 0.5}});
        fillPath(cr, withAlpha(palette::kYellow, 0.45));
    }
    // The disc is painted over the rays, hiding their bases, and fades to nothing at the picture's
    // edge so no rim shows.
    circlePath(cr, c, c, c);
    fillPath(cr, Fill::radial(c, c, c,
                              {{0, withAlpha(rgb(0xfff6c0), 0.95)},
                               {0.55, withAlpha(palette::kYellow, 0.7)},
                               {1, withAlpha(palette::kGold, 0)}}));
}

// A red dot with a white star: something new to look at.
void drawMark(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    circlePath(cr, c, c, c - 4);
    fillAndOutline(cr, Fill::vertical(4, canvas.height() - 4.0, palette::kRed, 0.2), 3.5);
    starPath(cr, c, c + 1, c * 0.55, c * 0.24, 5);
    fillPath(cr, palette::kWhite);
}

}  // namespace

Picture stripPicture() {
    return {kFolder + "frame.png", static_cast<int>(kStripWidth), static_cast<int>(kRoomHeight),
            drawStrip};
}

Picture tabPlatePicture(int category, bool pressed) {
    const std::string name = "plate" + number(category) + (pressed ? "down" : "") + ".png";
    return {kFolder + name, kTabSize, kTabSize, [category, pressed](Canvas& canvas, Look) {
                // The empty painter leaves the plate bare, because the icon is a picture of its
                // own laid above it.
                drawButtonFace(canvas, {ButtonShape::Round, plateColour(category)}, pressed,
                               [](cairo_t*, const ButtonArea&) {});
            }};
}

Picture tabIconPicture(int category) {
    return {kFolder + "classify" + number(category) + ".png",
            kTabSize,
            kTabSize,
            [category](Canvas& canvas, Look look) { drawTabIcon(canvas, category, look); },
            {{"_", "choose", Look::Pressed}}};
}

Picture tabGlowPicture() {
    return {kFolder + "glow.png", kGlowSize, kGlowSize, drawGlow};
}

Picture markPicture() {
    return {kFolder + "mark.png", kMarkSize, kMarkSize, drawMark};
}

}  // namespace content::scenes::dressup
