/*
 * Draws small symbols from simple shapes. drawIcon moves the origin to the icon's centre and
 * scales until one unit equals the icon's size, then hands over to one helper per symbol. A helper
 * gathers shapes in the current cairo path and paints them, which empties the path, so parts
 * painted later lie on top of earlier ones. The scale enlarges line widths too, so the size is
 * passed along for the helpers to divide it out again.
 */
#include "drawing/Icons.h"

#include <cmath>

#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"

namespace content::drawing {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Every icon is drawn in a unit box centred on the origin, so its parts read as fractions.
void bar(cairo_t* cr, double x, double y, double width, double height) {
    // x and y are the bar's centre. A radius of half the height turns both ends into half circles.
    roundedRectPath(cr, x - width / 2, y - height / 2, width, height, height / 2);
}

void glyph(cairo_t* cr, const Fill& fill, double size) {
    // The pen width is scaled like everything else, so dividing by size cancels that: at size 50 a
    // pen of kOutlineWidth / 50 grows 50 times, back to kOutlineWidth.
    outlineBehindAndFill(cr, fill, kOutlineWidth / size);
}

void menu(cairo_t* cr, const Rgba& colour, double size) {
    for (int i = -1; i <= 1; ++i)
        bar(cr, 0, i * 0.25, 0.7, 0.14);
    glyph(cr, colour, size);
}

void closeCross(cairo_t* cr, const Rgba& colour, double size) {
    // Both bars go into one path before painting. The fill then covers the strokes where they
    // cross, so no outline runs through the middle.
    for (double angle : {45.0, -45.0}) {
        // The rotation must be undone on each pass, or -45 would add to the earlier 45 and leave
        // the second bar level. The path is not part of cairo's saved state, so the bar itself
        // survives the restore.
        SavedState state(cr);
        cairo_rotate(cr, angle * kPi / 180.0);
        bar(cr, 0, 0, 0.78, 0.18);
    }
    glyph(cr, colour, size);
}

void home(cairo_t* cr, const Rgba& colour, const Rgba& detail, double size) {
    // The chimney is painted first, so the roof and walls drawn next hide its lower end at y =
    // -0.08.
    roundedRectPath(cr, 0.2, -0.38, 0.12, 0.3, 0.03);
    glyph(cr, colour, size);
    // The roof ends at y = -0.02 and the walls begin at -0.12. Sharing one path lets the fill hide
    // the outlines inside that overlap.
    polygonPath(cr, {{0, -0.42}, {0.46, -0.02}, {-0.46, -0.02}});
    roundedRectPath(cr, -0.31, -0.12, 0.62, 0.52, 0.05);
    glyph(cr, colour, size);
    roundedRectPath(cr, -0.1, 0.1, 0.2, 0.3, 0.08);
    // A thinner line, 0.6 of the usual width, keeps the small door from looking heavier than the
    // house.
    fillAndOutline(cr, detail, kOutlineWidth / size * 0.6);
}

void back(cairo_t* cr, const Rgba& colour, double size) {
    // Starts at the tip on the left and runs clockwise, with the lower half mirroring the upper
    // one.
    polygonPath(cr, {{-0.44, 0.0},
                     {-0.04, -0.36},
                     {-0.04, -0.15},
                     {0.4, -0.15},
                     {0.4, 0.15},
                     {-0.04, 0.15},
                     {-0.04, 0.36}});
    glyph(cr, colour, size);
}

void musicNote(cairo_t* cr, const Rgba& colour, double size) {
    SavedState state(cr);
    cairo_translate(cr, 0.02, 0.02);
    // Two eighth notes under one beam.
    polygonPath(cr, {{-0.2, -0.28}, {0.3, -0.4}, {0.3, -0.24}, {-0.2, -0.12}});
    roundedRectPath(cr, -0.2, -0.28, 0.09, 0.56, 0.03);
    roundedRectPath(cr, 0.21, -0.4, 0.09, 0.56, 0.03);
    // Each head is centred at the foot of its stem: the stems end at -0.28 + 0.56 = 0.28 and -0.4
    // + 0.56 = 0.16.
    for (const Point head : {Point{-0.27, 0.28}, Point{0.14, 0.16}}) {
        SavedState tilt(cr);
        // Moving before rotating makes the head tilt about its own centre instead of swinging
        // around the icon's origin.
        cairo_translate(cr, head.x, head.y);
        cairo_rotate(cr, -0.4);
        ellipsePath(cr, 0, 0, 0.15, 0.11);
    }
    glyph(cr, colour, size);
}

// The note as large as when the music plays, with a red badge crossed out at its foot: it reads
// as "music off" at a glance, and the note stays whole.
void musicOff(cairo_t* cr, const Rgba& colour, double size) {
    {
        // This state ends with the block, so the badge below is placed in the full unit box and
        // not in the shrunken one.
        SavedState state(cr);
        cairo_translate(cr, -0.07, -0.06);
        cairo_scale(cr, 0.86, 0.86);
        // The extra scale of 0.86 would thin the outline as well. Passing a size reduced by the
        // same factor makes the two cancel.
        musicNote(cr, colour, size * 0.86);
    }
    SavedState state(cr);
    cairo_translate(cr, 0.27, 0.27);
    circlePath(cr, 0, 0, 0.23);
    // The gradient runs from the top to the bottom of the badge, in coordinates relative to the
    // badge's centre, so it relies on the translation above.
    glyph(cr, Fill::vertical(-0.23, 0.23, palette::kRed, 0.2), size);
    for (double angle : {45.0, -45.0}) {
        SavedState turned(cr);
        cairo_rotate(cr, angle * kPi / 180.0);
        bar(cr, 0, 0, 0.28, 0.08);
    }
    // The cross gets no outline. Both bars are filled as one shape, in a single call.
    fillPath(cr, palette::kWhite);
}

void camera(cairo_t* cr, const Rgba& colour, const Rgba& detail, double size) {
    // The hump reaches down to -0.16 and the body starts at -0.24. They overlap inside one path,
    // so they read as a single outlined shape.
    roundedRectPath(cr, -0.18, -0.36, 0.36, 0.2, 0.06);
    roundedRectPath(cr, -0.44, -0.24, 0.88, 0.6, 0.12);
    glyph(cr, colour, size);
    circlePath(cr, 0, 0.06, 0.22);
    fillAndOutline(cr, palette::kNight, kOutlineWidth / size);
    // Smaller than the dark disc of radius 0.22 beneath it, so a dark ring remains around the
    // lens.
    circlePath(cr, 0, 0.06, 0.13);
    fillPath(cr, detail);
    circlePath(cr, -0.06, 0.0, 0.05);
    fillPath(cr, withAlpha(palette::kWhite, 0.9));
    circlePath(cr, 0.32, -0.13, 0.045);
    fillPath(cr, palette::kYellow);
}

void star(cairo_t* cr, const Rgba& colour, double size) {
    // The top tip reaches 0.5 above the centre but the lower tips only about 0.4 below it (0.5 *
    // cos 36 degrees). Shifting down by 0.03 evens out the space in the box.
    softStarPath(cr, 0, 0.03, 0.5, 0.24, 5);
    glyph(cr, colour, size);
    softStarPath(cr, -0.06, -0.04, 0.2, 0.09, 5);
    fillPath(cr, withAlpha(palette::kWhite, 0.55));
}

void envelope(cairo_t* cr, const Rgba& colour, const Rgba& detail, double size) {
    roundedRectPath(cr, -0.44, -0.3, 0.88, 0.6, 0.08);
    glyph(cr, colour, size);
    // The flap is an open line that is only stroked. It comes after the body, whose fill would
    // otherwise cover it.
    cairo_move_to(cr, -0.38, -0.23);
    cairo_line_to(cr, 0, 0.06);
    cairo_line_to(cr, 0.38, -0.23);
    outlinePath(cr, kOutlineWidth / size);
    heartPath(cr, 0, 0.15, 0.16);
    fillPath(cr, detail);
}

void photoFrame(cairo_t* cr, const Rgba& colour, double size) {
    roundedRectPath(cr, -0.3, -0.26, 0.6, 0.52, 0.05);
    glyph(cr, colour, size);
    roundedRectPath(cr, -0.23, -0.19, 0.46, 0.34, 0.03);
    // The gradient spans exactly the height of the inner window, from -0.19 to -0.19 + 0.34 =
    // 0.15.
    fillPath(cr, Fill::linear(0, -0.19, 0, 0.15, {{0, palette::kSky}, {1, palette::kIce}}));
    // The hills stand on the window's lower edge at 0.15 and reach both of its sides, so changes
    // to the window must be repeated here.
    polygonPath(cr, {{-0.23, 0.15}, {-0.08, -0.04}, {0.02, 0.07}, {0.1, -0.01}, {0.23, 0.15}});
    fillPath(cr, palette::kGreen);
    circlePath(cr, 0.13, -0.09, 0.05);
    fillPath(cr, palette::kYellow);
}

void photos(cairo_t* cr, const Rgba& colour, double size) {
    {
        // The rear print goes first and in its own state, so its tilt does not carry over to the
        // front one. Its rectangle repeats the outer frame of photoFrame.
        SavedState state(cr);
        cairo_translate(cr, -0.07, -0.05);
        cairo_rotate(cr, -0.22);
        roundedRectPath(cr, -0.3, -0.26, 0.6, 0.52, 0.05);
        glyph(cr, lighter(palette::kPurple, 0.5), size);
    }
    SavedState state(cr);
    cairo_translate(cr, 0.08, 0.07);
    cairo_rotate(cr, 0.1);
    photoFrame(cr, colour, size);
}

// A thick arrow that swings up out of the lower left and points away to the right: "send it".
void share(cairo_t* cr, const Rgba& colour, double size) {
    // Runs anticlockwise from the tip: upper half of the head, outer curve, flat tail, inner
    // curve, lower half of the head. The shaft is 0.26 wide at the tail and 0.3 where it meets the
    // head.
    cairo_move_to(cr, 0.48, -0.12);
    cairo_line_to(cr, 0.06, -0.46);
    cairo_line_to(cr, 0.06, -0.27);
    cairo_curve_to(cr, -0.3, -0.27, -0.46, -0.02, -0.46, 0.4);
    cairo_line_to(cr, -0.2, 0.4);
    cairo_curve_to(cr, -0.2, 0.14, -0.1, 0.03, 0.06, 0.03);
    cairo_line_to(cr, 0.06, 0.22);
    cairo_close_path(cr);
    glyph(cr, colour, size);
}

void heart(cairo_t* cr, const Rgba& colour, double size) {
    // The heart is as wide as its size argument, so it spans 0.43 to each side of the centre.
    heartPath(cr, 0, 0.02, 0.86);
    glyph(cr, colour, size);
    ellipsePath(cr, -0.2, -0.17, 0.08, 0.05);
    fillPath(cr, withAlpha(palette::kWhite, 0.7));
}

void info(cairo_t* cr, const Rgba& colour, double size) {
    // The dot ends at -0.19 and the stem starts at -0.12. The outlines of both grow into that gap
    // of 0.07.
    circlePath(cr, 0, -0.3, 0.11);
    roundedRectPath(cr, -0.1, -0.12, 0.2, 0.52, 0.08);
    glyph(cr, colour, size);
}

void games(cairo_t* cr, double size) {
    const Rgba colours[] = {palette::kRed, palette::kYellow, palette::kGreen, palette::kPink};
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row, so i = 2 lands at (-0.4, 0.04). Tiles of 0.36
        // then fill -0.4 to 0.4 with a gap of 0.08 between them.
        const double x = (i % 2 == 0 ? -0.4 : 0.04);
        const double y = (i / 2 == 0 ? -0.4 : 0.04);
        roundedRectPath(cr, x, y, 0.36, 0.36, 0.09);
        // Each tile is painted on its own because it has its own colour and its own gradient
        // range.
        glyph(cr, Fill::vertical(y, y + 0.36, colours[i], 0.25), size);
    }
}

}  // namespace

// size must be above zero, as it serves both as scale and as divisor for the line widths. Start
// with an empty path on cr, because shapes left there would be painted along with the icon's first
// part.
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, const Rgba& colour,
              const Rgba& detail) {
    SavedState state(cr);
    // The move comes before the scale, so cx and cy are read in the caller's units.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    // Returning from a case still ends `state`, which gives the caller its matrix back.
    switch (icon) {
        case Icon::Menu:
            return menu(cr, colour, size);
        case Icon::Close:
            return closeCross(cr, colour, size);
        case Icon::Home:
            return home(cr, colour, detail, size);
        case Icon::Back:
            return back(cr, colour, size);
        case Icon::MusicNote:
            return musicNote(cr, colour, size);
        case Icon::MusicOff:
            return musicOff(cr, colour, size);
        case Icon::Camera:
            return camera(cr, colour, detail, size);
        case Icon::Star:
            return star(cr, colour, size);
        case Icon::Envelope:
            return envelope(cr, colour, detail, size);
        case Icon::Photos:
            return photos(cr, colour, size);
        case Icon::Share:
            return share(cr, colour, size);
        case Icon::Heart:
            return heart(cr, colour, size);
        case Icon::Info:
            return info(cr, colour, size);
        case Icon::Games:
            // The tiles bring their own colours, so colour and detail have no effect here.
            return games(cr, size);
    }
}

}  // namespace content::drawing
