/*
 * Packs named pictures onto a single page and describes the frames in a property list. Pictures
 * are filtered, optionally trimmed, then packed by size; the packer's rectangles are matched back
 * to the pieces by index, which ties the drawn pixels to their frame entries. Files are written
 * once the whole sheet has been built in memory.
 */
#include "formats/SpriteSheet.h"

#include <set>

#include "AssetWriter.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "formats/AssetPaths.h"
#include "formats/GeometryText.h"
#include "formats/PngEncoding.h"

namespace content::formats {

namespace {

// One picture as it goes on the page, with where it sat in the original.
struct Piece {
    // Points into the caller's list, which has to stay put while the pieces are in use.
    const SheetPicture* source;
    Picture stored;  // trimmed, not yet turned
    PixelBounds bounds;
};

// The offset tells a reader how far to shift the trimmed picture. A 100 by 80 source trimmed to 40
// by 30 at (10, 20) gives x 10 + 20 - 50 = -20 and y 40 - (20 + 15) = 5.
engine::ValueMap frameEntry(const Piece& piece, const PackedRect& placed) {
    const float sourceWidth = static_cast<float>(piece.source->picture.width);
    const float sourceHeight = static_cast<float>(piece.source->picture.height);
    const PixelBounds& b = piece.bounds;
    // From the untrimmed centre to the trimmed one, y up.
    const float offsetX = b.x + b.width * 0.5f - sourceWidth * 0.5f;
    const float offsetY = sourceHeight * 0.5f - (b.y + b.height * 0.5f);
    engine::ValueMap entry;
    // Width and height stay those of the upright picture even when it is turned on the page; the
    // rotated flag tells a reader that they are swapped there.
    entry["frame"] = rectText(static_cast<float>(placed.x), static_cast<float>(placed.y),
                              static_cast<float>(b.width), static_cast<float>(b.height));
    entry["rotated"] = placed.rotated;
    entry["offset"] = pointText(offsetX, offsetY);
    entry["sourceSize"] = sizeText(sourceWidth, sourceHeight);
    return entry;
}

}  // namespace

bool buildSpriteSheet(const std::vector<SheetPicture>& pictures, const std::string& textureFileName,
                      const SheetSettings& settings, SpriteSheet& out) {
    std::vector<Piece> pieces;
    std::set<std::string> names;
    for (const SheetPicture& picture : pictures) {
        if (!picture.picture.isValid() || picture.name.empty()) {
            engine::logError(engine::kLogTag, "%s: '%s': %s", "formats::buildSpriteSheet",
                             picture.name.c_str(), "no name or no valid picture; left out");
            continue;
        }
        // insert reports false for a name already taken, so the first picture keeps it.
        if (!names.insert(picture.name).second) {
            engine::logError(engine::kLogTag, "%s: '%s': %s", "formats::buildSpriteSheet",
                             picture.name.c_str(), "the name is already on the sheet; left out");
            continue;
        }
        const PixelBounds bounds =
            settings.trim ? opaqueBounds(picture.picture)
                          : PixelBounds{0, 0, picture.picture.width, picture.picture.height};
        pieces.push_back({&picture, cropped(picture.picture, bounds), bounds});
    }

    // One size per piece in the same order, so that rects[i] belongs to pieces[i] below.
    std::vector<RectSize> sizes;
    for (const Piece& piece : pieces)
        sizes.push_back({piece.stored.width, piece.stored.height});
    const PackedPages packed = packRectangles(sizes, settings.packing);
    // Fails before out is touched, so the caller's sheet keeps what it held.
    if (packed.pageSizes.size() > 1) {
        engine::logError(engine::kLogTag, "%s: '%s': %s", "formats::buildSpriteSheet",
                         textureFileName.c_str(), "the pictures do not fit on one page");
        return false;
    }

    // If the packer returns no page, the sheet is still built, with a 1 by 1 picture and no
    // frames.
    const RectSize pageSize = packed.pageSizes.empty() ? RectSize{1, 1} : packed.pageSizes.front();
    out.page = Picture(pageSize.width, pageSize.height);
    engine::ValueMap frames;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PackedRect& placed = packed.rects[i];
        // The sheet format turns pictures clockwise.
        blit(placed.rotated ? turnedClockwise(pieces[i].stored) : pieces[i].stored, out.page,
             placed.x, placed.y);
        frames[pieces[i].source->name] = frameEntry(pieces[i], placed);
    }
    engine::ValueMap metadata;
    metadata["format"] = 2;
    metadata["textureFileName"] = textureFileName;
    metadata["size"] =
        sizeText(static_cast<float>(pageSize.width), static_cast<float>(pageSize.height));
    out.plist = engine::ValueMap{{"frames", frames}, {"metadata", metadata}};
    return true;
}

bool writeSpriteSheet(AssetWriter& writer, const std::string& plistPath,
                      const std::vector<SheetPicture>& pictures, const SheetSettings& settings) {
    const std::string pngPath = withExtension(plistPath, ".png");
    SpriteSheet sheet;
    if (!buildSpriteSheet(pictures, fileNameOf(pngPath), settings, sheet))
        return false;
    const std::vector<std::uint8_t> png = encodePng(sheet.page);
    // The chain stops at the first failure, so the property list is not written unless its page
    // was.
    return !png.empty() && writer.write(pngPath, png) &&
           writer.writeText(plistPath, engine::writePropertyList(sheet.plist));
}

}  // namespace content::formats
