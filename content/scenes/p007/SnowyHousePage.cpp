/*
 * Builds the snowy house colouring page, adding shapes from back to front: ground, moon, stars and
 * tree, then smoke and chimney, wall, roof, snow and the details on them. The roof and its snow
 * are made from the same three corner points, so they move together. Other parts use fixed
 * coordinates chosen to overlap, and need changing together.
 */
#include <cmath>
#include <vector>

#include "drawing/Shapes.h"
#include "scenes/p007/ColouringPages.h"
#include "scenes/p007/PageFigures.h"

namespace content::scenes::p007 {

namespace {

using drawing::Point;

constexpr double kPi = 3.14159265358979323846;

// Snow lying on the roof: along both slopes on top, a wavy lower edge hanging a little.
std::vector<Point> roofSnow(Point left, Point apex, Point right, double depth) {
    // The first three points follow the top of the snow from left to right, 6 beyond the eaves and
    // 10 above the ridge. The loop then returns from right to left, so the closed outline doesn't
    // cross itself.
    std::vector<Point> points{
        {left.x - 6, left.y + 4}, {apex.x, apex.y - 10}, {right.x + 6, right.y + 4}};
    constexpr int kSteps = 48;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        // The first half of the steps climbs from the right eave to the apex and the second half
        // goes down to the left one, with u running afresh from 0 on each slope.
        const Point& from = t < 0.5 ? right : apex;
        const Point& to = t < 0.5 ? apex : left;
        const double u = t < 0.5 ? t * 2 : t * 2 - 1;
        // The depth swings between half and all of `depth`, three times on each slope. With 24,
        // step 4 has u = 1/6 and cos(pi) = -1, which gives 12. At u = 0 and u = 1 it is the full
        // 24, so the two slopes meet evenly at the apex.
        const double wave = depth * (0.75 + 0.25 * std::cos(u * 6 * kPi));
        points.push_back({from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u + wave});
    }
    return points;
}

void window(ColouringPage& page, double x, double y, double size) {
    page.area([=](cairo_t* cr) { drawing::roundedRectPath(cr, x, y, size, size, 6); });
    page.line([=](cairo_t* cr) {
        cairo_move_to(cr, x + size / 2, y);
        cairo_line_to(cr, x + size / 2, y + size);
        cairo_move_to(cr, x, y + size / 2);
        cairo_line_to(cr, x + size, y + size / 2);
    });
    // The sill is 10 wider than the window on both sides and overlaps its foot by 4, so it must
    // come after it.
    page.area(
        [=](cairo_t* cr) { drawing::roundedRectPath(cr, x - 10, y + size - 4, size + 20, 16, 8); });
}

}  // namespace

ColouringPage snowyHousePage() {
    ColouringPage page;
    page.line([](cairo_t* cr) {
        cairo_move_to(cr, -10, 420);
        cairo_curve_to(cr, 160, 390, 480, 460, 690, 404);
    });
    page.area([](cairo_t* cr) { drawing::circlePath(cr, 604, 76, 42); });
    for (const Point& p : {Point{62, 58}, Point{214, 44}, Point{104, 160}, Point{556, 178}})
        addStar(page, p.x, p.y, 26);
    addPineTree(page, 596, 226, 440, 64);

    // Smoke puffs rise from the chimney behind the roof.
    page.area([](cairo_t* cr) { drawing::circlePath(cr, 470, 50, 22); });
    page.area([](cairo_t* cr) { drawing::circlePath(cr, 440, 84, 16); });
    // The chimney's foot at y 190 is lower than the roof slope there, about 138 to 172, so the
    // roof added later hides it.
    page.area([](cairo_t* cr) { cairo_rectangle(cr, 404, 100, 44, 90); });
    page.area([](cairo_t* cr) { drawing::roundedRectPath(cr, 396, 90, 60, 20, 6); });
    // The wall starts at y 212, above the eaves at 226, and the roof covers its top edge.
    page.area([](cairo_t* cr) { cairo_rectangle(cr, 190, 212, 300, 232); });
    const Point left{162, 226};
    const Point apex{340, 88};
    const Point right{518, 226};
    page.area([=](cairo_t* cr) { drawing::polygonPath(cr, {left, apex, right}); });
    page.area([=](cairo_t* cr) { drawing::polygonPath(cr, roofSnow(left, apex, right, 24)); });
    page.area([](cairo_t* cr) { drawing::circlePath(cr, 340, 172, 22); });
    // The two windows stand 52 either side of the house's middle at x 340.
    window(page, 212, 270, 76);
    window(page, 392, 270, 76);
    page.area([](cairo_t* cr) {
        cairo_move_to(cr, 306, 446);
        cairo_line_to(cr, 306, 364);
        // From pi to 2 pi the arc passes over the top, since y runs down, and joins both door
        // sides at y 364.
        cairo_arc(cr, 340, 364, 34, kPi, 2 * kPi);
        cairo_line_to(cr, 374, 446);
        cairo_close_path(cr);
    });
    page.solid([](cairo_t* cr) { drawing::circlePath(cr, 362, 402, 5); });
    // The path from the door runs out of the page.
    page.area([](cairo_t* cr) {
        drawing::polygonPath(cr, {{304, 446}, {376, 446}, {430, 530}, {250, 530}});
    });
    // A little fence in the snow on the left.
    page.line([](cairo_t* cr) {
        cairo_move_to(cr, 30, 440);
        cairo_line_to(cr, 166, 446);
        cairo_move_to(cr, 30, 470);
        cairo_line_to(cr, 166, 476);
    });
    // Posts start at x 24, 68, 112 and 156 and are 20 wide. The rails, from 30 to 166, end behind
    // the first and last posts, which are added after them.
    for (int post = 0; post < 4; ++post)
        page.area([post](cairo_t* cr) {
            const double x = 24 + post * 44;
            drawing::polygonPath(cr,
                                 {{x, 424}, {x + 10, 412}, {x + 20, 424}, {x + 20, 500}, {x, 500}});
        });
    return page;
}

}  // namespace content::scenes::p007
