/*
 * Describes the dialog for choosing one of three options: a night scene painted on a card, three
 * round buttons with a pressed look, and the layout that places them. chooseDialog registers each
 * picture first and then refers to it by path in the layout. Drawing functions work in pixels with
 * y down, while layout positions have y up from the card's bottom.
 */
#include <cmath>
#include <string>

#include "drawing/ButtonFace.h"
#include "drawing/Figures.h"
#include "drawing/FileSuffix.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "drawing/Text.h"
#include "scenes/street/StreetPaths.h"
#include "scenes/street/StreetScreens.h"

namespace content::scenes::street {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

constexpr double kPi = 3.14159265358979323846;
constexpr int kCardWidth = 700;
constexpr int kCardHeight = 450;
constexpr int kButtonSize = 150;
// The buttons' row, y up from the card's bottom as the layout measures it.
constexpr double kButtonRowY = 86;
// The buttons are centred on the card, the middle one at half of kCardWidth, and the 160 step
// leaves 10 between faces 150 wide.
constexpr double kButtonX[] = {190, 350, 510};
// Where the night scene's snow begins, in the card picture's pixels.
constexpr double kSnowLine = 262;

// A crescent moon in a nightcap, fast asleep.
void drawSleepyMoon(cairo_t* cr, double cx, double cy, double r) {
    circlePath(cr, cx, cy, r * 1.9);
    fillPath(cr, Fill::radial(cx, cy, r * 1.9,
                              {{0.0, withAlpha(rgb(0xfff3b0), 0.35)},
                               {1.0, withAlpha(rgb(0xfff3b0), 0.0)}}));
    const double ix = cx + r * 0.55;
    const double iy = cy - r * 0.3;
    const double ir = r * 0.8;
    {
        // The crescent: the moon's disc less the disc that its shadow covers.
        SavedState state(cr);
        // Under the even-odd rule a point in the square alone counts once and is kept, while a
        // point also inside the shadow's circle counts twice and is dropped. For r = 56 that
        // circle has a radius of 44.8 and its centre lies 30.8 right of and 16.8 above the moon's.
        cairo_rectangle(cr, cx - 2 * r, cy - 2 * r, 4 * r, 4 * r);
        circlePath(cr, ix, iy, ir);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        circlePath(cr, cx, cy, r);
        fillAndOutline(cr, Fill::radial(cx - r * 0.4, cy, r * 1.2,
                                        {{0.0, rgb(0xfffbe0)}, {1.0, rgb(0xffd95a)}}));
    }
    {
        // The first clip cuts into the outline along the inner curve, so that edge is stroked here
        // on its own, clipped to the moon's disc to keep the rest of the shadow's circle from
        // showing.
        SavedState state(cr);
        circlePath(cr, cx, cy, r);
        cairo_clip(cr);
        circlePath(cr, ix, iy, ir);
        outlinePath(cr);
    }
    // A closed eye and a rosy cheek on the crescent.
    cairo_arc(cr, cx - r * 0.52, cy + r * 0.05, r * 0.16, 0.2, kPi - 0.2);
    outlinePath(cr, 3.5);
    circlePath(cr, cx - r * 0.6, cy + r * 0.38, r * 0.12);
    fillPath(cr, withAlpha(rgb(0xff8a80), 0.7));
    // The nightcap flops over the top horn.
    cairo_move_to(cr, cx - r * 0.55, cy - r * 0.72);
    cairo_curve_to(cr, cx - r * 0.1, cy - r * 1.5, cx + r * 0.8, cy - r * 1.35, cx + r * 1.05,
                   cy - r * 0.6);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 0.9, cx + r * 0.2, cy - r * 0.7, cx + r * 0.05,
                   cy - r * 0.62);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(cy - r * 1.5, cy - r * 0.6, palette::kBlue), 3.5);
    circlePath(cr, cx + r * 1.05, cy - r * 0.6, r * 0.16);
    fillAndOutline(cr, palette::kWhite, 3);
}

// A cosy house asleep: curtains drawn, the door shut, a wisp of smoke.
void drawSleepingHouse(cairo_t* cr, double cx, double ground) {
    const double w = 190;
    const double h = 118;
    const double top = ground - h;
    // The chimney is painted before the roof, which hides its foot: the foot ends at top - 22,
    // while the roof's edge crosses the chimney between about top - 58 and top - 34.
    roundedRectPath(cr, cx + 42, top - 92, 30, 70, 4);
    fillAndOutline(cr, rgb(0x8a4a3c), 4);
    roundedRectPath(cr, cx - w / 2, top - 6, w, h + 10, 8);
    fillAndOutline(cr, Fill::vertical(top, ground, rgb(0x8f7fd6), 0.2));
    polygonPath(cr, {{cx - w / 2 - 24, top + 4}, {cx, top - 92}, {cx + w / 2 + 24, top + 4}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(cr, Fill::vertical(top - 92, top, rgb(0x4a3f9a), 0.2));
    // The snow cap runs up the outside of the roof and back along a lower line, 22 thick at the
    // ridge, with curves that round off its ends at the eaves.
    cairo_move_to(cr, cx - w / 2 - 30, top + 6);
    cairo_line_to(cr, cx, top - 100);
    cairo_line_to(cr, cx + w / 2 + 30, top + 6);
    cairo_curve_to(cr, cx + w / 2, top - 2, cx + w / 2 - 10, top - 18, cx + w / 2 - 20, top - 10);
    cairo_line_to(cr, cx, top - 78);
    cairo_line_to(cr, cx - w / 2 + 20, top - 10);
    cairo_curve_to(cr, cx - w / 2 + 10, top - 18, cx - w / 2, top - 2, cx - w / 2 - 30, top + 6);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::kSnow, 4);
    // Windows with the curtains drawn for the night.
    for (const double side : {-1.0, 1.0}) {
        const double x = cx + side * 58 - 22;
        const double y = top + 26;
        roundedRectPath(cr, x, y, 44, 46, 6);
        fillAndOutline(cr, rgb(0x2f2a57), 4);
        for (const double half : {0.0, 1.0}) {
            // The two halves run from 3 to 22 and from 22 to 41 across a window 44 wide, so they
            // meet in the middle with no gap.
            roundedRectPath(cr, x + 3 + half * 19, y + 3, 19, 40, 5);
            fillPath(cr, Fill::vertical(y, y + 46, rgb(0x5d6fc2), 0.2));
        }
        roundedRectPath(cr, x - 6, y + 44, 56, 9, 4);
        fillAndOutline(cr, palette::kSnow, 3);
    }
    cairo_move_to(cr, cx - 22, ground + 2);
    cairo_line_to(cr, cx - 22, ground - 54);
    // With y down, going from pi to 2 pi passes over the top, which gives the door its round head,
    // peaking at ground - 76.
    cairo_arc(cr, cx, ground - 54, 22, kPi, 2 * kPi);
    cairo_line_to(cr, cx + 22, ground + 2);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(ground - 76, ground, rgb(0x9a5b34)), 4);
    circlePath(cr, cx + 12, ground - 34, 4);
    fillPath(cr, palette::kYellow);
}

// Sleep letters rising from the chimney, small to big.
void drawSnores(cairo_t* cr) {
    // Each row holds x, y and text size, in the card's own pixels.
    const double snores[][3] = {{442, 118, 26}, {468, 78, 36}, {490, 36, 46}};
    for (const auto& snore : snores) {
        TextStyle style;
        style.size = snore[2];
        style.fill = palette::kWhite;
        drawCentredText(cr, "z", snore[0], snore[1], style);
    }
}

void drawCard(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double m = 10;
    // One outline serves the shadow, the fill and the final border, so the three stay aligned. It
    // leaves 10 pixels free at the top and sides and 16 at the bottom, where the shadow falls.
    auto card = [&](cairo_t* c) {
        roundedRectPath(c, m, m, kCardWidth - 2 * m, kCardHeight - 2 * m - 6, 44);
    };
    dropShadow(canvas, card, {0, 6, 8});
    card(cr);
    fillAndOutline(
        cr, Fill::linear(0, m, 0, kCardHeight, {{0.0, rgb(0x1f3476)}, {1.0, rgb(0x4d6fcf)}}), 7);
    {
        SavedState state(cr);
        // The scene is clipped 4 pixels inside the card's edge, just clear of the border, whose 7
        // pixel stroke reaches 3.5 inwards.
        roundedRectPath(cr, m + 4, m + 4, kCardWidth - 2 * m - 8, kCardHeight - 2 * m - 14, 40);
        cairo_clip(cr);
        Scatter scatter(5);
        for (int i = 0; i < 36; ++i) {
            const double x = scatter.between(30, kCardWidth - 30);
            // Stars are centred no lower than 202, while the snow's wavy top never rises above
            // 242, so even the largest, reaching 11 pixels, stays in the sky.
            const double y = scatter.between(24, kSnowLine - 60);
            const double s = scatter.between(2, 5);
            starPath(cr, x, y, s * 2.2, s * 0.6, 4, 0);
            fillPath(cr, withAlpha(rgb(0xfff6c8), 0.85));
        }
        drawSleepyMoon(cr, 560, 100, 56);
        // The snow's sides and bottom run along the picture's edges, outside the clip, so only the
        // wavy top of its outline shows.
        cairo_move_to(cr, 0, kSnowLine + 20);
        for (double x = 0; x <= kCardWidth; x += 6)
            cairo_line_to(cr, x, kSnowLine + 8 * std::sin(x / 70) - 12 * std::sin(x / 190 + 1));
        cairo_line_to(cr, kCardWidth, kCardHeight);
        cairo_line_to(cr, 0, kCardHeight);
        cairo_close_path(cr);
        fillAndOutline(cr, Fill::vertical(kSnowLine - 20, kCardHeight, rgb(0xe3ecff), 0.15), 4);
        drawSnowman(canvas, 90, kSnowLine + 10, 120);
        {
            // The house is drawn about its own origin, and this inner state undoes the shift
            // before the snores, which are placed in card pixels.
            SavedState house(cr);
            cairo_translate(cr, 330, kSnowLine + 6);
            drawSleepingHouse(cr, 0, 0);
        }
        drawSnores(cr);
    }
    card(cr);
    outlinePath(cr, 7);
}

void drawHeartMark(cairo_t* cr, double cx, double cy, double s) {
    heartPath(cr, cx, cy, s);
    outlineBehindAndFill(cr, Fill::vertical(cy - s / 2, cy + s / 2, palette::kWhite, 0.1));
}

// Numbers 1 and 2 get the star and the heart, and any other number gets the snowflake. The drawing
// function leaves with the returned Picture, so it holds copies of the number and colour; a
// reference to colour would outlive the caller's local array.
Picture choiceButton(int number, const Rgba& colour) {
    return {kDialogFolder + "choice" + std::to_string(number) + ".png",
            kButtonSize,
            kButtonSize + 8,
            [number, colour](Canvas& canvas, Look look) {
                drawButtonFace(
                    canvas, {ButtonShape::Round, colour}, look == Look::Pressed,
                    [&](cairo_t* cr, const ButtonArea& area) {
                        const double s = area.width * 0.62;
                        if (number == 1)
                            drawStar(cr, area.cx, area.cy + 2, s * 0.55, palette::kYellow);
                        else if (number == 2)
                            drawHeartMark(cr, area.cx, area.cy + 4, s * 0.9);
                        else {
                            // The wide dark snowflake under the narrow white one leaves a rim of
                            // 3.5 on each side of its arms.
                            drawSnowflake(cr, area.cx, area.cy, s * 0.5, palette::kOutline, 13);
                            drawSnowflake(cr, area.cx, area.cy, s * 0.5, palette::kWhite, 6);
                        }
                    });
            },
            {pictures::selectedVariant()}};
}

}  // namespace

layout::Screen chooseDialog() {
    layout::Screen screen{
        "game/json/chooseDialog.json", layout::LayoutBuilder(kCardWidth, kCardHeight), {}};
    screen.pictures.push_back({kDialogFolder + "card.png", kCardWidth, kCardHeight, drawCard});
    screen.layout.image("card", screen.pictures.back().path)
        .at(kCardWidth / 2.0, kCardHeight / 2.0);
    const Rgba colours[] = {palette::kOrange, palette::kPink, palette::kSky};
    for (int i = 0; i < 3; ++i) {
        screen.pictures.push_back(choiceButton(i + 1, colours[i]));
        // This reference is taken after the push and used before the next one, which may move the
        // stored pictures.
        const std::string& path = screen.pictures.back().path;
        screen.layout.button("button_" + std::to_string(i + 1), path)
            .pressed(withFileSuffix(path, "_", "selected"))
            .at(kButtonX[i], kButtonRowY);
    }
    return screen;
}

}  // namespace content::scenes::street
