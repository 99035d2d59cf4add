/*
 * Draws the yard's backdrop and the things lying in it, and hands them out as pictures that pair a
 * path and a size with a drawing function. The functions work in picture points with y running
 * down, and mostly take their proportions from the canvas size. Later shapes cover earlier ones,
 * so the order of drawing matters throughout. Mud, puddle and hole are drawn once each, and the
 * layout repeats them.
 */
#include <cmath>
#include <string>
#include <vector>

#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p002/RepairGeometry.h"
#include "scenes/p002/RepairScreens.h"

namespace content::scenes::p002 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

const Rgba kWall = rgb(0xc8704a);
const Rgba kMortar = rgb(0xe9c9a8);
const Rgba kGrass = rgb(0x7cc25a);
const Rgba kMudColour = rgb(0x6b4a2b);
const Rgba kDustColour = rgb(0xb8a88e);
const Rgba kWater = rgb(0x6fc3f0);
const Rgba kLeafColours[] = {rgb(0xf08a24), rgb(0xd9562b), rgb(0xf2c230), rgb(0xb5652a),
                             rgb(0xe67a2e)};

void drawYard(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    const double wallTop = 0;
    // Turns the layout's upward y into the canvas's downward y: 768 - 430 puts the foot of the
    // wall at 338.
    const double wallBottom = h - kWallBottom;
    // Bricks.
    cairo_rectangle(cr, 0, wallTop, w, wallBottom);
    fillPath(cr, kMortar);
    constexpr double brickW = 90;
    constexpr double brickH = 40;
    int row = 0;
    // Odd rows start half a brick, 45, off the left edge, so the joints are staggered without a
    // gap at the side. The ninth row runs from 320 to 360, past the wall's foot at 338; the grass
    // painted later covers the excess.
    for (double y = wallTop; y < wallBottom; y += brickH, ++row) {
        const double shift = row % 2 ? brickW / 2 : 0;
        for (double x = -shift; x < w; x += brickW) {
            roundedRectPath(cr, x + 3, y + 3, brickW - 6, brickH - 6, 4);
            fillPath(cr, Fill::vertical(y, y + brickH, kWall, 0.15));
        }
    }
    // The door on the left, under a small roof of snow.
    roundedRectPath(cr, 60, wallBottom - 300, 200, 300, 18);
    fillAndOutline(cr, Fill::vertical(wallBottom - 300, wallBottom, rgb(0x8a4b2a)), 6);
    circlePath(cr, 230, wallBottom - 150, 10);
    fillAndOutline(cr, palette::kGold, 3);
    // Painted after the door because it overlaps the door's top by 6: the door begins at 38 and
    // this slab ends at 44.
    roundedRectPath(cr, 40, wallBottom - 330, 240, 36, 16);
    fillAndOutline(cr, palette::kSnow, 5);
    // Window on the right with warm light.
    roundedRectPath(cr, 1040, 90, 220, 170, 14);
    fillAndOutline(cr, Fill::vertical(90, 260, palette::kYellow, 0.3), 8);
    // The bars cross at (1150, 175), the middle of the 220 by 170 window, and are stroked
    // together.
    cairo_move_to(cr, 1150, 90);
    cairo_line_to(cr, 1150, 260);
    cairo_move_to(cr, 1040, 175);
    cairo_line_to(cr, 1260, 175);
    outlinePath(cr, 8);
    // Grass and a path of stones.
    cairo_rectangle(cr, 0, wallBottom, w, h - wallBottom);
    fillPath(cr, Fill::vertical(wallBottom, h, kGrass, 0.25));
    // This strip lies half on the wall and half on the grass, hiding the join, so it must follow
    // both.
    cairo_rectangle(cr, 0, wallBottom - 8, w, 16);
    fillAndOutline(cr, palette::kSnow, 4);
    // The stones step down and to the right, from (160, 398) to (280, 698), while their half-width
    // shrinks from 60 to 45.
    for (int i = 0; i < 6; ++i) {
        ellipsePath(cr, 160 + i * 24, wallBottom + 60 + i * 60, 60 - i * 3, 22);
        fillAndOutline(cr, palette::kGrey, 3);
    }
}

// Moves the origin to the middle before turning, so the leaf spins in place. With a size of 70 its
// tips lie 29.4 from the centre, which leaves 5.6 for the outline at any angle.
void drawLeaf(cairo_t* cr, double w, double h, const Rgba& colour, double turn) {
    SavedState state(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, turn);
    const double r = w * 0.42;
    cairo_move_to(cr, 0, r);
    cairo_curve_to(cr, -r, r * 0.3, -r * 0.8, -r * 0.8, 0, -r);
    cairo_curve_to(cr, r * 0.8, -r * 0.8, r, r * 0.3, 0, r);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(-r, r, colour, 0.2), 3.5);
    cairo_move_to(cr, 0, r);
    cairo_line_to(cr, 0, -r * 0.7);
    outlinePath(cr, 2.5, darker(colour, 0.4));
}

// The shared shape for mud and puddles. The inset of 4 keeps the outline, half of which falls
// outside the ellipse, within the picture.
void drawBlob(cairo_t* cr, double w, double h, const Fill& fill, double outline, const Rgba& edge) {
    ellipsePath(cr, w / 2, h / 2, w / 2 - 4, h / 2 - 4);
    fillAndOutline(cr, fill, outline, edge);
}

void drawHole(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    polygonPath(
        cr, {{6, 14}, {w * 0.4, 4}, {w - 8, 18}, {w - 4, h - 16}, {w * 0.55, h - 4}, {10, h - 10}});
    fillAndOutline(cr, rgb(0x2b1d1a), 5);
    // A splintered board across it.
    polygonPath(cr, {{14, h * 0.42},
                     {w * 0.45, h * 0.36},
                     {w * 0.52, h * 0.5},
                     {w * 0.4, h * 0.62},
                     {16, h * 0.6}});
    fillAndOutline(cr, rgb(0xb07a45), 3.5);
}

void drawBin(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    polygonPath(cr, {{16, 40}, {w - 16, 40}, {w - 34, h - 8}, {34, h - 8}});
    fillAndOutline(cr,
                   Fill::linear(0, 0, w, 0,
                                {{0, lighter(palette::kPine, 0.3)},
                                 {0.6, palette::kPine},
                                 {1, darker(palette::kPine, 0.2)}}),
                   5);
    // The rim goes on after the body to cover its top edge at 40.
    roundedRectPath(cr, 6, 20, w - 12, 30, 12);
    fillAndOutline(cr, darker(palette::kPine, 0.15), 5);
    for (double x : {w * 0.35, w * 0.5, w * 0.65}) {
        cairo_move_to(cr, x, 70);
        cairo_line_to(cr, x, h - 30);
    }
    outlinePath(cr, 4, darker(palette::kPine, 0.4));
}

}  // namespace

// The number is not padded, unlike the node names: node "leaves01" shows "leaf1.png".
std::string leafPath(int number) {
    return kRepairFolder + "leaf" + std::to_string(number) + ".png";
}

// The drawing function does nothing, so only the size counts. The name becomes the path, so
// different sizes need different names.
Picture clearPicture(const std::string& name, int width, int height) {
    return {kRepairFolder + name + ".png", width, height, [](Canvas&, Look) {}};
}

Picture yardPicture() {
    return {kRepairFolder + "yard.png", static_cast<int>(kYardWidth), static_cast<int>(kYardHeight),
            drawYard};
}

std::vector<Picture> yardThingPictures() {
    std::vector<Picture> pictures;
    // The number is captured by copy because the picture keeps the function after the loop ends.
    // It picks the colour and turns the leaf by 1.1 radians per step, up to 5.5, less than a full
    // turn, so no two leaves lie alike.
    for (int i = 1; i <= 5; ++i)
        pictures.push_back({leafPath(i), kLeafSize, kLeafSize, [i](Canvas& canvas, Look) {
                                drawLeaf(canvas.cr(), canvas.width(), canvas.height(),
                                         kLeafColours[i - 1], i * 1.1);
                            }});
    pictures.push_back({kRepairFolder + "mud.png", kMudWidth, kMudHeight, [](Canvas& canvas, Look) {
                            drawBlob(canvas.cr(), canvas.width(), canvas.height(),
                                     Fill::vertical(0, canvas.height(), kMudColour, 0.3), 3,
                                     darker(kMudColour, 0.4));
                        }});
    pictures.push_back(
        {kRepairFolder + "dust.png", kDustWidth, kDustHeight, [](Canvas& canvas, Look) {
             cairo_t* cr = canvas.cr();
             // The discs step 19 across with radii cycling through 16, 20 and 24, so neighbours
             // overlap, and the translucent colour builds up unevenly where they do.
             for (int i = 0; i < 9; ++i) {
                 const double x = 20 + i * 19.0;
                 const double y = canvas.height() / 2 + 18 * std::sin(i * 1.7);
                 circlePath(cr, x, y, 16 + (i % 3) * 4);
                 fillPath(cr, withAlpha(kDustColour, 0.75));
             }
         }});
    pictures.push_back(
        {kRepairFolder + "water.png", kPuddleWidth, kPuddleHeight, [](Canvas& canvas, Look) {
             drawBlob(canvas.cr(), canvas.width(), canvas.height(),
                      Fill::vertical(0, canvas.height(), kWater, 0.2), 3, darker(kWater, 0.3));
         }});
    pictures.push_back({kRepairFolder + "hole.png", kHoleWidth, kHoleHeight, drawHole});
    pictures.push_back({kRepairFolder + "dustbin.png", kBinWidth, kBinHeight, drawBin});
    return pictures;
}

}  // namespace content::scenes::p002
