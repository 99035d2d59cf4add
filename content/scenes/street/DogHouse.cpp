/*
 * Draws the dog's house in two layers, a body and a front, which dogHouse hands back as a pair of
 * functions. Both lean on the shared house parts and add a bone sign, barge boards, a food bowl
 * and paw prints. Positions are given in house coordinates and pass through pictureX and pictureY,
 * while the small shapes are then built in picture units, where y grows downwards.
 */
#include <cmath>

#include "scenes/opening/PawPrint.h"
#include "scenes/street/HouseFootprint.h"
#include "scenes/street/HouseParts.h"
#include "scenes/street/Houses.h"

namespace content::scenes::street {

namespace {

using namespace drawing;

// Roof, shingles, barge boards and front all take this shape, so they follow the same line.
constexpr RoofShape kRoof = RoofShape::Steep;
const Rgba kWall = rgb(0xe0a566);
const Rgba kRoofColour = rgb(0xe8473f);
const Rgba kTrim = palette::kWhite;
const Rgba kBone = rgb(0xfff4dc);

// Only builds the path, a bar with two knobs at each end; the caller fills it.
void bonePath(cairo_t* cr, double cx, double cy, double halfLength, double thickness) {
    roundedRectPath(cr, cx - halfLength, cy - thickness / 2, 2 * halfLength, thickness,
                    thickness / 3);
    for (const double side : {-1.0, 1.0})
        for (const double up : {-1.0, 1.0})
            circlePath(cr, cx + side * halfLength, cy + up * thickness * 0.45, thickness * 0.5);
}

// A big bone behind the plaque, the sign of a dog's house.
void drawBoneSign(cairo_t* cr) {
    const double cx = pictureX(0);
    const double cy = pictureY(kPlaqueY);
    // Bar and knobs overlap within one path, and an even-odd fill would punch holes where they do.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The knobs reach 92 + 22 = 114 sideways and 19.8 + 22 = 41.8 up and down, just inside the
    // gradient's 44.
    bonePath(cr, cx, cy, 92, 44);
    fillAndOutline(cr, Fill::vertical(cy - 44, cy + 44, kBone, 0.15));
}

// A kennel's wide trim boards along both slopes of the roof.
void drawBargeBoards(cairo_t* cr) {
    const std::vector<Point> line = roofLine(kRoof);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The wide stroke goes first and the cream one over it, leaving a rim of (22 - 14) / 2 = 4 on
    // each side.
    for (const double width : {22.0, 14.0}) {
        cairo_move_to(cr, pictureX(line.front().x - 6), pictureY(line.front().y - 8));
        for (const Point& p : line)
            cairo_line_to(cr, pictureX(p.x), pictureY(p.y - 8));
        cairo_line_to(cr, pictureX(line.back().x + 6), pictureY(line.back().y - 8));
        if (width > 20)
            outlinePath(cr, width);
        else
            outlinePath(cr, width, rgb(0xfff1e0));
    }
}

void drawBowl(cairo_t* cr, double cx, double bottom) {
    // Drawn before the bowl, with its lowest point just above the rim at bottom - 32.
    bonePath(cr, cx, bottom - 44, 20, 12);
    fillAndOutline(cr, kBone, 2.5);
    cairo_move_to(cr, cx - 36, bottom - 32);
    cairo_line_to(cr, cx + 36, bottom - 32);
    cairo_line_to(cr, cx + 26, bottom);
    cairo_line_to(cr, cx - 26, bottom);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(cr, Fill::vertical(bottom - 32, bottom, palette::kBlue), 4);
    circlePath(cr, cx, bottom - 16, 7);
    fillPath(cr, palette::kWhite);
}

void drawBody(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawChimney(cr, rgb(0x8a8fa8));
    drawWalls(cr, kWall);
    drawWallTexture(cr, WallTexture::Planks, withAlpha(darker(kWall, 0.3), 0.7));
    drawRoof(cr, kRoof, kRoofColour);
    drawShingles(cr, kRoof, darker(kRoofColour, 0.22));
    drawBargeBoards(cr);
    drawOpenings(cr);
    // The sign has to precede the plaque, which covers its middle.
    drawBoneSign(cr);
    drawPetPlaque(canvas, 5, palette::kBlue, rgb(0xd4ecff));
}

void drawFront(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawStandardFront(cr, kRoof, kTrim);
    drawBowl(cr, pictureX(-135), pictureY(4));
    // Paw prints trotting through the snow to the door.
    for (int i = 0; i < 3; ++i) {
        // Saved for each print, so the shifts do not add up.
        SavedState state(cr);
        cairo_translate(cr, pictureX(140 + i * 34), pictureY(10 + (i % 2) * 10));
        // Squashed after the translate, so each print flattens about its own centre and seems to
        // lie on the ground.
        cairo_scale(cr, 1, 0.55);
        opening::pawPrintPath(cr, 0, 0, 24);
        fillPath(cr, withAlpha(rgb(0x8fa7d6), 0.8));
    }
}

}  // namespace

HouseDrawing dogHouse() {
    return {drawBody, drawFront};
}

}  // namespace content::scenes::street
