/*
 * Builds the figures that pages share by appending shapes to the page they are given. Later shapes
 * cover earlier ones, so the order of the calls decides which parts show. The path callbacks run
 * after these functions have returned, so they capture their measurements by value.
 */
#include "scenes/p007/PageFigures.h"

#include <algorithm>
#include <cmath>

#include "drawing/Shapes.h"

namespace content::scenes::p007 {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// Measures are shares of the height, so the parts overlap at any size. From top 100 to bottom 300
// the trunk starts at 256, under a lower tier from 160 to 260, and the upper tier runs from 100 to
// 200.
void addPineTree(ColouringPage& page, double cx, double top, double bottom, double halfWidth) {
    const double h = bottom - top;
    page.area([=](cairo_t* cr) {
        drawing::roundedRectPath(cr, cx - 13, bottom - h * 0.22, 26, h * 0.22, 4);
    });
    // The lower tier first: the upper one lies over it.
    const double tiers[][3] = {{0.3, 0.8, 1.0}, {0.0, 0.5, 0.72}};
    for (const auto& tier : tiers) {
        const double tierTop = top + h * tier[0];
        const double tierBottom = top + h * tier[1];
        const double half = halfWidth * tier[2];
        page.area([=](cairo_t* cr) {
            cairo_move_to(cr, cx, tierTop);
            cairo_line_to(cr, cx + half, tierBottom);
            cairo_curve_to(cr, cx + half * 0.4, tierBottom + 14, cx - half * 0.4, tierBottom + 14,
                           cx - half, tierBottom);
            cairo_close_path(cr);
        });
    }
}

void addPresent(ColouringPage& page, double x, double y, double width, double height) {
    // The lid is capped so that tall presents keep a thin one: height 92 gives 24, height 52 gives
    // 15.6.
    const double lid = std::min(24.0, height * 0.3);
    const double ribbon = width * 0.2;
    const double loop = std::min(20.0, width * 0.2);
    for (const double side : {-1.0, 1.0})
        page.area([=](cairo_t* cr) {
            drawing::ellipsePath(cr, x + width / 2 + side * loop, y - loop * 0.4, loop,
                                 loop * 0.65);
        });
    page.area([=](cairo_t* cr) {
        // Starts 4 pixels above the lid's lower edge so that the lid hides the seam; the added
        // height keeps the bottom at y + height.
        drawing::roundedRectPath(cr, x, y + lid - 4, width, height - lid + 4, 6);
    });
    page.area([=](cairo_t* cr) { drawing::roundedRectPath(cr, x - 8, y, width + 16, lid, 6); });
    page.area(
        [=](cairo_t* cr) { cairo_rectangle(cr, x + (width - ribbon) / 2, y, ribbon, height); });
}

void addStar(ColouringPage& page, double cx, double cy, double radius) {
    page.area([=](cairo_t* cr) { drawing::starPath(cr, cx, cy, radius, radius * 0.5, 5); });
}

void addSnowflake(ColouringPage& page, double cx, double cy, double radius) {
    page.line([=](cairo_t* cr) {
        for (int arm = 0; arm < 3; ++arm) {
            // Each pass draws a full line through the centre, at 90, 150 and 210 degrees, so three
            // lines make the six arms.
            const double a = arm * kPi / 3 + kPi / 2;
            cairo_move_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
            cairo_line_to(cr, cx - radius * std::cos(a), cy - radius * std::sin(a));
        }
    });
}

}  // namespace content::scenes::p007
