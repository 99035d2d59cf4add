/*
 * Describes two round buttons and a logo, each returned as a value holding a path, a size and a
 * function that paints it. Nothing is drawn while these functions run; painting happens once the
 * stored function is handed a canvas. Both buttons leave the face to drawButtonFace and add their
 * icon in a callback, placed by the area it receives.
 */
#include "drawing/ButtonFace.h"
#include "drawing/Icons.h"
#include "scenes/opening/TitleLettering.h"
#include "scenes/p007/PaintingGeometry.h"
#include "scenes/p007/PaintingScreens.h"
#include "scenes/p007/RestartMarks.h"

namespace content::scenes::p007 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

}  // namespace

// The pressed looks are files of their own: the layout names them.
Picture saveButtonPicture(bool pressed) {
    // The painter may run after this call has returned, so it captures pressed by value.
    return {kPaintingFolder + (pressed ? "btnSavedown.png" : "btnSave.png"), kButtonSize,
            kButtonSize, [pressed](Canvas& canvas, Look) {
                drawButtonFace(canvas, {ButtonShape::Round, palette::kSky}, pressed,
                               [](cairo_t* cr, const ButtonArea& area) {
                                   drawIcon(cr, Icon::Camera, area.cx, area.cy, area.width * 0.8,
                                            palette::kWhite, palette::kBlue);
                               });
            }};
}

Picture replayButtonPicture(bool pressed) {
    return {kPaintingFolder + (pressed ? "btnReplaydown.png" : "btnReplay.png"), kButtonSize,
            kButtonSize, [pressed](Canvas& canvas, Look) {
                drawButtonFace(canvas, {ButtonShape::Round, palette::kOrange}, pressed,
                               [](cairo_t* cr, const ButtonArea& area) {
                                   const double s = area.width;
                                   // Half of the 0.34 width is 0.17, which centres the sheet
                                   // across the button. It is drawn before the arrow so the arrow
                                   // lies on top.
                                   drawSheet(cr, area.cx - s * 0.17, area.cy - s * 0.22, s * 0.34,
                                             s * 0.42, false);
                                   drawRoundArrow(cr, area.cx, area.cy, s * 0.36, s * 0.12);
                               });
            }};
}

Picture logoPicture() {
    return {kLogoPath, kLogoWidth, kLogoHeight, [](Canvas& canvas, Look) {
                // The last argument follows the logo's width: 1 at 800, 0.5 at 400.
                opening::drawTitle(canvas, kLogoWidth / 2.0, kLogoHeight / 2.0, kLogoWidth / 800.0);
            }};
}

}  // namespace content::scenes::p007
