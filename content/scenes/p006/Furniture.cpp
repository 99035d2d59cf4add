/*
 * Draws the room's furniture, the glows of the sofa and the lamp, and the strings of lights.
 * furniturePictures() takes most sizes from the room's geometry, and the painters work in y-down
 * pixels measured from the canvas they get. Parts are painted back to front, so the order inside a
 * painter decides what hides what. Each string of lights is split into two pictures of equal size,
 * one lit and one unlit, which line up when laid over each other.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p006/RoomGeometry.h"
#include "scenes/p006/RoomScreens.h"

namespace content::scenes::p006 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

const Rgba kWood = rgb(0xc97b45);
const Rgba kPaleWood = rgb(0xf0c089);
const Rgba kSofaColour = rgb(0x5fa8d3);
const Rgba kCupboardColour = rgb(0xf6f0e4);

// Drops the fraction. The explicit cast is needed because a braced list does not accept a double
// where an int is expected.
int px(double v) {
    return static_cast<int>(v);
}

// A low bookcase: its top board seen from above in the upper third, two doors below.
void drawShelf(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // kShelfBoard is measured from the bottom up, so its upper edge is found by taking both its y
    // and its height from h.
    const double boardTop = h - kShelfBoard.y - kShelfBoard.height;
    // The back edge is inset by 30 and the front edge by 4, which makes the board seem to recede.
    cairo_move_to(cr, 30, boardTop - 8);
    cairo_line_to(cr, w - 30, boardTop - 8);
    cairo_line_to(cr, w - 4, boardTop + 52);
    cairo_line_to(cr, 4, boardTop + 52);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(boardTop, boardTop + 52, kPaleWood, -0.1));
    roundedRectPath(cr, 4, boardTop + 52, w - 8, h - boardTop - 60, 8);
    fillAndOutline(cr, Fill::vertical(boardTop + 52, h, kWood, 0.2));
    for (int door = 0; door < 2; ++door) {
        const double x = 18 + door * (w - 36) / 2;
        roundedRectPath(cr, x, boardTop + 66, (w - 36) / 2 - 6, h - boardTop - 88, 6);
        fillAndOutline(cr, Fill::vertical(boardTop + 66, h, lighter(kWood, 0.15), 0.15), 3);
        // The knobs sit near the gap between the doors, each 16 from its own door's inner edge. A
        // door is 6 narrower than its half, hence the 22 on the left one.
        circlePath(cr, door == 0 ? x + (w - 36) / 2 - 22 : x + 16, boardTop + 100, 5);
        fillAndOutline(cr, palette::kGold, 2.5);
    }
}

// The backrest, two seat cushions and an arm at each side, the seat's front at 75 up.
void drawSofa(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    const double seat = h - kSofaSeat.y - 20;
    // The backrest comes first and reaches down to seat + 10, where the cushions and the seat's
    // front cover its lower edge.
    roundedRectPath(cr, 70, 20, w - 150, seat - 10, 40);
    fillAndOutline(cr, Fill::vertical(20, seat, kSofaColour, 0.2));
    // The cushions have fixed places, 120 to 325 and 330 to 535, which leaves 5 between them
    // whatever the picture's width.
    for (int i = 0; i < 2; ++i) {
        roundedRectPath(cr, 120 + i * 210, seat - 40, 205, 60, 20);
        fillAndOutline(cr, Fill::vertical(seat - 40, seat + 20, lighter(kSofaColour, 0.2), 0.15));
    }
    roundedRectPath(cr, 80, seat + 10, w - 170, h - seat - 40, 14);
    fillAndOutline(cr, Fill::vertical(seat, h, darker(kSofaColour, 0.05), 0.2));
    // The arms come after the seat to cover its ends. 10.0 has to be a double, since a braced list
    // in a range loop needs a single type.
    for (const double x : {10.0, w - 100}) {
        roundedRectPath(cr, x, 80, 95, h - 110, 36);
        fillAndOutline(cr, Fill::vertical(80, h, kSofaColour, 0.25));
    }
    // Here x is the middle of a foot. The feet start 2 above the lower edge of the seat's front,
    // so no gap shows.
    for (const double x : {110.0, w - 110}) {
        roundedRectPath(cr, x - 8, h - 32, 16, 28, 4);
        fillAndOutline(cr, rgb(0x6b3b1f), 3);
    }
}

void drawCupboard(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRectPath(cr, 4, 14, w - 8, h - 40, 10);
    fillAndOutline(cr, Fill::vertical(0, h, kCupboardColour, 0.15));
    roundedRectPath(cr, -2 + 4, 4, w - 8, 22, 6);
    fillAndOutline(cr, Fill::vertical(4, 26, kPaleWood, 0.1));
    // Glass doors over two shelves of cups, drawers below.
    roundedRectPath(cr, 20, 40, w - 40, h * 0.5, 8);
    fillAndOutline(cr, withAlpha(rgb(0xbfe6ff), 0.9), 3.5);
    for (int row = 0; row < 2; ++row) {
        // Row 1 falls at 40 + h * 0.5, which is the lower edge of the glass, so the bottom cups
        // stand on the door's frame. A cup ends 2 above its line.
        const double y = 40 + (row + 1) * h * 0.25;
        cairo_move_to(cr, 20, y);
        cairo_line_to(cr, w - 20, y);
        outlinePath(cr, 3);
        for (int cup = 0; cup < 3; ++cup) {
            roundedRectPath(cr, 40 + cup * 55, y - 34, 34, 32, 8);
            fillAndOutline(cr, cup % 2 ? palette::kPink : palette::kYellow, 2.5);
        }
    }
    // Drawers are 0.17 of the height and start 0.2 apart, leaving 0.03 between them. The first
    // begins 20 below the glass.
    for (int d = 0; d < 2; ++d) {
        const double y = 60 + h * 0.5 + d * (h * 0.2);
        roundedRectPath(cr, 20, y, w - 40, h * 0.17, 8);
        fillAndOutline(cr, Fill::vertical(y, y + h * 0.17, kPaleWood, 0.15), 3.5);
        circlePath(cr, w / 2, y + h * 0.085, 6);
        fillAndOutline(cr, palette::kGold, 2.5);
    }
    for (const double x : {24.0, w - 34}) {
        roundedRectPath(cr, x, h - 30, 12, 26, 3);
        fillAndOutline(cr, rgb(0x6b3b1f), 3);
    }
}

// A floor lamp: round foot, thin pole, a wide shade at the top.
void drawLamp(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    ellipsePath(cr, w / 2, h - 14, 36, 10);
    fillAndOutline(cr, rgb(0x6b4a8a), 3.5);
    // The pole ends at h - 14, the middle of the foot. Its top at 90 is hidden by the shade, which
    // is drawn later and reaches down to 100.
    roundedRectPath(cr, w / 2 - 5, 90, 10, h - 104, 4);
    fillAndOutline(cr, rgb(0x8e73b3), 3);
    cairo_move_to(cr, 22, 6);
    cairo_line_to(cr, w - 22, 6);
    cairo_line_to(cr, w - 3, 100);
    cairo_line_to(cr, 3, 100);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(6, 100, rgb(0xffd98e), 0.15));
}

// The lamp's light: a warm cone from under its shade to the floor.
void drawLampGlow(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // The cone starts 90 wide and spreads to the picture's full width, fading to nothing at the
    // floor so that no lower edge shows.
    cairo_move_to(cr, w / 2 - 45, 0);
    cairo_line_to(cr, w / 2 + 45, 0);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillPath(cr, Fill::linear(0, 0, 0, h, {{0, rgb(0xfff2b0, 0.75)}, {1, rgb(0xfff2b0, 0)}}));
}

// The sofa's glow: a soft warm light round it, shown behind it.
void drawSofaGlow(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    ellipsePath(cr, w / 2, h / 2, w / 2, h / 2);
    // The middle stop keeps the light at 0.5 as far as 70% of the radius, and the fading to
    // nothing happens in the remaining 30%.
    fillPath(cr, Fill::radial(
                     w / 2, h / 2, w / 2,
                     {{0, rgb(0xffe08a, 0.8)}, {0.7, rgb(0xffe08a, 0.5)}, {1, rgb(0xffe08a, 0)}}));
}

void drawToyBox(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRectPath(cr, 6, 30, w - 12, h - 36, 16);
    fillAndOutline(cr, Fill::vertical(30, h, palette::kRed, 0.2));
    // The dark opening is centred at 32 and ends at 32 + 24 = 56, exactly where the gold band
    // begins.
    ellipsePath(cr, w / 2, 32, w / 2 - 8, 24);
    fillAndOutline(cr, rgb(0x5a1f2a), 4);
    for (int i = 0; i < 4; ++i) {
        starPath(cr, 40 + i * 57, 100 + (i % 2) * 20, 16, 7, 5);
        fillAndOutline(cr, i % 2 ? palette::kYellow : palette::kWhite, 2.5);
    }
    roundedRectPath(cr, 6, 56, w - 12, 16, 6);
    fillAndOutline(cr, palette::kGold, 3);
}

// Row n - 1 belongs to variant n. The rows follow the order of the colours in drawLightsIcon(), so
// that an icon matches the string it stands for; change both together.
const Rgba kBulbColours[kLightsVariants][3] = {
    {palette::kRed, palette::kYellow, palette::kGreen},
    {palette::kRed, palette::kWhite, palette::kRed},
    {palette::kSky, palette::kWhite, palette::kBlue},
    {palette::kGold, palette::kYellow, palette::kOrange},
    {palette::kPink, palette::kPurple, palette::kWhite},
};

// A string of bulbs drooping across the picture. The first picture holds the lit
// bulbs and their haloes, which blink; the second the wire and the bulbs' caps.
void drawString(Canvas& canvas, int variant, bool lit) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double sag = canvas.height() - 34;
    // One bulb for about 44 pixels, but at least 3: a width of 440 gives 10, while 110 gives 2 and
    // is raised to 3.
    const int bulbs = std::max(3, static_cast<int>(w / 44));
    // The wire is a parabola, since 4t(1 - t) is 0 at the ends and 1 in the middle. At a height of
    // 90 the sag is 56 and the lowest point 10 + 56 * 0.6 = 43.6. A halo reaches 28 below the
    // wire, so it still fits.
    auto at = [&](double t) { return Point{12 + t * (w - 24), 10 + sag * 4 * t * (1 - t) * 0.6}; };
    if (!lit) {
        cairo_move_to(cr, at(0).x, at(0).y);
        for (int i = 1; i <= 40; ++i)
            cairo_line_to(cr, at(i / 40.0).x, at(i / 40.0).y);
        outlinePath(cr, 3, rgb(0x2f5d3a));
    }
    for (int i = 0; i < bulbs; ++i) {
        // The half step keeps the end bulbs away from the ends of the wire. Both layers use the
        // same points, which is why they must have equal sizes.
        const Point p = at((i + 0.5) / bulbs);
        const Rgba colour = kBulbColours[variant - 1][i % 3];
        if (lit) {
            circlePath(cr, p.x, p.y + 12, 16);
            fillPath(cr, Fill::radial(p.x, p.y + 12, 16,
                                      {{0, withAlpha(colour, 0.8)}, {1, withAlpha(colour, 0)}}));
            ellipsePath(cr, p.x, p.y + 12, 6, 9);
            fillAndOutline(cr, lighter(colour, 0.3), 2);
        } else {
            // Dim bulbs are drawn here too, so a bulb remains visible while the lit layer is
            // hidden. The cap runs from 1 above the wire to 5 below it and covers the bulb's top,
            // which is at 3.
            ellipsePath(cr, p.x, p.y + 12, 6, 9);
            fillAndOutline(cr, darker(colour, 0.25), 2);
            roundedRectPath(cr, p.x - 4, p.y - 1, 8, 6, 2);
            fillPath(cr, rgb(0x2f5d3a));
        }
    }
}

// Adds two pictures for each variant, the lit layer under the plain path and the wire under the
// path from second().
void addStrings(std::vector<Picture>& out, const std::string& owner, int width, int height) {
    for (int n = 1; n <= kLightsVariants; ++n) {
        const std::string path = variant(lightsPath(owner), n);
        out.push_back({path, width, height, [n](Canvas& c, Look) { drawString(c, n, true); }});
        out.push_back(
            {second(path), width, height, [n](Canvas& c, Look) { drawString(c, n, false); }});
    }
}

}  // namespace

std::vector<Picture> furniturePictures() {
    // The sofa's glow is 120 wider and 100 higher than the sofa, so light can show round it. The
    // lamp's glow is 90 shorter than the lamp, as the shade takes up the top.
    std::vector<Picture> out = {
        {kFolder + "shelf.png", px(kShelf.width), px(kShelf.height), drawShelf},
        {kFolder + "sofa.png", px(kSofa.width), px(kSofa.height), drawSofa},
        {kFolder + "sofaGlow.png", px(kSofa.width + 120), px(kSofa.height + 100), drawSofaGlow},
        {kFolder + "cupboard.png", px(kCupboard.width), px(kCupboard.height), drawCupboard},
        {kFolder + "lamp.png", px(kLamp.width), px(kLamp.height), drawLamp},
        {kFolder + "lampGlow.png", 200, px(kLamp.height - 90), drawLampGlow},
        {kFolder + "toybox.png", px(kBoxWidth), px(kBoxHeight), drawToyBox},
    };
    // The widths also set the number of bulbs: 10, 5, 3 and 25 in this order.
    addStrings(out, "sofa", 440, 90);
    addStrings(out, "cupboard", 220, 70);
    addStrings(out, "lamp", 110, 50);
    addStrings(out, "wall", 1100, 120);
    return out;
}

}  // namespace content::scenes::p006
