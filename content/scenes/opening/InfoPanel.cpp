/*
 * Builds the info panel as a Screen: one card picture, four button pictures and a layout that
 * places them. Each picture pairs a path and a size with a painting function; infoPanel only
 * stores these functions and paints nothing itself. The layout refers to a picture by its path, so
 * a picture is added to the screen first and its stored path is then handed to the layout. Card
 * painting works in picture coordinates that include the shadow margin, while layout positions are
 * in panel units without it.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/ButtonFace.h"
#include "drawing/Figures.h"
#include "drawing/FileSuffix.h"
#include "drawing/Icons.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "drawing/Text.h"
#include "scenes/opening/OpeningScreens.h"
#include "scenes/opening/PawPrint.h"

namespace content::scenes::opening {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

const std::string kFolder = "game/info/";

constexpr double kPanelWidth = 700;
constexpr double kPanelHeight = 450;
// The card picture keeps room around the card for its shadow.
constexpr int kCardMargin = 14;
constexpr double kHeaderHeight = 92;

const char* const kAboutLines[] = {
    "Pick a pet, dress it up and walk",       "down the snowy street. Every house",
    "hides a little game: feed, paint,",      "decorate the tree and wrap presents!",
    "No scores, no hurry - just winter fun.",
};

void drawCard(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double x = kCardMargin;
    const double y = kCardMargin;
    const double w = kPanelWidth;
    const double h = kPanelHeight;
    // The card's outline is needed for the shadow, the fill, the clip and the final edge. It takes
    // the context as an argument because dropShadow passes one in itself.
    auto card = [&](cairo_t* c) { roundedRectPath(c, x, y, w, h, 40); };
    dropShadow(canvas, card, {0, 7, 9, {0.05, 0.05, 0.25, 0.45}});
    card(cr);
    fillPath(cr, Fill::linear(0, y, 0, y + h, {{0.0, palette::kWhite}, {1.0, rgb(0xe3f1ff)}}));
    {
        // A cairo clip can only be narrowed, so the block's saved state is what lifts it again.
        // The edge stroke after the block would otherwise lose its outer half.
        SavedState clip(cr);
        card(cr);
        cairo_clip(cr);
        // The header band with a wavy snowy edge.
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
        // Walks back from right to left in steps of 5. The wave rises and falls by 6 and repeats
        // about every 140 units, giving roughly five waves across the 700 of the card.
        for (double px = x + w; px >= x; px -= 5)
            cairo_line_to(cr, px, y + kHeaderHeight + 6 * std::sin((px - x) * 0.045));
        cairo_close_path(cr);
        fillAndOutline(cr, Fill::vertical(y, y + kHeaderHeight, palette::kBlue, 0.18), 4);
        // Paw prints wandering across the bottom corner.
        for (int i = 0; i < 4; ++i) {
            // Translation and rotation add up in cairo, so each print needs its own saved state;
            // without it the second print would be placed relative to the first.
            SavedState paw(cr);
            // Steps 44 to the left each time and staggers the height: 40, 70, 52 and 82 below the
            // header band.
            cairo_translate(cr, x + w - 60 - i * 44, y + kHeaderHeight + 40 + (i % 2) * 24 + i * 6);
            cairo_rotate(cr, 0.9);
            pawPrintPath(cr, 0, 0, 28);
            fillPath(cr, withAlpha(palette::kSky, 0.25));
        }
        Scatter scatter(5);
        for (int i = 0; i < 10; ++i)
            drawSnowflake(cr, scatter.between(x + 20, x + w - 20),
                          scatter.between(y + 10, y + kHeaderHeight - 14), scatter.between(5, 9),
                          withAlpha(palette::kWhite, 0.6), 2);
    }
    // The edge is stroked after the contents, so it covers the ends of the header band and its
    // outline.
    card(cr);
    outlinePath(cr, 6);

    TextStyle title;
    title.size = 46;
    title.outlineWidth = 5;
    drawCentredText(cr, "Hello, friends!", x + w / 2, y + kHeaderHeight / 2 - 2, title);
    drawStar(cr, x + 70, y + kHeaderHeight / 2, 24);
    drawStar(cr, x + w - 150, y + kHeaderHeight / 2, 20, palette::kPink);

    TextStyle body;
    body.size = 27;
    body.outlineWidth = 0;
    body.fill = palette::kNight;
    // Five lines spaced 39 apart put the first at 158 and the last at 314 in picture coordinates.
    // More lines would move down towards the buttons.
    double lineY = y + kHeaderHeight + 52;
    for (const char* line : kAboutLines) {
        drawCentredText(cr, line, x + w / 2, lineY, body);
        lineY += 39;
    }
}

// A pill button with its icon on the left and the words beside it.
Picture labelledButton(const std::string& name, const std::string& label, Icon icon,
                       const Rgba& colour, const Rgba& glyph) {
    // The painter captures its values by copy, because it outlives this call and references to the
    // parameters would dangle.
    return {kFolder + name + ".png",
            206,
            88,
            [label, icon, colour, glyph](Canvas& canvas, Look look) {
                drawButtonFace(
                    canvas, {ButtonShape::Pill, colour}, look == Look::Pressed,
                    [&](cairo_t* cr, const ButtonArea& area) {
                        const double iconSize = area.height * 0.85;
                        const double left = area.cx - area.width / 2 + 4;
                        drawIcon(cr, icon, left + iconSize / 2, area.cy, iconSize, glyph, colour);
                        TextStyle style;
                        style.size = 27;
                        style.outlineWidth = 3.5;
                        // What is left beside the icon: 4 at the left edge, 2 between icon and
                        // words, 2 at the right. An area 190 by 76 gives an icon of 64.6 and room
                        // of 117.4.
                        const double room = area.width - iconSize - 8;
                        // Shrinks the words one unit at a time from 27 until they fit. It stops at
                        // 12, and a label still too wide is drawn at that size.
                        while (style.size > 12 &&
                               textWidth(cr, label, Typeface::Rounded, style.size) > room)
                            style.size -= 1;
                        drawCentredText(cr, label, left + iconSize + 2 + room / 2, area.cy, style);
                    });
            },
            {pictures::selectedVariant()}};
}

Picture closeButton() {
    return {kFolder + "btnClose.png",
            92,
            97,
            [](Canvas& canvas, Look look) {
                drawButtonFace(canvas, {ButtonShape::Round, palette::kRed}, look == Look::Pressed,
                               [](cairo_t* cr, const ButtonArea& area) {
                                   // The picture is 92 by 97, so the shorter side of the area sets
                                   // the size of the cross.
                                   drawIcon(cr, Icon::Close, area.cx, area.cy,
                                            std::min(area.width, area.height) * 0.7);
                               });
            },
            {pictures::selectedVariant()}};
}

void addButton(Screen& screen, Picture picture, const std::string& name, double x, double y) {
    screen.pictures.push_back(std::move(picture));
    // The path is read from the stored picture, since the parameter has been moved from. The
    // reference holds only until the vector next grows, so it must not be kept beyond this call.
    const std::string& path = screen.pictures.back().path;
    screen.layout.button(name, path).pressed(withFileSuffix(path, "_", "selected")).at(x, y);
}

}  // namespace

Screen infoPanel() {
    Screen screen{"game/json/info.json", layout::LayoutBuilder(kPanelWidth, kPanelHeight), {}};
    // The picture is 728 by 478, a margin of 14 on each side. Centring it on the panel therefore
    // puts the card itself exactly on the panel's bounds.
    screen.pictures.push_back({kFolder + "panel.png",
                               static_cast<int>(kPanelWidth) + 2 * kCardMargin,
                               static_cast<int>(kPanelHeight) + 2 * kCardMargin,
                               [](Canvas& canvas, Look) { drawCard(canvas); }});
    screen.layout.image("panel", screen.pictures.back().path).at(kPanelWidth / 2, kPanelHeight / 2);

    addButton(screen, closeButton(), "btnClose", kPanelWidth - 18, kPanelHeight - 16);
    // The three pills share this row with centres at 125, 350 and 575. At 206 wide they leave gaps
    // of 19.
    const double row = 72;
    addButton(screen,
              labelledButton("likeUs", "Like us", Icon::Heart, palette::kPink, palette::kWhite),
              "likeUs", kPanelWidth / 2 - 225, row);
    addButton(
        screen,
        labelledButton("contactUs", "Write us", Icon::Envelope, palette::kSky, palette::kWhite),
        "contactUs", kPanelWidth / 2, row);
    addButton(
        screen,
        labelledButton("rateForUs", "Rate us", Icon::Star, palette::kOrange, palette::kYellow),
        "rateForUs", kPanelWidth / 2 + 225, row);
    return screen;
}

}  // namespace content::scenes::opening
