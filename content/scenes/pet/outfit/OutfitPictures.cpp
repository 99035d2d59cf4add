/*
 * Turns outfit pieces into named, sized pictures whose drawing waits until a canvas is supplied,
 * with the scale set there so that painters work in region units.
 */
#include "scenes/pet/outfit/OutfitPictures.h"

#include "scenes/pet/outfit/OutfitPieces.h"

namespace content::scenes::pet {

namespace {

pictures::Picture pictureOf(const std::string& folder, int item,
                            std::function<void(const Pen&)> draw) {
    const OutfitRegion& region = regionOf(folder);
    return {outfitPicturePath(folder, item), static_cast<int>(region.width) * kPixelsPerUnit,
            static_cast<int>(region.height) * kPixelsPerUnit,
            [draw](drawing::Canvas& canvas, pictures::Look) {
                // A folder's empty picture has no painter, and calling an empty std::function
                // would throw.
                if (!draw)
                    return;
                cairo_scale(canvas.cr(), kPixelsPerUnit, kPixelsPerUnit);
                draw(Pen{canvas.cr(), kWornLine});
            }};
}

}  // namespace

std::vector<pictures::Picture> outfitPictures() {
    std::vector<pictures::Picture> pictures;
    for (const std::string& folder : outfitFolders())
        pictures.push_back(pictureOf(folder, 0, nullptr));
    for (const OutfitPiece& piece : outfitPieces())
        pictures.push_back(pictureOf(piece.folder, piece.item, piece.draw));
    return pictures;
}

}  // namespace content::scenes::pet
