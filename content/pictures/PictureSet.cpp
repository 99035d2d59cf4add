/*
 * Turns picture descriptions into asset files: filesOf pairs a path with each look, render draws
 * one look and encodes it as PNG, and writePictures does this for a whole list.
 */
#include "pictures/PictureSet.h"

#include "AssetWriter.h"
#include "drawing/FileSuffix.h"

namespace content::pictures {

std::vector<PictureFile> filesOf(const Picture& picture) {
    std::vector<PictureFile> files{{picture.path, Look::Normal}};
    for (const Variant& variant : picture.variants)
        files.push_back(
            {drawing::withFileSuffix(picture.path, variant.suffix, variant.extra), variant.look});
    return files;
}

std::vector<std::uint8_t> render(const Picture& picture, Look look) {
    // A fresh canvas for each look keeps one face from showing through another.
    drawing::Canvas canvas(picture.width, picture.height);
    picture.draw(canvas, look);
    return canvas.encodePng();
}

void writePictures(AssetWriter& writer, const std::vector<Picture>& pictures) {
    for (const Picture& picture : pictures)
        for (const PictureFile& file : filesOf(picture))
            writer.write(file.path, render(picture, file.look));
}

}  // namespace content::pictures
