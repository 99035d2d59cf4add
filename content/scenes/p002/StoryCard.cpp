/*
 * Draws the story card and builds the screen that shows it with a close button. One house routine
 * is called twice, before and after, with an arrow between, so the two pictures differ only in
 * what the mended flag changes. Drawing coordinates run downwards from the top, while layout
 * positions run upwards.
 */
#include <string>

#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p002/RepairGeometry.h"
#include "scenes/p002/RepairScreens.h"

namespace content::scenes::p002 {

namespace {

using namespace drawing;
using pictures::Look;

// One little house with a hole and leaves before it, an arrow, and the same house mended.
void littleHouse(cairo_t* cr, double x, double y, bool mended) {
    // (x, y) is the wall's top left corner; the roof rises 90 above it and overhangs by 20 on both
    // sides.
    polygonPath(cr, {{x - 20, y}, {x + 110, y - 90}, {x + 240, y}});
    fillAndOutline(cr, palette::kRed, 5);
    cairo_rectangle(cr, x, y, 220, 150);
    fillAndOutline(cr, Fill::vertical(y, y + 150, rgb(0xc8704a), 0.2), 5);
    cairo_rectangle(cr, x + 90, y + 60, 50, 90);
    fillAndOutline(cr, rgb(0x8a4b2a), 4);
    // The mended house gets a star and returns here, before the hole and leaves are drawn.
    if (mended) {
        starPath(cr, x + 190, y - 60, 24, 10, 5);
        fillAndOutline(cr, palette::kYellow, 4);
        return;
    }
    polygonPath(cr, {{x + 20, y + 30}, {x + 70, y + 24}, {x + 64, y + 70}, {x + 24, y + 66}});
    fillAndOutline(cr, rgb(0x2b1d1a), 4);
    for (int i = 0; i < 4; ++i) {
        ellipsePath(cr, x + 10 + i * 60, y + 175, 18, 10);
        fillAndOutline(cr, i % 2 ? palette::kOrange : rgb(0x6b4a2b), 3);
    }
}

void drawCard(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRectPath(cr, 6, 6, w - 12, h - 12, 40);
    fillAndOutline(cr, Fill::vertical(0, h, palette::kSnow, 0.1), 10);
    littleHouse(cr, 40, 160, false);
    // At 700 wide this wall spans 440 to 660, leaving the same 40 margin as the left house.
    littleHouse(cr, w - 260, 160, true);
    polygonPath(cr, {{w / 2 - 50, 220},
                     {w / 2 + 10, 220},
                     {w / 2 + 10, 190},
                     {w / 2 + 60, 240},
                     {w / 2 + 10, 290},
                     {w / 2 + 10, 260},
                     {w / 2 - 50, 260}});
    fillAndOutline(cr, palette::kGreen, 5);
}

}  // namespace

layout::Screen storyScreen() {
    layout::Screen screen{kStoryLayout, layout::LayoutBuilder(kStoryWidth, kStoryHeight), {}};
    screen.pictures.push_back({kRepairFolder + "story.png", kStoryWidth, kStoryHeight, drawCard});
    // The card's path must be read before the close button is pushed, because back() then means
    // the button.
    screen.layout.image("card", screen.pictures.back().path)
        .at(kStoryWidth / 2.0, kStoryHeight / 2.0);
    screen.pictures.push_back(closeButton());
    screen.layout.button("close", screen.pictures.back().path)
        .at(kStoryWidth - 50, kStoryHeight - 50);
    return screen;
}

}  // namespace content::scenes::p002
