/*
 * Draws the five tools and lists them as pictures for the yard. A table ties each tool number to a
 * file name, a drawing function and an optional variant, while sizes come from kTools at the same
 * index. A tool with a variant is drawn by the same function in both looks, and the function tells
 * them apart by Look::Pressed.
 */
#include <string>
#include <vector>

#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p002/RepairGeometry.h"
#include "scenes/p002/RepairScreens.h"

namespace content::scenes::p002 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

const Rgba kWood = rgb(0xc98a4b);
const Rgba kMetal = rgb(0x9aa3b5);

// Strokes the line twice: first 8 wider as a dark edge, then in wood on top, which leaves 4 of
// edge on either side. The path is laid again for the second stroke.
void handle(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    outlinePath(cr, width + 8);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    outlinePath(cr, width, kWood);
}

// A rake, head at the bottom; carrying, its teeth hold a tuft of grass.
void drawRake(Canvas& canvas, Look look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    handle(cr, w / 2, 8, w / 2, h - 40, 10);
    roundedRectPath(cr, 8, h - 50, w - 16, 18, 6);
    fillAndOutline(cr, kMetal, 4);
    // At the rake's width of 120 this gives six teeth, from x = 16 to 101, all stroked as one
    // path.
    for (double x = 16; x <= w - 16; x += 17) {
        cairo_move_to(cr, x, h - 34);
        cairo_line_to(cr, x, h - 8);
    }
    outlinePath(cr, 5);
    if (look == Look::Pressed) {
        circlePath(cr, w / 2, h - 60, 8);
        fillAndOutline(cr, palette::kYellow, 3);
    }
}

void drawCan(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // The spout comes first so that the body, drawn next, covers its base.
    polygonPath(cr, {{w * 0.6, h * 0.5}, {w - 6, h * 0.2}, {w - 2, h * 0.3}, {w * 0.7, h * 0.7}});
    fillAndOutline(cr, palette::kBlue, 4);
    roundedRectPath(cr, 10, h * 0.3, w * 0.6, h * 0.65, 12);
    fillAndOutline(cr, Fill::vertical(h * 0.3, h, palette::kBlue, 0.25), 5);
    // Cairo sweeps towards larger angles, so going from pi to 0 passes over the top, and the
    // handle arches upwards.
    cairo_arc(cr, w * 0.38, h * 0.3, w * 0.22, 3.14159, 0);
    outlinePath(cr, 6);
}

// The hammer tool: head at the top right, so its corner finds the hole.
void drawHammerTool(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    handle(cr, 18, h - 12, w * 0.62, h * 0.3, 12);
    roundedRectPath(cr, w * 0.38, 6, w * 0.58, h * 0.3, 8);
    fillAndOutline(cr, Fill::vertical(6, h * 0.36, kMetal, 0.3), 5);
}

// The hose coiled round its reel, the nozzle pointing down.
void drawHose(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    circlePath(cr, w * 0.38, h * 0.5, h * 0.44);
    fillAndOutline(cr, palette::kGreen, 5);
    for (double r : {0.32, 0.2})
        circlePath(cr, w * 0.38, h * 0.5, h * r);
    outlinePath(cr, 4, darker(palette::kGreen, 0.35));
    polygonPath(cr, {{w * 0.7, h * 0.3}, {w - 6, h * 0.55}, {w - 18, h - 6}, {w * 0.66, h * 0.6}});
    fillAndOutline(cr, palette::kYellow, 4);
}

// A mop; wet, its strings are dark and drip.
void drawMop(Canvas& canvas, Look look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    handle(cr, w / 2, 8, w / 2, h * 0.62, 9);
    const Rgba strings = look == Look::Pressed ? rgb(0x8fb6d9) : palette::kSnow;
    // Each string gets its edge and its colour before the next begins, so neighbours overlap as
    // whole strings instead of merging into one shape.
    for (double x = 10; x <= w - 10; x += 10) {
        cairo_move_to(cr, w / 2, h * 0.6);
        cairo_curve_to(cr, x, h * 0.75, x, h * 0.85, x, h - 8);
        outlinePath(cr, 7);
        cairo_move_to(cr, w / 2, h * 0.6);
        cairo_curve_to(cr, x, h * 0.75, x, h * 0.85, x, h - 8);
        outlinePath(cr, 4, strings);
    }
}

using Draw = void (*)(Canvas&, Look);

// One row per tool, in the order of kTools; a null variant means the tool has a single look.
struct ToolFace {
    const char* name;
    Draw draw;
    const char* variant;
};
const ToolFace kFaces[] = {
    {"rake", drawRake, "001"},   {"can", drawCan, nullptr}, {"hammer", drawHammerTool, nullptr},
    {"hose", drawHose, nullptr}, {"mop", drawMop, "s"},
};

}  // namespace

// Numbers run from 1 to 5, and anything else would index outside the table. Tool 1 gives
// "game/P002/rake.png".
std::string toolPath(int number) {
    return kRepairFolder + kFaces[number - 1].name + ".png";
}

std::vector<Picture> toolPictures() {
    std::vector<Picture> pictures;
    for (int i = 0; i < 5; ++i) {
        Picture picture{toolPath(i + 1), kTools[i].width, kTools[i].height, kFaces[i].draw};
        // Adds the second look under its suffix: "_001" for the rake, "_s" for the mop.
        if (kFaces[i].variant)
            picture.variants.push_back({"_", kFaces[i].variant, Look::Pressed});
        pictures.push_back(picture);
    }
    return pictures;
}

}  // namespace content::scenes::p002
