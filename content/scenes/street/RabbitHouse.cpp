/*
 * Paints the rabbit's house as two layers: the body with ears on the roof, and the front overlay
 * with lights and two planters of carrots. Small parts are drawn about their own origin and moved
 * into place, and a saved state around each keeps its shift and turn from reaching the next. Later
 * calls cover earlier ones, and several parts rely on that to hide their lower ends.
 */
#include <cmath>

#include "scenes/street/HouseFootprint.h"
#include "scenes/street/HouseParts.h"
#include "scenes/street/Houses.h"

namespace content::scenes::street {

namespace {

using namespace drawing;

constexpr RoofShape kRoof = RoofShape::Rounded;
const Rgba kWall = rgb(0xffc7df);
const Rgba kRoofColour = rgb(0xb98ae6);
const Rgba kTrim = palette::kWhite;

// Two long ears standing up from the ridge, tipped a little apart.
void drawRoofEars(cairo_t* cr) {
    for (const double side : {-1.0, 1.0}) {
        SavedState state(cr);
        cairo_translate(cr, pictureX(side * 58), pictureY(505));
        // The sign mirrors the turn, about 16 degrees outwards on either side. The pivot sits 22
        // above the ear's lower end, so the ear tips from near its base.
        cairo_rotate(cr, side * 0.28);
        ellipsePath(cr, 0, -40, 30, 62);
        fillAndOutline(cr, Fill::vertical(-100, 20, palette::kWhite, 0.12));
        ellipsePath(cr, 0, -36, 15, 44);
        fillPath(cr, Fill::vertical(-80, 10, rgb(0xff9cc6), 0.1));
    }
}

void drawCarrot(cairo_t* cr, double x, double top, double tilt) {
    SavedState state(cr);
    cairo_translate(cr, x, top);
    cairo_rotate(cr, tilt);
    for (const double leaf : {-0.45, 0.0, 0.45}) {
        // Without its own saved state each leaf would add its turn to the one before, and the fan
        // would be lopsided.
        SavedState leafState(cr);
        cairo_rotate(cr, leaf);
        ellipsePath(cr, 0, -14, 5, 14);
        fillAndOutline(cr, palette::kGreen, 2.5);
    }
    // The root is drawn after the leaves and covers their lower ends at the crown, which is the
    // origin that the tilt turns about.
    cairo_move_to(cr, -11, 0);
    cairo_curve_to(cr, -11, 18, -3, 40, 0, 46);
    cairo_curve_to(cr, 3, 40, 11, 18, 11, 0);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(0, 46, palette::kOrange, 0.15), 3);
    for (const double y : {12.0, 22.0, 32.0}) {
        // The marks start further in as they go down, from -5.8 at y = 12 to -3.8 at y = 32, to
        // follow the narrowing root.
        cairo_move_to(cr, -7 + y * 0.1, y);
        cairo_line_to(cr, -1, y + 2);
    }
    outlinePath(cr, 2, darker(palette::kOrange, 0.3));
}

// A wooden planter of carrots beside the door.
void drawCarrotBox(cairo_t* cr, double cx) {
    const double top = pictureY(44);
    // The carrots come before the box, which hides their points. An upright one set 18 above the
    // rim shows 18 of its 46 and hides 28.
    drawCarrot(cr, cx - 30, top - 18, -0.25);
    drawCarrot(cr, cx + 2, top - 30, 0.05);
    drawCarrot(cr, cx + 32, top - 16, 0.3);
    roundedRectPath(cr, cx - 56, top, 112, 44, 8);
    fillAndOutline(cr, Fill::vertical(top, top + 44, rgb(0xc98a55)), 4);
    cairo_move_to(cr, cx - 52, top + 22);
    cairo_line_to(cr, cx + 52, top + 22);
    outlinePath(cr, 2.5, darker(rgb(0xc98a55), 0.3));
    // The snow lies over the rim and must follow the box. It is set 10 to the left, so the right
    // end stays bare.
    ellipsePath(cr, cx - 10, top + 1, 46, 6);
    fillAndOutline(cr, palette::kSnow, 2.5);
}

void drawBody(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // Ears and chimney come first so that the roof covers their feet. Shingles follow the roof
    // they lie on, and the openings follow the wall's dots.
    drawRoofEars(cr);
    drawChimney(cr, rgb(0xe87aa8));
    drawWalls(cr, kWall);
    drawWallTexture(cr, WallTexture::Dots, withAlpha(palette::kWhite, 0.55));
    drawRoof(cr, kRoof, kRoofColour);
    drawShingles(cr, kRoof, darker(kRoofColour, 0.2));
    drawOpenings(cr);
    drawPetPlaque(canvas, 1, palette::kGold, rgb(0xffd9ea));
}

void drawFront(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawStandardFront(cr, kRoof, kTrim);
    drawEaveLights(cr, -230, 230);
    // The planters stand at equal distances on both sides of the centre line. Being in the front
    // layer, they cover the rig where they meet it.
    drawCarrotBox(cr, pictureX(-150));
    drawCarrotBox(cr, pictureX(150));
}

}  // namespace

HouseDrawing rabbitHouse() {
    return {drawBody, drawFront};
}

}  // namespace content::scenes::street
