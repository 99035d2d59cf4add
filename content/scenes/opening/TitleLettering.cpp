/*
 * Draws the game's name as separate letters, each in its own shifted and tilted frame.
 * layoutLetters measures and centres them once; the later passes, for the shadow, the white edge,
 * the dark rim and the fills, all go through enterLetterFrame with the same baseline, so the
 * layers line up. drawTitle works in a space moved to the title's centre and scaled, so the sizes
 * here are before scaling.
 */
#include "scenes/opening/TitleLettering.h"
#include "scenes/opening/PawPrint.h"

#include <cmath>
#include <string>
#include <vector>

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "drawing/Text.h"

namespace content::scenes::opening {

namespace {

using namespace drawing;

constexpr double kPi = 3.14159265358979323846;
constexpr double kLetterSize = 165.0;
constexpr double kTracking = 4.0;
// Must not be empty, as drawTitle reads the first and last letter, and must stay single-byte text,
// as layoutLetters cuts it byte by byte.
const char kName[] = "Snowpaw";

const Rgba kLetterColours[] = {palette::kRed, palette::kOrange, palette::kYellow, palette::kGreen,
                               palette::kSky, palette::kPurple, palette::kPink};

struct Letter {
    std::string glyph;
    double x;
    double rise;
    double degrees;
    Rgba colour;
};

// Each letter bobs up or down a little and leans the other way, like it is dancing.
std::vector<Letter> layoutLetters(cairo_t* cr) {
    std::vector<Letter> letters;
    double x = 0;
    for (std::size_t i = 0; kName[i] != '\0'; ++i) {
        const std::string glyph(1, kName[i]);
        const bool even = i % 2 == 0;
        letters.push_back({glyph, x, even ? 8.0 : -8.0, even ? -5.0 : 4.0,
                           kLetterColours[i % std::size(kLetterColours)]});
        x += textWidth(cr, glyph, Typeface::Rounded, kLetterSize) + kTracking;
    }
    // The last letter's tracking is not part of the width. Seven letters with advances adding up
    // to W give W + 28 - 4, and taking off half of that moves the middle of the row to 0.
    const double width = x - kTracking;
    for (Letter& letter : letters)
        letter.x -= width / 2;
    return letters;
}

// Moves the user space into the letter's own frame: origin on its baseline at its left, turned
// by its lean around its middle.
void enterLetterFrame(cairo_t* cr, const Letter& letter, double baseline) {
    const double advance = textWidth(cr, letter.glyph, Typeface::Rounded, kLetterSize);
    const double middle = kLetterSize * 0.3;
    // The pivot is half the advance across and 49.5 above the raised baseline. The last translate
    // steps back from it, so the glyph can be drawn from (0, 0).
    cairo_translate(cr, letter.x + advance / 2, baseline - letter.rise - middle);
    cairo_rotate(cr, letter.degrees * kPi / 180.0);
    cairo_translate(cr, -advance / 2, middle);
}

void letterPath(cairo_t* cr, const Letter& letter, double baseline) {
    // Restoring the state brings back the transform but not the path, so the turned outline stays
    // in the caller's path.
    SavedState state(cr);
    enterLetterFrame(cr, letter, baseline);
    useTypeface(cr, Typeface::Rounded, kLetterSize);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, letter.glyph.c_str());
}

void allLettersPath(cairo_t* cr, const std::vector<Letter>& letters, double baseline) {
    for (const Letter& letter : letters)
        letterPath(cr, letter, baseline);
}

// The letter's fill, a wavy cap of snow over its top and a gloss below the snow.
void paintLetter(cairo_t* cr, const Letter& letter, double baseline) {
    SavedState state(cr);
    enterLetterFrame(cr, letter, baseline);
    useTypeface(cr, Typeface::Rounded, kLetterSize);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, letter.glyph.c_str(), &ink);
    const double top = ink.y_bearing;
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, letter.glyph.c_str());
    fillPath(cr, Fill::linear(0, top, 0, 0,
                              {{0.0, lighter(letter.colour, 0.35)},
                               {0.6, letter.colour},
                               {1.0, darker(letter.colour, 0.2)}}));
    // The outline is built again to serve as the clip, which holds until the saved state ends.
    // cairo_clip also empties the path for the snow.
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, letter.glyph.c_str());
    cairo_clip(cr);
    const double left = ink.x_bearing - 10;
    const double right = ink.x_bearing + ink.width + 10;
    const double snowLine = top + 30;
    // The shape overshoots the ink at the top and sides, so the clip hides its outline there and
    // the wavy lower edge shows. The wave stays within 6 of snowLine, and letter.x shifts its
    // phase from letter to letter.
    cairo_move_to(cr, left, top - 40);
    cairo_line_to(cr, right, top - 40);
    for (double x = right; x >= left; x -= 3)
        cairo_line_to(cr, x, snowLine + 6 * std::sin(x * 0.16 + letter.x));
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(top, snowLine, palette::kWhite, 0.04), 5,
                   darker(letter.colour, 0.35));
    ellipsePath(cr, ink.x_bearing + ink.width * 0.34, snowLine + 20, ink.width * 0.16, 8);
    fillPath(cr, withAlpha(palette::kWhite, 0.5));
}

}  // namespace

void drawTitle(Canvas& canvas, double cx, double cy, double scale) {
    cairo_t* cr = canvas.cr();
    SavedState state(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    const std::vector<Letter> letters = layoutLetters(cr);
    // Capital height is about 0.7 of the size: centre the letters on the origin.
    const double baseline = kLetterSize * 0.36;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    dropShadow(canvas,
               [&](cairo_t* c) {
                   allLettersPath(c, letters, baseline);
                   // The same width as the white edge below, so the shadow follows the sticker's
                   // outline.
                   cairo_set_line_width(c, 30);
                   cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
                   cairo_stroke_preserve(c);
               },
               {0, 10, 10, {0.05, 0.05, 0.25, 0.45}});
    // Half of each stroke falls outside the letters: white reaches 15 out and dark 7.5, leaving
    // 7.5 of white showing. Both go under all the fills, or one letter's edge would cover its
    // neighbour.
    allLettersPath(cr, letters, baseline);
    outlinePath(cr, 30, palette::kWhite);
    allLettersPath(cr, letters, baseline);
    outlinePath(cr, 15, palette::kOutline);

    for (const Letter& letter : letters)
        paintLetter(cr, letter, baseline);

    // A paw print stamped after the last letter, and twinkles around the name.
    const Letter& last = letters.back();
    const double pawX = last.x + textWidth(cr, last.glyph, Typeface::Rounded, kLetterSize) + 22;
    {
        SavedState paw(cr);
        cairo_translate(cr, pawX, -kLetterSize * 0.42);
        cairo_rotate(cr, 0.35);
        pawPrintPath(cr, 0, 0, 52);
        outlineBehindAndFill(cr, Fill::vertical(-26, 26, palette::kPink), 5);
    }
    drawStar(cr, letters.front().x - 16, -kLetterSize * 0.45, 20);
    drawSnowflake(cr, letters.front().x - 4, kLetterSize * 0.42, 14, palette::kWhite, 4);
    drawSnowflake(cr, pawX + 6, kLetterSize * 0.22, 13, palette::kWhite, 4);
}

}  // namespace content::scenes::opening
