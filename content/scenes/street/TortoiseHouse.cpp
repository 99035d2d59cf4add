/*
 * Draws the tortoise's house as two pictures, a body and a front overlay, which the street layout
 * shows with the house rig between them. Shared house parts supply the walls, openings and
 * standard front; the code here adds the shell pattern on the dome and the lettuces by the door.
 */
#include <cmath>

#include "scenes/street/HouseFootprint.h"
#include "scenes/street/HouseParts.h"
#include "scenes/street/Houses.h"

namespace content::scenes::street {

namespace {

using namespace drawing;

constexpr double kPi = 3.14159265358979323846;
constexpr RoofShape kRoof = RoofShape::Dome;
const Rgba kWall = rgb(0x8fe0c8);
const Rgba kShell = rgb(0x5dbb46);
const Rgba kPlate = rgb(0x9ad65a);
const Rgba kTrim = rgb(0xffe27a);

void hexagonPath(cairo_t* cr, double cx, double cy, double r) {
    std::vector<Point> points;
    for (int i = 0; i < 6; ++i) {
        // The first corner points right, so top and bottom are flat. The factor 0.82 squashes the
        // height: r = 62 gives a half width of 62 and a half height of about 44.
        const double a = i * kPi / 3;
        points.push_back({cx + r * std::cos(a), cy + r * 0.82 * std::sin(a)});
    }
    polygonPath(cr, points);
}

// The dome as a tortoise's shell: a rim of plates and big hexagons across the top.
void drawShellPattern(cairo_t* cr) {
    // The clip must end with this function, or the openings and plaque drawn afterwards would be
    // cut to the dome.
    SavedState state(cr);
    clipToRoof(cr, kRoof);
    const double cx = pictureX(0);
    const double base = pictureY(kEaveY);
    for (int i = 0; i < 9; ++i) {
        // Angles from pi to 2 pi lie above the eaves. Nine plates sit 20 degrees apart: the first
        // at 190 degrees, about 228 left of the middle and 36 up, the fifth straight above at 206.
        const double a = kPi + (i + 0.5) * kPi / 9;
        const double x = cx + std::cos(a) * 232;
        const double y = base + std::sin(a) * 206;
        hexagonPath(cr, x, y, 44);
        fillAndOutline(cr, Fill::vertical(y - 40, y + 40, kPlate, 0.2), 3.5);
    }
    hexagonPath(cr, cx, base - 132, 62);
    fillAndOutline(cr, Fill::vertical(base - 190, base - 80, kPlate, 0.2), 3.5);
    for (const double side : {-1.0, 1.0}) {
        hexagonPath(cr, cx + side * 112, base - 76, 56);
        fillAndOutline(cr, Fill::vertical(base - 130, base - 30, kPlate, 0.2), 3.5);
    }
    // The rim where the shell meets the walls.
    roundedRectPath(cr, pictureX(-270), base - 18, 540, 22, 10);
    fillAndOutline(cr, Fill::vertical(base - 18, base + 4, rgb(0xe9c46a)), 4);
}

// A head of lettuce beside the door, the tortoise's favourite.
void drawLettuce(cairo_t* cr, double cx, double bottom) {
    for (int i = 0; i < 5; ++i) {
        const double dx = (i - 2) * 13;
        // Leaves rise towards the middle by 0, 7, 14, 7, 0; the outer two just touch `bottom`.
        ellipsePath(cr, cx + dx, bottom - 22 - (2 - std::abs(i - 2)) * 7, 20, 22);
        fillAndOutline(
            cr, Fill::vertical(bottom - 50, bottom, i % 2 ? palette::kGreen : rgb(0x8fdc5a)), 3);
    }
}

void drawBody(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawChimney(cr, rgb(0x9b7fd0));
    drawWalls(cr, kWall);
    drawWallTexture(cr, WallTexture::Bricks, withAlpha(darker(kWall, 0.2), 0.7));
    drawRoof(cr, kRoof, kShell);
    // Has to follow drawRoof, whose fill would otherwise cover the plates.
    drawShellPattern(cr);
    drawOpenings(cr);
    drawPetPlaque(canvas, 4, rgb(0xe9a93a), rgb(0xd9f7c4));
}

void drawFront(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawStandardFront(cr, kRoof, kTrim);
    drawEaveLights(cr, -240, 240);
    // Each head spreads 46 to either side, so this one ends at -82, clear of the door's edge at
    // -65.
    drawLettuce(cr, pictureX(-128), pictureY(2));
    drawLettuce(cr, pictureX(130), pictureY(2));
}

}  // namespace

HouseDrawing tortoiseHouse() {
    return {drawBody, drawFront};
}

}  // namespace content::scenes::street
