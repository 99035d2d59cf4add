/*
 * Draws the workshop as two layers, a body and a front, which elfWorkshop returns as a pair of
 * functions. The shared house parts supply the walls, roof and openings; the toy drum, the bunting
 * and the arrangement of canes and presents are added here. Later calls paint over earlier ones,
 * so their order decides what covers what.
 */
#include <cmath>

#include "drawing/Figures.h"
#include "scenes/street/HouseFootprint.h"
#include "scenes/street/HouseParts.h"
#include "scenes/street/Houses.h"

namespace content::scenes::street {

namespace {

using namespace drawing;

constexpr RoofShape kRoof = RoofShape::Gable;
const Rgba kWall = rgb(0x43c45a);
const Rgba kRoofColour = rgb(0xf0463c);
const Rgba kTrim = rgb(0xfff6e8);

// A toy on the sign: a wooden soldier's drum with crossed sticks.
void drawToyDrum(cairo_t* cr, double cx, double cy, double r) {
    // All sizes scale with r, apart from the line widths, small insets and knobs.
    const double w = r * 1.25;
    const double h = r * 0.95;
    const double top = cy - h * 0.42;
    roundedRectPath(cr, cx - w / 2, top, w, h, 8);
    fillAndOutline(cr, Fill::vertical(top, top + h, palette::kRed), 3);
    // Each quarter of the width gets one cross. The margin of 4 stops rounding from adding a
    // fifth: for w = 100, x takes -50, -25, 0 and 25.
    for (double x = -w / 2; x < w / 2 - 4; x += w / 4) {
        cairo_move_to(cr, cx + x, top + 4);
        cairo_line_to(cr, cx + x + w / 4, top + h - 4);
        cairo_move_to(cr, cx + x + w / 4, top + 4);
        cairo_line_to(cr, cx + x, top + h - 4);
    }
    outlinePath(cr, 2.5, palette::kGold);
    // The drumhead comes after the laces and covers the body's straight upper edge.
    ellipsePath(cr, cx, top, w / 2, r * 0.2);
    fillAndOutline(cr, palette::kWhite, 3);
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * r * 0.7, top - r * 0.6);
        // Each stick ends slightly past the middle, on the other side, so the two cross.
        cairo_line_to(cr, cx - side * r * 0.08, top - r * 0.02);
        outlinePath(cr, 5, rgb(0x9a5b34));
        circlePath(cr, cx + side * r * 0.7, top - r * 0.6, 5);
        fillAndOutline(cr, palette::kYellow, 2);
    }
}

// Zigzag bunting along the eave, the workshop's festive trim.
void drawZigzagTrim(cairo_t* cr) {
    int i = 0;
    // Eighteen triangles, the last starting at x = 226 and ending at 254; white and yellow
    // alternate, white first.
    for (double x = -250; x < 245; x += 28, ++i) {
        polygonPath(cr, {{pictureX(x), pictureY(kEaveY - 12)},
                         {pictureX(x + 28), pictureY(kEaveY - 12)},
                         {pictureX(x + 14), pictureY(kEaveY - 34)}});
        fillAndOutline(cr, i % 2 ? palette::kYellow : palette::kWhite, 2.5);
    }
}

void drawBody(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawChimney(cr, rgb(0xb5553c));
    drawWalls(cr, kWall);
    drawWallTexture(cr, WallTexture::Planks, withAlpha(darker(kWall, 0.25), 0.7));
    drawRoof(cr, kRoof, kRoofColour);
    drawShingles(cr, kRoof, darker(kRoofColour, 0.2));
    drawOpenings(cr);
    // The sticks rise about r above the drum's centre while its body reaches only 0.55 r below, so
    // the toy is moved down by 4.
    drawPlaque(canvas, palette::kGold, rgb(0xfff2c0),
               [](cairo_t* c, double cx, double cy, double r) { drawToyDrum(c, cx, cy + 4, r); });
}

void drawFront(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawStandardFront(cr, kRoof, kTrim);
    drawZigzagTrim(cr);
    // Candy canes stand at both corners like posts.
    drawCandyCane(cr, pictureX(-kWallHalfWidth - 14), pictureY(110), 200, 0, false);
    drawCandyCane(cr, pictureX(kWallHalfWidth + 14), pictureY(110), 200, 0, true);
    // In all four calls the y given is the box's height plus 2, as in 56 and 58, so change both
    // together to keep the presents on one ground line.
    drawGiftBox(canvas, pictureX(-205), pictureY(58), 66, 56, palette::kBlue, palette::kYellow);
    drawGiftBox(canvas, pictureX(-130), pictureY(46), 48, 44, palette::kPink, palette::kWhite);
    drawGiftBox(canvas, pictureX(95), pictureY(52), 58, 50, palette::kYellow, palette::kRed);
    drawGiftBox(canvas, pictureX(160), pictureY(70), 62, 68, palette::kPurple, palette::kGold);
}

}  // namespace

HouseDrawing elfWorkshop() {
    return {drawBody, drawFront};
}

}  // namespace content::scenes::street
