/*
 * Small cairo shapes shared by the toys, and a helper that hides rig slots until an animation
 * shows them. Tilted or flipped shapes build their path under a temporary transform and are
 * painted after it is undone; cairo keeps the path in place, and the pen and gradients stay
 * undistorted.
 */
#include "scenes/p008/ToyKit.h"

#include <algorithm>

#include "drawing/Canvas.h"
#include "drawing/Paint.h"

namespace content::scenes::p008 {

using namespace drawing;

void drawMusicNote(cairo_t* cr, double x, double y, double size, const Rgba& colour) {
    const double head = size * 0.24;
    const double stemX = x + head * 0.85;
    cairo_move_to(cr, stemX, y + head * 0.2);
    cairo_line_to(cr, stemX, y + size);
    cairo_curve_to(cr, stemX + size * 0.1, y + size * 0.7, stemX + size * 0.45, y + size * 0.75,
                   stemX + size * 0.3, y + size * 0.42);
    // The wider dark stroke goes under the coloured one and shows 2.5 on either side: at size 50
    // it is 11 wide under 6. The path is then traced again for the second stroke.
    outlinePath(cr, size * 0.12 + 5);
    cairo_move_to(cr, stemX, y + head * 0.2);
    cairo_line_to(cr, stemX, y + size);
    cairo_curve_to(cr, stemX + size * 0.1, y + size * 0.7, stemX + size * 0.45, y + size * 0.75,
                   stemX + size * 0.3, y + size * 0.42);
    outlinePath(cr, size * 0.12, colour);
    {
        SavedState state(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, 0.4);
        ellipsePath(cr, 0, 0, head * 1.15, head * 0.85);
    }
    // Painted last, so the head covers the stem's foot.
    fillAndOutline(cr, colour, 3.5);
}

void drawTwinkle(cairo_t* cr, double x, double y, double radius, const Rgba& colour) {
    // Both control points of a side sit together near the centre, which pulls the side inwards; a
    // smaller waist gives thinner points.
    const double waist = radius * 0.22;
    cairo_move_to(cr, x, y + radius);
    cairo_curve_to(cr, x + waist, y + waist, x + waist, y + waist, x + radius, y);
    cairo_curve_to(cr, x + waist, y - waist, x + waist, y - waist, x, y - radius);
    cairo_curve_to(cr, x - waist, y - waist, x - waist, y - waist, x - radius, y);
    cairo_curve_to(cr, x - waist, y + waist, x - waist, y + waist, x, y + radius);
    cairo_close_path(cr);
    fillAndOutline(cr, colour, 3);
}

// Flips y about the heart's centre. It paints nothing: the path is left for the caller to fill.
void heartUpPath(cairo_t* cr, double cx, double cy, double size) {
    SavedState state(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, -1);
    heartPath(cr, 0, 0, size);
}

void drawShine(cairo_t* cr, double x, double y, double rx, double ry, double degrees,
               double alpha) {
    {
        SavedState state(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, degrees * kPi / 180);
        ellipsePath(cr, 0, 0, rx, ry);
    }
    fillPath(cr, withAlpha(palette::kWhite, alpha));
}

// Replaces a matching slot's whole setup colour, tint included. Names that match no slot are
// passed over silently.
void clearAtRest(formats::SkeletonRig& rig, const std::vector<std::string>& slots) {
    for (formats::RigSlot& slot : rig.slots)
        if (std::find(slots.begin(), slots.end(), slot.name) != slots.end())
            slot.color = {255, 255, 255, 0};
}

}  // namespace content::scenes::p008
