#include "drawing/Shapes.h"
#include "scenes/p007/ColouringPages.h"
#include "scenes/p007/PageFigures.h"

namespace content::scenes::p007 {

ColouringPage christmasTreePage() {
    ColouringPage page;
    // The floor's edge, and a window with four panes on the wall.
    page.line([](cairo_t* cr) {
        cairo_move_to(cr, -10, 430);
        cairo_line_to(cr, 690, 430);
    });
    page.area([](cairo_t* cr) { drawing::roundedRectPath(cr, 38, 56, 124, 140, 8); });
    page.area([](cairo_t* cr) { cairo_rectangle(cr, 54, 72, 92, 108); });
    page.line([](cairo_t* cr) {
        cairo_move_to(cr, 100, 72);
        cairo_line_to(cr, 100, 180);
        cairo_move_to(cr, 54, 126);
        cairo_line_to(cr, 146, 126);
    });
    page.area([](cairo_t* cr) { drawing::roundedRectPath(cr, 26, 190, 148, 20, 8); });
    // A paper star hanging on the right.
    page.line([](cairo_t* cr) {
        cairo_move_to(cr, 580, -10);
        cairo_line_to(cr, 580, 80);
    });
    addStar(page, 580, 120, 44);
    // A stocking hung on the wall, its toe to the left.
    page.area([](cairo_t* cr) {
        cairo_move_to(cr, 566, 236);
        cairo_line_to(cr, 566, 296);
        cairo_curve_to(cr, 548, 300, 530, 314, 534, 330);
        cairo_curve_to(cr, 538, 348, 566, 352, 592, 342);
        cairo_curve_to(cr, 614, 334, 622, 316, 622, 296);
        cairo_line_to(cr, 622, 236);
        cairo_close_path(cr);
    });
    page.area([](cairo_t* cr) { drawing::roundedRectPath(cr, 556, 212, 76, 30, 10); });

    // Three tiers, widest at the bottom, each over the one below.
    const double tiers[][3] = {{220, 384, 196}, {132, 300, 150}, {62, 196, 104}};
    for (const auto& tier : tiers) {
        const double top = tier[0];
        const double bottom = tier[1];
        const double half = tier[2];
        page.area([=](cairo_t* cr) {
            cairo_move_to(cr, 340, top);
            cairo_line_to(cr, 340 + half, bottom);
            cairo_curve_to(cr, 340 + half * 0.5, bottom + 22, 340 - half * 0.5, bottom + 22,
                           340 - half, bottom);
            cairo_close_path(cr);
        });
    }
    const double baubles[][2] = {{312, 160}, {372, 150}, {262, 268}, {418, 262}, {290, 232},
                                 {212, 362}, {298, 352}, {392, 366}, {470, 356}};
    for (const auto& b : baubles)
        page.area([=](cairo_t* cr) { drawing::circlePath(cr, b[0], b[1], 15); });
    addStar(page, 340, 56, 40);
    // The pot stands in front of the lowest tier.
    page.area([](cairo_t* cr) {
        drawing::polygonPath(cr, {{284, 408}, {396, 408}, {384, 484}, {296, 484}});
    });
    page.area([](cairo_t* cr) { drawing::roundedRectPath(cr, 272, 392, 136, 26, 8); });

    addPresent(page, 96, 404, 120, 92);
    addPresent(page, 456, 420, 104, 76);
    addPresent(page, 584, 446, 76, 52);
    return page;
}

}  // namespace content::scenes::p007
