/*
 * Paints the barn with cairo in overlapping layers, back to front, from the walls to the lantern.
 * One shape, worked out from the right edge and the ground line, gives the layers their common
 * corners, so they shift together. The width follows the right edge, while the heights are fixed
 * distances above the ground. With right 320 and ground 600 the middle is 145, the eaves 350 and
 * the peak 200; y runs down, so higher parts have smaller numbers.
 */
#include "scenes/p009/Barn.h"

#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"

namespace content::scenes::p009 {

namespace {

using namespace drawing;

constexpr double kPi = 3.14159265358979323846;
const Rgba kBarnRed = rgb(0xe0483e);
const Rgba kTrim = rgb(0xfbfdff);
const Rgba kRoof = rgb(0x7a4a3a);
const Rgba kHay = rgb(0xf5c04a);
const Rgba kBulbs[] = {palette::kRed, palette::kYellow, palette::kGreen,
                       palette::kSky, palette::kPink,   palette::kOrange};

struct BarnShape {
    double left;
    double right;
    double eaves;  // where the walls meet the roof
    double peak;
    double ground;
    double mid() const { return (left + right) / 2; }
};

void walls(cairo_t* cr, const BarnShape& b) {
    polygonPath(cr, {{b.left, b.ground},
                     {b.left, b.eaves},
                     {b.mid(), b.peak + 30},
                     {b.right, b.eaves},
                     {b.right, b.ground}});
    fillAndOutline(cr, Fill::vertical(b.peak, b.ground, kBarnRed, 0.18));
    // Boards.
    SavedState clip(cr);
    // The shape is traced again to become the clip, and cairo_clip then empties the path, which
    // keeps it apart from the board lines. A clip can only shrink until the state is restored, so
    // it has to end with this scope; otherwise the door and roof would be cut to the walls.
    polygonPath(cr, {{b.left, b.ground},
                     {b.left, b.eaves},
                     {b.mid(), b.peak + 30},
                     {b.right, b.eaves},
                     {b.right, b.ground}});
    cairo_clip(cr);
    // The lines run from peak to ground and rely on the clip to trim them to the gable. For walls
    // from -30 to 320 they start at -4 and end at 308.
    for (double x = b.left + 26; x < b.right; x += 26) {
        cairo_move_to(cr, x, b.peak);
        cairo_line_to(cr, x, b.ground);
    }
    outlinePath(cr, 2.5, withAlpha(darker(kBarnRed, 0.35), 0.5));
}

void roof(cairo_t* cr, const BarnShape& b) {
    const double over = 26;
    polygonPath(cr, {{b.left - over, b.eaves + 18},
                     {b.mid(), b.peak},
                     {b.right + over, b.eaves + 18},
                     {b.right + over - 14, b.eaves + 32},
                     {b.mid(), b.peak + 26},
                     {b.left - over + 14, b.eaves + 32}});
    fillAndOutline(cr, kRoof);
    // A thick blanket of snow, drooping over the edges.
    cairo_new_sub_path(cr);
    // At the middle the snow reaches from 14 above the peak to 14 below it, so the lowest 12 of
    // the 26 deep roof stay in view.
    cairo_move_to(cr, b.left - over - 4, b.eaves + 16);
    cairo_line_to(cr, b.mid(), b.peak - 14);
    cairo_line_to(cr, b.right + over + 4, b.eaves + 16);
    cairo_curve_to(cr, b.right + over + 6, b.eaves + 34, b.right + over - 16, b.eaves + 38,
                   b.right + over - 20, b.eaves + 26);
    cairo_curve_to(cr, b.right - 20, b.eaves + 8, b.mid() + 40, b.peak + 30, b.mid(), b.peak + 14);
    cairo_curve_to(cr, b.mid() - 40, b.peak + 30, b.left + 10, b.eaves + 10, b.left - over + 16,
                   b.eaves + 30);
    cairo_curve_to(cr, b.left - over + 8, b.eaves + 40, b.left - over - 10, b.eaves + 32,
                   b.left - over - 4, b.eaves + 16);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(b.peak - 14, b.eaves + 40, palette::kSnow, 0.12), 4);
}

void door(cairo_t* cr, const BarnShape& b) {
    const double w = 170;
    const double top = b.ground - 190;
    const double x0 = b.mid() - w / 2;
    roundedRectPath(cr, x0 - 10, top - 10, w + 20, b.ground - top + 10, 8);
    fillAndOutline(cr, kTrim);
    // Each leaf is 77 wide, set 4 in from the edges of its half, so 8 of trim shows between them.
    // With the middle at 145 they span 64 to 141 and 149 to 226.
    for (double x : {x0, x0 + w / 2}) {
        cairo_rectangle(cr, x + 4, top, w / 2 - 8, b.ground - top);
        fillAndOutline(cr, Fill::vertical(top, b.ground, darker(kBarnRed, 0.08), 0.15), 4);
        // The white cross brace.
        cairo_move_to(cr, x + 10, top + 8);
        cairo_line_to(cr, x + w / 2 - 10, b.ground - 8);
        cairo_move_to(cr, x + w / 2 - 10, top + 8);
        cairo_line_to(cr, x + 10, b.ground - 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Both braces go into one stroke per width. Stroking them one after the other would draw
        // the second one's dark edge across the first one's white.
        outlinePath(cr, 14);
        cairo_move_to(cr, x + 10, top + 8);
        cairo_line_to(cr, x + w / 2 - 10, b.ground - 8);
        cairo_move_to(cr, x + w / 2 - 10, top + 8);
        cairo_line_to(cr, x + 10, b.ground - 8);
        outlinePath(cr, 8, kTrim);
    }
}

void loft(cairo_t* cr, const BarnShape& b) {
    const double cx = b.mid();
    // The space below is tight: the wreath's outer edge reaches 47 below the eaves, and the door's
    // trim begins at 50 below.
    const double cy = b.eaves - 40;
    circlePath(cr, cx, cy, 40);
    fillAndOutline(cr, kTrim);
    circlePath(cr, cx, cy, 30);
    fillAndOutline(cr, Fill::vertical(cy - 30, cy + 30, kHay, 0.2), 4);
    for (double dx : {-16.0, -4.0, 8.0, 18.0}) {
        cairo_move_to(cr, cx + dx, cy + 28);
        cairo_line_to(cr, cx + dx - 6, cy - 6);
    }
    outlinePath(cr, 2.5, darker(kHay, 0.35));
    // A wreath under the window.
    const double wy = cy + 62;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, wy, 18, 0, 2 * kPi);
    cairo_set_line_width(cr, 14);
    setSource(cr, palette::kOutline);
    // The ring is kept for the narrower stroke that follows; 14 and then 9 wide leaves a rim of
    // 2.5 on both sides of the green.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 9);
    setSource(cr, palette::kPine);
    cairo_stroke(cr);
    circlePath(cr, cx, wy + 18, 6);
    fillAndOutline(cr, palette::kRed, 3);
}

void lights(cairo_t* cr, const BarnShape& b) {
    // Hung from the snowy eaves, dipping between the nails.
    const double y0 = b.eaves + 36;
    const double x0 = b.left - 10;
    const double x1 = b.mid();
    const int bulbs = 7;
    for (int side = 0; side < 2; ++side) {
        const double fromX = side ? b.right + 10 : x0;
        const double fromY = y0;
        const double toX = x1;
        const double toY = b.peak + 36;
        for (int i = 0; i < bulbs; ++i) {
            // The half step keeps bulbs off both ends of the line, so the two sides don't meet in
            // one bulb at the ridge.
            const double t = (i + 0.5) / bulbs;
            const double x = fromX + (toX - fromX) * t;
            const double y = fromY + (toY - fromY) * t + 10;
            ellipsePath(cr, x, y, 5, 7);
            // The divisor must match the number of bulb colours. Starting the right side three
            // colours on makes the two bulbs nearest the ridge red and sky blue.
            fillAndOutline(cr, kBulbs[(i + side * 3) % 6], 2.5);
        }
    }
}

}  // namespace

void drawBarn(cairo_t* cr, double right, double groundY) {
    const BarnShape b{-30, right, groundY - 250, groundY - 400, groundY};
    walls(cr, b);
    door(cr, b);
    loft(cr, b);
    roof(cr, b);
    lights(cr, b);
    // A lantern by the door.
    const double lx = b.mid() + 112;
    const double ly = b.ground - 150;
    // The glow goes down first and fades to nothing at its rim, so no disc edge shows. The
    // lantern's cap begins 99 right of the middle, just clear of the door's trim, which ends at
    // 95.
    circlePath(cr, lx, ly, 30);
    fillPath(cr,
             Fill::radial(lx, ly, 30,
                          {{0, withAlpha(rgb(0xfff3b0), 0.8)}, {1, withAlpha(rgb(0xfff3b0), 0)}}));
    roundedRectPath(cr, lx - 10, ly - 14, 20, 28, 5);
    fillAndOutline(cr, rgb(0xfff3b0), 3.5);
    roundedRectPath(cr, lx - 13, ly - 20, 26, 7, 3);
    fillAndOutline(cr, rgb(0x4a4458), 3);
}

}  // namespace content::scenes::p009
