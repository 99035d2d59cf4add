/*
 * Builds the loading screen from three pictures, a snowy backdrop, a sled with its riders and a
 * lettered label, together with the layout that places them. loadingPage stores a painting
 * function with each picture, and each function paints from back to front on a canvas of its own,
 * with y down. hill and pine serve the backdrop, while centredTextPath supplies the letter shapes
 * that the label uses for its shadow, edge and fill. The layout picks pictures by their index, so
 * it depends on the order of the list.
 */
#include <cmath>
#include <string>
#include <utility>

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "drawing/Text.h"
#include "scenes/opening/NightTown.h"
#include "scenes/opening/OpeningScreens.h"
#include "scenes/opening/SittingPets.h"

namespace content::scenes::opening {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

constexpr double kPi = 3.14159265358979323846;
const std::string kFolder = "game/loading/";

constexpr int kSledWidth = 500;
// Room on the sled picture's left for the speed lines.
constexpr double kSledLeft = 80;
constexpr int kSledHeight = 300;
constexpr int kLabelWidth = 640;
constexpr int kLabelHeight = 150;

void hill(cairo_t* cr, double base, double amplitude, double wavelength, double phase,
          const Fill& fill) {
    const double right = kTownWidth;
    // The outline starts and ends 10 outside the picture and closes below it, which keeps the
    // straight sides of the shape out of view. As y grows downwards, subtracting the sine makes
    // positive values crests.
    cairo_move_to(cr, -10, kDesignHeight + 10);
    for (double x = -10; x <= right + 10; x += 8)
        cairo_line_to(cr, x, base - amplitude * std::sin(x / wavelength * 2 * kPi + phase));
    cairo_line_to(cr, right + 10, kDesignHeight + 10);
    cairo_close_path(cr);
    fillPath(cr, fill);
}

void pine(cairo_t* cr, double cx, double bottom, double height) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    roundedRectPath(cr, cx - height * 0.06, bottom - height * 0.16, height * 0.12, height * 0.18,
                    3);
    fillAndOutline(cr, palette::kBrown, 4);
    // Tiers go from the top down, each lower and wider one overlapping the one before. For a
    // height of 100 the tips are 100, 76 and 52 above the foot, the lower edges 58, 34 and 10, and
    // the half widths 20, 28 and 36. The trunk painted earlier shows in the last 10.
    for (int i = 0; i < 3; ++i) {
        const double top = bottom - height + i * height * 0.24;
        const double tierBottom = top + height * 0.42;
        const double hw = height * (0.2 + i * 0.08);
        polygonPath(cr, {{cx, top}, {cx + hw, tierBottom}, {cx - hw, tierBottom}});
        fillAndOutline(cr, Fill::vertical(top, tierBottom, palette::kPine, 0.15), 4);
        // The snow line stops 6 short of the tier's corners, leaving room for its round caps.
        cairo_move_to(cr, cx - hw + 6, tierBottom - 3);
        cairo_line_to(cr, cx + hw - 6, tierBottom - 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        outlinePath(cr, 6, palette::kSnow);
    }
}

// A bright snowy day: pale sky, rolling hills with pines, flakes in the air.
void drawSnowyDay(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
    fillPath(cr, Fill::linear(0, 0, 0, 520,
                              {{0.0, rgb(0x4fb3f0)}, {0.6, rgb(0x9ad8fa)}, {1.0, rgb(0xe4f5ff)}}));
    Scatter clouds(3);
    for (int i = 0; i < 6; ++i) {
        const double cx = clouds.between(60, kTownWidth - 60);
        const double cy = clouds.between(70, 240);
        const double s = clouds.between(40, 70);
        // One path for the whole cloud, so its puffs do not show through each other.
        for (const auto& puff : {std::pair{-1.0, 0.2}, std::pair{0.0, -0.2}, std::pair{1.0, 0.2}})
            circlePath(cr, cx + puff.first * s, cy + puff.second * s, s * 0.75);
        // The puffs overlap, with centres about 1.08 s apart and radii of 0.75 s. The winding rule
        // keeps the overlaps filled, where even-odd would cut holes.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        fillPath(cr, withAlpha(palette::kWhite, 0.85));
    }
    hill(cr, 470, 26, 800, 0.8,
         Fill::linear(0, 420, 0, 600, {{0.0, rgb(0xdceeff)}, {1.0, rgb(0xb8d6f5)}}));
    Scatter trees(9);
    // The foot of each pine repeats the far hill's wave: 26, 800 and 0.8 must match the hill call
    // above. It lies 40 below the ridge, so where the ridge is at 444 the foot is at 484. Changing
    // the hill alone would leave pines floating or sunk.
    for (double x = 40; x < kTownWidth; x += trees.between(90, 170))
        pine(cr, x, 500 - 26 * std::sin(x / 800 * 2 * kPi + 0.8) + 10, trees.between(90, 140));
    hill(cr, 600, 18, 560, 2.4,
         Fill::linear(0, 560, 0, kDesignHeight,
                      {{0.0, palette::kWhite}, {0.7, palette::kSnow}, {1.0, palette::kIce}}));
    Scatter flakes(17);
    for (int i = 0; i < 45; ++i)
        drawSnowflake(cr, flakes.between(0, kTownWidth), flakes.between(0, 560),
                      flakes.between(6, 14), withAlpha(palette::kWhite, 0.85), 2.5);
}

// The kitten rides a red sled with a present tied on behind it.
void drawSled(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The sled proper is 420 wide, with its ground line at 286. The 80 to its left belong to the
    // speed lines.
    const double w = kSledWidth - kSledLeft;
    const double ground = kSledHeight - 14.0;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Speed lines and a puff of snow behind the sled.
    for (int i = 0; i < 3; ++i) {
        // The lines shorten from both ends on the way down: 8 to 110, 24 to 102, then 40 to 94.
        const double y = ground - 150 + i * 44;
        cairo_move_to(cr, 8 + i * 16, y);
        cairo_line_to(cr, kSledLeft + 30 - i * 8, y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 7, withAlpha(palette::kSky, 0.8));
    for (int i = 0; i < 4; ++i) {
        // The puffs trail off to the left, with radii 18, 15, 12 and 9 and every second one raised
        // by 10.
        circlePath(cr, kSledLeft + 34 - i * 20, ground - 14 - (i % 2) * 10, 18 - i * 3);
        fillAndOutline(cr, palette::kWhite, 3, rgb(0x9cc3ea));
    }
    // From here x is measured from the sled's left end. The shift is never undone, so anything
    // drawn in whole-picture coordinates has to come before it.
    cairo_translate(cr, kSledLeft, 0);
    dropShadow(canvas, [&](cairo_t* c) { ellipsePath(c, w * 0.5, ground + 4, w * 0.4, 10); },
               {0, 0, 6, {0.1, 0.2, 0.45, 0.35}});
    // Present and kitten are painted before the runner and the seat, so the red seat covers
    // whatever of them reaches below its top edge.
    drawGiftBox(canvas, w * 0.6, ground - 150, 110, 118, palette::kPurple, palette::kYellow);
    drawSittingPet(canvas, PetKind::Kitten, w * 0.36, ground - 30, 200);
    // Runner: a long bar curling up at the front.
    cairo_move_to(cr, w * 0.1, ground - 8);
    cairo_line_to(cr, w * 0.82, ground - 8);
    cairo_curve_to(cr, w * 0.96, ground - 8, w * 0.98, ground - 40, w * 0.9, ground - 52);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, palette::kOutline);
    cairo_set_line_width(cr, 10 + kOutlineWidth * 2);
    // The same path is stroked twice. Preserving it lets the narrower gold line lie over the dark
    // one, leaving a rim of kOutlineWidth on each side.
    cairo_stroke_preserve(cr);
    setSource(cr, palette::kGold);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    for (double x : {w * 0.22, w * 0.5, w * 0.74}) {
        // The struts reach from inside the runner to 8 above the seat's lower edge; the seat
        // painted next hides their upper ends.
        roundedRectPath(cr, x - 6, ground - 40, 12, 34, 4);
        fillAndOutline(cr, palette::kGold, 4);
    }
    roundedRectPath(cr, w * 0.08, ground - 62, w * 0.8, 30, 14);
    fillAndOutline(cr, Fill::vertical(ground - 62, ground - 32, palette::kRed));
    roundedRectPath(cr, w * 0.12, ground - 57, w * 0.7, 7, 3.5);
    fillPath(cr, withAlpha(palette::kWhite, 0.5));
}

// The words as a path, centred on (cx, cy) as drawCentredText places them.
void centredTextPath(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
    // The typeface has to be set before measuring, since cairo measures text with the font
    // currently selected.
    useTypeface(cr, Typeface::Rounded, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    // The height of a capital H sets the baseline, so words with and without descenders sit alike.
    // y_bearing is negative above the baseline: an H 60 high gives -60 and a baseline 30 below cy.
    cairo_move_to(cr, cx - extents.x_advance / 2, cy - capital.y_bearing / 2);
    cairo_text_path(cr, text.c_str());
}

// Sunny letters with a white sticker edge, between two snowflakes.
void drawLoadingLabel(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const std::string text = "Loading...";
    const double size = 86;
    const double cx = kLabelWidth / 2.0;
    const double cy = kLabelHeight / 2.0;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    dropShadow(canvas,
               [&](cairo_t* c) {
                   centredTextPath(c, text, cx, cy, size);
                   // The shadow must match the letters with their white edge, not the bare
                   // letters. The stroke of 22 adds 11 all round, and the preserved path remains
                   // for dropShadow to use.
                   cairo_set_line_width(c, 22);
                   cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
                   cairo_stroke_preserve(c);
               },
               {0, 6, 6, {0.05, 0.1, 0.35, 0.4}});
    centredTextPath(cr, text, cx, cy, size);
    outlinePath(cr, 22, palette::kWhite);
    // The letter path is built anew for the colour layer, which covers the inner half of the white
    // stroke and leaves its outer 11 as the sticker edge.
    centredTextPath(cr, text, cx, cy, size);
    outlineBehindAndFill(cr,
                         Fill::linear(0, cy - size * 0.4, 0, cy + size * 0.35,
                                      {{0.0, palette::kYellow}, {1.0, palette::kOrange}}),
                         5);
    const double half = textWidth(cr, text, Typeface::Rounded, size) / 2;
    // Each flake is drawn in white first and then thinner in blue, so a white rim remains around
    // the blue.
    drawSnowflake(cr, cx - half - 34, cy, 20, palette::kWhite, 6);
    drawSnowflake(cr, cx - half - 34, cy, 20, palette::kSky, 3);
    drawSnowflake(cr, cx + half + 30, cy - 6, 16, palette::kWhite, 6);
    drawSnowflake(cr, cx + half + 30, cy - 6, 16, palette::kSky, 3);
}

}  // namespace

Screen loadingPage() {
    Screen screen{"game/json/loading.json", layout::LayoutBuilder(kDesignWidth, kDesignHeight), {}};
    screen.pictures = {
        {kFolder + "bg.png", static_cast<int>(kTownWidth), static_cast<int>(kDesignHeight),
         [](Canvas& canvas, Look) { drawSnowyDay(canvas); }},
        {kFolder + "sled.png", kSledWidth, kSledHeight,
         [](Canvas& canvas, Look) { drawSled(canvas); }},
        {kFolder + "loading.png", kLabelWidth, kLabelHeight,
         [](Canvas& canvas, Look) { drawLoadingLabel(canvas); }},
    };
    // The indices follow the list above; reordering the pictures means changing them too.
    screen.layout.image("bg", screen.pictures[0].path).at(kDesignWidth / 2, kDesignHeight / 2);
    // The sled's middle lies at 80 + 210 = 290 in a picture whose middle is 250. Moving the
    // picture 40 to the left brings the sled itself to the centre of the screen.
    screen.layout.image("sled", screen.pictures[1].path).at(kDesignWidth / 2 - 40, layoutY(560));
    screen.layout.image("loading", screen.pictures[2].path).at(kDesignWidth / 2, layoutY(200));
    return screen;
}

}  // namespace content::scenes::opening
