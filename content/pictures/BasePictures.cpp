#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "icons/AppIcon.h"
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

}  // namespace

std::vector<Picture> basePictures() {
    return {
        // What a sprite shows before its picture is loaded: nothing at all.
        {"base/none.png", 1, 1, [](Canvas&, Look) {}},
        {"base/frameleft.png", 48, 48, [](Canvas& canvas, Look) { drawFrameCorner(canvas); }},
        // The painting pen's brush: tinted by the pen colour, stamped at half size and more.
        {"dotWhite.png", 24, 24, [](Canvas& canvas, Look) { drawBrushDot(canvas); }},
        {"appIcon.png", 144, 144, [](Canvas& canvas, Look) { icons::drawAppIcon(canvas); }},
    };
}

}  // namespace content::pictures
