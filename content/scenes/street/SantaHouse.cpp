/*
 * Draws a house whose roof is dressed as a Santa hat, in two passes that santaHouse hands out as
 * functions: the building itself, then the things in front of it. Positions on the house are given
 * with y up from the ground and go through pictureX and pictureY, while the small ornaments work
 * directly in picture pixels, where y grows downwards. Both passes share the roof shape and the
 * chimney position, so these are constants.
 */
#include <cmath>

#include "drawing/Figures.h"
#include "scenes/street/HouseFootprint.h"
#include "scenes/street/HouseParts.h"
#include "scenes/street/Houses.h"

namespace content::scenes::street {

namespace {

using namespace drawing;

constexpr RoofShape kRoof = RoofShape::Grand;
constexpr double kBigChimney = 92;
const Rgba kWall = rgb(0xe8413a);
const Rgba kRoofColour = rgb(0xd4272f);
const Rgba kFur = palette::kWhite;
const Rgba kTrim = palette::kGold;

// The roof dressed as Santa's hat: a fluffy white band along the eave and a pompom.
void drawHatRoofTrim(cairo_t* cr) {
    // From -286 to 286 is 26 whole steps of 22, so the loop hits 286 exactly and lays 27 scallops,
    // the last ending at 308.
    cairo_move_to(cr, pictureX(-286), pictureY(kEaveY + 6));
    for (double x = -286; x <= 286; x += 22)
        cairo_curve_to(cr, pictureX(x + 4), pictureY(kEaveY + 22), pictureX(x + 18),
                       pictureY(kEaveY + 22), pictureX(x + 22), pictureY(kEaveY + 6));
    // Back from right to left along the lower edge, so that the outline closes round the band
    // without crossing itself.
    for (double x = 286; x >= -286; x -= 22)
        cairo_curve_to(cr, pictureX(x - 4), pictureY(kEaveY - 22), pictureX(x - 18),
                       pictureY(kEaveY - 22), pictureX(x - 22), pictureY(kEaveY - 8));
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(pictureY(kEaveY + 22), pictureY(kEaveY - 22), kFur, 0.1));
}

// All lengths are fractions of r, so the hat scales with its plaque; just the outlines keep their
// width. The band covers cy + 0.18r to cy + 0.6r and so hides the crown's base at cy + 0.3r.
void drawSantaHat(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx - r * 0.8, cy + r * 0.3);
    cairo_curve_to(cr, cx - r * 0.6, cy - r * 0.6, cx + r * 0.2, cy - r * 0.95, cx + r * 0.75,
                   cy - r * 0.35);
    cairo_curve_to(cr, cx + r * 0.4, cy - r * 0.2, cx + r * 0.6, cy + r * 0.1, cx + r * 0.8,
                   cy + r * 0.3);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(cy - r, cy + r * 0.3, palette::kRed), 3);
    roundedRectPath(cr, cx - r * 0.92, cy + r * 0.18, r * 1.84, r * 0.42, r * 0.2);
    fillAndOutline(cr, kFur, 3);
    circlePath(cr, cx + r * 0.78, cy - r * 0.34, r * 0.2);
    fillAndOutline(cr, kFur, 3);
}

void drawBell(cairo_t* cr, double cx, double top) {
    cairo_move_to(cr, cx - 14, top + 30);
    cairo_curve_to(cr, cx - 14, top + 6, cx - 8, top, cx, top);
    cairo_curve_to(cr, cx + 8, top, cx + 14, top + 6, cx + 14, top + 30);
    cairo_line_to(cr, cx + 18, top + 34);
    cairo_line_to(cr, cx - 18, top + 34);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(cr, Fill::vertical(top, top + 34, palette::kGold), 3);
    // The clapper is centred 2 below the rim, so more than half of it hangs out.
    circlePath(cr, cx, top + 36, 5);
    fillAndOutline(cr, darker(palette::kGold, 0.2), 2);
}

void drawBody(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The chimney comes first, so that the walls and roof cover its foot; the fur band follows the
    // shingles to cover the eave.
    drawChimney(cr, rgb(0xc0483a), kBigChimney);
    drawWalls(cr, kWall);
    drawWallTexture(cr, WallTexture::Bricks, withAlpha(rgb(0xffd6cf), 0.55));
    drawRoof(cr, kRoof, kRoofColour);
    drawShingles(cr, kRoof, darker(kRoofColour, 0.2));
    drawHatRoofTrim(cr);
    // The pompom on the ridge.
    const double px = pictureX(0);
    // The height is taken from the roof shape, so the pompom stays on the ridge if kRoof changes.
    const double py = pictureY(roofHeightAt(kRoof, 0) + 6);
    circlePath(cr, px, py, 24);
    fillAndOutline(cr, Fill::radial(px - 8, py - 8, 30, {{0.0, kFur}, {1.0, palette::kIce}}));
    drawOpenings(cr);
    drawPlaque(canvas, kTrim, rgb(0xd9f0ff),
               [](cairo_t* c, double cx, double cy, double r) { drawSantaHat(c, cx, cy + 4, r); });
}

void drawFront(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawStandardFront(cr, kRoof, palette::kWhite, kBigChimney);
    drawEaveLights(cr, -250, 250);
    for (const double x : {-100.0, 100.0})
        drawBell(cr, pictureX(x), pictureY(kEaveY - 16));
    // Each box's y is its height plus 2, as 72 for 70 and 84 for 82, so that boxes of different
    // heights stand on one line. Change both numbers together.
    drawGiftBox(canvas, pictureX(-262), pictureY(72), 70, 70, palette::kGreen, palette::kRed);
    drawGiftBox(canvas, pictureX(-196), pictureY(50), 56, 48, palette::kBlue, palette::kYellow);
    drawGiftBox(canvas, pictureX(-140), pictureY(38), 44, 36, palette::kYellow, palette::kRed);
    drawGiftBox(canvas, pictureX(96), pictureY(44), 50, 42, palette::kPink, palette::kWhite);
    drawGiftBox(canvas, pictureX(150), pictureY(62), 60, 60, palette::kPurple, palette::kGold);
    drawGiftBox(canvas, pictureX(212), pictureY(84), 64, 82, palette::kRed, palette::kGold);
    drawCandyCane(cr, pictureX(-kWallHalfWidth - 22), pictureY(150), 150, -8, false);
}

}  // namespace

HouseDrawing santaHouse() {
    return {drawBody, drawFront};
}

}  // namespace content::scenes::street
