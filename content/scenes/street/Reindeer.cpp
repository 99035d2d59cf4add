/*
 * Adds one reindeer to a rig that may hold other things: first its bones, then its slots and
 * pictures from back to front. The painters work in the deer's own frame, with the hooves near
 * zero, y upwards and the head to the right. A small framing type carries that frame into the
 * rig's root space by position, scale and facing, and puts the deer's prefix before its names.
 * Several deer can therefore share one rig as long as their prefixes differ. The place decides
 * whether a shadow is added and whether the deer wears a scarf or a collar with a bell.
 */
#include "scenes/street/Reindeer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/pet/rig/PetPaint.h"

namespace content::scenes::street {

namespace {

using namespace drawing;
using pet::drawBlush;
using pet::furFill;

const Rgba kFur = rgb(0xb8743f);
const Rgba kCream = rgb(0xf6e2bd);
const Rgba kHoof = rgb(0x5b3a2c);
const Rgba kAntler = rgb(0xe9c27e);
const Rgba kNose = rgb(0xff3b3b);
const Rgba kInnerEar = rgb(0xf5a3a8);

// These are points in the deer's frame. Most serve both as a bone's pivot and as the anchor of the
// drawing, so changing one moves the joint together with its picture.
constexpr float kHipY = kDeerLegLength;
constexpr float kBodyY = 122;
// The head's bone sits here at the neck, so the head nods about the neck and not about its own
// middle.
constexpr float kNeckX = 64;
constexpr float kNeckY = 168;
// The centre of the head's shape; no bone sits here.
constexpr float kHeadX = 92;
constexpr float kHeadY = 214;
constexpr float kNoseX = 166;
constexpr float kNoseY = 204;
constexpr float kEarX = 52;
constexpr float kEarY = 244;
constexpr float kTailX = -78;
constexpr float kTailY = 146;

// The name serves as bone, slot and picture key alike. The x is both the hip joint and the middle
// of the leg, and far picks the darker shade.
struct LegSpot {
    const char* name;
    float x;
    bool far;
};
// Far legs first: they draw behind the near ones.
constexpr LegSpot kLegs[] = {
    {"leg_bf", -62, true}, {"leg_ff", 36, true}, {"leg_bn", -44, false}, {"leg_fn", 54, false}};

void body(cairo_t* cr, double line) {
    // The neck rises from the chest into the head.
    cairo_move_to(cr, 22, 150);
    // The neck is painted before the trunk, whose ellipse then covers the seam at the chest.
    cairo_curve_to(cr, 36, 182, 52, 200, 72, 206);
    cairo_line_to(cr, 108, 186);
    cairo_curve_to(cr, 96, 160, 86, 130, 70, 110);
    cairo_close_path(cr);
    fillAndOutline(cr, furFill(70, 170, 60, kFur), line);
    ellipsePath(cr, 0, kBodyY, 82, 52);
    fillAndOutline(cr, furFill(0, kBodyY, 82, kFur), line);
    // A cream tummy and chest, and a few pale spots on the back.
    cairo_move_to(cr, -50, 84);
    cairo_curve_to(cr, -20, 70, 40, 70, 70, 96);
    cairo_curve_to(cr, 80, 120, 70, 140, 58, 132);
    cairo_curve_to(cr, 30, 104, -20, 96, -50, 84);
    cairo_close_path(cr);
    fillPath(cr, withAlpha(kCream, 0.95));
    for (const auto& [x, y, r] : {std::tuple{-30.0, 150.0, 7.0},
                                  {-52.0, 136.0, 5.5},
                                  {-8.0, 158.0, 5.0},
                                  {-40.0, 164.0, 4.0}}) {
        circlePath(cr, x, y, r);
        fillPath(cr, withAlpha(kCream, 0.85));
    }
}

void leg(cairo_t* cr, double line, double x, bool far) {
    const Rgba fur = far ? darker(kFur, 0.18) : kFur;
    // The fur reaches 10 above the hip, so the joint lies within the leg and not on its edge. It
    // starts at 8 from the ground, where the hoof covers its lower end.
    roundedRectPath(cr, x - 14, 8, 28, kHipY + 10 - 8, 13);
    fillAndOutline(cr, Fill::linear(x - 14, 0, x + 14, 0, {{0.0, lighter(fur, 0.2)}, {1.0, fur}}),
                   line);
    // A round little hoof with its cleft.
    cairo_move_to(cr, x - 16, 2);
    cairo_line_to(cr, x - 15, 14);
    cairo_curve_to(cr, x - 8, 20, x + 8, 20, x + 15, 14);
    cairo_line_to(cr, x + 16, 2);
    cairo_curve_to(cr, x + 8, -1, x - 8, -1, x - 16, 2);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(18, 0, far ? darker(kHoof, 0.2) : kHoof), line);
    cairo_move_to(cr, x + 5, 1);
    cairo_line_to(cr, x + 4, 9);
    outlinePath(cr, line * 0.6, lighter(kHoof, 0.3));
}

void tail(cairo_t* cr, double line) {
    // The root of the tail lies inside the body's ellipse. The tail's slot comes before the
    // body's, so the seam stays hidden while the tail wags.
    cairo_move_to(cr, kTailX + 8, kTailY - 8);
    cairo_curve_to(cr, kTailX - 10, kTailY - 6, kTailX - 28, kTailY + 10, kTailX - 22, kTailY + 24);
    cairo_curve_to(cr, kTailX - 8, kTailY + 26, kTailX + 8, kTailY + 14, kTailX + 10, kTailY + 2);
    cairo_close_path(cr);
    fillAndOutline(cr, furFill(kTailX - 10, kTailY + 10, 22, kCream), line);
}

void ear(cairo_t* cr, double line) {
    // Like the tail, the ear is rooted inside a shape that is drawn over it, here the head, so it
    // can turn without showing its base.
    cairo_move_to(cr, kEarX + 12, kEarY - 6);
    cairo_curve_to(cr, kEarX - 6, kEarY - 10, kEarX - 36, kEarY + 4, kEarX - 44, kEarY + 20);
    cairo_curve_to(cr, kEarX - 26, kEarY + 28, kEarX - 2, kEarY + 20, kEarX + 14, kEarY + 8);
    cairo_close_path(cr);
    fillAndOutline(cr, furFill(kEarX - 16, kEarY + 10, 30, kFur), line);
    cairo_move_to(cr, kEarX + 2, kEarY);
    cairo_curve_to(cr, kEarX - 12, kEarY, kEarX - 26, kEarY + 8, kEarX - 34, kEarY + 16);
    cairo_curve_to(cr, kEarX - 20, kEarY + 18, kEarX - 6, kEarY + 12, kEarX + 2, kEarY);
    cairo_close_path(cr);
    fillPath(cr, kInnerEar);
}

// Strokes the current path as a round-capped tube with an outline of `line`.
void tube(cairo_t* cr, double width, const Rgba& colour, double line) {
    setSource(cr, palette::kOutline);
    cairo_set_line_width(cr, width + line * 2);
    cairo_stroke_preserve(cr);
    setSource(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A beam curving up and back with two tines reaching forward.
void antler(cairo_t* cr, double line, double x, double y, bool far) {
    // Scales the antler's shape about its base but not its thickness, which stays at 11. The
    // tallest tine ends 80 * 0.72 = 57.6 above the base.
    const double k = 0.72;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x - 4 * k, y + 30 * k, x - 20 * k, y + 52 * k, x - 32 * k, y + 70 * k);
    // Both tines start close to the beam's curve, at about a third and two thirds of its height,
    // so they seem to grow out of it.
    cairo_move_to(cr, x - 6 * k, y + 26 * k);
    cairo_curve_to(cr, x + 8 * k, y + 36 * k, x + 18 * k, y + 42 * k, x + 22 * k, y + 56 * k);
    cairo_move_to(cr, x - 18 * k, y + 50 * k);
    cairo_curve_to(cr, x - 8 * k, y + 58 * k, x - 4 * k, y + 66 * k, x - 4 * k, y + 80 * k);
    tube(cr, 11, far ? darker(kAntler, 0.15) : kAntler, line);
}

void head(cairo_t* cr, double line) {
    ellipsePath(cr, kHeadX, kHeadY, 58, 54);
    fillAndOutline(cr, furFill(kHeadX, kHeadY, 58, kFur), line);
    // The cream muzzle lies over the fur and reaches x = 170, beyond the head's own 150. The blush
    // and smile must follow it or it would cover them.
    ellipsePath(cr, 136, 194, 34, 26);
    fillAndOutline(cr, furFill(136, 194, 34, kCream), line);
    drawBlush(cr, 108, 190, 14, 9);
    // A small happy smile under the muzzle.
    cairo_move_to(cr, 130, 184);
    cairo_curve_to(cr, 136, 176, 146, 176, 152, 183);
    outlinePath(cr, line * 0.8);
}

void eye(cairo_t* cr, double line, bool open) {
    const double x = 106;
    const double y = 224;
    if (!open) {
        // With y upwards the control points lie below the ends, so the closed lid sags in a
        // contented curve.
        cairo_move_to(cr, x - 11, y);
        cairo_curve_to(cr, x - 5, y - 8, x + 5, y - 8, x + 11, y);
        outlinePath(cr, line * 1.1);
        return;
    }
    ellipsePath(cr, x, y, 11, 14);
    fillPath(cr, palette::kOutline);
    // The larger glint sits up and forward, the smaller one down and back. Both are given in the
    // deer's frame and are mirrored with it.
    circlePath(cr, x + 4, y + 6, 4.5);
    fillPath(cr, palette::kWhite);
    circlePath(cr, x - 4, y - 6, 2);
    fillPath(cr, palette::kWhite);
    // Lashes at the back corner.
    cairo_move_to(cr, x - 9, y + 9);
    cairo_line_to(cr, x - 16, y + 14);
    outlinePath(cr, line * 0.7);
}

void nose(cairo_t* cr, double line) {
    // The glow is wider than the nose, 24 against 14, and fades to nothing at its rim, so only a
    // soft ring shows around the ball.
    circlePath(cr, kNoseX, kNoseY, 24);
    fillPath(cr, Fill::radial(kNoseX, kNoseY, 24,
                              {{0.0, withAlpha(kNose, 0.35)}, {1.0, withAlpha(kNose, 0.0)}}));
    circlePath(cr, kNoseX, kNoseY, 14);
    fillAndOutline(
        cr,
        Fill::radial(kNoseX - 4, kNoseY + 5, 18,
                     {{0.0, lighter(kNose, 0.5)}, {0.6, kNose}, {1.0, darker(kNose, 0.2)}}),
        line);
    ellipsePath(cr, kNoseX - 4, kNoseY + 6, 5, 3.5);
    fillPath(cr, withAlpha(palette::kWhite, 0.85));
}

// Only lays the path. The scarf needs the same shape three times, for the fill, the clip and the
// outline, and sharing it keeps them in step.
void scarfBand(cairo_t* cr) {
    cairo_move_to(cr, 40, 176);
    cairo_curve_to(cr, 62, 160, 96, 150, 114, 160);
    cairo_line_to(cr, 110, 178);
    cairo_curve_to(cr, 94, 172, 66, 180, 46, 194);
    cairo_close_path(cr);
}

void scarf(cairo_t* cr, double line) {
    scarfBand(cr);
    fillPath(cr, Fill::vertical(194, 150, palette::kRed));
    {
        SavedState clip(cr);
        scarfBand(cr);
        cairo_clip(cr);
        for (double x : {56.0, 76.0, 96.0}) {
            // The stripes run from 150 to 200, past the band in places, and the clip trims them to
            // its curved edges.
            cairo_move_to(cr, x - 4, 150);
            cairo_line_to(cr, x + 8, 200);
        }
        outlinePath(cr, 6, withAlpha(palette::kWhite, 0.95));
    }
    // The outline waits until the clip is gone and the stripes are done; earlier, the stripes
    // would paint over its inner half.
    scarfBand(cr);
    outlinePath(cr, line);
}

void scarfTail(cairo_t* cr, double line) {
    roundedRectPath(cr, 66, 112, 26, 52, 8);
    fillAndOutline(cr, Fill::vertical(164, 112, palette::kRed), line);
    for (double y : {150.0, 134.0})
        cairo_rectangle(cr, 67, y, 24, 6);
    fillPath(cr, withAlpha(palette::kWhite, 0.95));
    // The fringe hangs 8 below the cloth, from 112 down to 104, and the picture's lower edge at 96
    // leaves room for it.
    for (double x : {70.0, 77.0, 84.0, 91.0}) {
        cairo_move_to(cr, x - 1, 112);
        cairo_line_to(cr, x - 1, 104);
    }
    outlinePath(cr, line * 0.8, darker(palette::kRed, 0.1));
}

void collar(cairo_t* cr, double line) {
    cairo_move_to(cr, 40, 178);
    cairo_curve_to(cr, 62, 162, 96, 152, 114, 162);
    cairo_line_to(cr, 112, 174);
    cairo_curve_to(cr, 94, 168, 66, 176, 46, 190);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(190, 152, palette::kRed), line);
}

// The bell hangs at the lower edge of the collar, just below the neckwear joint at (80, 160), and
// so swings from near its top.
void bell(cairo_t* cr, double line) {
    circlePath(cr, 86, 150, 13);
    fillAndOutline(
        cr, Fill::radial(82, 155, 16, {{0.0, lighter(palette::kGold, 0.6)}, {1.0, palette::kGold}}),
        line);
    cairo_move_to(cr, 76, 148);
    cairo_line_to(cr, 96, 148);
    outlinePath(cr, line * 0.6);
    circlePath(cr, 86, 143, 2.5);
    fillPath(cr, palette::kOutline);
}

// The line width is unused, as a shadow has no outline, but the parameter stays so that the
// function fits the same call as the other painters.
void shadow(cairo_t* cr, double) {
    ellipsePath(cr, 0, 2, 110, 12);
    fillPath(cr, Fill::radial(0, 2, 110,
                              {{0.0, withAlpha(palette::kNight, 0.3)},
                               {0.75, withAlpha(palette::kNight, 0.18)},
                               {1.0, withAlpha(palette::kNight, 0.0)}}));
}

// Places and draws the deer's own frame in the rig's root space.
struct Framer {
    // Held by reference, so a framer must not outlive the place it was made from.
    const DeerPlace& at;

    // Facing is expected to be 1 or -1 and mirrors left and right about at.x. With at.x = 100,
    // scale 0.5 and facing -1, the head's x of 92 becomes 100 - 46 = 54. Heights are scaled but
    // not mirrored.
    float px(float x) const { return at.x + at.facing * at.scale * x; }
    float py(float y) const { return at.y + at.scale * y; }
    std::string name(const char* own) const { return at.prefix + own; }

    // The own name gets the prefix here, but the parent must already be a full name, as the
    // callers pass it.
    void bone(DrawnRig& rig, const char* own, const std::string& parent, float x, float y) const {
        rig.bone(name(own), parent, px(x), py(y));
    }
    void picture(DrawnRig& rig, const char* slot, const char* key, float left, float bottom,
                 float right, float top, const std::function<void(cairo_t*, double)>& draw) const {
        // For a deer facing left, the left edge maps to the larger x. The nose's box from 138 to
        // 194 becomes -138 and -194 at scale 1 about zero, and min and max put the edges back in
        // order.
        const float x0 = std::min(px(left), px(right));
        const float x1 = std::max(px(left), px(right));
        // The painter is handed to the rig and may run after this call has returned, so it takes a
        // copy of the place and not the reference.
        const DeerPlace place = at;
        rig.picture(name(slot), name(key), x0, py(bottom), x1, py(top), [place, draw](cairo_t* cr) {
            cairo_translate(cr, place.x, place.y);
            // Uses the same shift, scale and mirroring as px and py, so the drawing lands in the
            // box computed above. The two must be changed together.
            cairo_scale(cr, place.facing * place.scale, place.scale);
            // The context's scale also multiplies line widths, so dividing here cancels it. An
            // outline of 4 at scale 0.5 is passed as 8 and comes out as 4, the same for small and
            // large deer.
            draw(cr, place.outline / place.scale);
        });
    }
};

}  // namespace

// Bones are added parents first, and slots in the order they should be drawn, so moving a slot
// changes what covers what.
void addReindeer(DrawnRig& rig, const DeerPlace& at) {
    const Framer f{at};
    const std::string deer = f.name("deer");
    const std::string bodyBone = f.name("body");
    const std::string headBone = f.name("head");
    // The parent's name is used as given, without the prefix, so the deer can hang from a bone
    // that is not its own.
    rig.bone(deer, at.parent, f.px(0), f.py(0));
    // The legs hang from the deer's bone and not from the body's, so the body can bob while the
    // hooves stay put.
    for (const LegSpot& spot : kLegs)
        f.bone(rig, spot.name, deer, spot.x, kHipY);
    f.bone(rig, "body", deer, 0, kBodyY);
    f.bone(rig, "tail", bodyBone, kTailX, kTailY);
    f.bone(rig, "head", bodyBone, kNeckX, kNeckY);
    f.bone(rig, "ear", headBone, kEarX, kEarY);
    f.bone(rig, "nose", headBone, kNoseX, kNoseY);
    // One joint at the throat serves whichever is worn, and lets the scarf's tail or the bell
    // swing while the band stays with the body.
    f.bone(rig, "neckwear", bodyBone, 80, 160);

    if (at.shadow) {
        // Added first so that it lies beneath the deer, and hung from the deer's bone so that it
        // ignores the body's movements.
        rig.slot(f.name("shadow"), deer);
        f.picture(rig, "shadow", "shadow", -120, -12, 120, 16, shadow);
    }
    for (const LegSpot& spot : kLegs) {
        rig.slot(f.name(spot.name), f.name(spot.name));
        // The box leaves 8 on either side of the hoof, which is 32 wide, as room for the outline.
        f.picture(rig, spot.name, spot.name, spot.x - 24, -4, spot.x + 24, kHipY + 24,
                  [spot](cairo_t* cr, double line) { leg(cr, line, spot.x, spot.far); });
    }
    rig.slot(f.name("tail"), f.name("tail"));
    f.picture(rig, "tail", "tail", kTailX - 40, kTailY - 16, kTailX + 20, kTailY + 36, tail);
    // The far antler comes before the head, which hides its base; the near one comes after and
    // stands in front.
    rig.slot(f.name("antler_far"), headBone);
    f.picture(rig, "antler_far", "antler_far", 60, 240, 140, 350,
              [](cairo_t* cr, double line) { antler(cr, line, 108, 254, true); });
    rig.slot(f.name("ear"), f.name("ear"));
    f.picture(rig, "ear", "ear", kEarX - 56, kEarY - 20, kEarX + 24, kEarY + 40, ear);
    rig.slot(f.name("body"), bodyBone);
    f.picture(rig, "body", "body", -92, 62, 116, 214, body);
    rig.slot(f.name("head"), headBone);
    // The head and muzzle together span 34 to 170 by 160 to 268, so this box leaves 8 all round.
    // Anything drawn larger needs a larger box.
    f.picture(rig, "head", "head", 26, 152, 178, 276, head);
    rig.slot(f.name("antler"), headBone);
    f.picture(rig, "antler", "antler", 30, 240, 120, 350,
              [](cairo_t* cr, double line) { antler(cr, line, 78, 258, false); });
    rig.slot(f.name("eyes"), headBone);
    f.picture(rig, "eyes", "eyes_open", 80, 200, 130, 250,
              [](cairo_t* cr, double line) { eye(cr, line, true); });
    // A second picture in the same slot with the same box, so switching between the two blinks the
    // eye without moving it.
    f.picture(rig, "eyes", "eyes_closed", 80, 200, 130, 250,
              [](cairo_t* cr, double line) { eye(cr, line, false); });
    rig.slot(f.name("nose"), f.name("nose"));
    f.picture(rig, "nose", "nose", kNoseX - 28, kNoseY - 28, kNoseX + 28, kNoseY + 28, nose);
    if (at.scarf) {
        // The scarf's tail goes before the band, which covers its upper end.
        rig.slot(f.name("scarf_tail"), f.name("neckwear"));
        f.picture(rig, "scarf_tail", "scarf_tail", 56, 96, 102, 172, scarfTail);
        rig.slot(f.name("scarf"), bodyBone);
        f.picture(rig, "scarf", "scarf", 30, 140, 124, 204, scarf);
    } else {
        rig.slot(f.name("collar"), bodyBone);
        f.picture(rig, "collar", "collar", 30, 144, 124, 200, collar);
        // The bell comes after the collar so that it hangs in front of it.
        rig.slot(f.name("bell"), f.name("neckwear"));
        f.picture(rig, "bell", "bell", 64, 126, 108, 172, bell);
    }
}

}  // namespace content::scenes::street
