#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/p009/BathGeometry.h"
#include "scenes/p009/ToolPictures.h"

namespace content::scenes::p009 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

const Rgba kRubber = rgb(0xffd23f);
const Rgba kCuff = rgb(0xff7eb6);
// The grip, in the picture's pixels (y down): what the game picks leaves up with.
constexpr double kGripX = kGloveWidth / 2.0 + kGloveGripX;
constexpr double kGripY = kGloveHeight / 2.0 - kGloveGripY;

// A rubber finger: a round-ended tube with the outline round it.
void finger(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        if (pass == 0)
            outlinePath(cr, width + 2 * kOutlineWidth);
        else
            outlinePath(cr, width, kRubber);
    }
    // A shine along its top.
    cairo_move_to(cr, x1 + (x0 - x1) * 0.25, y1 + (y0 - y1) * 0.25 - width * 0.22);
    cairo_line_to(cr, x1 + (x0 - x1) * 0.6, y1 + (y0 - y1) * 0.6 - width * 0.22);
    outlinePath(cr, width * 0.22, withAlpha(palette::kWhite, 0.55));
}

// Fingers reaching left, the thumb above: spread open, or pinching at the grip.
void drawGlove(Canvas& canvas, bool gripping) {
    cairo_t* cr = canvas.cr();
    const double w = kGloveWidth;
    const double h = kGloveHeight;
    const double cuffLeft = 112;
    auto cuff = [&](cairo_t* c) { roundedRectPath(c, cuffLeft, 12, w - cuffLeft - 4, h - 24, 14); };
    dropShadow(canvas, cuff, {0, 3, 3});
    // Little finger first: each lies behind the one above it.
    const double curl = gripping ? 18 : 0;
    finger(cr, 86, kGripY + 38, 44 + curl, kGripY + 40, 15);
    finger(cr, 84, kGripY + 28, 30 + curl, kGripY + 30, 16);
    finger(cr, 84, kGripY + 18, 22 + curl, kGripY + 18, 17);
    if (gripping)
        finger(cr, 84, kGripY + 8, kGripX + 6, kGripY + 4, 17);
    else
        finger(cr, 84, kGripY + 8, kGripX - 6, kGripY + 8, 17);
    roundedRectPath(cr, 70, kGripY - 16, 54, 66, 24);
    fillAndOutline(cr, Fill::vertical(kGripY - 16, kGripY + 50, kRubber, 0.25));
    if (gripping)
        finger(cr, 90, kGripY - 8, kGripX + 4, kGripY - 4, 18);
    else
        finger(cr, 90, kGripY - 8, kGripX + 14, kGripY - 30, 18);
    cuff(cr);
    fillAndOutline(cr, Fill::vertical(12, h - 12, kCuff, 0.2));
    for (double x = cuffLeft + 10; x < w - 10; x += 10) {
        cairo_move_to(cr, x, 20);
        cairo_line_to(cr, x, h - 20);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 3, withAlpha(palette::kWhite, 0.7));
}

}  // namespace

std::vector<Picture> glovePictures() {
    return {
        {kGlovePath, kGloveWidth, kGloveHeight, [](Canvas& c, Look) { drawGlove(c, false); }},
        {kGloveHoldingPath, kGloveWidth, kGloveHeight, [](Canvas& c, Look) { drawGlove(c, true); }},
    };
}

}  // namespace content::scenes::p009
