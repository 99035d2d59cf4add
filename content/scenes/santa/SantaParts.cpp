/*
 * Draws Santa piece by piece with cairo, in one y-up space where the pieces meet through shared
 * constants for the face, brim, pompom, shoulders and hips. Each function lays a path, fills it
 * and moves on, so later shapes cover earlier ones and the order inside a function matters.
 * snowyWhite shades all the white trim and hair, and fluffTo makes the bumpy edges of hem and
 * beard. Eyes and mouth take an enum that picks the expression.
 */
#include "scenes/santa/SantaParts.h"

#include <cmath>

#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/pet/rig/PetPaint.h"

namespace content::scenes::santa {

namespace {

using namespace drawing;
using pet::drawBlush;
using pet::furFill;

constexpr double kPi = 3.14159265358979323846;
// The sleigh Santa's colours.
const Rgba kCoat = rgb(0xe8332f);
const Rgba kFurTrim = rgb(0xfbfdff);
const Rgba kBelt = rgb(0x33283f);
const Rgba kBoot = rgb(0x3a3148);
const Rgba kNose = rgb(0xf29a8a);

// The light sits up and to the left. For radius 20 it is 4 left and 6 up, and the icy tint is
// reached 26 units from it.
Fill snowyWhite(double x, double y, double radius) {
    return Fill::radial(x - radius * 0.2, y + radius * 0.3, radius * 1.3,
                        {{0.0, palette::kWhite}, {0.7, rgb(0xf3f8ff)}, {1.0, palette::kIce}});
}

// A fluffy edge: round bumps along the line from a to b, bulging to its right, the
// outside of a path going round anticlockwise.
void fluffTo(cairo_t* cr, double ax, double ay, double bx, double by, int bumps) {
    // The current point must already be at (ax, ay), because the first curve starts from there.
    // bumps has to be at least 1, as it divides the line.
    const double dx = (bx - ax) / bumps;
    const double dy = (by - ay) / bumps;
    // (dy, -dx) is the step turned a quarter to the right. Its length grows with the step, so
    // fewer bumps on the same line are also deeper.
    const double nx = dy * 0.6;
    const double ny = -dx * 0.6;
    for (int i = 0; i < bumps; ++i) {
        const double x0 = ax + dx * i;
        const double y0 = ay + dy * i;
        // Each curve ends on the line where the next one starts, and the last ends at (bx, by), so
        // calls can be chained without a gap.
        cairo_curve_to(cr, x0 + nx, y0 + ny, x0 + dx + nx, y0 + dy + ny, x0 + dx, y0 + dy);
    }
}

// -90 degrees is straight down with y up. A positive kArmHang swings the arm out towards +x for
// side 1 and towards -x for side -1. The result is in radians.
double armAngle(float side) {
    return (-90 + side * kArmHang) * kPi / 180;
}

}  // namespace

void drawSantaShadow(cairo_t* cr) {
    ellipsePath(cr, 0, 2, 120, 14);
    // The gradient is as wide as the ellipse, so the shadow fades out towards its left and right
    // ends.
    fillPath(cr, Fill::radial(0, 2, 120,
                              {{0.0, withAlpha(palette::kNight, 0.3)},
                               {0.75, withAlpha(palette::kNight, 0.18)},
                               {1.0, withAlpha(palette::kNight, 0.0)}}));
}

void drawSantaLeg(cairo_t* cr, float side) {
    const double x = side * kBootX;
    // The height is counted from y 34, so the leg's top is at kHipY + 10. Its lower end is covered
    // by the boot and the fur cuff.
    roundedRectPath(cr, x - 20, 34, 40, kHipY - 24, 10);
    fillAndOutline(cr, Fill::vertical(kHipY + 6, 34, kCoat));
    // A round boot, its toe turned to his right like his face.
    cairo_new_sub_path(cr);
    // Only x depends on the side and nothing is mirrored, so both toes point towards negative x.
    cairo_move_to(cr, x + 22, 44);
    cairo_line_to(cr, x + 24, 10);
    cairo_curve_to(cr, x + 24, 0, x + 14, -2, x + 4, -2);
    cairo_line_to(cr, x - 26, -2);
    cairo_curve_to(cr, x - 42, -2, x - 42, 22, x - 22, 24);
    cairo_line_to(cr, x - 22, 44);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(44, -2, kBoot, 0.3));
    ellipsePath(cr, x - 26, 14, 8, 4);
    fillPath(cr, withAlpha(palette::kWhite, 0.35));
    // The cuff spans y 36 to 52 and hides the boot's upper edge at 44.
    roundedRectPath(cr, x - 26, 36, 52, 16, 8);
    fillAndOutline(cr, snowyWhite(x, 44, 26), 4);
}

void drawSantaCoat(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -98, 64);
    // The sides mirror each other: the path climbs from the left hem to the neck, crosses it and
    // comes down on the right.
    cairo_curve_to(cr, -112, 120, -100, 190, -66, kNeckY);
    cairo_curve_to(cr, -30, kNeckY + 14, 30, kNeckY + 14, 66, kNeckY);
    cairo_curve_to(cr, 100, 190, 112, 120, 98, 64);
    cairo_curve_to(cr, 40, 52, -40, 52, -98, 64);
    cairo_close_path(cr);
    fillAndOutline(cr, furFill(-10, 150, 110, kCoat));
    // The fur down the front, the belt and its buckle, and the hem.
    roundedRectPath(cr, -22, 80, 22, 150, 10);
    fillPath(cr, snowyWhite(-11, 150, 60));
    // Painted after the fur strip so the belt crosses it. The belt runs from y 124 to 150, and the
    // buckle, from 118 to 156, stands 6 units proud above and below.
    roundedRectPath(cr, -106, 124, 212, 26, 8);
    fillAndOutline(cr, kBelt, 4.5);
    roundedRectPath(cr, -30, 118, 40, 38, 8);
    fillAndOutline(cr, palette::kGold, 4.5);
    // The centre is filled with a darker belt colour, so the gold reads as a frame with the belt
    // passing behind.
    roundedRectPath(cr, -19, 128, 18, 18, 4);
    fillAndOutline(cr, darker(kBelt, 0.1), 3.5);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -104, 60);
    // Going left to right puts the bumps underneath: 208 / 9 gives steps of about 23 units with
    // control points about 14 below the line. The hem comes last so that it covers the coat's
    // lower edge.
    fluffTo(cr, -104, 60, 104, 60, 9);
    cairo_line_to(cr, 106, 86);
    cairo_curve_to(cr, 40, 76, -40, 76, -106, 86);
    cairo_close_path(cr);
    fillAndOutline(cr, snowyWhite(0, 74, 104), 4.5);
}

void drawSantaArm(cairo_t* cr, float side) {
    const double a = armAngle(side);
    const double sx = side * kShoulderX;
    const double sy = kShoulderY;
    // The sleeve stops 22 units before kArmLength. The mitten is centred 28 beyond that point, so
    // its middle is 6 units past the nominal arm length.
    const double cuff = kArmLength - 22;
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, sx + std::cos(a) * cuff, sy + std::sin(a) * cuff);
    pet::outlinedTube(cr, 38, kCoat);
    // From here x runs along the arm away from the shoulder, so cuff and mitten can be placed with
    // plain numbers. The matching restore keeps the turn from reaching whatever is drawn next.
    cairo_save(cr);
    cairo_translate(cr, sx + std::cos(a) * cuff, sy + std::sin(a) * cuff);
    cairo_rotate(cr, a);
    // Cuff and mitten are painted over the sleeve's round end, which outlinedTube leaves sticking
    // out past the cuff point.
    roundedRectPath(cr, -8, -23, 18, 46, 9);
    fillAndOutline(cr, snowyWhite(0, 0, 24), 4.5);
    // The white mitten, its thumb to the front.
    ellipsePath(cr, 28, 0, 20, 18);
    fillAndOutline(cr, snowyWhite(28, 0, 22), 4.5);
    // When the arm hangs down, local y points roughly towards +x, so -side puts each thumb on the
    // side nearer the body.
    ellipsePath(cr, 18, -side * 16, 9, 7);
    fillAndOutline(cr, snowyWhite(18, -side * 16, 9), 4);
    cairo_restore(cr);
}

void drawSantaFace(cairo_t* cr) {
    circlePath(cr, kFaceX, kFaceY, kFaceRadius);
    fillAndOutline(cr, furFill(kFaceX, kFaceY, kFaceRadius, palette::kSkin));
    // The ears are drawn after the face and lie over its edge, 62 units to each side.
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, kFaceX + side * 62, kFaceY + 2, 10, 14);
        fillAndOutline(cr, furFill(kFaceX + side * 62, kFaceY + 2, 12, palette::kSkin), 4);
    }
    // The cheeks sit at -36 and +32, and the eyes at -24 and +20, so the features centre 2 units
    // left of the face's middle and he seems to look slightly that way.
    drawBlush(cr, kFaceX - 36, kFaceY + 2, 12, 8);
    drawBlush(cr, kFaceX + 32, kFaceY + 2, 12, 8);
}

void drawSantaBeard(cairo_t* cr) {
    const double x = kFaceX;
    // From the cheeks round a big soft point over the chest.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - 64, kFaceY + 4);
    // The path goes down the left side, round the point and up the right, anticlockwise, so the
    // bumps of all four runs bulge outwards. Each run starts exactly where the one before it
    // ended.
    fluffTo(cr, x - 64, kFaceY + 4, x - 74, kFaceY - 70, 3);
    fluffTo(cr, x - 74, kFaceY - 70, x, kFaceY - 118, 4);
    fluffTo(cr, x, kFaceY - 118, x + 72, kFaceY - 70, 4);
    fluffTo(cr, x + 72, kFaceY - 70, x + 62, kFaceY + 4, 3);
    // The upper edge dips to about kFaceY - 15 in the middle, leaving the face above it free.
    cairo_curve_to(cr, x + 48, kFaceY - 22, x - 48, kFaceY - 22, x - 64, kFaceY + 4);
    cairo_close_path(cr);
    fillAndOutline(cr, snowyWhite(x - 10, kFaceY - 40, 90));
    // Three slightly wavy strands, collected in one path and stroked once after the loop.
    for (double dx : {-30.0, 0.0, 30.0}) {
        cairo_move_to(cr, x + dx, kFaceY - 56);
        cairo_curve_to(cr, x + dx - 6, kFaceY - 72, x + dx + 6, kFaceY - 84, x + dx, kFaceY - 98);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 3, withAlpha(rgb(0xa9c4e0), 0.8));
}

void drawSantaMoustache(cairo_t* cr) {
    // Each half starts and ends on the middle line, and side mirrors it to the left or right.
    for (double side : {-1.0, 1.0}) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, kFaceX, kFaceY - 12);
        cairo_curve_to(cr, kFaceX + side * 14, kFaceY + 2, kFaceX + side * 36, kFaceY + 2,
                       kFaceX + side * 42, kFaceY - 12);
        cairo_curve_to(cr, kFaceX + side * 44, kFaceY - 22, kFaceX + side * 30, kFaceY - 30,
                       kFaceX + side * 12, kFaceY - 26);
        cairo_curve_to(cr, kFaceX + side * 4, kFaceY - 24, kFaceX, kFaceY - 20, kFaceX,
                       kFaceY - 12);
        cairo_close_path(cr);
        fillAndOutline(cr, snowyWhite(kFaceX + side * 20, kFaceY - 12, 24), 4);
    }
    // The nose comes after both halves so that it covers the upper part of their join.
    circlePath(cr, kFaceX - 2, kFaceY - 2, 13);
    fillAndOutline(cr, furFill(kFaceX - 2, kFaceY - 2, 13, kNose), 4);
    ellipsePath(cr, kFaceX - 6, kFaceY + 3, 4, 3);
    fillPath(cr, withAlpha(palette::kWhite, 0.8));
}

void drawSantaEyes(cairo_t* cr, SantaEyes eyes) {
    for (double ex : {kFaceX - 24.0, kFaceX + 20.0}) {
        const double ey = kFaceY + 14;
        switch (eyes) {
            case SantaEyes::Open:
                ellipsePath(cr, ex, ey, 7, 10);
                fillPath(cr, palette::kOutline);
                circlePath(cr, ex + 2, ey + 4, 3);
                fillPath(cr, palette::kWhite);
                break;
            case SantaEyes::Closed:
                // With y up, control points below the ends make a lid that curves downwards.
                cairo_move_to(cr, ex - 8, ey);
                cairo_curve_to(cr, ex - 4, ey - 5, ex + 4, ey - 5, ex + 8, ey);
                outlinePath(cr, 4.5);
                break;
            case SantaEyes::Happy:
                // The opposite bend: the middle rises about 5 units above the eye's centre, a
                // smiling arch.
                cairo_move_to(cr, ex - 9, ey - 3);
                cairo_curve_to(cr, ex - 5, ey + 8, ex + 5, ey + 8, ex + 9, ey - 3);
                outlinePath(cr, 4.5);
                break;
            case SantaEyes::Sad:
                // Smaller than the open eye and 2 units lower, with the glint brought down too.
                ellipsePath(cr, ex, ey - 2, 6, 8);
                fillPath(cr, palette::kOutline);
                circlePath(cr, ex + 2, ey + 1, 2.5);
                fillPath(cr, palette::kWhite);
                break;
        }
        // Bushy white brows, tipped down at the outer ends when he is sad.
        const double tilt = eyes == SantaEyes::Sad ? (ex < kFaceX ? -5 : 5) : 0;
        // Raised brows belong to the happy face only.
        const double lift = eyes == SantaEyes::Happy ? 4 : 0;
        cairo_move_to(cr, ex - 12, ey + 13 + lift + (ex < kFaceX ? tilt : -tilt));
        cairo_line_to(cr, ex + 12, ey + 13 + lift + (ex < kFaceX ? -tilt : tilt));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        outlinePath(cr, 12);
        // The same line is laid again for a white stroke half as wide, which leaves 3 units of
        // outline on each side of the brow.
        cairo_move_to(cr, ex - 12, ey + 13 + lift + (ex < kFaceX ? tilt : -tilt));
        cairo_line_to(cr, ex + 12, ey + 13 + lift + (ex < kFaceX ? -tilt : tilt));
        outlinePath(cr, 6, palette::kWhite);
    }
}

void drawSantaMouth(cairo_t* cr, SantaMouth mouth) {
    const double x = kFaceX;
    const double y = kFaceY - 34;
    // Smile and Frown are bare lines that are stroked and return at once. Open and Laugh only lay
    // their path and break, to share the fill and tongue after the switch, so a new open-mouth
    // shape should end with break as well.
    switch (mouth) {
        case SantaMouth::Smile:
            cairo_move_to(cr, x - 10, y + 2);
            cairo_curve_to(cr, x - 4, y - 5, x + 4, y - 5, x + 10, y + 2);
            outlinePath(cr, 4);
            return;
        case SantaMouth::Open:
            ellipsePath(cr, x, y - 1, 8, 7);
            break;
        case SantaMouth::Laugh:
            cairo_move_to(cr, x - 14, y + 3);
            cairo_curve_to(cr, x - 10, y - 16, x + 10, y - 16, x + 14, y + 3);
            cairo_close_path(cr);
            break;
        case SantaMouth::Frown:
            cairo_move_to(cr, x - 10, y - 4);
            cairo_curve_to(cr, x - 4, y + 3, x + 4, y + 3, x + 10, y - 4);
            outlinePath(cr, 4);
            return;
    }
    fillAndOutline(cr, rgb(0x8a2f3b), 3.5);
    // The tongue spans y - 8 to y - 2, the lower half of the open mouth. The laughing one reaches
    // down to about y - 11, so it fits both shapes.
    ellipsePath(cr, x, y - 5, 5, 3);
    fillPath(cr, rgb(0xff8a95));
}

void drawSantaHat(cairo_t* cr) {
    // The point flops over towards his back, like the sleigh Santa's.
    cairo_new_sub_path(cr);
    // The path rises from the left of the brim over the crown, runs out to the pompom and returns
    // underneath to the right of the brim.
    cairo_move_to(cr, kFaceX - 60, kBrimY + 6);
    cairo_curve_to(cr, kFaceX - 58, kBrimY + 60, kFaceX - 10, kBrimY + 80, kFaceX + 40,
                   kBrimY + 74);
    cairo_curve_to(cr, kFaceX + 76, kBrimY + 70, kPompomX - 4, kPompomY + 34, kPompomX,
                   kPompomY + 6);
    cairo_curve_to(cr, kPompomX - 14, kPompomY + 10, kFaceX + 64, kBrimY + 30, kFaceX + 58,
                   kBrimY + 6);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(kBrimY + 80, kBrimY, kCoat));
    // The trim spans kBrimY - 14 to kBrimY + 16 and is 10 to 12 units wider than the cone at each
    // end, so it hides the cone's lower edge at kBrimY + 6. It has to be drawn after the cone.
    roundedRectPath(cr, kFaceX - 70, kBrimY - 14, 140, 30, 15);
    fillAndOutline(cr, snowyWhite(kFaceX, kBrimY, 70), 5);
}

void drawSantaPompom(cairo_t* cr) {
    // The hat's tip ends 6 units above this centre, well inside the radius of 18, so the pompom
    // covers it when painted over the hat.
    circlePath(cr, kPompomX, kPompomY, 18);
    fillAndOutline(cr, snowyWhite(kPompomX, kPompomY, 18), 4.5);
}

}  // namespace content::scenes::santa
