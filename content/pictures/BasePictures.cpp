#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "pictures/SharedPictureList.h"

namespace content::pictures {

namespace {

using namespace drawing;

// One of four corner marks of a selected item: each is centred on a corner of the item and
// the others are mirror images, so the L's vertex is the picture's centre and its arms run
// right and down, into the item.
void drawFrameCorner(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    const double arm = c - kOutlineWidth - 1;
    const double thickness = 9;
    auto corner = [&](cairo_t* p) {
        roundedRectPath(p, c - thickness / 2, c - thickness / 2, arm + thickness / 2, thickness,
                        thickness / 2);
        roundedRectPath(p, c - thickness / 2, c - thickness / 2, thickness, arm + thickness / 2,
                        thickness / 2);
    };
    corner(cr);
    outlineBehindAndFill(
        cr,
        Fill::linear(c, c, c + arm, c + arm, {{0.0, palette::kYellow}, {1.0, palette::kOrange}}),
        kOutlineWidth * 0.6);
    softStarPath(cr, c, c, 9, 4.5, 5);
    fillAndOutline(cr, palette::kWhite, 2.0);
}

void drawBrushDot(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    circlePath(canvas.cr(), c, c, c - 1);
    fillPath(canvas.cr(), palette::kWhite);
}

void drawAppIcon(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double size = canvas.width();
    const double m = kOutlineWidth;
    auto tile = [&](cairo_t* c) { roundedRectPath(c, m, m, size - 2 * m, size - 2 * m, 30); };
    tile(cr);
    fillPath(cr, Fill::linear(0, m, 0, size - m, {{0.0, palette::kSky}, {1.0, palette::kBlue}}));
    {
        SavedState state(cr);
        tile(cr);
        cairo_clip(cr);
        Scatter scatter(7);
        for (int i = 0; i < 8; ++i)
            drawSnowflake(cr, scatter.between(m, size - m), scatter.between(m, size * 0.45),
                          scatter.between(5, 9), withAlpha(palette::kWhite, 0.8), 1.8);
        ellipsePath(cr, size * 0.5, size * 1.02, size * 0.75, size * 0.3);
        fillAndOutline(cr, Fill::vertical(size * 0.72, size, palette::kSnow, 0.08));
        drawCatFace(canvas, size * 0.5, size * 0.56, size * 0.66);
    }
    tile(cr);
    outlinePath(cr);
}

}  // namespace

std::vector<Picture> basePictures() {
    return {
        // What a sprite shows before its picture is loaded: nothing at all.
        {"base/none.png", 1, 1, [](Canvas&, Look) {}},
        {"base/frameleft.png", 48, 48, [](Canvas& canvas, Look) { drawFrameCorner(canvas); }},
        // The painting pen's brush: tinted by the pen colour, stamped at half size and more.
        {"dotWhite.png", 24, 24, [](Canvas& canvas, Look) { drawBrushDot(canvas); }},
        {"appIcon.png", 144, 144, [](Canvas& canvas, Look) { drawAppIcon(canvas); }},
    };
}

}  // namespace content::pictures
