/*
 * Draws each cup as three separate pictures on one canvas size: a back, a front and a straw. The
 * back holds the tinted glass and the far half of the rim, and the front holds outlines, shine and
 * decoration, so something placed between them shows through the glass. The same silhouette
 * function serves both, for filling, clipping and outlining, which keeps the two pictures aligned.
 * A table pairs each cup design with its silhouette, foot, front and straw, and cupPictures turns
 * the rows into picture entries.
 */
#include "scenes/p001/Cups.h"

#include <cmath>

#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p001/CupShapes.h"

namespace content::scenes::p001 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

constexpr double kPi = 3.14159265358979323846;
constexpr double kGlassLine = 4.0;
constexpr double kStrawWidth = 8.0;
// Stemmed glasses stand on a round foot whose front edge is the canvas's lowest ink.
constexpr double kFootY = 157;
constexpr double kFootDepth = 6.5;
const Rgba kGlass = rgb(0xdff3ff, 0.35);
const Rgba kGlassInside = rgb(0xb8ddf5, 0.3);

double cx() {
    return cupCentreX();
}

// The outer silhouettes, each starting with the upper half of the rim.
void tumblerPath(cairo_t* cr) {
    const CupDesign& d = kCupDesigns[0];
    const double half = d.outerHalfWidth;
    cairo_new_sub_path(cr);
    ellipseArc(cr, cx(), d.rimY, half, d.rimDepth, kPi, 2 * kPi);
    cairo_line_to(cr, cx() + half, 126);
    cairo_curve_to(cr, cx() + half, 138, cx() + half - 6, 142, cx() + half - 16, 142);
    // The stem belongs to the silhouette: 18 pixels wide, from 142 down to the middle of the foot.
    // The left side then mirrors the right on the way back up.
    cairo_line_to(cr, cx() + 9, 142);
    cairo_line_to(cr, cx() + 9, kFootY);
    cairo_line_to(cr, cx() - 9, kFootY);
    cairo_line_to(cr, cx() - 9, 142);
    cairo_line_to(cr, cx() - half + 16, 142);
    cairo_curve_to(cr, cx() - half + 6, 142, cx() - half, 138, cx() - half, 126);
    cairo_close_path(cr);
}

void gobletPath(cairo_t* cr) {
    const CupDesign& d = kCupDesigns[1];
    const double half = d.outerHalfWidth;
    cairo_new_sub_path(cr);
    ellipseArc(cr, cx(), d.rimY, half, d.rimDepth, kPi, 2 * kPi);
    cairo_line_to(cr, cx() + half, 88);
    cairo_curve_to(cr, cx() + half, 106, cx() + 16, 112, cx() + 5, 114);
    cairo_line_to(cr, cx() + 5, kFootY);
    cairo_line_to(cr, cx() - 5, kFootY);
    cairo_line_to(cr, cx() - 5, 114);
    cairo_curve_to(cr, cx() - 16, 112, cx() - half, 106, cx() - half, 88);
    cairo_close_path(cr);
}

void mugPath(cairo_t* cr) {
    const CupDesign& d = kCupDesigns[2];
    const double half = d.outerHalfWidth;
    cairo_new_sub_path(cr);
    ellipseArc(cr, cx(), d.rimY, half, d.rimDepth, kPi, 2 * kPi);
    cairo_line_to(cr, cx() + half, 150);
    cairo_curve_to(cr, cx() + half, 160, cx() + half - 4, 164, cx() + half - 14, 164);
    cairo_line_to(cr, cx() - half + 14, 164);
    cairo_curve_to(cr, cx() - half + 4, 164, cx() - half, 160, cx() - half, 150);
    cairo_close_path(cr);
}

// The rim is a ring between the outer and the inner ellipse; the back shows its far half.
void rimHalf(cairo_t* cr, const CupDesign& d, bool front) {
    // The outer arc runs from one end to the other and the inner arc runs back, so the path
    // encloses just half a ring. For the front, 0 to pi passes through the bottom, the side nearer
    // the viewer.
    const double from = front ? 0 : kPi;
    const double to = front ? kPi : 2 * kPi;
    cairo_new_sub_path(cr);
    ellipseArc(cr, cx(), d.rimY, d.outerHalfWidth, d.rimDepth, from, to);
    ellipseArc(cr, cx(), d.rimY, d.innerHalfWidth, d.rimDepth - 1.5, to, from);
    cairo_close_path(cr);
    fillAndOutline(cr, withAlpha(palette::kWhite, 0.55), 2.5);
}

void drawBack(cairo_t* cr, const CupDesign& design, void (*glass)(cairo_t*), double foot) {
    glass(cr);
    // The foot joins the glass in one path so that one fill tints both. Filling them separately
    // would lay the see-through colour twice where they overlap. A foot of 0, as for the mug, adds
    // nothing.
    if (foot > 0)
        ellipsePath(cr, cx(), kFootY, foot, kFootDepth);
    fillPath(cr, kGlass);
    insidePath(cr, design);
    fillPath(cr, kGlassInside);
    rimHalf(cr, design, false);
}

void glassShine(cairo_t* cr, void (*glass)(cairo_t*), double top, double bottom) {
    SavedState state(cr);
    glass(cr);
    cairo_clip(cr);
    const double left = cx() - 36;
    roundedRectPath(cr, left, top, 8, bottom - top, 4);
    fillPath(cr, withAlpha(palette::kWhite, 0.55));
    roundedRectPath(cr, left + 13, top + 6, 4, (bottom - top) * 0.45, 2);
    fillPath(cr, withAlpha(palette::kWhite, 0.45));
}

// Strokes the silhouette without filling it, so the layers behind stay visible. The near rim goes
// on last, over the outline.
void drawFrontGlass(cairo_t* cr, const CupDesign& design, void (*glass)(cairo_t*)) {
    glass(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outlinePath(cr, kGlassLine);
    rimHalf(cr, design, true);
}

void orangeSlice(cairo_t* cr, double x, double y, double r) {
    circlePath(cr, x, y, r);
    fillAndOutline(cr, palette::kOrange, 3);
    circlePath(cr, x, y, r - 3.5);
    fillPath(cr, rgb(0xffd27a));
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * (r - 3.5), y + std::sin(a) * (r - 3.5));
    }
    outlinePath(cr, 1.6, rgb(0xffa53a));
    circlePath(cr, x, y, 2);
    fillPath(cr, rgb(0xfff1c8));
}

void drawTumblerFront(cairo_t* cr) {
    const CupDesign& d = kCupDesigns[0];
    {
        SavedState state(cr);
        tumblerPath(cr);
        cairo_clip(cr);
        const Rgba stripes[] = {palette::kRed, palette::kGreen, palette::kRed};
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, 0, 64 + i * 24, kCupWidth, 5);
            fillPath(cr, withAlpha(stripes[i], 0.55));
        }
    }
    glassShine(cr, tumblerPath, d.rimY + 10, 132);
    drawFrontGlass(cr, d, tumblerPath);
    orangeSlice(cr, cx() - d.outerHalfWidth + 6, d.rimY - 4, 15);
}

void drawGobletFront(cairo_t* cr) {
    const CupDesign& d = kCupDesigns[1];
    glassShine(cr, gobletPath, d.rimY + 8, 100);
    drawFrontGlass(cr, d, gobletPath);
    ellipsePath(cr, cx(), 132, 9, 5);
    fillAndOutline(cr, kGlass, 3);
    // Both stars are added to one path, and the fill after the loop paints them together.
    for (const Point& star : {Point{cx() + 22, 70}, Point{cx() + 12, 54}})
        starPath(cr, star.x, star.y, 5, 2.2, 5);
    fillPath(cr, withAlpha(palette::kWhite, 0.8));
    // A cherry sitting on the rim.
    const double x = cx() - d.outerHalfWidth + 8;
    const double y = d.rimY - 4;
    // The stalk is stroked twice along the same curve: 5 wide for the outline, then 2.4 in green,
    // which leaves 1.3 of outline on each side.
    cairo_move_to(cr, x, y - 6);
    cairo_curve_to(cr, x + 2, y - 11, x + 7, y - 15, x + 12, y - 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 5);
    cairo_move_to(cr, x, y - 6);
    cairo_curve_to(cr, x + 2, y - 11, x + 7, y - 15, x + 12, y - 16);
    outlinePath(cr, 2.4, rgb(0x5c8a2e));
    circlePath(cr, x, y, 9);
    fillAndOutline(cr, Fill::radial(x - 3, y - 3, 12, {{0, rgb(0xff6a6a)}, {1, rgb(0xc9182b)}}), 3);
    ellipsePath(cr, x - 3, y - 3, 2.6, 1.6);
    fillPath(cr, withAlpha(palette::kWhite, 0.8));
}

void drawMugFront(cairo_t* cr) {
    const CupDesign& d = kCupDesigns[2];
    // The handle, a thick glass loop on the left.
    const double left = cx() - d.outerHalfWidth;
    // The loop is stroked 20 wide and then 12 wide in pale glass, leaving an outline of kGlassLine
    // on each side. It comes before the mug's own outline, which then covers the joins.
    cairo_move_to(cr, left, 86);
    cairo_curve_to(cr, left - 22, 86, left - 22, 138, left, 138);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 12 + kGlassLine * 2);
    cairo_move_to(cr, left, 86);
    cairo_curve_to(cr, left - 22, 86, left - 22, 138, left, 138);
    outlinePath(cr, 12, rgb(0xe9f6ff));
    glassShine(cr, mugPath, d.rimY + 10, 152);
    drawFrontGlass(cr, d, mugPath);
    for (const auto& flake : {Point{88, 92}, Point{96, 126}, Point{80, 146}}) {
        // Three strokes through the centre, 60 degrees apart, make the six arms of a flake.
        for (int i = 0; i < 3; ++i) {
            const double a = i * kPi / 3;
            cairo_move_to(cr, flake.x - std::cos(a) * 6, flake.y - std::sin(a) * 6);
            cairo_line_to(cr, flake.x + std::cos(a) * 6, flake.y + std::sin(a) * 6);
        }
        outlinePath(cr, 2.2, withAlpha(palette::kWhite, 0.9));
    }
}

struct CupLook {
    void (*glass)(cairo_t*);
    // Half the foot's width; 0 for a cup that stands on its own bottom.
    double foot;
    void (*front)(cairo_t*);
    Rgba stripe;
    // Where the straw's foot rests, near the inside's floor on the far side from its tip.
    Point strawFoot;
};

// Rows must keep the order of kCupDesigns, because cupPictures uses one index for both tables and
// the path functions read entries 0, 1 and 2 directly.
const CupLook kLooks[kCupDesignCount] = {
    {tumblerPath, 34, drawTumblerFront, palette::kRed, {32, 127}},
    {gobletPath, 36, drawGobletFront, palette::kPink, {54, 96}},
    {mugPath, 0, drawMugFront, palette::kGreen, {69, 150}},
};

void drawFront(cairo_t* cr, const CupLook& look) {
    look.front(cr);
    if (look.foot <= 0)
        return;
    // The foot is filled after the front so that it hides the lower end of the stem, which stops
    // at the foot's centre line.
    ellipsePath(cr, cx(), kFootY, look.foot, kFootDepth);
    fillAndOutline(cr, Fill::vertical(kFootY - kFootDepth, kFootY + kFootDepth, rgb(0xeaf6ff)),
                   kGlassLine);
    ellipsePath(cr, cx() - look.foot * 0.4, kFootY - 1.5, look.foot * 0.3, 1.6);
    fillPath(cr, withAlpha(palette::kWhite, 0.8));
}

void drawStraw(cairo_t* cr, const CupLook& look, Point tip) {
    const Point foot = look.strawFoot;
    auto line = [&] {
        cairo_move_to(cr, foot.x, foot.y);
        cairo_line_to(cr, tip.x, tip.y);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    line();
    outlinePath(cr, kStrawWidth + 3.5);
    line();
    outlinePath(cr, kStrawWidth, palette::kWhite);
    // Dashes of 5 with gaps of 5 let the white show through as stripes. They need butt caps: round
    // ones would add 4 pixels to both ends of a dash and close the gaps. The dash pattern stays on
    // the context until cleared, hence the reset after the stroke.
    const double dashes[] = {5, 5};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    line();
    outlinePath(cr, kStrawWidth, look.stripe);
    cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace

Point strawTipInCup(int design) {
    // The stored offset is measured from the canvas centre with y pointing up, so y is subtracted.
    // An offset of (5, 20) lands 5 right of the centre and 20 above it. Designs count from 1.
    const Offset tip = kCupDesigns[design - 1].strawTip;
    return {cupCentreX() + tip.x, kCupHeight / 2.0 - tip.y};
}

std::vector<Picture> cupPictures() {
    std::vector<Picture> pictures;
    for (int design = 1; design <= kCupDesignCount; ++design) {
        const CupDesign& d = kCupDesigns[design - 1];
        const CupLook& look = kLooks[design - 1];
        // The callbacks run after this function has returned. They may hold references to d and
        // look because those are table entries that outlive the call, but design is a loop
        // variable and has to be copied.
        pictures.push_back(
            {cupPartPath(design, "cup1"), kCupWidth, kCupHeight, [&d, &look](Canvas& canvas, Look) {
                 drawBack(canvas.cr(), d, look.glass, look.foot);
             }});
        pictures.push_back({cupPartPath(design, "cup2"), kCupWidth, kCupHeight,
                            [&look](Canvas& canvas, Look) { drawFront(canvas.cr(), look); }});
        pictures.push_back({cupPartPath(design, "snore"), kCupWidth, kCupHeight,
                            [&look, design](Canvas& canvas, Look) {
                                drawStraw(canvas.cr(), look, strawTipInCup(design));
                            }});
    }
    return pictures;
}

}  // namespace content::scenes::p001
