/*
 * Builds the music box toy: its skeleton, its pictures, the tune it plays and the outlines of its
 * closed shape. musicBoxRig() hangs the dancer, crank and lid on the "box" bone and the notes on
 * the root, then attaches play(), which keys those bones by name. The drawing functions, the bones
 * and musicBoxOutlines() share the constants below, with y up from the toy's bottom middle, so a
 * changed size reaches the pictures and the outlines together.
 */
#include <cmath>
#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "formats/RigMotion.h"
#include "scenes/p008/ToyRigs.h"
#include "scenes/street/DrawnRig.h"

namespace content::scenes::p008 {

namespace {

using namespace drawing;
using formats::MotionKey;
using formats::RigMotion;

constexpr float kDuration = 2.6f;
// The box's body, and the lid hinged at its back left corner.
constexpr double kHalfWidth = 60;
constexpr double kBodyBottom = 12;
constexpr double kBodyTop = 80;
// The lid overhangs the body by 6 on each side.
constexpr double kLidHalfWidth = 66;
// The dome's control points; its crest lies at 102.5.
constexpr double kLidDome = 106;
constexpr float kHingeX = -62;
// The dancer waits inside, hidden by the body; she rises this far to stand on the rim.
constexpr float kDancerRestY = 16;
// Her stand's lower edge is 2 below her feet, so raised it lies at 16 - 2 + 66 = 80, exactly
// kBodyTop. At rest her arms reach a little above the body, where the closed lid covers them.
constexpr float kDancerRise = 66;
constexpr float kCrankX = 66;
constexpr float kCrankY = 44;

const Rgba kCase = rgb(0xff8fc4);
const Rgba kTutu = rgb(0xff6fa8);
const Rgba kSkinTone = rgb(0xffd7b0);

// The name serves as bone, slot, picture and animation target at once, so it must be unique in the
// rig. The position is both the bone's place and where the note is painted.
struct Note {
    const char* name;
    float x;
    float y;
    Rgba colour;
};
// Clear of the open lid, to the dancer's right.
const Note kNotes[] = {{"note1", 36, 110, palette::kPurple},
                       {"note2", 62, 126, palette::kBlue},
                       {"note3", 28, 142, palette::kPink}};

void drawBody(cairo_t* cr) {
    // The feet come first, so that the body painted next covers whatever part of them reaches
    // above its lower edge.
    for (const double x : {-46.0, 46.0}) {
        circlePath(cr, x, kGround + 8, 8);
        fillAndOutline(cr, Fill::vertical(kGround + 16, kGround, palette::kGold, 0.25), 4);
    }
    roundedRectPath(cr, -kHalfWidth, kBodyBottom, 2 * kHalfWidth, kBodyTop - kBodyBottom, 10);
    fillAndOutline(cr, Fill::vertical(kBodyTop, kBodyBottom, kCase, 0.2));
    roundedRectPath(cr, -kHalfWidth, 62, 2 * kHalfWidth, 9, 0);
    fillAndOutline(cr, Fill::vertical(71, 62, palette::kGold, 0.2), 3);
    roundedRectPath(cr, -30, 22, 60, 34, 10);
    fillAndOutline(cr, palette::kSnow, 3.5);
    heartUpPath(cr, 0, 39, 24);
    fillAndOutline(cr, palette::kRed, 3);
    for (const double x : {-48.0, 48.0}) {
        circlePath(cr, x, 40, 4);
        fillPath(cr, palette::kGold);
    }
    drawShine(cr, -44, 54, 8, 4, 10);
}

void drawCrank(cairo_t* cr) {
    roundedRectPath(cr, kCrankX - 8, kCrankY - 4, 14, 8, 3);
    fillAndOutline(cr, palette::kGrey, 3);
    // The arm is stroked twice, 10 wide in the outline colour and then 4.5 in gold, which leaves a
    // 2.75 border on each side. The path is laid again for the second stroke.
    cairo_move_to(cr, kCrankX + 2, kCrankY);
    cairo_line_to(cr, kCrankX + 2, kCrankY + 20);
    outlinePath(cr, 10);
    cairo_move_to(cr, kCrankX + 2, kCrankY);
    cairo_line_to(cr, kCrankX + 2, kCrankY + 20);
    outlinePath(cr, 4.5, palette::kGold);
    circlePath(cr, kCrankX + 2, kCrankY + 22, 6.5);
    fillAndOutline(cr, palette::kRed, 3.5);
}

void drawLid(cairo_t* cr) {
    // The lid starts 2 below the body's top, so no gap shows between them when it is shut.
    cairo_move_to(cr, -kLidHalfWidth, kBodyTop - 2);
    cairo_line_to(cr, kLidHalfWidth, kBodyTop - 2);
    cairo_line_to(cr, kLidHalfWidth, 92);
    cairo_curve_to(cr, kLidHalfWidth - 10, kLidDome, -kLidHalfWidth + 10, kLidDome, -kLidHalfWidth,
                   92);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(kLidDome, kBodyTop, lighter(kCase, 0.12), 0.18));
    roundedRectPath(cr, -kLidHalfWidth, kBodyTop - 2, 2 * kLidHalfWidth, 7, 0);
    fillAndOutline(cr, palette::kGold, 3);
    starPath(cr, 0, 94, 9, 4, 5, 90);
    fillAndOutline(cr, palette::kYellow, 2.5);
    drawShine(cr, -40, 96, 10, 3.5, 8);
}

// A little ballerina on her gold stand, feet at (0, kDancerRestY).
void drawDancer(cairo_t* cr) {
    // All her heights are measured from her feet, which is also where her bone sits, so scaling
    // and moving act from the stand.
    const double y = kDancerRestY;
    ellipsePath(cr, 0, y + 3, 16, 5);
    fillAndOutline(cr, palette::kGold, 3);
    // One foot on the stand, the other kicked out, so a twirl shows her other side.
    const Point legs[][2] = {{{-2, y + 6}, {-4, y + 24}}, {{15, y + 14}, {4, y + 24}}};
    for (const auto& leg : legs) {
        cairo_move_to(cr, leg[0].x, leg[0].y);
        cairo_line_to(cr, leg[1].x, leg[1].y);
        outlinePath(cr, 8.5);
        cairo_move_to(cr, leg[0].x, leg[0].y);
        cairo_line_to(cr, leg[1].x, leg[1].y);
        outlinePath(cr, 3.5, kSkinTone);
    }
    // Arms raised in a ring over her head.
    cairo_move_to(cr, -6, y + 38);
    cairo_curve_to(cr, -18, y + 50, -10, y + 64, 0, y + 64);
    cairo_curve_to(cr, 10, y + 64, 18, y + 50, 6, y + 38);
    outlinePath(cr, 8.5);
    cairo_move_to(cr, -6, y + 38);
    cairo_curve_to(cr, -18, y + 50, -10, y + 64, 0, y + 64);
    cairo_curve_to(cr, 10, y + 64, 18, y + 50, 6, y + 38);
    outlinePath(cr, 3.5, kSkinTone);
    roundedRectPath(cr, -7, y + 26, 14, 16, 5);
    fillAndOutline(cr, lighter(kTutu, 0.3), 3);
    // The middle round hangs 1.8 lower than the outer two, which gives the skirt a curved hem.
    for (int i = -3; i <= 3; ++i)
        circlePath(cr, i * 6, y + 25 - (3 - std::abs(i)) * 0.6, 6);
    fillAndOutline(cr, Fill::vertical(y + 32, y + 18, kTutu, 0.15), 3);
    circlePath(cr, 0, y + 51, 8);
    fillAndOutline(cr, kSkinTone, 3);
    circlePath(cr, 0, y + 60, 4.5);
    fillAndOutline(cr, palette::kBrown, 2.5);
    // The bow is on her right only, so it changes sides when the twirl mirrors her.
    for (const double side : {-1.0, 1.0})
        polygonPath(cr, {{5, y + 60}, {12, y + 60 + side * 5}, {12, y + 60 + side * 1.5}});
    fillAndOutline(cr, palette::kRed, 2);
    for (const double side : {-1.0, 1.0}) {
        circlePath(cr, side * 3, y + 52, 1.3);
        fillPath(cr, palette::kOutline);
        circlePath(cr, side * 5, y + 48, 1.8);
        fillPath(cr, withAlpha(palette::kPink, 0.7));
    }
}

// The parts are timed to clear each other: the lid is at 74 degrees from 0.3 to 2.2, while the
// dancer is fully up from 0.55 to 2.0 and back inside by 2.35, before the lid shuts at 2.5.
formats::RigAnimation play() {
    RigMotion m("aniIdle", kDuration);
    m.turn("lid", {{0.3f, 74}, {2.2f, 74}, {2.5f, 0}});
    m.move("dancer",
           {{0.25f, 0, 0}, {0.55f, 0, kDancerRise}, {2.0f, 0, kDancerRise}, {2.35f, 0, 0}});
    // A quick flip to her other side and back reads as a twirl.
    const std::vector<MotionKey> twirl = formats::repeated(
        {{0.1f, 1, 1}, {0.18f, -1, 1}, {0.3f, -1, 1}, {0.38f, 1, 1}}, 0.4f, 0.55f, 1.95f);
    // The twirling span, 0.55 to 1.95, lies within the time she stands at full height. Her bone's
    // x scale goes to -1, which mirrors her about her own middle.
    m.scale("dancer", twirl);
    std::vector<MotionKey> crank;
    for (int step = 0; step <= 9; ++step)
        crank.push_back({0.3f + step * 0.2f, -120.0f * step});
    // Ten keys from 0.3 to 2.1 add up to -1080 degrees, three whole clockwise turns, so the handle
    // ends at its resting angle.
    m.turn("crank", crank, true);
    std::vector<MotionKey> beat =
        formats::repeated({{0.0f, 1.04f, 0.95f}, {0.18f, 1, 1}}, 0.36f, 0.6f, 2.0f);
    // The dancer, crank and lid are children of this bone and squash with the beat; the notes hang
    // on the root and do not.
    m.scale("box", beat);
    for (int i = 0; i < 3; ++i) {
        // Notes leave at 0.45, 0.95 and 1.45; the last has faded at 2.25, before the animation
        // ends.
        const float start = 0.45f + i * 0.5f;
        const float side = i % 2 ? -8.0f : 8.0f;
        m.move(kNotes[i].name, {{start, 0, 0}, {start + 0.4f, side, 22}, {start + 0.8f, 0, 44}});
        m.fade(kNotes[i].name, 0,
               {{start, 0}, {start + 0.15f, 1}, {start + 0.6f, 1}, {start + 0.8f, 0}});
    }
    return m.animation();
}

}  // namespace

formats::SkeletonRig musicBoxRig() {
    street::DrawnRig rig;
    rig.bone("root", "", 0, 0);
    rig.bone("box", "root", 0, 0);
    rig.bone("dancer", "box", 0, kDancerRestY);
    rig.bone("crank", "box", kCrankX, kCrankY);
    // The bone sits at the hinge, not at the lid's middle, so a positive turn lifts the right-hand
    // end.
    rig.bone("lid", "box", kHingeX, static_cast<float>(kBodyTop));
    for (const Note& note : kNotes)
        rig.bone(note.name, "root", note.x, note.y);
    // Slot order is drawing order: the dancer goes first so that body and lid hide her. Moving her
    // slot later would show her in front of the closed box.
    rig.slot("dancer", "dancer");
    rig.picture("dancer", "dancer", -24, kDancerRestY - 6, 24, kDancerRestY + 72, drawDancer);
    rig.slot("body", "box");
    rig.picture("body", "body", -70, -4, 70, 86, drawBody);
    rig.slot("crank", "crank");
    rig.picture("crank", "crank", 50, 30, 84, 76, drawCrank);
    rig.slot("lid", "lid");
    rig.picture("lid", "lid", -74, 70, 74, 112, drawLid);
    for (const Note& note : kNotes) {
        rig.slot(note.name, note.name);
        // Capturing by reference works here because kNotes has static lifetime and outlives the
        // drawing function.
        rig.picture(note.name, note.name, note.x - 20, note.y - 14, note.x + 26, note.y + 36,
                    [&note](cairo_t* cr) { drawMusicNote(cr, note.x, note.y, 30, note.colour); });
    }
    // Only the notes are listed: the closed box, with its crank and lid, is what shows at rest.
    clearAtRest(rig.rig(), {"note1", "note2", "note3"});
    rig.rig().animations = {play()};
    return rig.rig();
}

// Two convex outlines, anticlockwise, for the body with its feet and for the lid. They overlap by
// 2 at the rim, and the flat top at 101 stays just under the dome's crest. The crank has no
// outline of its own.
std::vector<Outline> musicBoxOutlines() {
    const double edge = kGround;
    return {
        {{-kHalfWidth - edge, 0},
         {kHalfWidth + edge, 0},
         {kHalfWidth + edge, kBodyTop},
         {-kHalfWidth - edge, kBodyTop}},
        {{-kLidHalfWidth - edge, kBodyTop - 2},
         {kLidHalfWidth + edge, kBodyTop - 2},
         {kLidHalfWidth + edge, 92},
         {kLidHalfWidth - 16, 101},
         {-kLidHalfWidth + 16, 101},
         {-kLidHalfWidth - edge, 92}},
    };
}

}  // namespace content::scenes::p008
