/*
 * Paints the choices for wrapping a present: boxes, ribbons and stickers. For each choice number
 * the final function adds a full-size box and ribbon, a small icon of each, and one sticker. Boxes
 * and ribbons are separate pictures, so a ribbon can be laid over a box, and their measurements
 * have to agree for the band to meet the rim. The number picks colours from the tables at the top
 * and shapes from the switches, so those must stay in step.
 */
#include <functional>
#include <string>

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p010/PackingGeometry.h"
#include "scenes/p010/PackingScreens.h"

namespace content::scenes::p010 {

namespace {

using namespace drawing;
using pictures::Look;

// Box n's paper and its pattern's colour; ribbon n's colour.
const Rgba kPapers[kChoiceCount] = {palette::kRed,  palette::kGreen, palette::kBlue,
                                    palette::kPink, palette::kGold,  palette::kPurple};
// Paired with kPapers by index, so each colour has to stand out against the paper of the same
// number.
const Rgba kPatterns[kChoiceCount] = {palette::kWhite, palette::kRed, palette::kSnow,
                                      palette::kWhite, palette::kRed, palette::kYellow};
const Rgba kRibbons[kChoiceCount] = {palette::kGold, palette::kRed,   rgb(0xdfe6f0),
                                     palette::kBlue, palette::kGreen, palette::kPink};

// The box's pattern over (x, y, w, h): dots, stripes, snowflakes, hearts, stars or zigzags.
void drawPattern(cairo_t* cr, int n, double x, double y, double w, double h) {
    // The clip below would otherwise stay in force and cut off the rim and outline drawn
    // afterwards.
    SavedState state(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    const Rgba colour = kPatterns[n];
    // Three rows always fit the height, and as many square cells as needed cross the width. With h
    // = 90 and w = 110 the step is 30, the columns centre on 15, 45, 75 and 105, and the clip
    // trims the last cell, which would reach 120.
    const double step = h / 3;
    for (double py = y + step / 2; py < y + h; py += step)
        for (double px = x + step / 2; px < x + w; px += step) {
            const bool odd = static_cast<int>((px - x) / step + (py - y) / step) % 2;
            switch (n) {
                case 0:
                    circlePath(cr, px, py, step * 0.18);
                    fillPath(cr, colour);
                    break;
                case 1:
                    // Each bar is a full cell wide, so neighbours meet end to end and read as one
                    // stripe across the box.
                    cairo_rectangle(cr, px - step / 2, py - step * 0.1, step, step * 0.2);
                    fillPath(cr, withAlpha(colour, 0.8));
                    break;
                case 2:
                    if (odd)
                        drawSnowflake(cr, px, py, step * 0.28, colour, 2);
                    break;
                case 3:
                    if (odd) {
                        heartPath(cr, px, py, step * 0.45);
                        fillPath(cr, colour);
                    }
                    break;
                case 4:
                    if (odd) {
                        starPath(cr, px, py, step * 0.3, step * 0.13, 5);
                        fillPath(cr, colour);
                    }
                    break;
                default:
                    // The line starts and ends at the same height on the cell's two edges, so the
                    // pieces join into a running zigzag.
                    cairo_move_to(cr, px - step / 2, py + step * 0.15);
                    cairo_line_to(cr, px, py - step * 0.15);
                    cairo_line_to(cr, px + step / 2, py + step * 0.15);
                    outlinePath(cr, 4, colour);
                    break;
            }
        }
}

// The box's front with its rim, filling (x, y, w, h); the rim takes the top fifth.
void drawBoxFront(cairo_t* cr, int n, double x, double y, double w, double h) {
    // The front is 3% narrower on each side, so the rim overhangs it. With h = 100 the front
    // covers 20 to 100 below y, and the rim, 2 down, covers 2 to 22 and hides the front's top
    // edge.
    const double rim = h / 5;
    roundedRectPath(cr, x + w * 0.03, y + rim, w * 0.94, h - rim, 8);
    fillPath(cr, Fill::vertical(y, y + h, kPapers[n], 0.2));
    drawPattern(cr, n, x + w * 0.03, y + rim, w * 0.94, h - rim);
    // The path is built a second time because the outline must come after the pattern, which would
    // otherwise paint over its inner half.
    roundedRectPath(cr, x + w * 0.03, y + rim, w * 0.94, h - rim, 8);
    outlinePath(cr);
    roundedRectPath(cr, x, y + 2, w, rim, 6);
    fillAndOutline(cr, lighter(kPapers[n], 0.2));
}

void drawBow(cairo_t* cr, const Rgba& colour, double cx, double cy, double size) {
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx, cy);
        // The curve leaves the knot and returns to it, so each side is a closed loop. Its control
        // points lie outside the loop itself: with size 44 it reaches only about 35 sideways.
        cairo_curve_to(cr, cx + side * size, cy - size * 0.8, cx + side * size * 1.1,
                       cy + size * 0.6, cx, cy);
        fillAndOutline(cr, colour, 3.5);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + side * size * 0.55, cy + size * 0.9);
        cairo_line_to(cr, cx + side * size * 0.25, cy + size * 0.95);
        cairo_close_path(cr);
        fillAndOutline(cr, darker(colour, 0.1), 3);
    }
    // The knot goes last to cover the point where loops and tails meet.
    circlePath(cr, cx, cy, size * 0.2);
    fillAndOutline(cr, lighter(colour, 0.2), 3);
}

// The ribbon round the box's front: a band down the middle and a bow on the rim.
void drawRibbon(cairo_t* cr, int n, double w, double h, double bandTop, double bow) {
    const Rgba colour = kRibbons[n];
    // The gradient below uses these same left and right edges, so its light stop falls on the
    // band's middle; change both together.
    cairo_rectangle(cr, w / 2 - w * 0.07, bandTop, w * 0.14, h - bandTop - 4);
    fillAndOutline(
        cr,
        Fill::linear(
            w / 2 - w * 0.07, 0, w / 2 + w * 0.07, 0,
            {{0, darker(colour, 0.15)}, {0.5, lighter(colour, 0.3)}, {1, darker(colour, 0.15)}}),
        3);
    drawBow(cr, colour, w / 2, bandTop, bow);
}

void drawSticker(Canvas& canvas, int n) {
    cairo_t* cr = canvas.cr();
    // Half the sticker serves as both centre and largest radius; the shapes take a few pixels off
    // it to leave room for their outlines.
    const double c = kStickerSize / 2.0;
    switch (n) {
        case 0:
            drawStar(cr, c, c, c - 4);
            break;
        case 1:
            heartPath(cr, c, c + 2, kStickerSize - 14);
            fillAndOutline(cr, palette::kRed, 3);
            break;
        case 2:
            drawSnowflake(cr, c, c, c - 5, palette::kSky, 5);
            break;
        case 3:
            drawCandyCane(cr, c, c, kStickerSize - 8, 20);
            break;
        case 4:
            drawChristmasTree(canvas, c, kStickerSize - 3, kStickerSize - 6);
            break;
        default:
            // A round bauble with its cap.
            circlePath(cr, c, c + 5, c - 10);
            // The gradient's centre is 8 left of and 8 above the bauble's own, which puts the
            // highlight at the upper left.
            fillAndOutline(
                cr,
                Fill::radial(c - 8, c - 3, c,
                             {{0, lighter(palette::kPurple, 0.5)}, {1, palette::kPurple}}),
                3);
            cairo_rectangle(cr, c - 7, 4, 14, 10);
            fillAndOutline(cr, palette::kGold, 3);
            break;
    }
}

pictures::Picture sized(const std::string& path, int w, int h, std::function<void(Canvas&)> draw) {
    // Adapts a drawing that ignores the button state to the signature a picture needs. The
    // function is copied into the lambda, so it outlives this call.
    return {path, w, h, [draw](Canvas& canvas, Look) { draw(canvas); }};
}

}  // namespace

std::vector<pictures::Picture> wrappingPictures() {
    std::vector<pictures::Picture> all;
    // As a constexpr it can be used inside the lambdas without being captured.
    constexpr int icon = kChoiceSize;
    for (int n = 0; n < kChoiceCount; ++n) {
        // Each lambda captures n by value, because it runs after the loop has ended. The inset of
        // 3 leaves room for the outline.
        all.push_back(sized(choicePath("box", n, false), kBoxWidth, kBoxHeight, [n](Canvas& c) {
            drawBoxFront(c.cr(), n, 3, 3, kBoxWidth - 6, kBoxHeight - 6);
        }));
        // The icon keeps 8 free at the sides and, as 14 + icon - 22 = icon - 8, at the bottom too.
        all.push_back(sized(choicePath("box", n, true), icon, icon, [n](Canvas& c) {
            drawBoxFront(c.cr(), n, 8, 14, icon - 16, icon - 22);
        }));
        all.push_back(
            sized(choicePath("ribbon", n, false), kRibbonWidth, kRibbonHeight, [n](Canvas& c) {
                // The height difference lines the band up with the box when both pictures share a
                // bottom edge: it then starts 6 below the box picture's top, just inside the rim.
                // The space above is for the bow.
                drawRibbon(c.cr(), n, kRibbonWidth, kRibbonHeight, kRibbonHeight - kBoxHeight + 6,
                           44);
            }));
        // The icon shows the bow alone, raised by 8 because its tails hang almost 42 below the
        // knot.
        all.push_back(sized(choicePath("ribbon", n, true), icon, icon, [n](Canvas& c) {
            drawBow(c.cr(), kRibbons[n], icon / 2.0, icon / 2.0 - 8, 44);
        }));
        all.push_back(sized(choicePath("decorate", n, false), kStickerSize, kStickerSize,
                            [n](Canvas& c) { drawSticker(c, n); }));
    }
    return all;
}

}  // namespace content::scenes::p010
