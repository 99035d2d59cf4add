/*
 * Builds the snowman's rig in memory: bones, slots, freshly drawn part pictures, a default skin
 * and two animations. The pieces are tied together by name alone, so renaming a bone, slot or
 * picture means changing each list that mentions it. Part pictures are drawn with y running down,
 * while bone positions have y running up.
 */
#include "gallery/GallerySkeleton.h"

#include <functional>
#include <string>

#include "drawing/Canvas.h"
#include "drawing/Colour.h"
#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/PictureSurface.h"
#include "drawing/Shapes.h"

namespace content::gallery {

namespace {

using namespace drawing;

formats::RigImage image(const std::string& name, int width, int height,
                        const std::function<void(cairo_t*, double, double)>& draw) {
    Canvas canvas(width, height);
    draw(canvas.cr(), width, height);
    formats::RigImage out;
    out.name = name;
    out.picture = pictureOf(canvas);
    return out;
}

void snowBall(cairo_t* cr, double w, double h) {
    // The inset of 4 leaves room for the outer half of the outline, which the picture's edge would
    // otherwise cut off.
    ellipsePath(cr, w / 2, h / 2, w / 2 - 4, h / 2 - 4);
    fillAndOutline(cr, Fill::radial(w * 0.4, h * 0.35, w * 0.7,
                                    {{0.0, palette::kWhite}, {1.0, palette::kIce}}));
}

void body(cairo_t* cr, double w, double h) {
    snowBall(cr, w, h);
    for (int i = 0; i < 3; ++i) {
        circlePath(cr, w / 2, h * 0.3 + i * h * 0.2, 6);
        fillPath(cr, palette::kOutline);
    }
}

void head(cairo_t* cr, double w, double h) {
    snowBall(cr, w, h);
    for (double eye : {-0.18, 0.18}) {
        circlePath(cr, w * (0.5 + eye), h * 0.42, 5);
        fillPath(cr, palette::kOutline);
    }
    polygonPath(cr, {{w * 0.5, h * 0.5}, {w * 0.5 + 30, h * 0.56}, {w * 0.5, h * 0.62}});
    fillAndOutline(cr, palette::kOrange, 3.0);
    // With y running down, angles from 0.3 to 2.84 pass through the bottom of the circle, which
    // makes a smile; 2.84 is about pi - 0.3, so it is even on both sides. The nose's path must be
    // used up first, or cairo_arc would join the mouth to it with a line.
    cairo_arc(cr, w / 2, h * 0.6, w * 0.2, 0.3, 2.84);
    outlinePath(cr, 3.5);
}

void arm(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, 3, h / 2 - 5, w - 6, 10, 5);
    fillAndOutline(cr, palette::kBrown, 3.0);
    // A mitten at the hand's end.
    circlePath(cr, w - 14, h / 2, 11);
    fillAndOutline(cr, palette::kRed, 3.0);
}

// At a height of 64 the brim covers y 46 to 60 and the crown, painted over it, ends at 50, so no
// gap shows between them. The band goes on last, at 32 to 42.
void hat(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, 4, h - 18, w - 8, 14, 7);
    fillAndOutline(cr, palette::kNight);
    roundedRectPath(cr, w * 0.2, 6, w * 0.6, h - 20, 6);
    fillAndOutline(cr, Fill::vertical(6, h, palette::kNight));
    cairo_rectangle(cr, w * 0.2, h - 32, w * 0.6, 10);
    fillPath(cr, palette::kRed);
}

}  // namespace

formats::SkeletonRig snowmanRig() {
    formats::SkeletonRig rig;
    // Positions are relative to the parent: the head sits at 64 + 92 = 156 above the root. Each
    // bone is listed after its parent.
    rig.bones = {
        {"root", "", 0, 0, 0, 1, 1, 0},
        {"body", "root", 0, 64, 0, 1, 1, 60},
        {"head", "body", 0, 92, 0, 1, 1, 40},
        {"arm", "body", 40, 20, 20, 1, 1, 70},
    };
    // Slots are listed from back to front: the arm behind the body, the hat over the head. The hat
    // hangs on the head's bone, so it nods along.
    rig.slots = {
        {"arm", "arm", "arm", {}},
        {"body", "body", "body", {}},
        {"head", "head", "head", {}},
        {"hat", "head", "hat", {}},
    };
    rig.images = {
        image("body", 130, 124, body),
        image("head", 96, 92, head),
        image("arm", 80, 26, arm),
        image("hat", 70, 64, hat),
    };
    // Offsets place a picture's centre on its bone. The 80-wide arm, centred 36 along, runs from
    // -4 to 76, which puts its plain end at the joint and the mitten at the far end.
    rig.skins = {{"default",
                  {{"body", "body", "", 0, 0, 0, 1, 1, 0, 0},
                   {"head", "head", "", 0, 10, 0, 1, 1, 0, 0},
                   {"arm", "arm", "", 36, 0, 0, 1, 1, 0, 0},
                   {"hat", "hat", "", 4, 70, -8, 1, 1, 0, 0}}}};

    formats::RigAnimation wave;
    wave.name = "wave";
    formats::RigBoneTimelines waveArm;
    waveArm.bone = "arm";
    // The swing ends at the angle it started from, so the loop the layout plays has no jump. The
    // nod uses the same key times to stay in step.
    waveArm.rotate = {{0, 0, formats::RigCurve::bezier(0.4f, 0, 0.6f, 1)},
                      {0.6f, 50, formats::RigCurve::bezier(0.4f, 0, 0.6f, 1)},
                      {1.2f, 0, {}}};
    formats::RigBoneTimelines nod;
    nod.bone = "head";
    nod.rotate = {{0, 0, {}}, {0.6f, -6, {}}, {1.2f, 0, {}}};
    wave.bones = {waveArm, nod};

    formats::RigAnimation hop;
    hop.name = "hop";
    formats::RigBoneTimelines jump;
    jump.bone = "body";
    // Moving the body carries the head, hat and arm with it, while the root stays on the ground.
    jump.translate = {{0, 0, 0, formats::RigCurve::bezier(0.2f, 0.8f, 0.4f, 1)},
                      {0.3f, 0, 40, formats::RigCurve::bezier(0.6f, 0, 0.8f, 0.2f)},
                      {0.6f, 0, 0, {}}};
    jump.scale = {{0, 1, 1, {}}, {0.3f, 0.95f, 1.05f, {}}, {0.6f, 1, 1, {}}};
    hop.bones = {jump};
    rig.animations = {wave, hop};
    return rig;
}

}  // namespace content::gallery
