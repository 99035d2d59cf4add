/*
 * Paints the pictures of the gallery's sprite sheet in memory and gives each one the frame name by
 * which the layout refers to it. galleryPictures() sends each painter through drawn(), which runs
 * it on a fresh canvas and keeps the result under its name. Most painters take their measures from
 * the canvas, in pixels with y running down. The numbered names come from giftFrame, pageFrame and
 * rowFrame, which the layout calls too, so a picture and its node agree.
 */
#include "gallery/GalleryPictures.h"

#include <cairo.h>

#include <functional>

#include "drawing/ButtonFace.h"
#include "drawing/Canvas.h"
#include "drawing/Colour.h"
#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/PictureSurface.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "drawing/Text.h"
#include "gallery/GalleryPaths.h"

namespace content::gallery {

namespace {

using namespace drawing;

// The painter runs before this returns, and the picture is taken only once it has finished.
formats::SheetPicture drawn(const std::string& name, int width, int height,
                            const std::function<void(Canvas&)>& draw) {
    Canvas canvas(width, height);
    draw(canvas);
    formats::SheetPicture out;
    out.name = name;
    out.picture = pictureOf(canvas);
    return out;
}

void drawBackground(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    cairo_rectangle(cr, 0, 0, w, h);
    fillPath(cr, Fill::linear(0, 0, 0, h, {{0.0, palette::kSky}, {1.0, palette::kIce}}));
    // Rolling snow hills, the far one bluer.
    ellipsePath(cr, w * 0.25, h * 1.02, w * 0.45, h * 0.22);
    // The shading starts at the hill's crest: a centre at 1.02 h less a radius of 0.22 h is 0.8 h,
    // about 614 on the 768-high picture. Change the ellipse and the gradient together.
    fillAndOutline(cr, Fill::vertical(h * 0.8, h, palette::kIce, 0.1), 4.0,
                   withAlpha(palette::kOutline, 0.5));
    // Painted second so that it overlaps the far hill; its crest is at 1.05 h - 0.2 h = 0.85 h,
    // where its own shading starts.
    ellipsePath(cr, w * 0.8, h * 1.05, w * 0.5, h * 0.2);
    fillAndOutline(cr, Fill::vertical(h * 0.85, h, palette::kSnow, 0.08), 4.0,
                   withAlpha(palette::kOutline, 0.5));
    Scatter scatter(20261222);
    for (int i = 0; i < 40; ++i)
        drawSnowflake(cr, scatter.between(10, w - 10), scatter.between(10, h * 0.8),
                      scatter.between(5, 12), withAlpha(palette::kWhite, 0.8), 2.0);
}

void drawCloud(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // Overlapping puffs filled as one shape, so the outline runs round the whole cloud.
    auto puff = [](cairo_t* c) {
        circlePath(c, 62, 76, 34);
        circlePath(c, 108, 56, 44);
        circlePath(c, 156, 70, 38);
        circlePath(c, 190, 84, 26);
        circlePath(c, 120, 86, 30);
    };
    // The shadow takes the path as a function, and the path is built again below for the cloud
    // itself. The puffs span x 28 to 216 and y 12 to 116, so on the 230 x 120 canvas only 4 pixels
    // are left under the cloud.
    dropShadow(canvas, puff, {0, 4, 5});
    puff(cr);
    // The outline has to go down before the fill, which covers the arcs where puffs overlap.
    // Outlined afterwards, each circle's edge would show inside the cloud.
    outlineBehindAndFill(cr, Fill::vertical(10, 116, palette::kWhite, 0.12));
}

// The triangle is placed from the area handed to the callback, not from the canvas, so it follows
// whatever area the face reports when pressed or not.
void drawPlayButton(Canvas& canvas, const Rgba& colour, bool pressed) {
    drawButtonFace(
        canvas, {ButtonShape::Pill, colour}, pressed, [](cairo_t* cr, const ButtonArea& area) {
            // A play triangle at the left; the title goes in the middle.
            const double cx = area.cx - area.width * 0.36;
            polygonPath(cr, {{cx - 10, area.cy - 14}, {cx + 14, area.cy}, {cx - 10, area.cy + 14}});
            outlineBehindAndFill(cr, palette::kWhite, 3.0);
        });
}

void drawWindow(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRectPath(cr, 4, 4, w - 8, h - 8, 26);
    fillAndOutline(cr, Fill::vertical(4, h, palette::kNight, 0.3));
    Scatter scatter(7);
    // No clip is set here, so the margin of 24 keeps the flakes inside. Even at (24, 24), about
    // 8.5 from the corner's centre at (30, 30), a flake reaching 10 stays within the corner radius
    // of 26.
    for (int i = 0; i < 14; ++i)
        drawSnowflake(cr, scatter.between(24, w - 24), scatter.between(24, h - 24),
                      scatter.between(6, 10), withAlpha(palette::kIce, 0.9), 2.0);
}

// One 200 x 200 picture serves all the frames, and the layout stretches it: by 2.95 and 0.8 it
// becomes 590 x 160 behind the 560 x 150 gift strip. Corners and outline stretch with it,
// unevenly.
void drawFrame(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRectPath(cr, 4, 4, w - 8, h - 8, 30);
    fillAndOutline(cr, withAlpha(palette::kWhite, 0.55), 4.0, withAlpha(palette::kOutline, 0.8));
}

// Paired by index with kRibbonColours: gift 2 is green with a red ribbon. Both lists need another
// colour when kGiftCount grows.
const Rgba kGiftColours[kGiftCount] = {palette::kRed,    palette::kBlue,   palette::kGreen,
                                       palette::kPurple, palette::kOrange, palette::kPink};
const Rgba kRibbonColours[kGiftCount] = {palette::kYellow, palette::kWhite, palette::kRed,
                                         palette::kGold,   palette::kBlue,  palette::kWhite};

// The index must be below kPageCount, since it picks the back colour before the switch is reached.
// The default case draws page 2.
void drawPage(Canvas& canvas, int index) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    const Rgba backs[kPageCount] = {palette::kNight, palette::kSky, palette::kPurple};
    roundedRectPath(cr, 6, 6, w - 12, h - 12, 28);
    fillAndOutline(cr, Fill::vertical(6, h, backs[index], 0.25));
    switch (index) {
        case 0:
            drawSnowflake(cr, w / 2, h / 2, 90, palette::kWhite, 9.0);
            break;
        case 1:
            drawChristmasTree(canvas, w / 2, h - 20, h - 50);
            break;
        default:
            drawSnowman(canvas, w / 2, h - 18, h - 46);
            break;
    }
}

void drawRow(Canvas& canvas, int index) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // A radius of half the height makes the ends half circles: 36 for the 72-high shape of an
    // 80-high row.
    roundedRectPath(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
    fillAndOutline(cr, Fill::vertical(4, h, index % 2 ? palette::kSnow : palette::kIce, 0.12));
    circlePath(cr, h / 2, h / 2, h / 2 - 12);
    fillAndOutline(cr, Fill::vertical(12, h - 12, palette::kOrange));
    // The number shown counts from one while the frame names count from zero, so row_0 reads "1".
    drawCentredText(cr, std::to_string(index + 1), h / 2, h / 2,
                    {Typeface::Rounded, 30, palette::kWhite, 3.0});
    // Rows 0 to 5 get 1, 2, 3, 1, 2 and 3 stars. With a height of 80 their centres are at x 110,
    // 162 and 214, so the third one, reaching 22 further, ends at 236 within the 250-wide row.
    for (int star = 0; star <= index % 3; ++star)
        drawStar(cr, h + 30 + star * 52, h / 2, 22);
}

}  // namespace

std::string giftFrame(int index) {
    return "gallery/gift_" + std::to_string(index) + ".png";
}

std::string pageFrame(int index) {
    return "gallery/page_" + std::to_string(index) + ".png";
}

std::string rowFrame(int index) {
    return "gallery/row_" + std::to_string(index) + ".png";
}

std::vector<formats::SheetPicture> galleryPictures() {
    std::vector<formats::SheetPicture> pictures;
    pictures.push_back(drawn(frame::kBackground, 1363, 768, drawBackground));
    pictures.push_back(drawn(frame::kCloud, 230, 120, drawCloud));
    pictures.push_back(drawn(frame::kButton, 220, 100,
                             [](Canvas& c) { drawPlayButton(c, palette::kGreen, false); }));
    pictures.push_back(drawn(frame::kButtonPressed, 220, 100,
                             [](Canvas& c) { drawPlayButton(c, palette::kGreen, true); }));
    // The disabled face is the unpressed one in grey.
    pictures.push_back(drawn(frame::kButtonDisabled, 220, 100,
                             [](Canvas& c) { drawPlayButton(c, palette::kGrey, false); }));
    pictures.push_back(drawn(frame::kWindow, 300, 200, drawWindow));
    pictures.push_back(
        drawn(frame::kBigStar, 260, 260, [](Canvas& c) { drawStar(c.cr(), 130, 134, 118); }));
    pictures.push_back(drawn(frame::kFrame, 200, 200, drawFrame));
    for (int i = 0; i < kGiftCount; ++i)
        pictures.push_back(drawn(giftFrame(i), kGiftSize, kGiftSize, [i](Canvas& c) {
            // For a size of 110 this is a 90 x 88 box at (10, 14), leaving 10 at either side and 8
            // below.
            drawGiftBox(c, 10, 14, kGiftSize - 20, kGiftSize - 22, kGiftColours[i],
                        kRibbonColours[i]);
        }));
    for (int i = 0; i < kPageCount; ++i)
        pictures.push_back(
            drawn(pageFrame(i), kPageWidth, kPageHeight, [i](Canvas& c) { drawPage(c, i); }));
    for (int i = 0; i < kRowCount; ++i)
        pictures.push_back(
            drawn(rowFrame(i), kRowWidth, kRowHeight, [i](Canvas& c) { drawRow(c, i); }));
    return pictures;
}

}  // namespace content::gallery
