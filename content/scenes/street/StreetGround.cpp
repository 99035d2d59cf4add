/*
 * Paints the snowy ground under the houses as one strip that repeats every two street tiles, and
 * cuts it into pictures. groundPieces splits a tile in two, and groundPicture gives each piece a
 * callback that runs drawGround on that piece's window of the strip. The painters work in strip
 * coordinates and get only the window's left edge and width, so whatever depends on x has to come
 * out the same on both sides of a cut. Layers go from back to front: yard, props, pavement, road,
 * front bank.
 */
#include "scenes/street/StreetGround.h"

#include <cmath>

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shapes.h"
#include "scenes/street/Repeating.h"
#include "scenes/street/StreetGeometry.h"
#include "scenes/street/StreetPaths.h"
#include "scenes/street/StreetProps.h"

namespace content::scenes::street {

namespace {

using namespace drawing;

// 7494, the length of both tiles together. Waves, marks and props all have to repeat over it, or a
// seam shows where tile 2 meets tile 1 again.
constexpr double kPeriod = 2 * kStreetTileWidth;
// Where the yard behind the pavement ends, and the props in it stand.
constexpr double kYardGround = 162;

// A tile's y (up from its bottom) in the ground pictures' pixels.
double py(double y) {
    // Cairo's y grows downwards, so a tile y of 150 becomes pixel row 350 of 500.
    return kGroundHeight - y;
}

enum class Prop { Lamp, Pine, SmallPine, Snowman, Mailbox, Tree, Sled, Drift };
struct PropPlace {
    double x;  // in the ground that repeats over both tiles
    Prop prop;
};

// Between the houses of both tiles; the gaps by the balloon (x 1000) and by the street
// decoration (x 3747 + 1920) keep only low drifts.
const PropPlace kProps[] = {
    {70, Prop::SmallPine},   {190, Prop::Lamp},     {905, Prop::Drift},  {1100, Prop::Drift},
    {1830, Prop::Pine},      {1950, Prop::Lamp},    {2045, Prop::Sled},  {2790, Prop::Snowman},
    {2925, Prop::SmallPine}, {3655, Prop::Pine},    {3850, Prop::Lamp},  {3950, Prop::SmallPine},
    {4680, Prop::Mailbox},   {4800, Prop::Lamp},    {5560, Prop::Drift}, {5780, Prop::Drift},
    {6540, Prop::Tree},      {6690, Prop::Snowman}, {7410, Prop::Pine},
};

// How far a prop may extend to either side of its x, so that it is also drawn in a picture holding
// only part of it. The pine at 1830 reaches 1920, across the cut at 1874, and so belongs in both
// pictures of tile 1. Too small a reach would slice a prop off at a cut.
double propReach(Prop prop) {
    return prop == Prop::Tree || prop == Prop::Pine ? 90 : 70;
}

void drawProp(Canvas& canvas, Prop prop, double x) {
    cairo_t* cr = canvas.cr();
    const double ground = py(kYardGround);
    switch (prop) {
        case Prop::Lamp:
            drawLampPost(cr, x, py(118), 300);
            break;
        case Prop::Pine:
            drawSnowyPine(cr, x, ground, 230);
            break;
        case Prop::SmallPine:
            drawSnowyPine(cr, x, ground, 150);
            break;
        case Prop::Snowman:
            drawSnowman(canvas, x, ground + 4, 170);
            break;
        case Prop::Mailbox:
            drawMailbox(cr, x, ground);
            break;
        case Prop::Tree:
            drawChristmasTree(canvas, x, ground, 260);
            // This present is placed 86 left of the trunk, just within the tree's reach of 90;
            // moving it further out needs a larger propReach.
            drawGiftBox(canvas, x - 86, ground - 46, 50, 48, palette::kBlue, palette::kYellow);
            drawGiftBox(canvas, x + 40, ground - 40, 44, 42, palette::kPink, palette::kWhite);
            break;
        case Prop::Sled:
            drawSled(cr, x, ground);
            break;
        case Prop::Drift:
            drawDrift(cr, x, ground + 2, 110);
            break;
    }
}

// The band from `bottom` to a top line that rolls by `top(x)`, across the picture.
template <typename Top>
void bandPath(cairo_t* cr, double left, double width, double bottom, Top top) {
    // Beginning and ending 4 units outside the window keeps the upright sides of the outline out
    // of the picture, where they would show as lines at each cut.
    cairo_move_to(cr, left - 4, py(bottom));
    for (double x = left - 4; x <= left + width + 4; x += 4)
        cairo_line_to(cr, x, py(top(x)));
    cairo_line_to(cr, left + width + 4, py(bottom));
    cairo_close_path(cr);
}

// Marks spaced evenly so that they repeat exactly over the period.
template <typename Mark>
void forEachMark(double left, double width, int count, Mark mark) {
    const double spacing = kPeriod / count;
    // Marks sit at multiples of the spacing from the strip's origin, not from the window, so
    // pictures meeting at a cut place them alike. With 240 marks the spacing is 31.225, and the
    // window at 1874 begins with mark 60 at 1873.5. The loop runs one spacing past the right edge
    // for marks that lean into the window, so a mark may reach at most one spacing to either side.
    for (double x = std::floor(left / spacing) * spacing; x < left + width + spacing; x += spacing)
        mark(x);
}

void drawYard(cairo_t* cr, double left, double width) {
    bandPath(cr, left, width, 150, [](double x) {
        return 214 + 7 * periodicWave(x, kPeriod, 46, 0.3) + 4 * periodicWave(x, kPeriod, 113, 1);
    });
    fillPath(cr, Fill::vertical(py(224), py(150), rgb(0xf7fbff), 0.1));
    // A low picket fence along the back of the yard.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const double y : {186.0, 212.0}) {
        cairo_rectangle(cr, left - 10, py(y + 5), width + 20, 10);
        fillAndOutline(cr, rgb(0xc99a74), 3);
    }
    forEachMark(left, width, 240, [&](double x) {
        const double top = py(232);
        polygonPath(
            cr, {{x - 9, py(168)}, {x - 9, top + 8}, {x, top}, {x + 9, top + 8}, {x + 9, py(168)}});
        fillAndOutline(cr, Fill::vertical(top, py(168), rgb(0xe8c49f), 0.15), 3);
        ellipsePath(cr, x, top + 5, 9, 4);
        fillPath(cr, palette::kSnow);
    });
    // The front snow rolls around 178, above the pickets' lower ends at 168, and is painted after
    // them to bury their feet. Its flat bottom at 150 later disappears under the pavement, which
    // begins at 160.
    bandPath(cr, left, width, 150, [](double x) {
        return 178 + 5 * periodicWave(x, kPeriod, 61, 2.0) + 3 * periodicWave(x, kPeriod, 150, 0);
    });
    fillAndOutline(cr, Fill::vertical(py(186), py(150), palette::kSnow, 0.1), 3.5,
                   withAlpha(rgb(0x9db6e6), 0.8));
}

void drawPavement(cairo_t* cr, double left, double width) {
    cairo_rectangle(cr, left - 4, py(160), width + 8, 64);
    fillPath(cr, Fill::linear(0, py(160), 0, py(96), {{0.0, rgb(0xe9ddf0)}, {1.0, rgb(0xcbbfe0)}}));
    // Paving stones in two staggered rows.
    cairo_move_to(cr, left - 4, py(128));
    cairo_line_to(cr, left + width + 4, py(128));
    forEachMark(left, width, 126, [&](double x) {
        // An even mark has its lower joint half a spacing (29.7) left of the upper one, an odd
        // mark right beneath it. Rounding recovers the mark's number from an x built up by
        // repeated addition. The count of 126 must stay even, or the pattern would break where the
        // strip wraps.
        const double offset = (std::lround(x / (kPeriod / 126)) % 2) * 0.5 * kPeriod / 126;
        cairo_move_to(cr, x, py(158));
        cairo_line_to(cr, x - 3, py(128));
        cairo_move_to(cr, x + offset - kPeriod / 252, py(128));
        cairo_line_to(cr, x + offset - kPeriod / 252 - 4, py(98));
    });
    outlinePath(cr, 2.5, withAlpha(rgb(0x9a8cc0), 0.7));
    // The kerb with a dusting of snow.
    cairo_rectangle(cr, left - 4, py(100), width + 8, 20);
    fillAndOutline(cr, Fill::vertical(py(100), py(80), rgb(0xaab3d1), 0.2), 4);
    cairo_move_to(cr, left - 4, py(96));
    cairo_line_to(cr, left + width + 4, py(96));
    outlinePath(cr, 2, withAlpha(palette::kWhite, 0.7));
    forEachMark(left, width, 70, [&](double x) {
        const double w = 30 + 14 * periodicWave(x, kPeriod, 13, 0.5);
        ellipsePath(cr, x, py(100), w, 5);
        fillPath(cr, palette::kSnow);
    });
}

void drawRoad(cairo_t* cr, double left, double width) {
    // The road starts 2 above the kerb's lower edge at 80, covering it, and its own end at 2 is
    // hidden by the front bank.
    cairo_rectangle(cr, left - 4, py(82), width + 8, 80);
    fillPath(cr, Fill::linear(0, py(82), 0, py(10), {{0.0, rgb(0x7f93c4)}, {1.0, rgb(0x95a8d6)}}));
    // Sleigh tracks in the packed snow.
    for (const double y : {62.0, 40.0}) {
        cairo_move_to(cr, left - 4, py(y));
        // Passing y as the last argument gives the two tracks different waves.
        for (double x = left - 4; x <= left + width + 4; x += 8)
            cairo_line_to(cr, x, py(y + 3 * periodicWave(x, kPeriod, 9, y)));
        outlinePath(cr, 5, withAlpha(rgb(0xdbe6ff), 0.8));
    }
}

void drawFrontBank(cairo_t* cr, double left, double width) {
    auto top = [](double x) {
        return 30 + 9 * periodicWave(x, kPeriod, 22, 0.4) + 5 * periodicWave(x, kPeriod, 57, 1.3);
    };
    // The bottom lies 10 below the picture, which keeps the outline along it out of sight.
    bandPath(cr, left, width, -10, top);
    fillAndOutline(
        cr,
        Fill::linear(0, py(44), 0, py(0),
                     {{0.0, palette::kWhite}, {0.7, palette::kSnow}, {1.0, palette::kIce}}),
        4);
    // The seed is fixed and all three values are drawn before the window is considered, so each
    // picture works from the same 160 stars. Drawing values only for visible stars would make the
    // pictures disagree at the cuts.
    Scatter scatter(77);
    for (int n = 0; n < 160; ++n) {
        const double x = scatter.between(0, kPeriod);
        const double y = scatter.between(4, 22);
        const double size = scatter.between(3, 6);
        forEachCopy(x, 8, kPeriod, left, width, [&](double copy) {
            starPath(cr, copy, py(y), size, size * 0.3, 4, 0);
            fillPath(cr, withAlpha(palette::kWhite, 0.95));
        });
    }
}

void drawGround(Canvas& canvas, double left, double width) {
    cairo_t* cr = canvas.cr();
    SavedState state(cr);
    // Moves the window's left edge to pixel 0; for the right half of tile 2 that edge is x 5621.
    cairo_translate(cr, -left, 0);
    drawYard(cr, left, width);
    for (const PropPlace& place : kProps)
        forEachCopy(place.x, propReach(place.prop), kPeriod, left, width,
                    [&](double x) { drawProp(canvas, place.prop, x); });
    // The pavement has to follow the props, since it covers the bottoms of those that dip below
    // its top edge, such as the drifts.
    drawPavement(cr, left, width);
    drawRoad(cr, left, width);
    drawFrontBank(cr, left, width);
}

}  // namespace

std::vector<GroundPiece> groundPieces(int tile) {
    const int whole = static_cast<int>(kStreetTileWidth);
    // The width is odd, so the left picture takes 1874 and the right one 1873, both within
    // kMaxTextureWidth.
    const int first = (whole + 1) / 2;
    const std::string name = kStreetFolder + "street" + std::to_string(tile);
    return {{name + "left.png", 0, first}, {name + "right.png", double(first), whole - first}};
}

pictures::Picture groundPicture(int tile, const GroundPiece& piece) {
    const double left = (tile - 1) * kStreetTileWidth + piece.x;
    const double width = piece.width;
    // The callback holds copies of the two numbers and no reference to the piece, which may be
    // gone by the time the picture is drawn.
    return {piece.path, piece.width, kGroundHeight,
            [left, width](Canvas& canvas, pictures::Look) { drawGround(canvas, left, width); }};
}

}  // namespace content::scenes::street
