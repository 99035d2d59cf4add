/*
 * Produces two pictures for each pairing of cup and drink: the liquid's surface on a small canvas
 * of its own, and its body on the full cup canvas. The body is cut from the cup's inside path, and
 * the surface takes its width and depth from the same design, so the two fit the glass and each
 * other. drinkSurfaceHeight sets the height of the surface canvas, and drawSurface relies on the
 * drink lying at its centre.
 */
#include "scenes/p001/Drinks.h"

#include <cmath>

#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p001/CupShapes.h"
#include "scenes/p001/FeedingGeometry.h"

namespace content::scenes::p001 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

struct Drink {
    const char* what;
    Rgba body;
    Rgba surface;
};

// Drink a is kDrinks[a - 1], the same four in every cup.
const Drink kDrinks[kDrinkCount] = {
    {"orange juice", rgb(0xffa01c), rgb(0xffc75a)},
    {"milk", rgb(0xf6f1ea), rgb(0xffffff)},
    {"cocoa", rgb(0x8a5230), rgb(0xb07446)},
    {"berry punch", rgb(0xe8397a), rgb(0xff7eaa)},
};

// Design 3 is the cocoa mug: marshmallows float on whatever it holds.
constexpr int kMarshmallowDesign = 3;
constexpr double kMarshmallowRise = 12;

double surfaceDepth(const CupDesign& design) {
    // Matches the inner ellipse of the cup's rim, which is also 1.5 shallower than the outer one.
    return design.rimDepth - 1.5;
}

void drawSurface(Canvas& canvas, int design, const Drink& drink) {
    cairo_t* cr = canvas.cr();
    const CupDesign& d = kCupDesigns[design - 1];
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0;
    const double ry = surfaceDepth(d);
    ellipsePath(cr, cx, cy, cx - 0.5, ry);
    fillAndOutline(cr, Fill::vertical(cy - ry, cy + ry, drink.surface, 0.08), 1.6,
                   darker(drink.body, 0.25));
    ellipsePath(cr, cx - cx * 0.35, cy - ry * 0.25, cx * 0.3, ry * 0.35);
    fillPath(cr, withAlpha(palette::kWhite, 0.55));
    if (design != kMarshmallowDesign)
        return;
    const struct {
        double dx, dy, degrees;
        Rgba colour;
    } marshmallows[] = {{-18, -2, -12, palette::kWhite},
                        {4, -4, 10, rgb(0xffc4de)},
                        {22, 0, -6, palette::kWhite},
                        {-4, 3, 24, rgb(0xffe9f3)}};
    for (const auto& m : marshmallows) {
        // Saved for each marshmallow, so that one's shift and turn do not carry over to the next.
        SavedState state(cr);
        cairo_translate(cr, cx + m.dx, cy + m.dy - 4);
        cairo_rotate(cr, m.degrees * 3.14159265358979323846 / 180);
        roundedRectPath(cr, -7, -7, 14, 13, 4);
        fillAndOutline(cr, Fill::vertical(-7, 6, m.colour, 0.1), 2);
    }
}

void drawBody(Canvas& canvas, const CupDesign& design, const Drink& drink) {
    cairo_t* cr = canvas.cr();
    const double top = levelY(design.startLevel);
    const double bottom = design.floorY + design.floorDepth;
    SavedState state(cr);
    // The inside path reaches up to the rim, so this clip cuts the liquid off level at the
    // starting height.
    cairo_rectangle(cr, 0, top, kCupWidth, kCupHeight - top);
    cairo_clip(cr);
    insidePath(cr, design);
    fillPath(cr, Fill::linear(0, top, 0, bottom,
                              {{0, withAlpha(lighter(drink.body, 0.12), 0.92)},
                               {1, withAlpha(darker(drink.body, 0.12), 0.95)}}));
    const double left = cupCentreX() - design.innerHalfWidth;
    cairo_rectangle(cr, left + 4, top, 7, bottom - top);
    fillPath(cr, withAlpha(palette::kWhite, 0.22));
}

}  // namespace

int drinkSurfaceHeight(int design) {
    const double ry = surfaceDepth(kCupDesigns[design - 1]);
    const double rise = design == kMarshmallowDesign ? kMarshmallowRise : 0;
    // The drink is centred, so room for marshmallows above it has to be added below as well. If ry
    // were 7.5, the mug would get 2 * 20 + 4 = 44 and another cup 2 * 8 + 4 = 20. The result is
    // always even.
    return 2 * static_cast<int>(std::ceil(ry + rise)) + 4;
}

std::vector<Picture> drinkPictures() {
    std::vector<Picture> pictures;
    for (int design = 1; design <= kCupDesignCount; ++design) {
        const CupDesign& d = kCupDesigns[design - 1];
        for (int drink = 1; drink <= kDrinkCount; ++drink) {
            const Drink& kind = kDrinks[drink - 1];
            pictures.push_back(
                {drinkSurfacePath(design, drink), static_cast<int>(2 * d.innerHalfWidth),
                 drinkSurfaceHeight(design),
                 [design, &kind](Canvas& canvas, Look) { drawSurface(canvas, design, kind); }});
            pictures.push_back({drinkBodyPath(design, drink), kCupWidth, kCupHeight,
                                [&d, &kind](Canvas& canvas, Look) { drawBody(canvas, d, kind); }});
        }
    }
    return pictures;
}

}  // namespace content::scenes::p001
