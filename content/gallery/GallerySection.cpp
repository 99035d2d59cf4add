/*
 * Writes the gallery's sprite sheet, bitmap font and snowman skeleton, then the layout JSON, all
 * through one writer and at the paths shared in GalleryPaths.h.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "drawing/Text.h"
#include "formats/SkeletonFile.h"
#include "formats/SpriteSheet.h"
#include "gallery/BitmapFont.h"
#include "gallery/GalleryLayout.h"
#include "gallery/GalleryPaths.h"
#include "gallery/GalleryPictures.h"
#include "gallery/GallerySkeleton.h"

namespace content {

void writeGalleryLayout(AssetWriter& writer) {
    formats::writeSpriteSheet(writer, gallery::kSheetPlist, gallery::galleryPictures());
    drawing::TextStyle digits;
    digits.size = 44;
    // The gradient's span of 0 to 44 matches the text size set above, so change both together.
    digits.fill = drawing::Fill::vertical(0, 44, drawing::palette::kYellow, 0.3);
    gallery::writeBitmapFont(writer, gallery::kFontPath, gallery::kFontCharacters, digits);
    formats::writeSkeleton(writer, gallery::kSkeletonJson, gallery::kSkeletonAtlas,
                           gallery::snowmanRig());
    writer.writeText(gallery::kLayoutPath, gallery::galleryLayout().toJson());
}

}  // namespace content
