/*
 * Draws the cat-themed house in two layers, body and front, which catHouse hands over as a pair of
 * functions. Most shapes are placed in house coordinates, with heights growing upwards, and pass
 * through pictureX and pictureY to become pixels. Within each layer the later calls paint over the
 * earlier ones, so the order of calls decides what is hidden.
 */
#include <cmath>

#include "scenes/opening/PawPrint.h"
#include "scenes/street/HouseFootprint.h"
#include "scenes/street/HouseParts.h"
#include "scenes/street/Houses.h"

namespace content::scenes::street {

namespace {

using namespace drawing;

constexpr RoofShape kRoof = RoofShape::Gable;
const Rgba kWall = rgb(0xffb45c);
const Rgba kRoofColour = rgb(0x7b5bd6);
const Rgba kTrim = rgb(0xfff1d6);

// Pointed cat ears rising from the roof either side of the ridge.
void drawRoofEars(cairo_t* cr) {
    for (const double side : {-1.0, 1.0}) {
        const double base = side * 88;
        // The feet follow the slope of the roof and sink 10 below its line, so the roof, painted
        // later, covers the ear's lower edge. For the right ear, base is 88 and the feet stand at
        // 36 and 134, with the tip further out than the base at 112.
        polygonPath(cr, {{pictureX(base - 52), pictureY(roofHeightAt(kRoof, base - 52) - 10)},
                         {pictureX(side * 112), pictureY(578)},
                         {pictureX(base + 46), pictureY(roofHeightAt(kRoof, base + 46) - 10)}});
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fillAndOutline(cr, Fill::vertical(pictureY(578), pictureY(450), kRoofColour, 0.2));
        polygonPath(cr, {{pictureX(base - 28), pictureY(roofHeightAt(kRoof, base - 28))},
                         {pictureX(side * 108), pictureY(552)},
                         {pictureX(base + 24), pictureY(roofHeightAt(kRoof, base + 24))}});
        fillPath(cr, rgb(0xffa6c9));
    }
}

// A fish-shaped sign behind the plaque, swimming to the left.
void drawFishSign(cairo_t* cr) {
    const double cx = pictureX(0);
    const double cy = pictureY(kPlaqueY);
    // The tail goes first because the body overlaps it: the ellipse reaches cx + 96, which hides
    // the tail's root at cx + 78.
    cairo_move_to(cr, cx + 78, cy);
    cairo_line_to(cr, cx + 122, cy - 34);
    cairo_curve_to(cr, cx + 114, cy - 10, cx + 114, cy + 10, cx + 122, cy + 34);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(cy - 34, cy + 34, rgb(0x6fc7f2)));
    ellipsePath(cr, cx + 4, cy, 92, 56);
    fillAndOutline(cr, Fill::vertical(cy - 56, cy + 56, rgb(0x8fd6f7), 0.2));
    for (const double x : {52.0, 66.0}) {
        // Without a new sub-path cairo would join the two scale arcs with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + x, cy, 22, -0.9, 0.9);
    }
    outlinePath(cr, 2.5, withAlpha(palette::kOutline, 0.5));
    circlePath(cr, cx - 66, cy - 10, 7);
    fillPath(cr, palette::kOutline);
    circlePath(cr, cx - 68, cy - 12, 2.5);
    fillPath(cr, palette::kWhite);
}

void drawPawPrints(cairo_t* cr) {
    const double spots[][3] = {
        {-190, 270, -0.4}, {-178, 60, 0.3}, {188, 270, 0.4}, {192, 62, -0.2}};
    // Each spot holds x, height and a turn in radians. The saved state ends with each pass, so the
    // shifts and turns do not add up.
    for (const auto& spot : spots) {
        SavedState state(cr);
        cairo_translate(cr, pictureX(spot[0]), pictureY(spot[1]));
        cairo_rotate(cr, spot[2]);
        opening::pawPrintPath(cr, 0, 0, 34);
        fillPath(cr, withAlpha(darker(kWall, 0.25), 0.6));
    }
}

// A ball of red yarn with a loose end, by the door.
void drawYarn(cairo_t* cr, double cx, double cy) {
    circlePath(cr, cx, cy, 26);
    fillAndOutline(
        cr, Fill::radial(cx - 8, cy - 8, 34, {{0.0, rgb(0xff7b8a)}, {1.0, palette::kRed}}), 4);
    for (const double a : {-0.6, 0.0, 0.6}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 30 * std::sin(a), cy - 30, 34, 1.9 + a, 2.7 + a);
    }
    outlinePath(cr, 2.5, darker(palette::kRed, 0.35));
    cairo_move_to(cr, cx + 22, cy + 14);
    cairo_curve_to(cr, cx + 40, cy + 30, cx + 50, cy + 10, cx + 62, cy + 24);
    outlinePath(cr, 3, palette::kRed);
}

void drawBody(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawRoofEars(cr);
    drawChimney(cr, rgb(0xb5553c));
    drawWalls(cr, kWall);
    drawWallTexture(cr, WallTexture::Planks, withAlpha(darker(kWall, 0.2), 0.6));
    drawPawPrints(cr);
    drawRoof(cr, kRoof, kRoofColour);
    drawShingles(cr, kRoof, darker(kRoofColour, 0.2));
    drawOpenings(cr);
    // The sign must come before the plaque, which sits over the fish's middle.
    drawFishSign(cr);
    drawPetPlaque(canvas, 2, palette::kGold, rgb(0xffe6c4));
}

void drawFront(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawStandardFront(cr, kRoof, kTrim);
    drawYarn(cr, pictureX(-118), pictureY(26));
}

}  // namespace

HouseDrawing catHouse() {
    return {drawBody, drawFront};
}

}  // namespace content::scenes::street
