#pragma once

#include <cairo.h>

#include <vector>

#include "scenes/pet/outfit/OutfitPieces.h"

namespace content::scenes::pet {

// Root space (y up) laid onto a canvas: the root point (x, y) lands on the pixel
// ((x - left) * scale, (top - y) * scale).
struct RootView {
    double left;
    double top;
    double scale;
};

struct RootBounds {
    double left;
    double bottom;
    double right;
    double top;
};

// How far an icon lays pieces out from where the pet wears them, so they read apart.
struct LayOut {
    // Root units further from the middle, for a pair side by side.
    double spread = 0;
    // Degrees further out for a turned piece, about its top (a sleeve about its shoulder).
    double splay = 0;
};

// Draws the piece where OutfitGeometry.h puts it, turned with its region, outlined
// `linePixels` wide on the canvas.
void drawPlaced(cairo_t* cr, const RootView& view, const OutfitPiece& piece, double linePixels,
                const LayOut& layOut = {});
// The root-space box round the pieces' regions, turned and laid out as drawn.
RootBounds regionBounds(const std::vector<const OutfitPiece*>& pieces, const LayOut& layOut = {});

}  // namespace content::scenes::pet
