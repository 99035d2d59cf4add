/*
 * Paints the pieces of a street house with cairo: body pieces such as walls, roof and openings,
 * and front pieces such as frames, snow and lights. Positions come from the shared footprint, and
 * the roof pieces also work from one size table and one height function, so outline, shingles and
 * snow agree for a given shape. Each piece paints over what is already there, so callers have to
 * draw from back to front. Some functions only add a path or set a clip and leave the painting to
 * the caller. Several pass cairo settings on through the shared context, so a setting changed for
 * one piece is put back where the next shape depends on it.
 */
#include "scenes/street/HouseParts.h"

#include <algorithm>
#include <cmath>

#include "drawing/PictureSurface.h"
#include "drawing/Scatter.h"
#include "scenes/pet/PetPortrait.h"
#include "scenes/street/HouseFootprint.h"
#include "scenes/street/HouseRig.h"

namespace content::scenes::street {

namespace {

using namespace drawing;

constexpr double kPi = 3.14159265358979323846;

// Sizes in house units: halfWidth runs from the centre line to the eave tip, height from kEaveY to
// the ridge. The smallest halfWidth in the table is 242, which still overhangs the walls' 215 by
// 27.
struct RoofSize {
    double halfWidth;
    double height;
    // How round the ridge is: 0 for a sharp gable.
    double round;
};

// The switch has no default, so a compiler can warn when a new RoofShape is left out. The return
// after it repeats the Gable sizes for a value outside the enum.
RoofSize sizeOf(RoofShape shape) {
    switch (shape) {
        case RoofShape::Gable:
            return {255, 208, 0};
        case RoofShape::Rounded:
            return {258, 215, 0.04};
        case RoofShape::Steep:
            return {242, 240, 0};
        case RoofShape::Thatch:
            return {272, 200, 0.09};
        case RoofShape::Dome:
            return {262, 232, 0};
        case RoofShape::Leafy:
            return {266, 212, 0.06};
        case RoofShape::Grand:
            return {279, 228, 0};
    }
    return {255, 208, 0};
}

// Height above the eave line, 0 at the eave tips and the full height at x 0. It is symmetric in x,
// because only the absolute value is used.
double rise(RoofShape shape, double x) {
    const RoofSize s = sizeOf(shape);
    // The cap at 1 makes an x beyond the eave give a rise of 0. Without it the Dome would take the
    // square root of a negative number and the straight roofs would dip below the eave.
    const double u = std::min(std::abs(x) / s.halfWidth, 1.0);
    if (shape == RoofShape::Dome)
        return s.height * std::sqrt(1 - u * u);
    if (s.round == 0)
        return s.height * (1 - u);
    const double e = s.round;
    // A hyperbola scaled to run from 0 at the ridge to 1 at the eave, flat at the ridge and nearly
    // straight further out. For Rounded at x 129, u is 0.5 and bend is (0.539 - 0.2) / (1.020 -
    // 0.2) = 0.413, so the rise is about 126 where a straight gable of that height has 107.5.
    const double bend = (std::sqrt(u * u + e) - std::sqrt(e)) / (std::sqrt(1 + e) - std::sqrt(e));
    return s.height * (1 - bend);
}

// moveTo and lineTo take house coordinates with y up, while the plain cairo calls in the same
// functions take picture pixels with y down. Mixing them up flips a shape or moves it off its
// place.
void moveTo(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, pictureX(x), pictureY(y));
}
void lineTo(cairo_t* cr, double x, double y) {
    cairo_line_to(cr, pictureX(x), pictureY(y));
}

// The radius grows along with the box, so a grown box keeps an even border around the original at
// the corners too. A window of 90 by 104 with radius 10, grown by 9, becomes 108 by 122 with
// radius 19.
void roundedBox(cairo_t* cr, const Opening& o, double grow, double radius) {
    roundedRectPath(cr, pictureX(o.cx - o.width / 2 - grow), pictureY(o.cy + o.height / 2 + grow),
                    o.width + 2 * grow, o.height + 2 * grow, radius + grow);
}

const Rgba kOpeningDark = rgb(0x2f2a57);

}  // namespace

// Beyond the eave tips the height stays near the eave line instead of falling further. The Gable
// at x 150 gives 322 + 208 * (1 - 150 / 255), about 407.6.
double roofHeightAt(RoofShape shape, double x) {
    double y = kEaveY + rise(shape, x);
    // The absolute sine makes scallops up to 9 high, one every 22 * pi or about 69 units, with a
    // notch at x 0.
    if (shape == RoofShape::Leafy)
        y += 9 * std::abs(std::sin(x / 22));
    return y;
}

// Points run from left to right and the result is never empty; roofPath relies on both when it
// takes the front and back points as the eave tips.
std::vector<Point> roofLine(RoofShape shape) {
    const double half = sizeOf(shape).halfWidth;
    std::vector<Point> points;
    const int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        const double x = -half + 2 * half * i / steps;
        points.push_back({x, roofHeightAt(shape, x)});
    }
    // Sharp gables are straight on both sides, so three corners describe them exactly. The Dome
    // also has a round of 0 but is curved, so it has to keep its sampled points.
    if (sizeOf(shape).round == 0 && shape != RoofShape::Dome)
        points = {{-half, kEaveY}, {0, kEaveY + sizeOf(shape).height}, {half, kEaveY}};
    return points;
}

void roofPath(cairo_t* cr, RoofShape shape) {
    const std::vector<Point> line = roofLine(shape);
    moveTo(cr, line.front().x, line.front().y);
    for (const Point& p : line)
        lineTo(cr, p.x, p.y);
    // The underside lies 14 below the eave line and is drawn in by 6 at each end. That puts it at
    // y 308, below the walls' top edge at 340, so a roof painted after the walls covers that edge.
    lineTo(cr, line.back().x - 6, kEaveY - 14);
    lineTo(cr, line.front().x + 6, kEaveY - 14);
    cairo_close_path(cr);
}

// The shaft's foot ends at house y 352, inside the roof for every shape at the default width, so
// the roof has to be painted afterwards to hide it.
void drawChimney(cairo_t* cr, const Rgba& colour, double width) {
    const double left = pictureX(kChimneyX - width / 2);
    const double top = pictureY(kChimneyTop);
    const double bottom = pictureY(kEaveY + 40);
    // The shaft starts 10 below the top, so its upper edge disappears under the 16 high cap that
    // is painted last.
    roundedRectPath(cr, left, top + 10, width, bottom - top, 4);
    fillAndOutline(cr, Fill::linear(left, 0, left + width, 0,
                                    {{0.0, lighter(colour, 0.15)}, {1.0, darker(colour, 0.2)}}));
    // The first course lies 28 below the top, clear of the cap, and the lines stop 4 short of each
    // side so that they don't cross the shaft's outline.
    for (double y = top + 28; y < bottom; y += 18) {
        cairo_move_to(cr, left + 4, y);
        cairo_line_to(cr, left + width - 4, y);
    }
    outlinePath(cr, 2, withAlpha(darker(colour, 0.35), 0.6));
    roundedRectPath(cr, left - 7, top, width + 14, 16, 6);
    fillAndOutline(cr, Fill::vertical(top, top + 16, darker(colour, 0.1)), 4);
}

// The path spans house y 340 down to -8. Its lower corners have radius 10, so all but 2 units of
// their rounding falls below the ground line.
void wallsPath(cairo_t* cr) {
    roundedRectPath(cr, pictureX(-kWallHalfWidth), pictureY(kWallTop + 10), 2 * kWallHalfWidth,
                    kWallTop + 10 + 8, 10);
}

void drawWalls(cairo_t* cr, const Rgba& colour) {
    wallsPath(cr);
    fillAndOutline(cr, Fill::vertical(pictureY(kWallTop), pictureY(0), colour, 0.16));
}

void drawWallTexture(cairo_t* cr, WallTexture texture, const Rgba& colour) {
    // The clip and the round line cap end with this scope. The patterns below overshoot the walls
    // on purpose and count on the clip to trim them.
    SavedState state(cr);
    wallsPath(cr);
    cairo_clip(cr);
    const double left = pictureX(-kWallHalfWidth);
    const double right = pictureX(kWallHalfWidth);
    const double top = pictureY(kWallTop + 10);
    const double bottom = pictureY(0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (texture) {
        case WallTexture::Planks:
            for (double y = top + 26; y < bottom; y += 26) {
                cairo_move_to(cr, left, y);
                cairo_line_to(cr, right, y);
            }
            outlinePath(cr, 2.5, colour);
            break;
        case WallTexture::Bricks: {
            int row = 0;
            for (double y = top + 22; y < bottom; y += 22, ++row) {
                cairo_move_to(cr, left, y);
                cairo_line_to(cr, right, y);
                // Odd rows shift by 22, half of the 44 wide brick, to give a running bond. The
                // joints go up from the line at y to the one above it.
                for (double x = left + (row % 2 ? 22 : 0); x < right; x += 44) {
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x, y - 22);
                }
            }
            outlinePath(cr, 2, colour);
            break;
        }
        case WallTexture::Logs:
            for (double y = top + 6; y < bottom; y += 30) {
                // Each log reaches 20 past the wall on both sides, more than its corner radius of
                // 14, so the clip cuts off the rounded ends and leaves straight edges. Logs are 28
                // high at a pitch of 30, which leaves a gap of 2.
                roundedRectPath(cr, left - 20, y, right - left + 40, 28, 14);
                outlinePath(cr, 2.5, colour);
                for (double end : {left + 8, right - 8}) {
                    circlePath(cr, end, y + 14, 8);
                    fillAndOutline(cr, withAlpha(lighter(colour, 0.5), 0.8), 2, colour);
                }
            }
            break;
        case WallTexture::Bamboo:
            for (double x = left + 14; x < right; x += 30) {
                cairo_move_to(cr, x, top);
                cairo_line_to(cr, x, bottom);
            }
            outlinePath(cr, 2.5, colour);
            // The fmod term staggers the joints: a step of 30 in x moves the start by 11.1,
            // wrapping at 30, so neighbouring canes don't have their joints at one height.
            for (double x = left; x < right; x += 30)
                for (double y = top + 40 + std::fmod(x * 0.37, 30); y < bottom; y += 70) {
                    cairo_move_to(cr, x + 3, y);
                    cairo_line_to(cr, x + 25, y);
                }
            outlinePath(cr, 3, colour);
            break;
        case WallTexture::Stripes:
            // Each stripe leans 300 to the right on its way up, so the first ones start 300 left
            // of the wall. Starting at the wall itself would leave the upper left corner bare.
            for (double x = left - 300; x < right; x += 46) {
                cairo_move_to(cr, x, bottom);
                cairo_line_to(cr, x + 300, top);
            }
            outlinePath(cr, 16, colour);
            break;
        case WallTexture::Dots: {
            Scatter scatter(7);
            for (double y = top + 30; y < bottom; y += 44)
                for (double x = left + 20 + std::fmod(y, 2) * 20; x < right; x += 52) {
                    circlePath(cr, x + scatter.between(-6, 6), y + scatter.between(-6, 6),
                               scatter.between(5, 8));
                    fillPath(cr, colour);
                }
            break;
        }
    }
}

void drawRoof(cairo_t* cr, RoofShape shape, const Rgba& colour) {
    // Round joins stop the sharp ridge and the leafy notches from growing spikes in the outline.
    // The setting isn't restored here, so it stays on the context.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    roofPath(cr, shape);
    fillAndOutline(cr, Fill::vertical(pictureY(kEaveY + sizeOf(shape).height), pictureY(kEaveY),
                                      colour, 0.22));
}

// cairo_clip can only narrow the clip already in force, so callers need a saved state around this,
// as drawShingles has.
void clipToRoof(cairo_t* cr, RoofShape shape) {
    roofPath(cr, shape);
    cairo_clip(cr);
}

void drawShingles(cairo_t* cr, RoofShape shape, const Rgba& colour) {
    SavedState state(cr);
    clipToRoof(cr, shape);
    const double half = sizeOf(shape).halfWidth;
    int row = 0;
    for (double y = kEaveY - 4; y < kEaveY + sizeOf(shape).height; y += 26, ++row) {
        // Shingles are 36 wide, the diameter of their arcs, so neighbours touch. Odd rows shift by
        // half of that, and the loop runs 20 past the eave so the right edge is covered.
        for (double x = -half + (row % 2 ? 18 : 0); x < half + 20; x += 36) {
            // Without a new sub-path cairo would draw a straight line from the end of the last arc
            // to the start of this one. With y down, the angles 0 to pi trace the lower half of
            // the circle.
            cairo_new_sub_path(cr);
            cairo_arc(cr, pictureX(x), pictureY(y + 24), 18, 0, kPi);
        }
        outlinePath(cr, 2.5, colour);
    }
}

// Growing moves the sides and the arch out by the same amount around one centre, so two of these
// paths enclose an even band. The top lies at kDoor.height + grow, and the foot at -2 keeps the
// bottom line under the ground edge.
void doorArchPath(cairo_t* cr, double grow) {
    const double half = kDoor.width / 2 + grow;
    const double springY = kDoor.height - kDoor.width / 2;
    moveTo(cr, -half, -2);
    lineTo(cr, -half, springY);
    // With y down, pi to 2 * pi runs from the left side over the top to the right, starting where
    // the line before it ended.
    cairo_arc(cr, pictureX(0), pictureY(springY), half, kPi, 2 * kPi);
    lineTo(cr, half, -2);
    cairo_close_path(cr);
}

void drawOpenings(cairo_t* cr) {
    const Fill dark = Fill::vertical(pictureY(kDoor.height), pictureY(0), kOpeningDark, 0.1);
    doorArchPath(cr, 0);
    fillAndOutline(cr, dark);
    for (const Opening& window : kWindows) {
        roundedBox(cr, window, 0, 10);
        fillAndOutline(cr, kOpeningDark);
    }
    circlePath(cr, pictureX(kAtticWindow.cx), pictureY(kAtticWindow.cy), kAtticWindow.width / 2);
    fillAndOutline(cr, kOpeningDark);
    // The rig's resting door and panes, so a house without its rig (the child's own)
    // still looks shut and lived in.
    const auto paintOver = [cr](const formats::Picture& picture, const Opening& box) {
        paintPicture(cr, picture, pictureX(box.cx - box.width / 2),
                     pictureY(box.cy + box.height / 2), box.width, box.height);
    };
    // Pictures are picked by name, and the names match the region keys in houseRig, so a rename
    // has to reach both places. Images with other names are passed over.
    for (const formats::RigImage& image : houseRigImages()) {
        if (image.name == "door")
            paintOver(image.picture, kDoor);
        else if (image.name == "pane")
            for (const Opening& window : kWindows)
                paintOver(image.picture, window);
        else if (image.name == "atticpane")
            paintOver(image.picture, kAtticWindow);
    }
}

// `inside` has to hold a function, as calling an empty std::function throws. It gets the backing
// disc's radius of 46, though the clip around it is 44.5.
void drawPlaque(Canvas& canvas, const Rgba& frame, const Rgba& backing,
                const std::function<void(cairo_t*, double, double, double)>& inside) {
    cairo_t* cr = canvas.cr();
    const double cx = pictureX(0);
    const double cy = pictureY(kPlaqueY);
    const double r = kPlaqueRadius;
    circlePath(cr, cx, cy + 4, r);
    fillPath(cr, withAlpha(palette::kOutline, 0.25));
    circlePath(cr, cx, cy, r);
    fillAndOutline(cr, Fill::radial(cx - r * 0.4, cy - r * 0.4, r * 1.6,
                                    {{0.0, lighter(frame, 0.45)}, {1.0, darker(frame, 0.15)}}));
    const double inner = r - 10;
    circlePath(cr, cx, cy, inner);
    fillAndOutline(cr,
                   Fill::radial(cx, cy - inner * 0.3, inner * 1.3,
                                {{0.0, lighter(backing, 0.5)}, {1.0, backing}}),
                   3.5);
    {
        SavedState state(cr);
        // The clip is 1.5 smaller than the disc, so the contents leave most of the disc's outline
        // visible.
        circlePath(cr, cx, cy, inner - 1.5);
        cairo_clip(cr);
        inside(cr, cx, cy, inner);
    }
    // A gloss across the top of the frame.
    cairo_new_path(cr);
    // A path isn't part of cairo's saved state, so whatever `inside` left behind had to be cleared
    // first or it would be stroked too. The arc's radius of 51 is midway across the frame, which
    // runs from 46 to 56.
    cairo_arc(cr, cx, cy, r - 5, kPi * 1.15, kPi * 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, withAlpha(palette::kWhite, 0.6));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

void drawPetPlaque(Canvas& canvas, int petNumber, const Rgba& frame, const Rgba& backing) {
    drawPlaque(canvas, frame, backing, [&](cairo_t*, double cx, double cy, double r) {
        // With r 46 the portrait is 197.8 high and the y passed is one such height below cy -
        // 45.08, close to the disc's top edge. The disc is only 92 across, so the clip cuts off
        // much of a portrait that tall. The clip applies because the portrait goes to the same
        // canvas.
        const double height = r * 4.3;
        pet::drawPetPortrait(canvas, petNumber, cx, cy - r * 0.98 + height, height);
    });
}

void drawWindowFrames(cairo_t* cr, const Rgba& trim) {
    for (const Opening& window : kWindows) {
        roundedBox(cr, window, 9, 10);
        roundedBox(cr, window, 0, 10);
        // The larger and smaller box share one path, and under even-odd the area inside both stays
        // unfilled, which leaves a 9 wide frame with the pane visible through it.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillAndOutline(cr,
                       Fill::vertical(pictureY(window.cy + window.height / 2),
                                      pictureY(window.cy - window.height / 2), trim, 0.15),
                       4);
        // The bars below overlap where they cross. Under even-odd that crossing would become a
        // hole, so the winding rule has to return first.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        const double x = pictureX(window.cx);
        const double y = pictureY(window.cy);
        cairo_rectangle(cr, x - 3.5, y - window.height / 2, 7, window.height);
        cairo_rectangle(cr, x - window.width / 2, y - 3.5, window.width, 7);
        fillAndOutline(cr, trim, 2.5);
        // The sill, with a ridge of snow along it.
        const double sill = pictureY(window.cy - window.height / 2) + 8;
        roundedRectPath(cr, x - window.width / 2 - 18, sill - 2, window.width + 36, 14, 5);
        fillAndOutline(cr, darker(trim, 0.1), 3.5);
        cairo_move_to(cr, x - window.width / 2 - 20, sill);
        // The control points lie 14 and 16 above the sill, which lifts the middle of the curve by
        // about 11. Closing the path draws the flat underside.
        cairo_curve_to(cr, x - window.width / 2 - 14, sill - 14, x + window.width / 2 + 10,
                       sill - 16, x + window.width / 2 + 20, sill);
        cairo_close_path(cr);
        fillAndOutline(cr, Fill::vertical(sill - 16, sill, palette::kSnow, 0.08), 3);
    }
    const double ax = pictureX(kAtticWindow.cx);
    const double ay = pictureY(kAtticWindow.cy);
    const double ar = kAtticWindow.width / 2;
    circlePath(cr, ax, ay, ar + 8);
    circlePath(cr, ax, ay, ar);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillAndOutline(cr, trim, 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, ax - 3, ay - ar, 6, 2 * ar);
    cairo_rectangle(cr, ax - ar, ay - 3, 2 * ar, 6);
    fillAndOutline(cr, trim, 2);
}

void drawDoorFrame(cairo_t* cr, const Rgba& trim) {
    // The frame is the 12 wide band between the two arches, with the doorway left open for the
    // rig's door. The step is painted after it and covers the frame's feet.
    doorArchPath(cr, 12);
    doorArchPath(cr, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillAndOutline(cr, Fill::vertical(pictureY(kDoor.height + 12), pictureY(0), trim, 0.15), 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The doorstep, snow dusted.
    const double y = pictureY(14);
    roundedRectPath(cr, pictureX(-92), y, 184, 16, 6);
    fillAndOutline(cr, Fill::vertical(y, y + 16, rgb(0xb9c2d8)), 4);
    ellipsePath(cr, pictureX(-50), y + 1, 30, 5);
    ellipsePath(cr, pictureX(55), y + 1, 24, 4);
    fillPath(cr, palette::kSnow);
}

void drawRoofSnow(cairo_t* cr, RoofShape shape) {
    const std::vector<Point> line = roofLine(shape);
    const double half = sizeOf(shape).halfWidth;
    const double overhang = 8;
    std::vector<Point> top;
    const int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        const double x = -half - overhang + (2 * half + 2 * overhang) * i / steps;
        // Past the eave tips the snow slopes down by 0.8 per unit, so the outermost points, 8 out,
        // lie 6.4 lower. The clamp takes the roof height at the tip as the starting point.
        top.push_back({x, roofHeightAt(shape, std::clamp(x, -half, half)) +
                              (std::abs(x) > half ? -(std::abs(x) - half) * 0.8 : 0)});
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    moveTo(cr, top.front().x, top.front().y - 2);
    for (const Point& p : top)
        lineTo(cr, p.x, p.y + 7);
    // Back along the inner edge: a soft thickness that sags into round drips.
    for (int i = steps; i >= 0; --i) {
        const Point& p = top[i];
        // The sixth power narrows each wave to a slim drip: a sine of 0.8 gives only 2.6 of the
        // full 10. The max drops the negative half waves, which an even power would turn into
        // drips as well, leaving one about every 119 units.
        const double drip = 10 * std::pow(std::max(0.0, std::sin(p.x / 19)), 6);
        const double thickness = 20 + 5 * std::sin(p.x / 37) + drip;
        lineTo(cr, p.x, p.y - thickness);
    }
    cairo_close_path(cr);
    fillAndOutline(cr,
                   Fill::vertical(pictureY(kEaveY + sizeOf(shape).height + 8),
                                  pictureY(kEaveY - 20), palette::kSnow, 0.1),
                   4.5);
}

// The width has to match the one given to drawChimney. The snow reaches 10 past the shaft on each
// side, 3 more than the stone cap.
void drawChimneySnow(cairo_t* cr, double width) {
    const double x = pictureX(kChimneyX);
    const double y = pictureY(kChimneyTop);
    cairo_move_to(cr, x - width / 2 - 10, y + 4);
    cairo_curve_to(cr, x - width / 2 - 8, y - 14, x + width / 2 + 8, y - 16, x + width / 2 + 10,
                   y + 4);
    cairo_curve_to(cr, x + width / 2, y + 12, x - width / 2 + 6, y + 6, x - width / 2 - 10, y + 4);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::kSnow, 3.5);
}

// Takes house x but hangs the lengths in pixels, downwards from y. Nothing is drawn when left
// isn't below right.
void drawIcicles(cairo_t* cr, double left, double right, unsigned seed) {
    Scatter scatter(seed);
    const double y = pictureY(kEaveY - 12);
    // The spacing is at least 16 and each icicle is at most 8 wide to either side, so neighbours
    // can touch but not overlap.
    for (double x = left; x < right; x += scatter.between(16, 26)) {
        const double length = scatter.between(14, 36);
        const double w = scatter.between(5, 8);
        moveTo(cr, x - w, kEaveY - 10);
        cairo_curve_to(cr, pictureX(x - w * 0.6), y + length * 0.5, pictureX(x - 1), y + length,
                       pictureX(x), y + length);
        cairo_curve_to(cr, pictureX(x + 1), y + length, pictureX(x + w * 0.6), y + length * 0.5,
                       pictureX(x + w), y);
        cairo_close_path(cr);
        fillAndOutline(cr,
                       Fill::linear(pictureX(x - w), 0, pictureX(x + w), 0,
                                    {{0.0, palette::kWhite}, {1.0, rgb(0x9fd8ff)}}),
                       2.5);
    }
}

void drawFootSnow(cairo_t* cr) {
    for (const double side : {-1.0, 1.0}) {
        // The factor side mirrors one drift onto the other side. Drifts start 84 from the centre
        // line and the doorstep ends at 92, so they lap over its ends when drawn after it.
        const double inner = side * 84;
        const double outer = side * (kWallHalfWidth + 22);
        moveTo(cr, inner, -2);
        cairo_curve_to(cr, pictureX(inner), pictureY(20), pictureX(inner + side * 40), pictureY(26),
                       pictureX(inner + side * 70), pictureY(20));
        // The first curve arrives falling and this one leaves rising, so the join dips and the
        // drift reads as two mounds.
        cairo_curve_to(cr, pictureX(inner + side * 100), pictureY(32), pictureX(outer - side * 20),
                       pictureY(30), pictureX(outer), pictureY(10));
        lineTo(cr, outer + side * 6, -2);
        cairo_close_path(cr);
        fillAndOutline(cr, Fill::vertical(pictureY(32), pictureY(0), palette::kSnow, 0.1), 4);
    }
}

// The centre is in picture pixels, unlike the house x that drawIcicles and drawEaveLights take.
void drawWreath(cairo_t* cr, double cx, double cy, double radius) {
    circlePath(cr, cx, cy, radius);
    circlePath(cr, cx, cy, radius * 0.52);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillAndOutline(cr, Fill::vertical(cy - radius, cy + radius, palette::kGreen), 3.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * kPi / 7 + 0.3;
        // 0.76 is halfway between the hole's edge at 0.52 and the rim at 1, which centres the
        // berries on the ring.
        circlePath(cr, cx + std::cos(a) * radius * 0.76, cy + std::sin(a) * radius * 0.76,
                   radius * 0.12);
        fillAndOutline(cr, palette::kRed, 1.5);
    }
    for (const double side : {-1.0, 1.0}) {
        ellipsePath(cr, cx + side * radius * 0.3, cy + radius * 0.85, radius * 0.32, radius * 0.2);
        fillAndOutline(cr, palette::kRed, 3);
    }
    circlePath(cr, cx, cy + radius * 0.85, radius * 0.13);
    fillAndOutline(cr, darker(palette::kRed, 0.15), 2.5);
}

// Needs right to be greater than left, because the wire's shape is worked out by dividing by the
// span.
void drawEaveLights(cairo_t* cr, double left, double right) {
    const Rgba colours[] = {palette::kRed, palette::kYellow, palette::kGreen,
                            palette::kSky, palette::kPink,   palette::kOrange};
    // A run from -200 to 200 gives 400 / 120, cut to 3 swoops of about 133 each. Runs under 120
    // would give 0, so max keeps one swoop and the division below valid.
    const int swoops = std::max(1, static_cast<int>((right - left) / 120));
    const double span = (right - left) / swoops;
    const double y = kEaveY - 6;
    auto wireY = [&](double x) {
        const double t = std::fmod(x - left, span) / span;
        // 4 * t * (1 - t) is 0 at both ends of a swoop and 1 in its middle, so the wire sags by 22
        // at most.
        return y - 22 * 4 * t * (1 - t);
    };
    moveTo(cr, left, y);
    for (double x = left; x <= right; x += 4)
        lineTo(cr, x, wireY(x));
    outlinePath(cr, 2.5);
    int i = 0;
    // Bulbs sit at 1/8, 3/8, 5/8 and 7/8 of a swoop, so none lands on a fixing point. Each centre
    // is 9 below the wire, the bulb's own vertical radius, so its top touches the wire.
    for (double x = left + span / 8; x < right; x += span / 4, ++i) {
        const double by = pictureY(wireY(x)) + 9;
        const double bx = pictureX(x);
        ellipsePath(cr, bx, by, 6, 9);
        fillAndOutline(cr,
                       Fill::radial(bx - 2, by - 3, 10,
                                    {{0.0, lighter(colours[i % 6], 0.6)}, {1.0, colours[i % 6]}}),
                       2.5);
    }
}

void drawStandardFront(cairo_t* cr, RoofShape shape, const Rgba& trim, double chimneyWidth) {
    drawWindowFrames(cr, trim);
    drawDoorFrame(cr, trim);
    drawFootSnow(cr);
    drawRoofSnow(cr, shape);
    // A roof reaching to within 8 of the chimney top at x 150 would bury the chimney, and the snow
    // would float on it. The Dome is highest there at about 512, under the limit of 537, so every
    // current shape gets its cap.
    if (roofHeightAt(shape, kChimneyX) < kChimneyTop - 8)
        drawChimneySnow(cr, chimneyWidth);
    // Icicles only towards the corners, clear of the lights and the plaque.
    const double half = sizeOf(shape).halfWidth;
    // For the Gable these runs are -243 to -169 and 171 to 247. Different seeds keep the two
    // corners from being mirror copies.
    drawIcicles(cr, -half + 12, -half + 86, 3);
    drawIcicles(cr, half - 84, half - 8, 5);
}

}  // namespace content::scenes::street
