/*
 * Builds the welcome screen as a list of pictures and a layout that places them. Each step in
 * welcomeScreen adds a picture and then lays it out through pictures.back(), so the two have to
 * stay paired and in that order. Painting uses y down, while drawn heights pass through layoutY to
 * become positions with y up. The lit strings and the lamp's glow are pictures of their own,
 * placed over the same spots in the unlit background.
 */
#include <algorithm>
#include <string>

#include "drawing/ButtonFace.h"
#include "drawing/FileSuffix.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/opening/NightTown.h"
#include "scenes/opening/OpeningScreens.h"
#include "scenes/opening/PawPrint.h"
#include "scenes/opening/SittingPets.h"
#include "scenes/opening/TitleLettering.h"

namespace content::scenes::opening {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

const std::string kFolder = "game/welcome/";

constexpr int kTitleWidth = 900;
constexpr int kTitleHeight = 270;
constexpr int kStartSize = 250;
constexpr int kPetWidth = 240;
constexpr int kPetHeight = 270;
constexpr int kLampGlowSize = 180;

// A fat rounded play triangle with a paw print on it.
void drawPlayMark(cairo_t* cr, const ButtonArea& area, const Rgba& colour) {
    const double s = std::min(area.width, area.height) * 0.56;
    // The triangle's centre of mass lies about 0.107 s left of cx, so this shift brings it close
    // to the middle of the button.
    const double cx = area.cx + s * 0.1;
    const double cy = area.cy;
    polygonPath(
        cr, {{cx - s * 0.42, cy - s * 0.5}, {cx + s * 0.52, cy}, {cx - s * 0.42, cy + s * 0.5}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, palette::kOutline);
    // Stroking the shape in its fill colour adds 0.11 s all round and rounds the corners; the
    // wider dark stroke under it leaves the rim. Both strokes preserve the path for the final
    // fill.
    cairo_set_line_width(cr, s * 0.22 + kOutlineWidth * 2);
    cairo_stroke_preserve(cr);
    setSource(cr, palette::kWhite);
    cairo_set_line_width(cr, s * 0.22);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    pawPrintPath(cr, cx - s * 0.08, cy + s * 0.02, s * 0.48);
    fillPath(cr, colour);
}

Picture startButton() {
    return {kFolder + "start.png",
            kStartSize,
            kStartSize + 8,
            [](Canvas& canvas, Look look) {
                const Rgba colour = palette::kOrange;
                drawButtonFace(
                    canvas, {ButtonShape::Round, colour}, look == Look::Pressed,
                    [&](cairo_t* cr, const ButtonArea& area) { drawPlayMark(cr, area, colour); });
            },
            {pictures::selectedVariant()}};
}

// A lit string of lights in a picture of its own box, laid over the dull bulbs of the town.
Picture lightPicture(const std::string& name, const LightString& string) {
    const Box box = litBounds(string);
    // The painter holds copies of string and box because it outlives this call.
    return {kFolder + name + ".png", static_cast<int>(box.width), static_cast<int>(box.height),
            [string, box](Canvas& canvas, Look) {
                cairo_t* cr = canvas.cr();
                // Shifts town coordinates so that the box's corner falls on the picture's origin.
                cairo_translate(cr, -box.x, -box.y);
                for (const Bulb& bulb : bulbsOf(string))
                    drawBulb(cr, bulb, true);
            }};
}

Picture petPicture(const std::string& name, PetKind kind) {
    return {kFolder + name + ".png", kPetWidth, kPetHeight, [kind](Canvas& canvas, Look) {
                // The feet stand 6 above the picture's lower edge and the height asked for is 256,
                // which leaves 8 at the top.
                drawSittingPet(canvas, kind, kPetWidth / 2.0, kPetHeight - 6.0, kPetHeight - 14.0);
            }};
}

}  // namespace

Screen welcomeScreen() {
    Screen screen{"game/json/welcome.json", layout::LayoutBuilder(kDesignWidth, kDesignHeight), {}};
    layout::LayoutBuilder& layout = screen.layout;
    std::vector<Picture>& pictures = screen.pictures;

    // The town is 1663 wide from -150, so its middle is 681.5, the same as the design's, and
    // centring the picture lines the two up.
    pictures.push_back({kFolder + "bg.png", static_cast<int>(kTownWidth),
                        static_cast<int>(kDesignHeight),
                        [](Canvas& canvas, Look) { drawNightTown(canvas, kTownLeft, false); }});
    layout.image("bg", pictures.back().path).at(kDesignWidth / 2, kDesignHeight / 2);

    const std::vector<LightString> strings = townLightStrings();
    for (std::size_t i = 0; i < strings.size(); ++i) {
        const std::string name = "deng_" + std::to_string(i + 1);
        // The same box that sizes the picture also gives its place. A box at y = 300 and 80 high
        // has its centre at 340, which becomes 428 in the layout.
        const Box box = litBounds(strings[i]);
        pictures.push_back(lightPicture(name, strings[i]));
        layout.image(name, pictures.back().path)
            .at(box.x + box.width / 2, layoutY(box.y + box.height / 2));
    }
    const Point lamp = streetLampHead();
    pictures.push_back(
        {kFolder + "stree_deng_2.png", kLampGlowSize, kLampGlowSize, [](Canvas& canvas, Look) {
             drawLampGlow(canvas.cr(), kLampGlowSize / 2.0, kLampGlowSize / 2.0);
         }});
    layout.image("stree_deng_2", pictures.back().path).at(lamp.x, layoutY(lamp.y));

    pictures.push_back(petPicture("pet_kitten", PetKind::Kitten));
    // The picture's lower edge goes to a drawn y of 735, which puts the feet at 729.
    layout.image("pet_kitten", pictures.back().path).at(372, layoutY(735 - kPetHeight / 2.0));
    pictures.push_back(petPicture("pet_bunny", PetKind::Bunny));
    layout.image("pet_bunny", pictures.back().path).at(990, layoutY(735 - kPetHeight / 2.0));

    pictures.push_back(
        {kFolder + "app_title.png", kTitleWidth, kTitleHeight, [](Canvas& canvas, Look) {
             drawTitle(canvas, kTitleWidth / 2.0, kTitleHeight / 2.0, 0.95);
         }});
    layout.image("app_title", pictures.back().path).at(kDesignWidth / 2, layoutY(176));

    pictures.push_back(startButton());
    layout.button("start", pictures.back().path)
        .pressed(withFileSuffix(pictures.back().path, "_", "selected"))
        .at(kDesignWidth / 2, layoutY(545));
    return screen;
}

}  // namespace content::scenes::opening
