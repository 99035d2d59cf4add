/*
 * Draws the rubbish bin as two separate pictures, a back with the lid and the dark opening and a
 * front with the body and rim, plus an arrow pointing down. The two halves meet only through the
 * layout constants: the back works out where the front's rim will fall and builds everything round
 * that height. Each drawing reads its size from the same constants that binPictures puts beside
 * it, so a picture and its contents change size together.
 */
#include <vector>

#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/p009/BathGeometry.h"
#include "scenes/p009/BathScreens.h"

namespace content::scenes::p009 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

const Rgba kBin = rgb(0x43c45a);
const Rgba kBinDark = rgb(0x23935a);
const Rgba kInside = rgb(0x1d5a3c);
// The lip runs from y 3 down to 26 and the body starts at 22, so the two overlap by 4 pixels and
// no gap shows between them.
constexpr double kRimHeight = 26;
// Where the front's top edge falls in the back picture (pixels from its top): the two
// are laid out so the opening's near half hides behind the front's rim.
constexpr double kRimInBack = kBinBackHeight / 2.0 + kBinBackY - (kBinY + kBinHeight / 2.0);

// Every point is an offset from (cx, cy), so the badge can be moved freely, but its size is fixed
// at a radius of 30.
void leafEmblem(cairo_t* cr, double cx, double cy) {
    circlePath(cr, cx, cy, 30);
    fillAndOutline(cr, Fill::vertical(cy - 30, cy + 30, palette::kSnow, 0.12), 4);
    // A leaf dropping in.
    cairo_move_to(cr, cx - 4, cy + 18);
    // One curve climbs the left side from the stem to the tip at (cx + 10, cy - 20), the next
    // comes back down the right side to the same stem.
    cairo_curve_to(cr, cx - 22, cy + 6, cx - 18, cy - 16, cx + 10, cy - 20);
    cairo_curve_to(cr, cx + 14, cy - 6, cx + 12, cy + 14, cx - 4, cy + 18);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::kOrange, 3.5);
    // The vein starts 2 pixels below the leaf's base, which leaves a bit of stalk sticking out,
    // and stops short of the tip.
    cairo_move_to(cr, cx - 6, cy + 20);
    cairo_curve_to(cr, cx - 2, cy + 6, cx + 2, cy - 6, cx + 8, cy - 16);
    outlinePath(cr, 2.5, darker(palette::kOrange, 0.35));
}

void drawFront(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = kBinWidth;
    const double h = kBinHeight;
    // Only traces the outline. The sides taper from 12 pixels in at the top to 24 near the bottom,
    // where the corners are rounded.
    auto body = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 12, kRimHeight - 4);
        cairo_line_to(c, w - 12, kRimHeight - 4);
        cairo_line_to(c, w - 24, h - 24);
        cairo_curve_to(c, w - 26, h - 14, w - 34, h - 12, w - 40, h - 12);
        cairo_line_to(c, 40, h - 12);
        cairo_curve_to(c, 34, h - 12, 26, h - 14, 24, h - 24);
        cairo_close_path(c);
    };
    // Wheels peeping out at the bottom.
    for (double x : {36.0, w - 36}) {
        // A wheel reaches down to h - 4 and the body ends at h - 12, so with the body painted over
        // it only the lowest 8 pixels or so peep out.
        circlePath(cr, x, h - 14, 10);
        fillAndOutline(cr, rgb(0x4a4458), 4);
    }
    body(cr);
    fillAndOutline(cr,
                   Fill::linear(12, 0, w - 12, 0,
                                {{0, lighter(kBin, 0.25)}, {0.55, kBin}, {1, darker(kBin, 0.2)}}),
                   5);
    for (double x : {44.0, w - 44}) {
        // Each groove leans 4 pixels towards the middle to follow the taper. Both are gathered in
        // one path and stroked together after the loop.
        cairo_move_to(cr, x, kRimHeight + 8);
        cairo_line_to(cr, x + (x < w / 2 ? 4 : -4), h - 30);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 4, withAlpha(kBinDark, 0.7));
    leafEmblem(cr, w / 2, 92);
    // The front lip of the rim.
    roundedRectPath(cr, 3, 3, w - 6, kRimHeight - 3, 10);
    fillAndOutline(cr, Fill::vertical(3, kRimHeight, lighter(kBin, 0.2), 0.25), 5);
}

void drawBack(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = kBinBackWidth;
    const double cx = w / 2;
    const double rim = kRimInBack;
    // The lid flipped open behind the bin.
    cairo_save(cr);
    // Moves the origin close to the rim, so the lid tilts about its lower edge: in local terms it
    // runs from -rim + 24 to 2. The turn of -0.12 radians is about 7 degrees to the left.
    cairo_translate(cr, cx + 6, rim - 8);
    cairo_rotate(cr, -0.12);
    roundedRectPath(cr, -68, -rim + 24, 136, rim - 22, 14);
    fillAndOutline(cr, Fill::vertical(-rim + 24, 2, kBinDark, 0.2), 5);
    roundedRectPath(cr, -24, -rim + 34, 48, 12, 6);
    fillAndOutline(cr, lighter(kBinDark, 0.2), 3.5);
    // Drops the tilt again, since the opening is placed in plain picture pixels.
    cairo_restore(cr);
    // The opening seen from above, dark inside its far lip.
    ellipsePath(cr, cx, rim + 2, cx - 10, 15);
    fillAndOutline(cr, Fill::vertical(rim - 13, rim + 17, kInside, 0.3), 5);
    // A smaller, darker pool set 4 pixels lower than the opening, so more of the lighter inner
    // wall shows at the far side than at the near one.
    ellipsePath(cr, cx, rim + 6, cx - 22, 8);
    fillPath(cr, withAlpha(darker(kInside, 0.3), 0.8));
}

void drawArrowDown(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = kBinArrowWidth;
    const double h = kBinArrowHeight;
    const double shaft = w * 0.44;
    // The shaft is 44% of the width, and the head starts at 46% of the height and narrows to a tip
    // 10 pixels above the bottom. The same outline serves the shadow and the arrow itself.
    auto arrow = [&](cairo_t* c) {
        polygonPath(c, {{w / 2 - shaft / 2, 6},
                        {w / 2 + shaft / 2, 6},
                        {w / 2 + shaft / 2, h * 0.46},
                        {w - 6, h * 0.46},
                        {w / 2, h - 10},
                        {6, h * 0.46},
                        {w / 2 - shaft / 2, h * 0.46}});
    };
    dropShadow(canvas, arrow, {0, 4, 4});
    arrow(cr);
    fillAndOutline(cr, Fill::linear(6, 0, w - 6, 0,
                                    {{0, lighter(palette::kOrange, 0.3)}, {1, palette::kOrange}}));
    // A strip of shine left of the centre line, from 0.3 to 0.08 of the shaft's width away from
    // it, so it stays inside the shaft.
    roundedRectPath(cr, w / 2 - shaft * 0.3, 14, shaft * 0.22, h * 0.3, shaft * 0.1);
    fillPath(cr, withAlpha(palette::kWhite, 0.6));
}

}  // namespace

std::vector<Picture> binPictures() {
    return {
        {kBinFrontPath, kBinWidth, kBinHeight, drawFront},
        {kBinBackPath, kBinBackWidth, kBinBackHeight, drawBack},
        {kBinArrowPath, kBinArrowWidth, kBinArrowHeight, drawArrowDown},
    };
}

}  // namespace content::scenes::p009
