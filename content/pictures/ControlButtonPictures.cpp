/*
 * Describes the round menu buttons, the music switches and the parents' button as Picture values
 * whose lambdas do the drawing later, when a picture is rendered. Each lambda hands drawButtonFace
 * a shape and a colour, then places its icon or label inside the ButtonArea it is given. The Look
 * passed at render time decides between the plain, pressed and opened faces, while everything else
 * is fixed when the Picture is built.
 */
#include <algorithm>
#include <string>

#include "drawing/ButtonFace.h"
#include "drawing/Icons.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "drawing/Text.h"
#include "pictures/SharedPictureList.h"

namespace content::pictures {

namespace {

using namespace drawing;

// Round menu buttons: the body is a circle once the lip below it is added.
constexpr int kMenuButtonWidth = 100;
constexpr int kMenuButtonHeight = 105;
// A share of the face area handed to the callback, not of the whole picture, so icons follow the
// face when a button's size changes.
constexpr double kIconShare = 0.68;

Picture roundIconButton(const std::string& path, int width, int height, const Rgba& colour,
                        Icon icon, const Rgba& glyph = palette::kWhite) {
    // The Picture outlives this call, so colour, icon and glyph are captured by value; references
    // to the parameters would dangle by the time it is rendered.
    return {path, width, height, [colour, icon, glyph](Canvas& canvas, Look look) {
                drawButtonFace(canvas, {ButtonShape::Round, colour}, look == Look::Pressed,
                               [&](cairo_t* cr, const ButtonArea& area) {
                                   // The smaller side sets the size, so the icon fits an area that
                                   // is not square: 90 by 80 gives 80 * 0.68 = 54.4.
                                   drawIcon(cr, icon, area.cx, area.cy,
                                            std::min(area.width, area.height) * kIconShare, glyph,
                                            colour);
                               });
            }};
}

// The popup menu's main button: a menu glyph when closed, a cross while its rows are out.
Picture menuButton() {
    // The variant in the last field makes filesOf list a second file, which runs this same lambda
    // with Look::Opened.
    return {"button/menu.png",
            kMenuButtonWidth,
            kMenuButtonHeight,
            [](Canvas& canvas, Look look) {
                // Opened and Pressed are separate looks, so an opened menu is drawn on an
                // unpressed face and differs by its darker red and its cross.
                const bool opened = look == Look::Opened;
                const Rgba colour = opened ? darker(palette::kRed, 0.08) : palette::kRed;
                drawButtonFace(canvas, {ButtonShape::Round, colour}, look == Look::Pressed,
                               [&](cairo_t* cr, const ButtonArea& area) {
                                   drawIcon(cr, opened ? Icon::Close : Icon::Menu, area.cx, area.cy,
                                            area.width * kIconShare);
                               });
            },
            {openedVariant()}};
}

// A sliding switch: the knob sits right with a note when on, left with a crossed note when off.
void drawSwitchKnob(cairo_t* cr, const ButtonArea& area, bool on, const Rgba& colour) {
    // The knob is 2 units larger than the area at top and bottom, and the 4 below pushes it the
    // same distance past the end. With an area 120 by 60 centred on x 75 the radius is 32 and
    // knobX is 107 when on, reaching 139 where the area ends at 135; when off it mirrors to 43.
    const double radius = area.height / 2 + 2;
    const double knobX =
        on ? area.cx + area.width / 2 - radius + 4 : area.cx - area.width / 2 + radius - 4;
    circlePath(cr, knobX, area.cy, radius);
    fillAndOutline(cr, Fill::vertical(area.cy - radius, area.cy + radius, palette::kWhite, 0.12));
    // Takes the body's colour because the knob behind it is white.
    drawIcon(cr, on ? Icon::MusicNote : Icon::MusicOff, knobX, area.cy, radius * 1.5, colour);
    // Three dots on the free side hint that the knob slides there.
    const double dotsX = on ? area.cx - area.width * 0.22 : area.cx + area.width * 0.22;
    for (int i = -1; i <= 1; ++i) {
        circlePath(cr, dotsX + i * 11, area.cy, 3.5);
        fillPath(cr, withAlpha(palette::kWhite, 0.8));
    }
}

Picture musicSwitch(const std::string& path, bool on) {
    // On and off are two separate pictures, not two looks, so the state is captured and Look only
    // tells whether the switch is pressed.
    return {path, 150, 88, [on](Canvas& canvas, Look look) {
                const Rgba colour = on ? palette::kGreen : palette::kGrey;
                drawButtonFace(canvas, {ButtonShape::Pill, colour}, look == Look::Pressed,
                               [&](cairo_t* cr, const ButtonArea& area) {
                                   drawSwitchKnob(cr, area, on, colour);
                               });
            }};
}

// A heart and the words, shrunk until they fit beside it.
void drawParentsLabel(cairo_t* cr, const ButtonArea& area) {
    const std::string label = "For Parents";
    const double iconSize = area.height * 0.9;
    // The 4 units leave a gap of 2 on either side of the words. An area 180 by 60 gives a heart of
    // 54 and room for 122, so the text is centred 54 + 2 + 61 = 117 from the left.
    const double room = area.width - iconSize - 4;
    TextStyle style;
    style.size = 24;
    style.outlineWidth = 3.5;
    // Steps down one unit at a time from 24 and stops at 10 even if the words are still too wide,
    // which also keeps the loop finite.
    while (style.size > 10 && textWidth(cr, label, Typeface::Rounded, style.size) > room)
        style.size -= 1;
    const double left = area.cx - area.width / 2;
    drawIcon(cr, Icon::Heart, left + iconSize / 2, area.cy, iconSize, palette::kPink);
    drawCentredText(cr, label, left + iconSize + 2 + room / 2, area.cy, style);
}

Picture parentsButton() {
    return {"button/forParents.png", 196, 72, [](Canvas& canvas, Look look) {
                drawButtonFace(canvas, {ButtonShape::Pill, palette::kPurple}, look == Look::Pressed,
                               drawParentsLabel);
            }};
}

}  // namespace

// Only the menu button has a variant, so these 14 entries give 15 files. The music_def pair
// repeats the arguments of the plain music pair and gets the same faces under other names.
std::vector<Picture> controlButtonPictures() {
    const int w = kMenuButtonWidth;
    const int h = kMenuButtonHeight;
    return {
        menuButton(),
        roundIconButton("button/home.png", w, h, palette::kGreen, Icon::Home),
        roundIconButton("button/back.png", w, h, palette::kOrange, Icon::Back),
        roundIconButton("button/music_on.png", w, h, palette::kPurple, Icon::MusicNote),
        roundIconButton("button/music_off.png", w, h, palette::kGrey, Icon::MusicOff),
        roundIconButton("button/music_def_on.png", w, h, palette::kPurple, Icon::MusicNote),
        roundIconButton("button/music_def_off.png", w, h, palette::kGrey, Icon::MusicOff),
        roundIconButton("button/camera.png", w, h, palette::kSky, Icon::Camera),
        roundIconButton("button/rate.png", w, h, palette::kPink, Icon::Star, palette::kYellow),
        roundIconButton("button/moregame.png", w, h, palette::kBlue, Icon::Games),
        parentsButton(),
        roundIconButton("button/uiButton014.png", 110, 115, palette::kOrange, Icon::Info),
        musicSwitch("button/uiButton015.png", true),
        musicSwitch("button/uiButton016.png", false),
    };
}

}  // namespace content::pictures
