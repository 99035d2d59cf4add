/*
 * Paints the reindeer piece by piece, each function drawing one part where it belongs on the whole
 * animal, so the rig can move parts and swap eyes and mouths separately. Shapes are written in
 * smaller street units with y up and the animal facing right. Grown enlarges the drawing, and s()
 * shrinks the shared rig positions beforehand so that they land where the rig expects them. The
 * heart alone is drawn without Grown.
 */
#include "scenes/p009/ReindeerParts.h"

#include <tuple>

#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/pet/rig/PetPaint.h"

namespace content::scenes::p009 {

namespace {

using namespace drawing;
using pet::drawBlush;
using pet::furFill;

// The shapes are the street reindeer's, drawn in its units and grown by kGrow, with the
// outline kept at the common width.
constexpr double kGrow = 1.6;
// The scale widens lines as well as shapes, so the width is divided first and comes out as
// kOutlineWidth again.
constexpr double kLine = kOutlineWidth / kGrow;

const Rgba kFur = rgb(0xb8743f);
const Rgba kCream = rgb(0xf6e2bd);
const Rgba kHoof = rgb(0x5b3a2c);
const Rgba kAntler = rgb(0xe9c27e);
const Rgba kNose = rgb(0xff3b3b);
const Rgba kInnerEar = rgb(0xf5a3a8);
const Rgba kTongue = rgb(0xff8a95);

// The street frame: everything below is in its units.
class Grown {
  public:
    // The state is saved before the scale is applied and restored when the object goes out of
    // scope. It therefore has to be a named local that lives through the whole drawing; a
    // temporary would be undone at once.
    explicit Grown(cairo_t* cr) : state_(cr) { cairo_scale(cr, kGrow, kGrow); }

  private:
    SavedState state_;
};

// Takes a rig position back to street units: 160 becomes 100, which the scale then draws at 160.
double s(float grown) {
    return grown / kGrow;
}

void torsoPath(cairo_t* cr, double inset = 0) {
    ellipsePath(cr, s(kBodyX), s(kBodyY), 82 - inset, 52 - inset);
}

// Strokes the current path as a round-capped tube with the outline round it.
void tube(cairo_t* cr, double width, const Rgba& colour) {
    setSource(cr, palette::kOutline);
    cairo_set_line_width(cr, width + kLine * 2);
    // The path is kept for the second, narrower stroke, which leaves kLine of outline on each
    // side. Branches that share one path get their outlines before any colour, so no lines cut
    // across the forks.
    cairo_stroke_preserve(cr);
    setSource(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Adds the path without painting it. drawDeerScarf calls it once each for the fill, the clip and
// the outline, because each of those uses the path up.
void scarfBand(cairo_t* cr) {
    cairo_move_to(cr, 40, 176);
    cairo_curve_to(cr, 62, 160, 96, 150, 114, 160);
    cairo_line_to(cr, 110, 178);
    cairo_curve_to(cr, 94, 172, 66, 180, 46, 194);
    cairo_close_path(cr);
}

// The thighs: the body's own fur, kept inside its outline, where only a soft edge and a
// few spots show.
void thigh(cairo_t* cr, double x, double y, double facing) {
    SavedState clip(cr);
    // The torso's outline straddles its edge, so its inner half reaches kLine / 2 inwards.
    // Clipping to the inset ellipse keeps the thigh from painting over it.
    torsoPath(cr, kLine / 2);
    cairo_clip(cr);
    ellipsePath(cr, x, y, 32, 38);
    // This is the torso's own shading, with the same centre and radius, so the thigh melts into
    // the body instead of showing as a patch.
    fillPath(cr, furFill(0, s(kBodyY), 82, kFur));
    // facing mirrors the edge line and the spots about x: with 1 the line starts at x + 14, with
    // -1 at x - 14.
    cairo_move_to(cr, x + facing * 14, y + 24);
    cairo_curve_to(cr, x + facing * 28, y + 12, x + facing * 30, y - 8, x + facing * 20, y - 26);
    outlinePath(cr, kLine * 0.7, darker(kFur, 0.35));
    for (const auto& [dx, dy, r] :
         {std::tuple{-10.0, 16.0, 5.5}, {6.0, 6.0, 4.0}, {-12.0, -4.0, 3.5}}) {
        circlePath(cr, x + facing * dx, y + dy, r);
        fillPath(cr, withAlpha(kCream, 0.85));
    }
}

}  // namespace

void drawDeerShadow(cairo_t* cr) {
    Grown grown(cr);
    ellipsePath(cr, 0, 2, 118, 13);
    // The gradient is a circle of radius 118 but the ellipse is only 13 high, so the shadow fades
    // towards its left and right ends and not across its height.
    fillPath(cr, Fill::radial(0, 2, 118,
                              {{0.0, withAlpha(palette::kNight, 0.3)},
                               {0.75, withAlpha(palette::kNight, 0.18)},
                               {1.0, withAlpha(palette::kNight, 0.0)}}));
}

void drawDeerLeg(cairo_t* cr, float grownX, bool far) {
    Grown grown(cr);
    const double x = s(grownX);
    const double hip = s(kHipY);
    const Rgba fur = far ? darker(kFur, 0.18) : kFur;
    // The leg runs from 8, where the hoof painted next hides its lower end, to 10 above the hip,
    // so the joint overlaps the body. With the hip at 60 the height is 60 + 10 - 8 = 62.
    roundedRectPath(cr, x - 14, 8, 28, hip + 10 - 8, 13);
    fillAndOutline(cr, Fill::linear(x - 14, 0, x + 14, 0, {{0.0, lighter(fur, 0.2)}, {1.0, fur}}),
                   kLine);
    // A round little hoof with its cleft.
    cairo_move_to(cr, x - 16, 2);
    cairo_line_to(cr, x - 15, 14);
    cairo_curve_to(cr, x - 8, 20, x + 8, 20, x + 15, 14);
    cairo_line_to(cr, x + 16, 2);
    cairo_curve_to(cr, x + 8, -1, x - 8, -1, x - 16, 2);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(18, 0, far ? darker(kHoof, 0.2) : kHoof), kLine);
    cairo_move_to(cr, x + 5, 1);
    cairo_line_to(cr, x + 4, 9);
    outlinePath(cr, kLine * 0.6, lighter(kHoof, 0.3));
}

void drawDeerTail(cairo_t* cr) {
    Grown grown(cr);
    const double x = s(kTailX);
    const double y = s(kTailY);
    cairo_move_to(cr, x + 8, y - 8);
    cairo_curve_to(cr, x - 10, y - 6, x - 28, y + 10, x - 22, y + 24);
    cairo_curve_to(cr, x - 8, y + 26, x + 8, y + 14, x + 10, y + 2);
    cairo_close_path(cr);
    fillAndOutline(cr, furFill(x - 10, y + 10, 22, kCream), kLine);
}

// The neck and both scarf pieces use plain street numbers, not the shared positions, so they have
// to be moved by hand if kBodyX or kHeadX and their like change.
void drawDeerNeck(cairo_t* cr) {
    Grown grown(cr);
    // Rises from inside the chest into the head.
    cairo_move_to(cr, 22, 150);
    cairo_curve_to(cr, 36, 182, 52, 200, 72, 206);
    cairo_line_to(cr, 108, 186);
    cairo_curve_to(cr, 96, 160, 86, 130, 70, 110);
    cairo_close_path(cr);
    fillAndOutline(cr, furFill(70, 170, 60, kFur), kLine);
}

void drawDeerTorso(cairo_t* cr) {
    Grown grown(cr);
    torsoPath(cr);
    // thigh() repeats this fill and relies on this outline, so a change to either must be made
    // there too.
    fillAndOutline(cr, furFill(0, s(kBodyY), 82, kFur), kLine);
    // A cream tummy and a few pale spots on the back.
    cairo_move_to(cr, -50, 84);
    cairo_curve_to(cr, -20, 70, 40, 70, 70, 96);
    cairo_curve_to(cr, 80, 120, 70, 140, 58, 132);
    cairo_curve_to(cr, 30, 104, -20, 96, -50, 84);
    cairo_close_path(cr);
    fillPath(cr, withAlpha(kCream, 0.95));
    for (const auto& [x, y, r] : {std::tuple{-22.0, 156.0, 6.0},
                                  {4.0, 162.0, 5.0},
                                  {-8.0, 146.0, 4.0},
                                  {30.0, 156.0, 4.5}}) {
        circlePath(cr, x, y, r);
        fillPath(cr, withAlpha(kCream, 0.85));
    }
}

void drawDeerHaunch(cairo_t* cr) {
    Grown grown(cr);
    thigh(cr, s(kHaunchX), s(kHaunchY), 1);
}

void drawDeerShoulder(cairo_t* cr) {
    Grown grown(cr);
    thigh(cr, s(kShoulderX), s(kShoulderY), -1);
}

void drawDeerHead(cairo_t* cr) {
    Grown grown(cr);
    const double x = s(kHeadX);
    const double y = s(kHeadY);
    ellipsePath(cr, x, y, 58, 54);
    fillAndOutline(cr, furFill(x, y, 58, kFur), kLine);
    // The muzzle goes over the head and sticks out in front, reaching x + 78 where the head ends
    // at x + 58. It follows the head's position, but eyes, mouth and nose have positions of their
    // own.
    ellipsePath(cr, x + 44, y - 20, 34, 26);
    fillAndOutline(cr, furFill(x + 44, y - 20, 34, kCream), kLine);
    drawBlush(cr, x + 16, y - 24, 14, 9);
}

void drawDeerEyes(cairo_t* cr, Eyes eyes) {
    Grown grown(cr);
    const double x = s(kEyeX);
    const double y = s(kEyeY);
    // Open paints itself and returns. The other cases only lay down a path and break, so that the
    // stroke at the end draws them; a new shut look should do the same.
    switch (eyes) {
        case Eyes::Open:
            ellipsePath(cr, x, y, 11, 14);
            fillPath(cr, palette::kOutline);
            circlePath(cr, x + 4, y + 6, 4.5);
            fillPath(cr, palette::kWhite);
            circlePath(cr, x - 4, y - 6, 2);
            fillPath(cr, palette::kWhite);
            // Lashes at the back corner.
            cairo_move_to(cr, x - 9, y + 9);
            cairo_line_to(cr, x - 16, y + 14);
            outlinePath(cr, kLine * 0.7);
            return;
        case Eyes::Closed:
            cairo_move_to(cr, x - 11, y);
            // With y up, the control points below the ends make the lid sag to y - 6 in the
            // middle. Happy does the opposite and arches to y + 5.
            cairo_curve_to(cr, x - 5, y - 8, x + 5, y - 8, x + 11, y);
            break;
        case Eyes::Happy:
            // Smiling shut, curved up like a rainbow.
            cairo_move_to(cr, x - 11, y - 4);
            cairo_curve_to(cr, x - 6, y + 8, x + 6, y + 8, x + 11, y - 4);
            break;
        case Eyes::Squint:
            // Screwed up tight against the warm wind.
            cairo_move_to(cr, x - 10, y + 9);
            cairo_line_to(cr, x + 8, y);
            cairo_line_to(cr, x - 10, y - 9);
            break;
    }
    outlinePath(cr, kLine * 1.2);
}

void drawDeerMouth(cairo_t* cr, Mouth mouth) {
    Grown grown(cr);
    const double x = s(kMouthX);
    const double y = s(kMouthY);
    // Each mouth paints itself and returns, since the smile is a bare line while the other two are
    // filled shapes.
    switch (mouth) {
        case Mouth::Smile:
            cairo_move_to(cr, x - 11, y + 3);
            cairo_curve_to(cr, x - 5, y - 5, x + 5, y - 5, x + 11, y + 2);
            outlinePath(cr, kLine * 0.8);
            return;
        case Mouth::Laugh:
            cairo_move_to(cr, x - 13, y + 4);
            cairo_curve_to(cr, x - 8, y - 14, x + 8, y - 14, x + 13, y + 3);
            cairo_close_path(cr);
            fillAndOutline(cr, rgb(0x8a2f3b), kLine * 0.8);
            ellipsePath(cr, x + 1, y - 5, 6, 3.5);
            fillPath(cr, kTongue);
            return;
        case Mouth::Blown:
            ellipsePath(cr, x + 2, y - 1, 5, 6);
            fillAndOutline(cr, rgb(0x8a2f3b), kLine * 0.8);
            return;
    }
}

void drawDeerNose(cairo_t* cr) {
    Grown grown(cr);
    const double x = s(kNoseX);
    const double y = s(kNoseY);
    circlePath(cr, x, y, 24);
    // The glow fades to nothing exactly at its radius, so it has no visible rim. It goes under the
    // ball, which covers all but the outer 10 units.
    fillPath(cr,
             Fill::radial(x, y, 24, {{0.0, withAlpha(kNose, 0.35)}, {1.0, withAlpha(kNose, 0.0)}}));
    circlePath(cr, x, y, 14);
    fillAndOutline(
        cr,
        Fill::radial(x - 4, y + 5, 18,
                     {{0.0, lighter(kNose, 0.5)}, {0.6, kNose}, {1.0, darker(kNose, 0.2)}}),
        kLine);
    ellipsePath(cr, x - 4, y + 6, 5, 3.5);
    fillPath(cr, withAlpha(palette::kWhite, 0.85));
}

void drawDeerEar(cairo_t* cr) {
    Grown grown(cr);
    const double x = s(kEarX);
    const double y = s(kEarY);
    // The ear sweeps back from its root, with a little of it in front of that point to overlap the
    // head.
    cairo_move_to(cr, x + 12, y - 6);
    cairo_curve_to(cr, x - 6, y - 10, x - 36, y + 4, x - 44, y + 20);
    cairo_curve_to(cr, x - 26, y + 28, x - 2, y + 20, x + 14, y + 8);
    cairo_close_path(cr);
    fillAndOutline(cr, furFill(x - 16, y + 10, 30, kFur), kLine);
    cairo_move_to(cr, x + 2, y);
    cairo_curve_to(cr, x - 12, y, x - 26, y + 8, x - 34, y + 16);
    cairo_curve_to(cr, x - 20, y + 18, x - 6, y + 12, x + 2, y);
    cairo_close_path(cr);
    fillPath(cr, kInnerEar);
}

void drawDeerTuft(cairo_t* cr) {
    Grown grown(cr);
    const double x = s(kTuftX);
    const double y = s(kTuftY);
    // Three soft curls between the antlers.
    cairo_move_to(cr, x - 14, y - 4);
    cairo_curve_to(cr, x - 16, y + 8, x - 8, y + 14, x - 2, y + 8);
    cairo_curve_to(cr, x, y + 18, x + 10, y + 18, x + 10, y + 8);
    cairo_curve_to(cr, x + 18, y + 10, x + 20, y, x + 14, y - 6);
    // Closing the path draws the straight lower edge under the curls.
    cairo_close_path(cr);
    fillAndOutline(cr, furFill(x, y + 4, 16, lighter(kFur, 0.1)), kLine);
}

void drawDeerAntler(cairo_t* cr, float grownX, float grownY, bool far) {
    Grown grown(cr);
    const double x = s(grownX);
    const double y = s(grownY);
    // Shrinks the antler's offsets but not the tube's width. The tallest tip stands 80 * 0.72 =
    // 57.6 street units above the root, about 92 after the scale.
    const double k = 0.72;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x - 4 * k, y + 30 * k, x - 20 * k, y + 52 * k, x - 32 * k, y + 70 * k);
    // Both side branches start close to the main beam's centre line, so the tube's thickness joins
    // them to it without a gap.
    cairo_move_to(cr, x - 6 * k, y + 26 * k);
    cairo_curve_to(cr, x + 8 * k, y + 36 * k, x + 18 * k, y + 42 * k, x + 22 * k, y + 56 * k);
    cairo_move_to(cr, x - 18 * k, y + 50 * k);
    cairo_curve_to(cr, x - 8 * k, y + 58 * k, x - 4 * k, y + 66 * k, x - 4 * k, y + 80 * k);
    tube(cr, 11, far ? darker(kAntler, 0.15) : kAntler);
}

void drawDeerScarf(cairo_t* cr) {
    Grown grown(cr);
    scarfBand(cr);
    // With y up, the top of the band is the larger number and comes first.
    fillPath(cr, Fill::vertical(194, 150, palette::kRed));
    {
        // The stripes run past the band at both ends and are cut to it. The braces lift the clip
        // again before the outline is drawn, or its outer half would be lost.
        SavedState clip(cr);
        scarfBand(cr);
        cairo_clip(cr);
        for (double x : {56.0, 76.0, 96.0}) {
            cairo_move_to(cr, x - 4, 150);
            cairo_line_to(cr, x + 8, 200);
        }
        outlinePath(cr, 6, withAlpha(palette::kWhite, 0.95));
    }
    scarfBand(cr);
    outlinePath(cr, kLine);
}

void drawDeerScarfTail(cairo_t* cr) {
    Grown grown(cr);
    roundedRectPath(cr, 66, 112, 26, 52, 8);
    fillAndOutline(cr, Fill::vertical(164, 112, palette::kRed), kLine);
    // The stripes stop 1 short of each side of the scarf's end, so they stay within its outline.
    // Both are filled together below.
    for (double y : {150.0, 134.0})
        cairo_rectangle(cr, 67, y, 24, 6);
    fillPath(cr, withAlpha(palette::kWhite, 0.95));
    for (double x : {70.0, 77.0, 84.0, 91.0}) {
        // The fringe hangs from the lower edge at 112 down to 104, its strands 7 apart from 69 to
        // 90.
        cairo_move_to(cr, x - 1, 112);
        cairo_line_to(cr, x - 1, 104);
    }
    outlinePath(cr, kLine * 0.8, darker(palette::kRed, 0.1));
}

void drawDeerHeart(cairo_t* cr) {
    // Drawn y up, so the heart is turned the right way round first.
    SavedState state(cr);
    // Without Grown these numbers are already in the rig's units, which is why the line is a plain
    // 4. After the flip y runs down, so the shine at -8, -8 sits at the upper left.
    cairo_scale(cr, 1, -1);
    heartPath(cr, 0, 0, 40);
    fillAndOutline(
        cr, Fill::radial(-6, -8, 26, {{0, lighter(palette::kPink, 0.4)}, {1, palette::kPink}}), 4);
    ellipsePath(cr, -8, -8, 5, 3.5);
    fillPath(cr, withAlpha(palette::kWhite, 0.85));
}

}  // namespace content::scenes::p009
