/*
 * Turns named pictures into atlas pages and the text that describes them. Each usable image is
 * trimmed if asked, the stored sizes go to the rectangle packer, and then each page is written in
 * turn: its header, followed by the pictures placed on it. With no usable image, both the text and
 * the page list stay empty.
 */
#include "formats/AtlasWriter.h"

#include "engine/Log.h"

namespace content::formats {

namespace {

bool isAtlasName(const std::string& name) {
    return !name.empty() && name.find_first_of(":\r\n") == std::string::npos &&
           name.front() != ' ' && name.back() != ' ' && name.front() != '\t' && name.back() != '\t';
}

std::string pair(int a, int b) {
    return std::to_string(a) + ", " + std::to_string(b);
}

// One image that passed the checks. The source pointer refers into the caller's vector, so a piece
// must not outlive buildAtlas.
struct Piece {
    const RigImage* source;
    Picture stored;  // trimmed, not yet turned
    PixelBounds bounds;
};

}  // namespace

PackedAtlas buildAtlas(const std::vector<RigImage>& images, const std::string& pageBaseName,
                       const AtlasSettings& settings) {
    std::vector<Piece> pieces;
    for (const RigImage& image : images) {
        if (!isAtlasName(image.name) || !image.picture.isValid()) {
            engine::logError(
                engine::kLogTag, "%s: '%s': %s", "formats::buildAtlas", image.name.c_str(),
                "the name cannot stand in an atlas or the picture is invalid; left out");
            continue;
        }
        const PixelBounds bounds =
            settings.trim ? opaqueBounds(image.picture)
                          : PixelBounds{0, 0, image.picture.width, image.picture.height};
        pieces.push_back({&image, cropped(image.picture, bounds), bounds});
    }
    // Sizes follow the order of pieces, so packed.rects[i] belongs to pieces[i]. Skipped images
    // are in neither list.
    std::vector<RectSize> sizes;
    for (const Piece& piece : pieces)
        sizes.push_back({piece.stored.width, piece.stored.height});
    const PackedPages packed = packRectangles(sizes, settings.packing);

    PackedAtlas atlas;
    for (std::size_t p = 0; p < packed.pageSizes.size(); ++p) {
        const RectSize size = packed.pageSizes[p];
        // The first page has no number and the second is "2": base "hero" gives "hero.png",
        // "hero2.png".
        const std::string name = pageBaseName + (p == 0 ? "" : std::to_string(p + 1)) + ".png";
        atlas.pages.push_back({name, Picture(size.width, size.height)});
        // Readers expect a blank line before each page.
        atlas.text += "\n" + name + "\nsize: " + pair(size.width, size.height) +
                      "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const PackedRect& placed = packed.rects[i];
            if (placed.page != static_cast<int>(p))
                continue;
            const Piece& piece = pieces[i];
            blit(placed.rotated ? turnedCounterClockwise(piece.stored) : piece.stored,
                 atlas.pages.back().picture, placed.x, placed.y);
            const Picture& original = piece.source->picture;
            const PixelBounds& b = piece.bounds;
            // The offset counts the whitespace cut from the left and the bottom.
            const int bottom = original.height - (b.y + b.height);
            // Size and orig are written unturned even when the picture is stored turned. For the
            // offset, an original 100 high with bounds at y 10 and height 60 has 30 rows cut from
            // the bottom.
            atlas.text +=
                piece.source->name + "\n  rotate: " + (placed.rotated ? "true" : "false") +
                "\n  xy: " + pair(placed.x, placed.y) + "\n  size: " + pair(b.width, b.height) +
                "\n  orig: " + pair(original.width, original.height) +
                "\n  offset: " + pair(b.x, bottom) + "\n  index: -1\n";
        }
    }
    return atlas;
}

}  // namespace content::formats
