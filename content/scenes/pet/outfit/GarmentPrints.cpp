/*
 * Fills a torso or a sleeve with the repeating pattern of its look. drawPrint takes the size of
 * the part and either scatters small figures over it, lays slanted stripes or places knitted
 * bands. The patterns run past the edges of the part, so they rely on the caller's clip to end at
 * the cloth.
 */
#include "scenes/pet/outfit/GarmentPrints.h"

#include "drawing/Canvas.h"
#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/pet/outfit/Garments.h"

namespace content::scenes::pet {

using namespace drawing;

namespace {

struct Box {
    double width;
    double height;
};

Box boxOf(GarmentPart part) {
    return part == GarmentPart::Torso ? Box{kTorsoWidth, kTorsoHeight}
                                      : Box{kSleeveWidth, kSleeveHeight};
}

void stripes(cairo_t* cr, Box box, const Rgba& colour) {
    SavedState state(cr);
    cairo_rotate(cr, -0.6);
    // The bars are 13 wide and 26 apart, so cloth and stripe share the space equally. They start
    // and end well outside the box because the turned bars must still reach its corners.
    for (double x = -box.height * 2; x < box.width * 2; x += 26)
        cairo_rectangle(cr, x, -box.height * 2, 13, box.height * 4);
    fillPath(cr, colour);
}

// Staggered rows so the print never lines up into columns.
template <typename DrawAt>
void scatter(Box box, double spacing, DrawAt drawAt) {
    int row = 0;
    // With a spacing of 38 the first row is at y 19 and starts at x 11.4; the next is at 51.3 and
    // starts at 30.4, half a step along.
    for (double y = spacing * 0.5; y < box.height; y += spacing * 0.85, ++row)
        for (double x = (row % 2 == 0 ? 0.3 : 0.8) * spacing; x < box.width; x += spacing)
            drawAt(x, y, row);
}

// A knitted band: a strip of the trim colour with a zigzag of the cloth colour in it.
void nordicBand(cairo_t* cr, double y, double height, double width, const GarmentLook& look) {
    cairo_rectangle(cr, 0, y, width, height);
    fillPath(cr, look.trim);
    // A height of 16 gives a step of 12.8. The zigzag starts one step before the left edge and
    // runs past the right one, so its ends stay out of sight.
    const double step = height * 0.8;
    cairo_move_to(cr, -step, y + height * 0.7);
    for (double x = -step; x < width + step; x += step) {
        cairo_line_to(cr, x + step / 2, y + height * 0.3);
        cairo_line_to(cr, x + step, y + height * 0.7);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    outlinePath(cr, height * 0.18, look.cloth);
}

}  // namespace

void drawPrint(cairo_t* cr, const GarmentLook& look, GarmentPart part) {
    const Box box = boxOf(part);
    const bool torso = part == GarmentPart::Torso;
    switch (look.print) {
        case Print::Plain:
            break;
        case Print::Stripes:
            stripes(cr, box, look.trim);
            break;
        case Print::Snowflakes:
            // Sleeves get closer spacing than the torso, to suit the smaller part.
            scatter(box, torso ? 38 : 30, [&](double x, double y, int row) {
                drawSnowflake(cr, x, y, row % 2 == 0 ? 10 : 7, withAlpha(look.trim, 0.95), 2.6);
            });
            break;
        case Print::Sparkles:
            scatter(box, torso ? 30 : 24, [&](double x, double y, int row) {
                if (row % 2 == 0)
                    starPath(cr, x, y, 6, 2, 4);
                else
                    circlePath(cr, x, y, 2.4);
                // Fills whichever shape the row chose, star or dot.
                fillPath(cr, withAlpha(look.trim, 0.9));
            });
            break;
        case Print::NordicBands:
            if (torso) {
                // The lower band ends at y 118, clear of the jumper's ribbed hem at 122.
                nordicBand(cr, 22, 16, box.width, look);
                nordicBand(cr, 104, 14, box.width, look);
            } else {
                nordicBand(cr, 42, 14, box.width, look);
            }
            break;
        case Print::Dots:
            scatter(box, torso ? 26 : 20, [&](double x, double y, int) {
                circlePath(cr, x, y, 3.6);
                // White for every look, so the trim colour has no effect on this print.
                fillPath(cr, withAlpha(palette::kWhite, 0.9));
            });
            break;
    }
}

}  // namespace content::scenes::pet
