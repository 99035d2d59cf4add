/*
 * Builds the pictures for the pen bar: an eraser, a crayon for each entry of kPenColours, and the
 * ring that frames the chosen one. Each Picture joins a path and a size to a callback, and
 * painting happens only when that callback runs. The callbacks work in layers, laying down the
 * shadow, then the body, then bands, outlines and gloss, so a later step covers the rough edges of
 * an earlier one.
 */
#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/p007/PaintingGeometry.h"
#include "scenes/p007/PaintingScreens.h"

namespace content::scenes::p007 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

// A crayon picture is narrower than the ring so the ring, laid over it, frames it.
constexpr int kCrayonWidth = 64;
constexpr int kRingWidth = kBarItemWidth;

// A stubby crayon standing on its end, its tip up, in a paper wrapper of its colour.
void drawCrayon(Canvas& canvas, const Rgba& colour) {
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() / 2.0;
    const double half = 21;
    const double top = 14;
    const double shoulder = 30;
    const double bottom = 68;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto body = [&](cairo_t* c) {
        // The body runs from y 26 to 68, starting 4 above the shoulder. That overlap hides the
        // lower edge of the tip, which is drawn first.
        roundedRectPath(c, cx - half, shoulder - 4, 2 * half, bottom - shoulder + 4, 7);
    };
    dropShadow(canvas, body, {0, 3, 3});
    polygonPath(
        cr, {{cx - half + 2, shoulder}, {cx - 5, top}, {cx + 5, top}, {cx + half - 2, shoulder}});
    fillAndOutline(cr,
                   Fill::linear(cx - half, 0, cx + half, 0,
                                {{0, lighter(colour, 0.3)}, {1, darker(colour, 0.15)}}),
                   4);
    body(cr);
    fillAndOutline(
        cr, Fill::linear(cx - half, 0, cx + half, 0,
                         {{0, lighter(colour, 0.25)}, {0.5, colour}, {1, darker(colour, 0.15)}}));
    // The wrapper covers y 39 to 61, so the star at y 50 sits in its middle.
    cairo_rectangle(cr, cx - half, shoulder + 9, 2 * half, 22);
    fillAndOutline(cr, mix(colour, palette::kWhite, 0.55), 3.5);
    starPath(cr, cx, shoulder + 20, 8, 3.5, 5);
    fillPath(cr, colour);
    roundedRectPath(cr, cx - half + 5, shoulder, 5, bottom - shoulder - 6, 2.5);
    fillPath(cr, withAlpha(palette::kWhite, 0.45));
}

// A two-tone eraser block, leaning a little.
void drawEraser(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0;
    SavedState state(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.35);
    auto block = [](cairo_t* c) { roundedRectPath(c, -17, -28, 34, 56, 8); };
    dropShadow(canvas, block, {2, 3, 3});
    block(cr);
    fillAndOutline(cr, Fill::vertical(-28, 28, palette::kPink, 0.15));
    {
        // The coloured end is a rectangle larger than the block on three sides, so the clip cuts
        // those outlines away and only the line at y 4 shows. The inner scope ends the clip before
        // the final outline.
        SavedState clip(cr);
        block(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, -20, 4, 40, 30);
        fillAndOutline(cr, Fill::vertical(4, 28, palette::kSky, 0.15), 3.5);
    }
    // Outlined again because the coloured end has painted over the inner half of the first
    // outline.
    block(cr);
    outlinePath(cr);
    roundedRectPath(cr, -11, -22, 5, 20, 2.5);
    fillPath(cr, withAlpha(palette::kWhite, 0.6));
}

// A golden frame laid over the chosen crayon, sparkling at two corners.
void drawRing(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRectPath(cr, 6, 5, w - 12, h - 10, 18);
    // A stroke 11 wide lies under a yellow one 5 wide, which leaves a rim of 3 on both sides of
    // the gold.
    outlinePath(cr, 11);
    roundedRectPath(cr, 6, 5, w - 12, h - 10, 18);
    outlinePath(cr, 5, palette::kYellow);
    for (const Point& p : {Point{10, 9}, Point{w - 10, h - 9}}) {
        starPath(cr, p.x, p.y, 9, 3.5, 4, 0);
        fillAndOutline(cr, palette::kWhite, 2.5);
    }
}

}  // namespace

std::vector<Picture> penItemPictures() {
    // The eraser takes item number 1, so the colour at index 0 takes number 2, and so on. Changing
    // this order changes which file holds which pen.
    std::vector<Picture> items{{penItemPath(1), kCrayonWidth, kBarItemHeight, drawEraser}};
    for (int colour = 0; colour < kPenColourCount; ++colour) {
        // The callback captures its own copy of the tint, since it is run after this loop variable
        // is gone.
        const Rgba tint = rgb(kPenColours[colour]);
        items.push_back({penItemPath(colour + 2), kCrayonWidth, kBarItemHeight,
                         [tint](Canvas& canvas, Look) { drawCrayon(canvas, tint); }});
    }
    return items;
}

Picture choiceRingPicture() {
    return {kChoiceRingPath, kRingWidth, kBarItemHeight, drawRing};
}

}  // namespace content::scenes::p007
