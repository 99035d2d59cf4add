/*
 * Paints the tree's decorations: baubles, stars, garlands and light strings, as they look in their
 * boxes, plus the garlands as draped on the tree. decorationPictures walks kinds and designs, both
 * counted from 1, and binds each design to its kind's painter. The painters pick colour and
 * pattern from the design number. Tinsel is drawn by one routine for coil and drape, and bulbs by
 * drawBulb, which takes its colours from bulbColours, so the looks stay alike.
 */
#include <cmath>

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p004/TreeGeometry.h"
#include "scenes/p004/TreeScreens.h"

namespace content::scenes::p004 {

namespace {

using namespace drawing;
using pictures::Look;

constexpr double kPi = 3.14159265358979323846;

// These tables are read at design - 1, so each needs at least as many colours as its kind has
// designs.
const Rgba kBaubleColours[] = {palette::kRed,   palette::kBlue,   palette::kGold,
                               palette::kGreen, palette::kPurple, palette::kPink};
const Rgba kStarColours[] = {palette::kYellow, rgb(0xdfe6f0),  palette::kRed,  palette::kOrange,
                             palette::kSky,    palette::kPink, palette::kGold, palette::kGreen};
const Rgba kGarlandColours[] = {palette::kGold, rgb(0xd5dde8), palette::kRed};

void drawShine(cairo_t* cr, double x, double y, double rx, double ry) {
    SavedState state(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.6);
    ellipsePath(cr, 0, 0, rx, ry);
    fillPath(cr, withAlpha(palette::kWhite, 0.7));
}

// A round bauble under a gold cap with a hanging loop; each design has its own band.
void drawBauble(Canvas& canvas, int design) {
    cairo_t* cr = canvas.cr();
    const Rgba colour = kBaubleColours[design - 1];
    const double cx = canvas.width() / 2.0;
    // The ball fills the width but for 4 a side and rests 4 above the bottom; the height left over
    // is for cap and loop.
    const double r = canvas.width() / 2.0 - 4;
    const double cy = canvas.height() - r - 4;
    // The loop covers y = 3 to 15 and the cap starts at 13, so the cap hides the loop's foot.
    circlePath(cr, cx, 9, 6);
    outlinePath(cr, 3.5, palette::kGold);
    roundedRectPath(cr, cx - 11, 13, 22, 13, 3);
    fillAndOutline(cr, Fill::vertical(13, 26, palette::kGold), 3);
    circlePath(cr, cx, cy, r);
    fillPath(cr,
             Fill::radial(cx - r * 0.35, cy - r * 0.4, r * 1.6,
                          {{0, lighter(colour, 0.45)}, {0.6, colour}, {1, darker(colour, 0.3)}}));
    {
        SavedState state(cr);
        circlePath(cr, cx, cy, r);
        // Bands may run past the ball's edge, so they are clipped to it. The outline waits until
        // after this block, since a clip in force would cut away its outer half.
        cairo_clip(cr);
        const Rgba band = design % 2 ? palette::kWhite : palette::kGold;
        // Designs 1 and 2 get a stripe, 3 and 4 dots, the rest a zigzag. Odd designs use white and
        // even ones gold, so the two sharing a pattern still differ.
        if (design <= 2) {
            cairo_rectangle(cr, 0, cy - 7, canvas.width(), 14);
            fillPath(cr, withAlpha(band, 0.85));
        } else if (design <= 4) {
            // Seven steps of 0.9 radians make 6.3, just about a full turn, so the dots look evenly
            // spread.
            for (int i = 0; i < 7; ++i) {
                circlePath(cr, cx + std::cos(i * 0.9) * r * 0.6, cy + std::sin(i * 0.9) * r * 0.6,
                           4);
                fillPath(cr, withAlpha(band, 0.9));
            }
        } else {
            cairo_move_to(cr, cx - r, cy);
            // Nine points a quarter radius apart carry the zigzag from cx - r at i = 0 to cx + r
            // at i = 8.
            for (int i = 0; i <= 8; ++i)
                cairo_line_to(cr, cx - r + i * r / 4, cy + (i % 2 ? -8 : 8));
            cairo_set_line_width(cr, 5);
            setSource(cr, withAlpha(band, 0.9));
            cairo_stroke(cr);
        }
    }
    circlePath(cr, cx, cy, r);
    outlinePath(cr, 4);
    drawShine(cr, cx - r * 0.4, cy - r * 0.4, r * 0.22, r * 0.1);
}

// Five- and six-pointed stars, some soft, some with a small twinkle beside.
void drawStarDesign(Canvas& canvas, int design) {
    cairo_t* cr = canvas.cr();
    const Rgba colour = kStarColours[design - 1];
    const double c = canvas.width() / 2.0;
    const double outer = c - 5;
    // Designs 3 and 6 are soft with five points. Among the others, odd designs have deeper
    // notches, and those up to 4 have five points, the later ones six: design 2 is a fuller
    // five-pointed star, design 5 a slimmer six-pointed one.
    if (design % 3 == 0)
        softStarPath(cr, c, c + 2, outer, outer * 0.5, 5);
    else
        starPath(cr, c, c + 2, outer, outer * (design % 2 ? 0.45 : 0.55), design <= 4 ? 5 : 6);
    fillAndOutline(
        cr,
        Fill::radial(c - 8, c - 8, outer * 1.4,
                     {{0, lighter(colour, 0.5)}, {0.7, colour}, {1, darker(colour, 0.25)}}),
        4);
    // Each star gets a face: two dots for eyes and an arc for the mouth, which curves downwards
    // into a smile because y runs down.
    circlePath(cr, c - 7, c - 2, 3.5);
    circlePath(cr, c + 7, c - 2, 3.5);
    fillPath(cr, palette::kOutline);
    cairo_arc(cr, c, c + 4, 6, 0.2, kPi - 0.2);
    outlinePath(cr, 2.5);
}

// Tinsel: tufts along a wavy line, wound into a coil in its box, draped on the tree.
void drawTinsel(cairo_t* cr, const std::vector<Point>& line, const Rgba& colour) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Point& p = line[i];
        // Six spokes 60 degrees apart leave each point. The i * 0.4 turns every tuft a little
        // further than the one before, so the spokes do not line up into stripes.
        for (int k = 0; k < 6; ++k) {
            const double a = k * kPi / 3 + i * 0.4;
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, p.x + std::cos(a) * 9, p.y + std::sin(a) * 9);
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 7);
    setSource(cr, palette::kOutline);
    // The path is kept for a second stroke. The narrower coloured line then lies on the dark one,
    // leaving 1.75 of it visible along either side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.5);
    setSource(cr, colour);
    cairo_stroke(cr);
    for (std::size_t i = 0; i < line.size(); i += 3) {
        circlePath(cr, line[i].x, line[i].y, 2.5);
        fillPath(cr, palette::kWhite);
    }
}

void drawGarlandCoil(Canvas& canvas, int design) {
    std::vector<Point> line;
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0;
    // The spiral winds inwards from a radius of 26 to 12.35 over nearly three turns, and is
    // flattened to 0.55 of its height to look like a coil lying down.
    for (int i = 0; i < 40; ++i) {
        const double a = i * 0.45;
        const double r = 26 - i * 0.35;
        line.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r * 0.55});
    }
    drawTinsel(canvas.cr(), line, kGarlandColours[design - 1]);
}

void drawGarlandDrape(Canvas& canvas, int design) {
    std::vector<Point> line;
    const double w = canvas.width();
    // One arch of a sine gives the sag: both ends are at y = 16 and the middle, t = 0.5, hangs to
    // height - 18. The side margin of 14 holds a tuft's reach of 9 plus half its 7-wide stroke.
    for (int i = 0; i <= 34; ++i) {
        const double t = i / 34.0;
        line.push_back({14 + t * (w - 28), 16 + std::sin(t * kPi) * (canvas.height() - 34)});
    }
    drawTinsel(canvas.cr(), line, kGarlandColours[design - 1]);
}

// A light string coiled in its box, its bulbs the colours it shows on the tree.
void drawLightCoil(Canvas& canvas, int design) {
    cairo_t* cr = canvas.cr();
    const std::vector<Rgba> colours = bulbColours(design);
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0 - 6;
    // Three equal rings, each 6 further right and 3 lower than the last, read as a loosely coiled
    // wire.
    for (int ring = 0; ring < 3; ++ring) {
        ellipsePath(cr, cx + (ring - 1) * 6, cy + ring * 3, 30, 16);
        outlinePath(cr, 3, rgb(0x2c5a2e));
    }
    // Nine bulbs sit 40 degrees apart, and the colours repeat when they run out: with three
    // colours each appears three times, with five the last appears once.
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * kPi / 9;
        drawBulb(cr, cx + std::cos(a) * 30, cy + std::sin(a) * 16, 13, colours[i % colours.size()]);
    }
}

pictures::Picture picture(std::string path, PictureSize size, void (*draw)(Canvas&, int),
                          int design) {
    return {std::move(path), size.width, size.height,
            [draw, design](Canvas& canvas, Look) { draw(canvas, design); }};
}

}  // namespace

// Designs 2 and 3 have their own sets and any other number gets the mixed one, so the list is
// never empty and drawLightCoil can take a remainder by its size.
std::vector<Rgba> bulbColours(int design) {
    if (design == 2)
        return {rgb(0xffd23f), rgb(0xffb347), rgb(0xfff1a8)};
    if (design == 3)
        return {rgb(0x7fd4ff), palette::kWhite, rgb(0x3a8ee6)};
    return {palette::kRed, palette::kYellow, palette::kGreen, palette::kBlue, palette::kPink};
}

// (x, y) lies in the socket and the bulb hangs below it. With size 13 the glass spans about y +
// 2.6 to y + 13.5, slightly overlapping the socket, which is drawn first.
void drawBulb(cairo_t* cr, double x, double y, double size, const Rgba& colour) {
    roundedRectPath(cr, x - size * 0.22, y - size * 0.1, size * 0.44, size * 0.34, 1.5);
    fillAndOutline(cr, rgb(0x3d6b3f), 2);
    ellipsePath(cr, x, y + size * 0.62, size * 0.3, size * 0.42);
    fillAndOutline(cr,
                   Fill::radial(x - size * 0.1, y + size * 0.5, size * 0.6,
                                {{0, lighter(colour, 0.6)}, {1, colour}}),
                   2.5);
}

std::vector<pictures::Picture> decorationPictures() {
    std::vector<pictures::Picture> list;
    // The order must follow the kinds' numbers, as kind k uses entry k - 1 here as well as in the
    // sizes and design counts.
    void (*draws[kKindCount])(Canvas&, int) = {drawBauble, drawStarDesign, drawGarlandCoil,
                                               drawLightCoil};
    for (int kind = 1; kind <= kKindCount; ++kind)
        for (int design = 1; design <= kDesignCounts[kind - 1]; ++design)
            list.push_back(
                picture(designPath(kind, design), kKindSizes[kind - 1], draws[kind - 1], design));
    // Garlands get a second picture for the tree, in the same colour as the coil because both
    // painters read the same table.
    for (int design = 1; design <= kDesignCounts[kGarland - 1]; ++design)
        list.push_back(
            picture(drapedGarlandPath(design), kDrapedGarland, drawGarlandDrape, design));
    return list;
}

}  // namespace content::scenes::p004
