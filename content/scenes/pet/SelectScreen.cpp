/*
 * Builds the page where a pet is chosen: a painted snow field and a grid of buttons, each with a
 * portrait on it. One table of pet numbers and colours drives the grid, and the number settles the
 * picture's file, the button's name, the pet drawn and the cell it sits in. Pictures are drawn
 * with y down, but the layout counts y up, so rows are flipped when buttons are placed. The
 * background joins the layout before the buttons.
 */
#include <cmath>
#include <string>

#include "drawing/Bunting.h"
#include "drawing/ButtonFace.h"
#include "drawing/Figures.h"
#include "drawing/FileSuffix.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/pet/PetPortrait.h"
#include "scenes/pet/PetScreens.h"

namespace content::scenes::pet {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

constexpr double kPi = 3.14159265358979323846;
constexpr double kWidth = 1363.0;
constexpr double kHeight = 768.0;
const std::string kFolder = "game/selectScene/";

constexpr int kCardWidth = 300;
constexpr int kCardHeight = 330;
// Card centres, y down as drawn: girls on the top row, boys below.
constexpr double kColumns[] = {301.5, 681.5, 1061.5};
// The rows are 354 apart and a card is 330 high, which leaves 24 between them. The cards then run
// from y 47 to 731 on the 768-high page.
constexpr double kRows[] = {212.0, 566.0};

struct PetCard {
    int petNumber;
    Rgba colour;
};
const PetCard kCards[] = {
    {1, palette::kPink}, {2, palette::kOrange}, {3, palette::kGreen},
    {4, rgb(0x2fb8a8)},  {5, palette::kBlue},   {6, palette::kPurple},
};

void drawSun(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 12; ++i) {
        // Twelve rays, 30 degrees apart, each a triangle from 1.15 r to 1.55 r. For r = 44 that is
        // 50.6 to 68.2, so a gap shows between ray and disc.
        const double a = i * kPi / 6;
        polygonPath(cr, {{cx + std::cos(a - 0.12) * r * 1.15, cy + std::sin(a - 0.12) * r * 1.15},
                         {cx + std::cos(a) * r * 1.55, cy + std::sin(a) * r * 1.55},
                         {cx + std::cos(a + 0.12) * r * 1.15, cy + std::sin(a + 0.12) * r * 1.15}});
        fillPath(cr, withAlpha(palette::kYellow, 0.7));
    }
    circlePath(cr, cx, cy, r);
    fillAndOutline(cr, Fill::radial(cx - r * 0.3, cy - r * 0.3, r * 1.4,
                                    {{0.0, rgb(0xfff6b0)}, {1.0, palette::kGold}}));
}

void drawCloud(cairo_t* cr, double cx, double cy, double s) {
    for (const double dx : {-1.0, 0.0, 1.0})
        circlePath(cr, cx + dx * s, cy + (dx == 0 ? -0.25 : 0.15) * s, s * 0.8);
    // The three circles form one path and overlap. The winding rule fills the overlaps once, where
    // even-odd would leave holes, and a single fill keeps the see-through white even.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillPath(cr, withAlpha(palette::kWhite, 0.9));
}

void drawSnowBank(cairo_t* cr, double top, double amplitude, double wavelength, double phase,
                  const Fill& fill) {
    // The outline starts and ends 10 outside the picture, so no edge of the bank shows at the
    // sides or bottom. As y points down, a positive sine raises the crest.
    cairo_move_to(cr, -10, kHeight + 10);
    for (double x = -10; x <= kWidth + 10; x += 8)
        cairo_line_to(cr, x, top - amplitude * std::sin(x / wavelength * 2 * kPi + phase));
    cairo_line_to(cr, kWidth + 10, kHeight + 10);
    cairo_close_path(cr);
    fillPath(cr, fill);
}

// A sunny snow field under bunting, with trees and a snowman along the far edge.
void drawBackground(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    fillPath(cr, Fill::linear(0, 0, 0, 470,
                              {{0.0, rgb(0x49b4f2)}, {0.7, rgb(0x9edbfb)}, {1.0, rgb(0xe8f7ff)}}));
    drawSun(cr, 1290, 170, 44);
    drawCloud(cr, 150, 95, 46);
    drawCloud(cr, 560, 60, 34);
    drawCloud(cr, 960, 120, 40);
    drawSnowBank(cr, 400, 22, 700, 0.5,
                 Fill::linear(0, 360, 0, 520, {{0.0, rgb(0xdff0ff)}, {1.0, rgb(0xbcd9f5)}}));
    // The trees' base repeats the far bank's curve, 400 - 22 sin(...), and adds 24, so the trunks
    // stand a little below the crest. Change the bank's numbers and these together. Steps of 150
    // to 230 give six to nine trees.
    Scatter trees(21);
    for (double x = 30; x < kWidth; x += trees.between(150, 230))
        drawChristmasTree(canvas, x, 410 - 22 * std::sin(x / 700 * 2 * kPi + 0.5) + 14,
                          trees.between(110, 150));
    drawSnowman(canvas, 72, 470, 150);
    // The near bank is painted after the trees and the snowman, so it covers whatever reaches
    // below its crest.
    drawSnowBank(
        cr, 470, 14, 520, 2.2,
        Fill::linear(0, 440, 0, kHeight,
                     {{0.0, palette::kWhite}, {0.6, palette::kSnow}, {1.0, palette::kIce}}));
    drawBunting(cr, -20, kWidth + 20, 18, 40);
    Scatter flakes(33);
    for (int i = 0; i < 40; ++i)
        drawSnowflake(cr, flakes.between(0, kWidth), flakes.between(80, 760), flakes.between(6, 13),
                      withAlpha(palette::kWhite, 0.85), 2.5);
}

// A big candy button with the pet standing on a little snow mound inside it.
Picture cardPicture(const PetCard& card) {
    const std::string path = kFolder + "pet" + std::to_string(card.petNumber) + ".png";
    return {path,
            kCardWidth,
            kCardHeight,
            [card](Canvas& canvas, Look look) {
                // The inner lambda borrows the canvas and card by reference, so it may only run
                // while this call lasts.
                drawButtonFace(canvas, {ButtonShape::RoundedSquare, card.colour},
                               look == Look::Pressed, [&](cairo_t* cr, const ButtonArea& area) {
                                   // Mound and feet share this height. In an area 300 high the
                                   // ground is 120 below the centre and the pet 264 tall, so its
                                   // top is 144 above the centre, 6 short of the edge.
                                   const double ground = area.cy + area.height * 0.40;
                                   ellipsePath(cr, area.cx, ground, area.width * 0.36, 16);
                                   fillPath(cr, withAlpha(palette::kWhite, 0.85));
                                   drawPetPortrait(canvas, card.petNumber, area.cx, ground,
                                                   area.height * 0.88);
                               });
            },
            {pictures::selectedVariant()}};
}

}  // namespace

layout::Screen selectScreen() {
    layout::Screen screen{"game/json/selectScene.json", layout::LayoutBuilder(kWidth, kHeight), {}};
    screen.pictures.push_back(
        {kFolder + "bg.png", static_cast<int>(kWidth), static_cast<int>(kHeight), drawBackground});
    screen.layout.image("bg", screen.pictures.back().path).at(kWidth / 2, kHeight / 2);
    for (const PetCard& card : kCards) {
        // Pet 5 has index 4, so it takes column 4 % 3 = 1 and row 4 / 3 = 1: x 681.5 and y 768 -
        // 566 = 202 counted upwards. Numbers must stay within 1 to 6, or the lookup runs past the
        // rows or columns.
        const int index = card.petNumber - 1;
        screen.pictures.push_back(cardPicture(card));
        // This refers into the vector, so it must not be used after another picture is pushed. The
        // pressed name is made from the same path and has to match the variant the card declares.
        const std::string& path = screen.pictures.back().path;
        screen.layout.button("Pet_" + std::to_string(card.petNumber), path)
            .pressed(withFileSuffix(path, "_", "selected"))
            .at(kColumns[index % 3], kHeight - kRows[index / 3]);
    }
    return screen;
}

}  // namespace content::scenes::pet
