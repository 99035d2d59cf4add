/*
 * Builds the snowman colouring page from shapes listed back to front: the hill, the sun and other
 * scenery, then the snowman over them. Shapes reach the page as callbacks that hold copies of the
 * numbers they need. Moving an entry changes what covers what, because the overlaps between
 * snowballs, scarf and hat hide their joints.
 */
#include <cmath>

#include "drawing/Shapes.h"
#include "scenes/p007/ColouringPages.h"
#include "scenes/p007/PageFigures.h"

namespace content::scenes::p007 {

namespace {

constexpr double kPi = 3.14159265358979323846;

void addSun(ColouringPage& page, double cx, double cy, double r) {
    page.line([=](cairo_t* cr) {
        for (int ray = 0; ray < 8; ++ray) {
            // Eight rays stand 45 degrees apart, turned by 22.5 so that none points straight up or
            // sideways. For a radius of 40 they run from 52 to 68 from the centre, leaving a gap
            // round the disc.
            const double a = ray * kPi / 4 + kPi / 8;
            cairo_move_to(cr, cx + (r + 12) * std::cos(a), cy + (r + 12) * std::sin(a));
            cairo_line_to(cr, cx + (r + 28) * std::cos(a), cy + (r + 28) * std::sin(a));
        }
    });
    page.area([=](cairo_t* cr) { drawing::circlePath(cr, cx, cy, r); });
}

// Three snowballs with stick arms, a scarf, a top hat, coal eyes and a carrot nose.
void addSnowman(ColouringPage& page) {
    // The arms first, so the body hides where they go in.
    for (const double side : {-1.0, 1.0})
        page.line([side](cairo_t* cr) {
            // The twigs begin on the arm itself. It rises 0.6 for each unit outwards, so 120 out
            // it is at 252 - 48 = 204, where the first twig starts. Moving the arm means moving
            // both twigs.
            cairo_move_to(cr, 340 + side * 40, 252);
            cairo_line_to(cr, 340 + side * 150, 186);
            cairo_move_to(cr, 340 + side * 120, 204);
            cairo_line_to(cr, 340 + side * 130, 168);
            cairo_move_to(cr, 340 + side * 136, 194);
            cairo_line_to(cr, 340 + side * 168, 196);
        });
    // Built from the bottom up, each ball covers the top of the one below: the middle ball
    // overlaps the bottom one by 44 and the head overlaps the middle by 10.
    page.area([](cairo_t* cr) { drawing::circlePath(cr, 340, 404, 104); });
    page.area([](cairo_t* cr) { drawing::circlePath(cr, 340, 264, 80); });
    page.area([](cairo_t* cr) { drawing::circlePath(cr, 340, 136, 58); });
    // The scarf's tail hangs behind the band round the neck.
    page.area([](cairo_t* cr) {
        drawing::polygonPath(cr, {{370, 196}, {398, 196}, {408, 266}, {380, 270}});
    });
    // The band, y 184 to 212, hides both the join of head and body and the top of the tail, which
    // starts at 196.
    page.area([](cairo_t* cr) { drawing::roundedRectPath(cr, 280, 184, 120, 28, 14); });
    // Crown, ribbon, then brim: the brim from y 84 covers the crown's lower edge at 92.
    page.area([](cairo_t* cr) { drawing::roundedRectPath(cr, 300, 28, 80, 64, 6); });
    page.area([](cairo_t* cr) { cairo_rectangle(cr, 300, 64, 80, 18); });
    page.area([](cairo_t* cr) { drawing::roundedRectPath(cr, 274, 84, 132, 18, 9); });
    for (const double x : {318.0, 362.0})
        page.solid([x](cairo_t* cr) { drawing::circlePath(cr, x, 122, 6); });
    page.area([](cairo_t* cr) {
        cairo_move_to(cr, 338, 134);
        cairo_curve_to(cr, 360, 136, 380, 142, 396, 148);
        cairo_curve_to(cr, 378, 152, 358, 154, 338, 154);
        cairo_close_path(cr);
    });
    page.line([](cairo_t* cr) {
        cairo_move_to(cr, 316, 164);
        cairo_curve_to(cr, 328, 178, 352, 178, 364, 164);
    });
    // Both buttons lie on the middle ball, which ends at y 344.
    for (const double y : {232.0, 302.0})
        page.area([y](cairo_t* cr) { drawing::circlePath(cr, 340, y, 14); });
}

}  // namespace

ColouringPage snowmanPage() {
    ColouringPage page;
    // The snowy hill behind everything, running past both edges into the frame.
    page.line([](cairo_t* cr) {
        cairo_move_to(cr, -10, 392);
        cairo_curve_to(cr, 200, 352, 430, 428, 690, 376);
    });
    addSun(page, 598, 80, 40);
    page.area([](cairo_t* cr) { puffyPath(cr, 140, 86, 92, 40, 7, 0.18); });
    addSnowflake(page, 262, 56, 18);
    addSnowflake(page, 486, 118, 16);
    addSnowflake(page, 36, 164, 16);
    addSnowflake(page, 630, 250, 16);
    addPineTree(page, 88, 176, 402, 74);
    addPresent(page, 470, 400, 96, 80);
    // Goes in last so that the lowest ball covers the hill's line running behind it.
    addSnowman(page);
    return page;
}

}  // namespace content::scenes::p007
