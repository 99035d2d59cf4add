#include <algorithm>
#include <cstdio>

#include "drawing/Canvas.h"
#include "scenes/pet/outfit/OutfitPictures.h"
#include "scenes/pet/outfit/OutfitPieces.h"
#include "scenes/pet/outfit/OutfitPlacement.h"

namespace content::scenes::pet {

namespace {

// The line an icon shows, in icon pixels, and the clear margin round the item.
constexpr double kIconLine = 2.8;
constexpr double kIconMargin = 7;
// Scratch pixels per unit for finding where a piece's ink lies.
constexpr double kScratchScale = 1.0;

struct IconGroup {
    const char* category;
    // Folders in drawing order: sleeves go under the top they are sewn to.
    std::vector<std::string> folders;
    LayOut layOut = {};
};

struct IconItem {
    std::vector<const OutfitPiece*> pieces;
    LayOut layOut;
};

std::vector<const OutfitPiece*> piecesOf(const IconGroup& group, int item) {
    std::vector<const OutfitPiece*> found;
    for (const std::string& folder : group.folders)
        for (const OutfitPiece& piece : outfitPieces())
            if (piece.folder == folder && piece.item == item)
                found.push_back(&piece);
    return found;
}

// Where the pieces' ink lies in root space; the regions leave space round most items.
RootBounds inkBounds(const IconItem& icon) {
    const RootBounds regions = regionBounds(icon.pieces, icon.layOut);
    const RootView view{regions.left, regions.top, kScratchScale};
    drawing::Canvas scratch(static_cast<int>((regions.right - regions.left) * kScratchScale) + 1,
                            static_cast<int>((regions.top - regions.bottom) * kScratchScale) + 1);
    for (const OutfitPiece* piece : icon.pieces)
        drawPlaced(scratch.cr(), view, *piece, kWornLine * kScratchScale, icon.layOut);
    const std::vector<std::uint8_t> rgba = scratch.straightRgba();
    int x0 = scratch.width(), y0 = scratch.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < scratch.height(); ++y)
        for (int x = 0; x < scratch.width(); ++x)
            if (rgba[(y * scratch.width() + x) * 4 + 3] > 8) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return regions;
    return {regions.left + x0 / kScratchScale, regions.top - (y1 + 1) / kScratchScale,
            regions.left + (x1 + 1) / kScratchScale, regions.top - y0 / kScratchScale};
}

void drawIcon(drawing::Canvas& canvas, const IconItem& icon) {
    const RootBounds ink = inkBounds(icon);
    const double room = kIconSize - 2 * kIconMargin;
    const double scale = std::min(room / (ink.right - ink.left), room / (ink.top - ink.bottom));
    const double cx = (ink.left + ink.right) / 2;
    const double cy = (ink.bottom + ink.top) / 2;
    const RootView view{cx - kIconSize / 2.0 / scale, cy + kIconSize / 2.0 / scale, scale};
    for (const OutfitPiece* piece : icon.pieces)
        drawPlaced(canvas.cr(), view, *piece, kIconLine, icon.layOut);
}

std::string iconPath(const char* category, int item) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.png", item);
    return std::string("game/choosePage/") + category + "/icon/" + name;
}

}  // namespace

std::vector<pictures::Picture> outfitIcons() {
    const IconGroup groups[] = {
        {"classify002", {"clothes1"}},
        // Sleeves held out a little, as a jumper is laid out flat.
        {"classify003", {"clothes3", "clothes4", "clothes3x", "clothes4x", "clothes2"}, {0, 32}},
        {"classify004", {"clothes5", "clothes6"}},
        // A pair pulled apart, so two shoes side by side read as two.
        {"classify005", {"clothes11", "clothes12"}, {8, 0}},
    };
    std::vector<pictures::Picture> icons;
    for (const IconGroup& group : groups)
        for (int item = 1; item <= 9; ++item) {
            const IconItem icon{piecesOf(group, item), group.layOut};
            icons.push_back(
                {iconPath(group.category, item), kIconSize, kIconSize,
                 [icon](drawing::Canvas& canvas, pictures::Look) { drawIcon(canvas, icon); }});
        }
    return icons;
}

}  // namespace content::scenes::pet
