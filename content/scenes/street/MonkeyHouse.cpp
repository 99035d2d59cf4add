/*
 * Paints the log house with a leaf roof, in two layers: a body, and a front overlay of vine and
 * bananas. Both layers paint from back to front, so the order of the calls decides what covers
 * what. Heights are counted upwards from the ground and turned into picture positions by the
 * shared helpers.
 */
#include <cmath>

#include "scenes/street/HouseFootprint.h"
#include "scenes/street/HouseParts.h"
#include "scenes/street/Houses.h"

namespace content::scenes::street {

namespace {

using namespace drawing;

constexpr RoofShape kRoof = RoofShape::Leafy;
const Rgba kWall = rgb(0xc98a4e);
const Rgba kLeaves = rgb(0x4cb84a);
const Rgba kTrim = rgb(0xffd23f);
const Rgba kBanana = rgb(0xffd93b);

// Big leaves laid over the roof in overlapping rows.
void drawLeafRows(cairo_t* cr) {
    SavedState state(cr);
    clipToRoof(cr, kRoof);
    int row = 0;
    // Rows climb 34 at a time while a leaf is 40 tall, so each row laps 6 over the one below. Odd
    // rows shift by 24, half the spacing of 48, which puts their leaves over the gaps.
    for (double y = kEaveY + 4; y < kEaveY + 230; y += 34, ++row) {
        for (double x = -280 + (row % 2) * 24; x < 290; x += 48) {
            ellipsePath(cr, pictureX(x), pictureY(y), 30, 20);
            fillAndOutline(cr,
                           Fill::vertical(pictureY(y + 20), pictureY(y - 20),
                                          row % 2 ? kLeaves : lighter(kLeaves, 0.12), 0.25),
                           2.5);
            cairo_move_to(cr, pictureX(x - 22), pictureY(y));
            cairo_line_to(cr, pictureX(x + 22), pictureY(y));
            outlinePath(cr, 1.5, darker(kLeaves, 0.3));
        }
    }
}

// The stalk end is the origin, so the angle swings the banana about the point it hangs from; its
// tip lies about 52 below.
void drawBanana(cairo_t* cr, double x, double y, double angle) {
    SavedState state(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -16, 14, -14, 40, 4, 52);
    cairo_curve_to(cr, -4, 38, 2, 16, 10, 4);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(cr, Fill::linear(-12, 0, 10, 0, {{0.0, kBanana}, {1.0, darker(kBanana, 0.15)}}),
                   3);
    circlePath(cr, 4, 52, 3);
    fillPath(cr, rgb(0x7a4b25));
}

// A bunch of bananas hanging from the eave on a short stalk.
void drawBananaBunch(cairo_t* cr, double cx) {
    const double top = pictureY(kEaveY - 12);
    roundedRectPath(cr, cx - 4, top, 8, 18, 3);
    fillAndOutline(cr, rgb(0x6b8e23), 2.5);
    // Fans the four out: the angles run -0.6, -0.2, 0.2 and 0.6 while the stalk ends move 6 apart.
    for (int i = 0; i < 4; ++i)
        drawBanana(cr, cx - 6 + i * 6, top + 14, -0.6 + i * 0.4);
}

// A leafy vine winding down the right-hand corner.
void drawVine(cairo_t* cr) {
    const double x = pictureX(kWallHalfWidth - 8);
    cairo_move_to(cr, x, pictureY(kEaveY));
    for (double y = kEaveY; y > 10; y -= 8)
        cairo_line_to(cr, x + 8 * std::sin(y / 30), pictureY(y));
    outlinePath(cr, 4, rgb(0x2f8f3a));
    for (double y = kEaveY - 20; y > 30; y -= 38) {
        // Steps of 38 are half of 76, so the remainder changes halves each time and the leaves
        // alternate sides. The sine must match the one used for the stem, or the leaves would
        // float beside it.
        const double side = std::fmod(y, 76) < 38 ? -1 : 1;
        ellipsePath(cr, x + 8 * std::sin(y / 30) + side * 12, pictureY(y), 12, 7);
        fillAndOutline(cr, kLeaves, 2.5);
    }
}

void drawBody(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The chimney comes before the walls and roof so that they cover its foot. The leaves must
    // follow the plain roof, which would otherwise hide them.
    drawChimney(cr, rgb(0x9a6a3e));
    drawWalls(cr, kWall);
    drawWallTexture(cr, WallTexture::Logs, withAlpha(darker(kWall, 0.35), 0.8));
    drawRoof(cr, kRoof, kLeaves);
    drawLeafRows(cr);
    drawOpenings(cr);
    drawPetPlaque(canvas, 6, rgb(0xa0652f), rgb(0xfff0b8));
}

// Vine and bananas belong to this layer because it is shown over the rig; in the body they would
// lie under it.
void drawFront(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawStandardFront(cr, kRoof, kTrim);
    drawVine(cr);
    for (const double x : {-232.0, -84.0, 92.0})
        drawBananaBunch(cr, pictureX(x));
}

}  // namespace

HouseDrawing monkeyHouse() {
    return {drawBody, drawFront};
}

}  // namespace content::scenes::street
