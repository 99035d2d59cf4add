/*
 * Paints the faces of the drawing tools, the sticker tab's face and the plates behind the tabs.
 * Each painter works back to front on one cairo context, so later shapes cover the edges of
 * earlier ones and the order of the blocks matters. Places and sizes are mostly fractions of the
 * canvas's width, while line widths and some small insets are fixed amounts. Height is not read
 * anywhere, so the pictures have to be square. The functions at the end pair these painters with
 * paths and sizes.
 */
#include <cmath>

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/p007/PaintingGeometry.h"
#include "scenes/p007/PaintingScreens.h"

namespace content::scenes::p007 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

constexpr double kPi = 3.14159265358979323846;

// A squiggle of paint along the bottom of a face, as wide as the tool paints.
void squiggle(cairo_t* cr, double s, double width, const Rgba& colour) {
    // The curve is laid down twice: first stroked kOutlineWidth wider, then at width in the given
    // colour. That leaves a rim of kOutlineWidth / 2 on either side, whatever the tool's width.
    auto path = [&] {
        cairo_move_to(cr, s * 0.16, s * 0.82);
        cairo_curve_to(cr, s * 0.3, s * 0.66, s * 0.42, s * 0.96, s * 0.56, s * 0.8);
        cairo_curve_to(cr, s * 0.64, s * 0.7, s * 0.7, s * 0.74, s * 0.78, s * 0.8);
    };
    path();
    outlinePath(cr, width + kOutlineWidth);
    path();
    outlinePath(cr, width, colour);
}

// A pail of blue paint with a handle, the paint running over its rim.
void drawBucket(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double s = canvas.width();
    const double left = s * 0.2;
    const double right = s * 0.8;
    const double rimY = s * 0.36;
    const double bottom = s * 0.9;
    // With y pointing down, 1.5 pi is straight up, so this arc is the upper half of the circle,
    // stopping 9 degrees short of level at both ends. The 4 wide grey stroke over the 10 wide one
    // leaves a rim of 3 on each side. The pail is painted later and hides the handle's lower ends.
    cairo_arc(cr, s / 2, rimY, s * 0.28, kPi * 1.05, kPi * 1.95);
    outlinePath(cr, 10);
    cairo_arc(cr, s / 2, rimY, s * 0.28, kPi * 1.05, kPi * 1.95);
    outlinePath(cr, 4, palette::kGrey);
    // Takes its context as an argument so that dropShadow and the visible pail share one shape.
    auto body = [&](cairo_t* c) {
        // The sides lean in by 0.07s each: 0.6s wide at the rim, 0.46s at the foot.
        cairo_move_to(c, left, rimY);
        cairo_line_to(c, right, rimY);
        cairo_line_to(c, right - s * 0.07, bottom - s * 0.04);
        cairo_curve_to(c, right - s * 0.1, bottom + s * 0.02, left + s * 0.1, bottom + s * 0.02,
                       left + s * 0.07, bottom - s * 0.04);
        cairo_close_path(c);
    };
    dropShadow(canvas, body, {0, 3, 3});
    body(cr);
    fillAndOutline(cr,
                   Fill::linear(left, 0, right, 0,
                                {{0, rgb(0xff7a70)}, {0.4, palette::kRed}, {1, rgb(0xc2302a)}}));
    // The paint: its surface in the rim and a drip down the front.
    ellipsePath(cr, s / 2, rimY, (right - left) / 2, s * 0.08);
    fillAndOutline(cr, palette::kBlue);
    cairo_move_to(cr, left + s * 0.12, rimY + s * 0.04);
    // Two lobes in one path, so that they get a single outline. The first hangs about 0.17s below
    // rimY, the second about 0.275s.
    cairo_curve_to(cr, left + s * 0.12, rimY + s * 0.2, left + s * 0.24, rimY + s * 0.2,
                   left + s * 0.24, rimY + s * 0.1);
    cairo_curve_to(cr, left + s * 0.3, rimY + s * 0.34, left + s * 0.42, rimY + s * 0.34,
                   left + s * 0.42, rimY + s * 0.06);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::kBlue, 4);
    // The two translucent highlights come last, because they have to tint the finished paint and
    // pail.
    ellipsePath(cr, s / 2 - s * 0.08, rimY - s * 0.01, s * 0.1, s * 0.025);
    fillPath(cr, withAlpha(palette::kWhite, 0.6));
    roundedRectPath(cr, right - s * 0.14, rimY + s * 0.14, s * 0.05, s * 0.3, s * 0.025);
    fillPath(cr, withAlpha(palette::kWhite, 0.45));
}

// A yellow pencil drawing a thin line.
void drawThinPen(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double s = canvas.width();
    // Drawn before the axes are moved and turned, so the line stays level and lies under the
    // pencil.
    squiggle(cr, s, 4, palette::kBlue);
    SavedState state(cr);
    cairo_translate(cr, s * 0.56, s * 0.44);
    // A turn of pi / 4 swings the local y axis towards the lower left. From here on the pencil is
    // drawn upright around its own middle, with the tip at positive y and the rubber at negative
    // y.
    cairo_rotate(cr, kPi / 4);
    const double half = s * 0.085;
    const double length = s * 0.62;
    auto body = [&](cairo_t* c) {
        roundedRectPath(c, -half, -length / 2, 2 * half, length * 0.78, 4);
    };
    body(cr);
    fillAndOutline(
        cr, Fill::linear(-half, 0, half, 0,
                         {{0, rgb(0xffe27a)}, {0.5, palette::kYellow}, {1, palette::kGold}}));
    roundedRectPath(cr, -half, -length / 2 - 10, 2 * half, 20, 6);
    fillAndOutline(cr, palette::kPink, 4);
    cairo_rectangle(cr, -half, -length / 2 + 8, 2 * half, 8);
    fillAndOutline(cr, palette::kGrey, 3.5);
    // The barrel takes 0.78 of the length, so the wood starts at 0.28 of the length below the
    // middle. The factor must match the one in body, or the cone parts from the barrel.
    const double tipTop = -length / 2 + length * 0.78;
    polygonPath(cr, {{-half, tipTop}, {half, tipTop}, {0, length / 2 + 4}});
    fillAndOutline(cr, palette::kSkin, 4);
    // The lead ends in the same point as the wood and is painted over it.
    polygonPath(
        cr, {{-half * 0.38, length / 2 - 8}, {half * 0.38, length / 2 - 8}, {0, length / 2 + 4}});
    fillAndOutline(cr, palette::kBlue, 3);
}

// A fat red marker drawing a wide line.
void drawThickPen(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double s = canvas.width();
    squiggle(cr, s, 14, palette::kRed);
    SavedState state(cr);
    cairo_translate(cr, s * 0.56, s * 0.42);
    // Same turn as the pencil's: the nib ends up at the lower left.
    cairo_rotate(cr, kPi / 4);
    const double half = s * 0.15;
    const double length = s * 0.56;
    roundedRectPath(cr, -half, -length / 2, 2 * half, length * 0.74, 10);
    fillAndOutline(cr,
                   Fill::linear(-half, 0, half, 0,
                                {{0, rgb(0xff8a80)}, {0.5, palette::kRed}, {1, rgb(0xc2302a)}}));
    // The cap stands out 3 beyond the barrel at each side and 6 above it, so it covers the
    // barrel's rounded top completely.
    roundedRectPath(cr, -half - 3, -length / 2 - 6, 2 * half + 6, length * 0.26, 8);
    fillAndOutline(cr, palette::kWhite, 4);
    // The barrel's lower end; 0.74 must match the barrel's height above.
    const double neck = -length / 2 + length * 0.74;
    polygonPath(cr, {{-half, neck},
                     {half, neck},
                     {half * 0.55, neck + s * 0.1},
                     {-half * 0.55, neck + s * 0.1}});
    fillAndOutline(cr, palette::kSnow, 4);
    // Starts 0.02s above the shoulder's lower edge, so the two overlap and no gap shows. Its
    // width, 1.1 times half, equals the shoulder's narrow end.
    roundedRectPath(cr, -half * 0.55, neck + s * 0.08, half * 1.1, s * 0.12, 6);
    fillAndOutline(cr, palette::kRed, 4);
    // The shine runs from 0.30 to 0.66 of the length, between the cap, which ends just before
    // 0.26, and the barrel's end at 0.74.
    roundedRectPath(cr, -half + 6, -length / 2 + length * 0.3, 6, length * 0.36, 3);
    fillPath(cr, withAlpha(palette::kWhite, 0.5));
}

// The sticker tab: a big star with a heart and a sparkle, as the stickers look.
void drawStickerFace(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double s = canvas.width();
    dropShadow(canvas,
               [&](cairo_t* c) { softStarPath(c, s * 0.44, s * 0.46, s * 0.38, s * 0.2, 5); },
               {0, 3, 3});
    // The white star at 0.42s reaches past the yellow one at 0.34s, which leaves a white margin as
    // on a cut-out sticker. The heart does the same with 0.3s and 0.22s.
    softStarPath(cr, s * 0.44, s * 0.46, s * 0.42, s * 0.23, 5);
    fillAndOutline(cr, palette::kWhite);
    drawStar(cr, s * 0.44, s * 0.46, s * 0.34, palette::kYellow);
    heartPath(cr, s * 0.76, s * 0.76, s * 0.3);
    outlineBehindAndFill(cr, palette::kWhite, 3);
    heartPath(cr, s * 0.76, s * 0.76, s * 0.22);
    fillAndOutline(cr, Fill::vertical(s * 0.64, s * 0.88, palette::kPink, 0.2), 3.5);
    starPath(cr, s * 0.84, s * 0.2, s * 0.1, s * 0.03, 4, 0);
    fillAndOutline(cr, palette::kWhite, 2.5);
}

// A round plate the tab's face sits on: lit up and sparkling when its tab is open.
void drawTabBack(Canvas& canvas, bool active) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    // Leaves 12 around the plate for the glow and the shadow.
    const double r = c - 12;
    if (active) {
        // The glow reaches the canvas's edge and its alpha falls to 0 exactly there, so it shows
        // no cut border. It must come before the plate, which covers its middle.
        circlePath(cr, c, c, c);
        fillPath(cr, Fill::radial(c, c, c,
                                  {{0.6, withAlpha(rgb(0xfff3a0), 0.95)},
                                   {1, withAlpha(palette::kGold, 0)}}));
    }
    dropShadow(canvas, [&](cairo_t* cc) { circlePath(cc, c, c + 2, r); }, {0, 4, 4});
    const Rgba colour = active ? palette::kYellow : rgb(0xc9d6ee);
    circlePath(cr, c, c, r);
    // The light sits up and to the left, 0.5r from the centre (0.3 and 0.4 of r). The plate's
    // farthest point is therefore 1.5r away, inside the gradient's 1.6r, so the darkest stop is
    // not quite reached.
    fillAndOutline(
        cr, Fill::radial(c - r * 0.3, c - r * 0.4, r * 1.6,
                         {{0, lighter(colour, 0.5)}, {0.6, colour}, {1, darker(colour, 0.15)}}));
    circlePath(cr, c, c, r - 9);
    outlinePath(cr, 3, withAlpha(palette::kWhite, active ? 0.9 : 0.6));
    // Both stars are centred just outside the plate's edge, at about 1.11r and 1.08r from its
    // centre.
    if (active)
        for (const Point& p : {Point{c - r * 0.86, c - r * 0.7}, Point{c + r * 0.9, c + r * 0.6}})
            drawStar(cr, p.x, p.y, 10, palette::kWhite);
}

}  // namespace

std::vector<Picture> toolFacePictures() {
    return {{kBucketFacePath, kToolFaceSize, kToolFaceSize, drawBucket},
            {kThinPenFacePath, kToolFaceSize, kToolFaceSize, drawThinPen},
            {kThickPenFacePath, kToolFaceSize, kToolFaceSize, drawThickPen}};
}

Picture stickerTabPicture() {
    return {kPaintingFolder + "btnBeautify.png", kToolFaceSize, kToolFaceSize, drawStickerFace};
}

std::vector<Picture> tabBackPictures() {
    // A painter receives a Canvas and a Look, so a small lambda supplies the active flag that
    // drawTabBack takes instead.
    return {{kActiveTabPath, kTabBackSize, kTabBackSize,
             [](Canvas& canvas, Look) { drawTabBack(canvas, true); }},
            {kIdleTabPath, kTabBackSize, kTabBackSize,
             [](Canvas& canvas, Look) { drawTabBack(canvas, false); }}};
}

}  // namespace content::scenes::p007
