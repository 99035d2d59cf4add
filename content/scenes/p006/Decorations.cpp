/*
 * Draws the room's decorations and their icons: trees with a separate layer of light, a snowman
 * with a separate shadow, wreaths, and the icons for the strings of lights. decorationPictures()
 * lists them all, and its callbacks hand a variant number to a painter. Variants count from 1 in
 * the paths and are looked up at n - 1 in the colour tables. Painters scale their shapes mainly by
 * the canvas, which lets one painter serve both a large picture and an icon.
 */
#include <cmath>
#include <string>

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p006/RoomGeometry.h"
#include "scenes/p006/RoomScreens.h"

namespace content::scenes::p006 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

// The tree and its glow share this size, so that points given as fractions fall on the same pixels
// in both.
constexpr int kTreeWidth = 190;
constexpr int kTreeHeight = 290;
constexpr int kWreathSize = 130;

// The colours of one tree variant; the three bauble colours are dealt out in turn along kBaubles.
struct TreeLook {
    Rgba needles;
    Rgba baubles[3];
};
const TreeLook kTreeLooks[kTreeVariants] = {
    {palette::kPine, {palette::kRed, palette::kGold, palette::kSky}},
    {rgb(0x3aa7a0), {palette::kPink, palette::kWhite, palette::kPurple}},
    {rgb(0x2f7d46), {palette::kGold, palette::kRed, palette::kWhite}},
};

// Bauble places as fractions of the picture, y down.
constexpr Point kBaubles[] = {{0.5, 0.3},   {0.4, 0.42}, {0.6, 0.47},  {0.3, 0.6},   {0.52, 0.63},
                              {0.72, 0.66}, {0.22, 0.8}, {0.44, 0.82}, {0.66, 0.84}, {0.82, 0.8}};

// Three tiers on a pot, a star on top; the trunk's foot is the picture's bottom middle.
void drawTree(Canvas& canvas, int n) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // n must lie in 1..kTreeVariants, as nothing here checks it before the lookup.
    const TreeLook& look = kTreeLooks[n - 1];
    roundedRectPath(cr, w / 2 - w * 0.16, h * 0.88, w * 0.32, h * 0.12 - 3, 6);
    fillAndOutline(cr, palette::kRed, 3.5);
    // The lowest and widest tier goes first, so that each higher one overlaps the tier below. Tier
    // 2 spans 0.46 to 0.88 of the height and tier 1 spans 0.26 to 0.64, so they share the stretch
    // from 0.46 to 0.64.
    for (int tier = 2; tier >= 0; --tier) {
        const double top = h * (0.06 + tier * 0.2);
        const double bottom = h * (0.4 + tier * 0.24);
        const double half = w * (0.26 + tier * 0.1);
        cairo_move_to(cr, w / 2, top);
        cairo_curve_to(cr, w / 2 + half * 0.4, top + (bottom - top) * 0.5, w / 2 + half,
                       bottom - 14, w / 2 + half, bottom);
        cairo_line_to(cr, w / 2 - half, bottom);
        cairo_curve_to(cr, w / 2 - half, bottom - 14, w / 2 - half * 0.4,
                       top + (bottom - top) * 0.5, w / 2, top);
        cairo_close_path(cr);
        fillAndOutline(cr, Fill::vertical(top, bottom, look.needles, 0.2), 4);
    }
    // Baubles 0, 3, 6 and 9 get the first colour. Their radius is in pixels, not a fraction, so
    // they look larger in proportion on the narrow icon.
    int k = 0;
    for (const Point& p : kBaubles) {
        circlePath(cr, p.x * w, p.y * h, 8);
        fillAndOutline(cr, look.baubles[k++ % 3], 2.5);
    }
    drawStar(cr, w / 2, h * 0.07, 18);
}

// The tree's lights: a halo at every bauble and round the star, over the tree.
void drawTreeGlow(Canvas& canvas, int n) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    int k = 0;
    for (const Point& p : kBaubles) {
        const Rgba colour = lighter(kTreeLooks[n - 1].baubles[k++ % 3], 0.3);
        circlePath(cr, p.x * w, p.y * h, 20);
        fillPath(cr, Fill::radial(p.x * w, p.y * h, 20,
                                  {{0, withAlpha(colour, 0.9)}, {1, withAlpha(colour, 0)}}));
    }
    // The centre matches the star in drawTree(). At a height of 290 it lies about 20 down, so the
    // picture's top edge cuts off part of this halo of radius 40.
    circlePath(cr, w / 2, h * 0.07, 40);
    fillPath(cr,
             Fill::radial(w / 2, h * 0.07, 40, {{0, rgb(0xfff6b0, 0.95)}, {1, rgb(0xfff6b0, 0)}}));
}

void drawSnowmanShadow(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // The ellipse is flat while the gradient is round, so the fading shows mostly towards the left
    // and right ends.
    ellipsePath(cr, w / 2, h - 18, w / 2 - 4, 16);
    fillPath(cr,
             Fill::radial(w / 2, h - 18, w / 2, {{0, rgb(0x2b1a30, 0.35)}, {1, rgb(0x2b1a30, 0)}}));
}

const Rgba kWreathBows[kWreathVariants] = {palette::kRed, palette::kGold, palette::kPurple};

void drawWreath(Canvas& canvas, int n) {
    cairo_t* cr = canvas.cr();
    const double s = canvas.width();
    const double r = s * 0.36;
    // The circles sit about 0.16 of the size apart and are 0.26 across, so they merge into a ring.
    // They are filled as one path, so that no circle's fill covers its neighbour's outline. The
    // ring reaches 0.36 + 0.13 = 0.49 from the centre, just inside the picture.
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * 3.14159265 / 14;
        circlePath(cr, s / 2 + std::cos(a) * r, s / 2 + std::sin(a) * r, s * 0.13);
    }
    fillAndOutline(cr, palette::kPine, 3);
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * 3.14159265 / 7 + 0.3;
        circlePath(cr, s / 2 + std::cos(a) * r, s / 2 + std::sin(a) * r, s * 0.045);
        fillAndOutline(cr, i % 2 ? palette::kRed : palette::kGold, 2);
    }
    const Rgba bow = kWreathBows[n - 1];
    // Side -1 and 1 mirror one triangle about the middle; the knot drawn afterwards hides the
    // point where the two meet.
    for (const int side : {-1, 1}) {
        cairo_move_to(cr, s / 2, s * 0.84);
        cairo_line_to(cr, s / 2 + side * s * 0.2, s * 0.74);
        cairo_line_to(cr, s / 2 + side * s * 0.2, s * 0.96);
        cairo_close_path(cr);
        fillAndOutline(cr, bow, 3);
    }
    circlePath(cr, s / 2, s * 0.85, s * 0.06);
    fillAndOutline(cr, darker(bow, 0.1), 3);
}

void drawLightsIcon(Canvas& canvas, int n) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // One row per variant, its two colours alternating along the four bulbs.
    const Rgba colours[kLightsVariants][2] = {{palette::kRed, palette::kGreen},
                                              {palette::kRed, palette::kWhite},
                                              {palette::kSky, palette::kWhite},
                                              {palette::kGold, palette::kOrange},
                                              {palette::kPink, palette::kPurple}};
    cairo_move_to(cr, 6, 16);
    cairo_curve_to(cr, w * 0.3, h * 0.7, w * 0.7, h * 0.7, w - 6, 16);
    outlinePath(cr, 3.5, rgb(0x2f5d3a));
    for (int i = 0; i < 4; ++i) {
        const double t = (i + 0.5) / 4;
        const double x = 6 + t * (w - 12);
        // This is the height of the curve drawn above: with both ends at 16 and both control
        // points at 0.7 h, the curve drops by 3t(1 - t) of the difference, which is 4t(1 - t) *
        // 0.75. At h = 64 the second bulb has t = 0.375 and hangs from y = 36.25. The bulb's
        // centre is 12 lower, so its top touches the wire.
        const double y = 16 + (h * 0.7 - 16) * 4 * t * (1 - t) * 0.75;
        ellipsePath(cr, x, y + 12, 8, 12);
        fillAndOutline(cr, colours[n - 1][i % 2], 3);
    }
}

}  // namespace

// The callbacks are stored in the result and outlive the loops, so they capture n by value. What
// second() names differs by kind: the light layer for a tree, the shadow for the snowman, and the
// large picture for a wreath, whose plain path is the icon.
std::vector<Picture> decorationPictures() {
    std::vector<Picture> out;
    for (int n = 1; n <= kTreeVariants; ++n) {
        out.push_back({variant(kTreePath, n), kTreeWidth, kTreeHeight,
                       [n](Canvas& c, Look) { drawTree(c, n); }});
        out.push_back({second(variant(kTreePath, n)), kTreeWidth, kTreeHeight,
                       [n](Canvas& c, Look) { drawTreeGlow(c, n); }});
        out.push_back(
            {variant(kTreeIconPath, n), 60, kIconSize, [n](Canvas& c, Look) { drawTree(c, n); }});
    }
    // Both snowman pictures use the same figure, with a smaller margin on the icon.
    out.push_back({kSnowmanPath, 130, 180, [](Canvas& c, Look) {
                       drawSnowman(c, c.width() / 2.0, c.height() - 4.0, c.height() - 8.0);
                   }});
    out.push_back({second(kSnowmanPath), 150, 60, drawSnowmanShadow});
    out.push_back({kSnowmanIconPath, 62, kIconSize, [](Canvas& c, Look) {
                       drawSnowman(c, c.width() / 2.0, c.height() - 3.0, c.height() - 6.0);
                   }});
    for (int n = 1; n <= kWreathVariants; ++n) {
        out.push_back(
            {variant(kWreathIconPath, n), 80, 80, [n](Canvas& c, Look) { drawWreath(c, n); }});
        out.push_back({second(variant(kWreathIconPath, n)), kWreathSize, kWreathSize,
                       [n](Canvas& c, Look) { drawWreath(c, n); }});
    }
    // These are just the icons; furniturePictures() makes the strings themselves.
    for (int n = 1; n <= kLightsVariants; ++n)
        out.push_back({variant(kLightsIconPath, n), kIconSize, 64,
                       [n](Canvas& c, Look) { drawLightsIcon(c, n); }});
    return out;
}

}  // namespace content::scenes::p006
