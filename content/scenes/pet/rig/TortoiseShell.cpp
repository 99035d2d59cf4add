/*
 * Draws the tortoise's shell and its tiled belly, each as layers painted from the back to the
 * front. The shell is measured from its own centre and radii, while the torso takes its shape from
 * the body plan, so the belly follows the common body but the shell does not.
 */
#include "scenes/pet/rig/TortoiseShell.h"

#include <cmath>

#include "drawing/Colour.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/pet/rig/BodyParts.h"
#include "scenes/pet/rig/BodyPlan.h"
#include "scenes/pet/rig/PetPaint.h"

namespace content::scenes::pet {

namespace {

using namespace drawing;

const Rgba kShell = rgb(0x3f9e55);
const Rgba kPlates = rgb(0x2e7d43);
const Rgba kRim = rgb(0xe0b456);
const Rgba kBellyPlate = rgb(0xf8de8c);

// The shell's ellipse reaches from y 26 to 222 and 120 to each side. The "back" box in
// tortoiseLook has to grow with these numbers.
constexpr double kCentreY = 124;
constexpr double kRadiusX = 120;
constexpr double kRadiusY = 98;

}  // namespace

void drawTortoiseShell(cairo_t* cr) {
    ellipsePath(cr, 0, kCentreY, kRadiusX, kRadiusY);
    fillAndOutline(cr, Fill::radial(-30, kCentreY + 40, 150,
                                    {{0.0, lighter(kShell, 0.35)}, {1.0, darker(kShell, 0.1)}}));
    // Plates: a ring of cells round the middle, each with a lighter heart.
    for (int i = 0; i < 12; ++i) {
        // Twelve cells, 30 degrees apart. Cell 0 is centred at about (98, 124) and cell 3,
        // straight above the middle, at about (0, 202).
        const double a = i * M_PI / 6;
        const double cx = std::cos(a) * kRadiusX * 0.82;
        const double cy = kCentreY + std::sin(a) * kRadiusY * 0.8;
        ellipsePath(cr, cx, cy, 13, 11);
        fillPath(cr, withAlpha(lighter(kShell, 0.45), 0.8));
        cairo_move_to(cr, std::cos(a + M_PI / 12) * kRadiusX * 0.66,
                      kCentreY + std::sin(a + M_PI / 12) * kRadiusY * 0.64);
        cairo_line_to(cr, std::cos(a + M_PI / 12) * kRadiusX * 0.96,
                      kCentreY + std::sin(a + M_PI / 12) * kRadiusY * 0.95);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 3.5, kPlates);
    // The golden rim along the edge.
    ellipsePath(cr, 0, kCentreY, kRadiusX - 5, kRadiusY - 5);
    // Inset by 5 and 7 wide, the rim covers 1.5 to 8.5 units inside the shell's edge and leaves
    // the dark outline visible.
    outlinePath(cr, 7, kRim);
}

void drawTortoiseTorso(cairo_t* cr) {
    // The belly plate is the whole front, split into tiles.
    torsoPath(cr);
    fillAndOutline(
        cr, Fill::radial(-20, 130, 120, {{0.0, lighter(kBellyPlate, 0.3)}, {1.0, kBellyPlate}}));
    cairo_move_to(cr, 0, kHipY + 2);
    cairo_line_to(cr, 0, kTorsoTop - 4);
    // Cross seams at 36, 70 and 104 above the hip. Only the last passes the kHipY + 100 test, so
    // it gets the shorter 0.8 width.
    for (double y : {kHipY + 36, kHipY + 70, kHipY + 104}) {
        const double half = kTorsoHalfWidth * (y < kHipY + 100 ? 0.96 : 0.8);
        cairo_move_to(cr, -half, y);
        // Control points 8 lower make each seam sag by 6 in the middle, which rounds the belly.
        cairo_curve_to(cr, -half * 0.4, y - 8, half * 0.4, y - 8, half, y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The centre line and the three seams form one path and are stroked together.
    outlinePath(cr, 3.0, darker(kBellyPlate, 0.3));
}

}  // namespace content::scenes::pet
