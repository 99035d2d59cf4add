/*
 * Paints the decoration boxes and the bin with its lid. Boxes and bin are split into a back and a
 * front picture, so that something can be shown between the two layers. boxAndBinPictures lists
 * them all, and the painters run later on a canvas they measure for themselves. Box painters also
 * need the box's number for its colour, which boxPicture binds into the callback.
 */
#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p004/TreeGeometry.h"
#include "scenes/p004/TreeScreens.h"

namespace content::scenes::p004 {

namespace {

using namespace drawing;
using pictures::Look;

// Box numbers start at 1, so box 1 takes the first colour; a greater kBoxCount needs a colour
// added here.
const Rgba kBoxColours[kBoxCount] = {palette::kRed, palette::kBlue, palette::kPurple,
                                     palette::kOrange, palette::kGreen};
const Rgba kBin = rgb(0x8d99ad);

// The open box's back and inside; the decoration waits in front of it.
void drawBoxBack(Canvas& canvas, int box) {
    cairo_t* cr = canvas.cr();
    const Rgba colour = kBoxColours[box - 1];
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRectPath(cr, 4, 4, w - 8, h - 8, 8);
    fillAndOutline(cr, Fill::vertical(4, h, darker(colour, 0.35), 0.1));
    // The dark inside leaves 8 of the back's colour showing at the sides and top but 14 at the
    // bottom, as it ends at h - 18 and the back at h - 4.
    roundedRectPath(cr, 12, 12, w - 24, h - 30, 5);
    fillPath(cr, withAlpha(palette::kOutline, 0.35));
}

// The front wall, low enough that the waiting decoration shows above it.
void drawBoxFront(Canvas& canvas, int box) {
    cairo_t* cr = canvas.cr();
    const Rgba colour = kBoxColours[box - 1];
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRectPath(cr, 3, 3, w - 6, h - 6, 8);
    fillAndOutline(cr, Fill::vertical(3, h, colour, 0.2));
    // A ribbon 16 wide down the middle, with the star drawn over it last.
    cairo_rectangle(cr, w / 2 - 8, 3, 16, h - 6);
    fillAndOutline(cr, palette::kGold, 3);
    drawStar(cr, w / 2, h / 2, 11, palette::kWhite);
}

void drawBinFront(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // The bin tapers: its top corners are 4 in from the sides, the bottom ones 18.
    polygonPath(cr, {{4, 6}, {w - 4, 6}, {w - 18, h - 4}, {18, h - 4}});
    fillAndOutline(
        cr,
        Fill::linear(0, 0, w, 0, {{0, lighter(kBin, 0.3)}, {0.5, kBin}, {1, darker(kBin, 0.3)}}));
    for (double x = 34; x < w - 30; x += 28) {
        cairo_move_to(cr, x, 22);
        cairo_line_to(cr, x + (x - w / 2) * 0.08, h - 20);
    }
    outlinePath(cr, 3, withAlpha(palette::kOutline, 0.45));
    // The rim covers y = 2 to 16, hiding the body's top edge at 6, and goes on after the ribs,
    // which start clear of it at 22.
    roundedRectPath(cr, 0, 2, w, 14, 6);
    fillAndOutline(cr, lighter(kBin, 0.2), 4);
}

void drawBinBack(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    ellipsePath(cr, canvas.width() / 2.0, canvas.height() / 2.0, canvas.width() / 2.0 - 4,
                canvas.height() / 2.0 - 4);
    fillAndOutline(cr, Fill::vertical(0, canvas.height(), darker(kBin, 0.55), 0.1));
}

void drawLid(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    // The handle reaches down to 15 and the lid's plate starts at 14, so the plate, drawn second,
    // covers the joint.
    roundedRectPath(cr, w / 2 - 14, 3, 28, 12, 5);
    fillAndOutline(cr, darker(kBin, 0.2), 3.5);
    roundedRectPath(cr, 4, 14, w - 8, canvas.height() - 18, 8);
    fillAndOutline(cr, Fill::vertical(14, canvas.height(), lighter(kBin, 0.15)));
}

// Adapts a painter that takes a box number to the picture's callback. The function pointer and the
// number are captured by value, so the callback does not depend on the caller's loop variable.
pictures::Picture boxPicture(std::string path, int height, void (*draw)(Canvas&, int), int box) {
    return {std::move(path), kBoxWidth, height,
            [draw, box](Canvas& canvas, Look) { draw(canvas, box); }};
}

}  // namespace

std::vector<pictures::Picture> boxAndBinPictures() {
    std::vector<pictures::Picture> list;
    for (int box = 1; box <= kBoxCount; ++box) {
        list.push_back(boxPicture(boxPath(box), kBoxHeight, drawBoxBack, box));
        list.push_back(boxPicture(boxFrontPath(box), kBoxFrontHeight, drawBoxFront, box));
    }
    list.push_back({kBinFrontPath, kBinWidth, kBinHeight, drawBinFront});
    list.push_back({kBinBackPath, kBinWidth, kBinBackHeight, drawBinBack});
    // The lid is 10 wider than the bin, enough to overhang by 5 a side when centred. At a height
    // of 42 its plate runs from 14 to 38.
    list.push_back({kLidPath, kBinWidth + 10, 42, drawLid});
    return list;
}

}  // namespace content::scenes::p004
