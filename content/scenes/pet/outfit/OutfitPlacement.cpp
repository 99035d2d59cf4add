/*
 * Places outfit pieces in the pet's root space and draws them on a cairo canvas. A piece's folder
 * picks its region, frameOf turns that region and a LayOut into a centre and an angle, and both
 * drawPlaced and regionBounds work from that result. A box from regionBounds therefore fits what
 * drawPlaced paints only when both get the same LayOut.
 */
#include "scenes/pet/outfit/OutfitPlacement.h"

#include <algorithm>
#include <cmath>

#include "drawing/Canvas.h"

namespace content::scenes::pet {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Frame {
    double centreX;
    double centreY;
    double radians;  // counter-clockwise
};

Frame frameOf(const OutfitRegion& region, const LayOut& layOut) {
    // The signs pick the outward direction: with no splay, a region at centreX -80 and a spread of
    // 10 moves to -90. A centreX of exactly 0 ignores spread, and a rotation of 0 ignores splay.
    const double side = region.centreX < 0 ? -1 : region.centreX > 0 ? 1 : 0;
    const double turn = region.rotation < 0 ? -1 : region.rotation > 0 ? 1 : 0;
    const double before = region.rotation * kPi / 180;
    const double after = (region.rotation + turn * layOut.splay) * kPi / 180;
    // The region's top middle stays put while it turns.
    const double half = region.height / 2.0;
    const double topX = region.centreX - std::sin(before) * half;
    const double topY = region.centreY + std::cos(before) * half;
    return {topX + std::sin(after) * half + side * layOut.spread, topY - std::cos(after) * half,
            after};
}

}  // namespace

void drawPlaced(cairo_t* cr, const RootView& view, const OutfitPiece& piece, double linePixels,
                const LayOut& layOut) {
    const OutfitRegion& region = regionOf(piece.folder);
    const Frame frame = frameOf(region, layOut);
    drawing::SavedState state(cr);
    cairo_translate(cr, (frame.centreX - view.left) * view.scale,
                    (view.top - frame.centreY) * view.scale);
    // Counter-clockwise in root space is clockwise-negative on a y-down canvas.
    cairo_rotate(cr, -frame.radians);
    cairo_scale(cr, view.scale, view.scale);
    // Puts the origin at the region's top left corner, so the picture turns about its middle.
    cairo_translate(cr, -region.width / 2.0, -region.height / 2.0);
    // Cancels the scale set above: 4 pixels at scale 2 are passed as 2 units and come out 4 pixels
    // wide again.
    piece.draw(Pen{cr, linePixels / view.scale});
}

RootBounds regionBounds(const std::vector<const OutfitPiece*>& pieces, const LayOut& layOut) {
    // Starts inside out so that the first corner sets all four sides; an empty list returns this
    // inverted box.
    RootBounds bounds{1e9, 1e9, -1e9, -1e9};
    for (const OutfitPiece* piece : pieces) {
        const OutfitRegion& region = regionOf(piece->folder);
        const Frame frame = frameOf(region, layOut);
        for (double sx : {-0.5, 0.5})
            for (double sy : {-0.5, 0.5}) {
                const double dx = sx * region.width;
                const double dy = sy * region.height;
                const double x =
                    frame.centreX + dx * std::cos(frame.radians) - dy * std::sin(frame.radians);
                const double y =
                    frame.centreY + dx * std::sin(frame.radians) + dy * std::cos(frame.radians);
                bounds.left = std::min(bounds.left, x);
                bounds.right = std::max(bounds.right, x);
                bounds.bottom = std::min(bounds.bottom, y);
                bounds.top = std::max(bounds.top, y);
            }
    }
    return bounds;
}

}  // namespace content::scenes::pet
