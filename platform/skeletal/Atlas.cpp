/*
 * Turns atlas text into pages with textures and regions with texture coordinates, and finds
 * regions by name. Both ways of creating an atlas lead to init(), which parses, loads the textures
 * and then computes coordinates; that order matters because a page without a stated size takes it
 * from its texture. Regions point into pages_, so that vector must not change size afterwards. A
 * page whose image cannot be loaded keeps a null texture and does not make the atlas fail.
 */
#include "skeletal/Atlas.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "skeletal/AtlasText.h"
#include "skeletal/AtlasTextureRegistry.h"

namespace skeletal {

namespace {

std::string joinPath(const std::string& folder, const std::string& name) {
    // A bare name is left for the file search paths to resolve.
    if (folder.empty())
        return name;
    return (std::filesystem::path(folder) / name).string();
}

// No colour channel above its alpha anywhere: what a premultiplied picture always
// is, and a straight-alpha export with soft edges or bleed colour never is.
bool looksPremultiplied(const engine::Image& image) {
    const std::uint8_t* pixels = image.getData();
    // Reads four bytes per pixel with alpha last. A fully opaque image passes too, which does no
    // harm: multiplying by full alpha changes nothing.
    for (std::size_t i = 0; i < image.getDataLen(); i += 4) {
        const std::uint8_t alpha = pixels[i + 3];
        if (pixels[i] > alpha || pixels[i + 1] > alpha || pixels[i + 2] > alpha)
            return false;
    }
    return true;
}

// Pages are premultiplied when they say so (newer atlases) or, for older atlases
// that cannot say so, when their pixels show it; such pages are loaded as they are.
engine::Texture2D* loadPage(const std::string& path, bool markedPremultiplied) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const std::string fullPath = engine::FileUtils::getInstance().fullPathForFilename(path);
    if (fullPath.empty())
        return cache.addImage(path);  // logs the missing file
    // A cached page is returned without decoding, so the premultiplied decision is made only when
    // the picture is first loaded.
    if (engine::Texture2D* cached = cache.textureForKey(fullPath))
        return cached;
    engine::Image* decoded = engine::Image::create();
    if (!decoded->initWithImageFile(fullPath))
        return nullptr;
    const bool premultiplied = markedPremultiplied || looksPremultiplied(*decoded);
    // The decoded pixels go into a second image because the flag can be settled only after they
    // have been looked at.
    engine::Image* page = engine::Image::create();
    page->initWithRawData(decoded->getData(), decoded->getWidth(), decoded->getHeight(),
                          premultiplied);
    return cache.addImage(page, fullPath);
}

void computeTexCoords(AtlasRegion& region) {
    const AtlasPage& page = *region.page;
    float pageWidth = static_cast<float>(page.width), pageHeight = static_cast<float>(page.height);
    // The texture's size replaces both values when either one is missing.
    if ((pageWidth <= 0 || pageHeight <= 0) && page.texture) {
        pageWidth = static_cast<float>(page.texture->getPixelsWide());
        pageHeight = static_cast<float>(page.texture->getPixelsHigh());
    }
    if (region.originalWidth <= 0 || region.originalHeight <= 0) {
        region.originalWidth = region.width;
        region.originalHeight = region.height;
    }
    // With no size from either source the coordinates stay 0 instead of dividing by zero.
    if (pageWidth <= 0 || pageHeight <= 0)
        return;
    // A turned image covers its height along the page's x axis.
    const int across = region.isRotated() ? region.height : region.width;
    const int down = region.isRotated() ? region.width : region.height;
    region.u0 = region.x / pageWidth;
    region.v0 = region.y / pageHeight;
    region.u1 = (region.x + across) / pageWidth;
    region.v1 = (region.y + down) / pageHeight;
}

// "walk_3" names frame 3 of the images called "walk".
bool splitFrameIndex(const std::string& name, std::string& base, int& index) {
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
        --digits;
    // Nine digits fit in an int; longer runs could overflow, so they do not count as a frame
    // number.
    if (digits == name.size() || name.size() - digits > 9)
        return false;
    index = std::atoi(name.c_str() + digits);
    base = name.substr(0, digits);
    // Only one underscore is removed, and it is optional: "walk3" and "walk_03" both give "walk"
    // and 3.
    if (!base.empty() && base.back() == '_')
        base.pop_back();
    return true;
}

}  // namespace

engine::Point AtlasRegion::texCoord(float s, float t) const {
    const float du = u1 - u0, dv = v1 - v0;
    switch (degrees) {
        case 90:
            // Turned counter-clockwise, the image's top left (0, 0) lands at the bottom left of
            // the rectangle, (u0, v1), and its top right at (u0, v0).
            return {u0 + t * du, v0 + (1 - s) * dv};
        case 180:
            return {u0 + (1 - s) * du, v0 + (1 - t) * dv};
        case 270:
            return {u0 + (1 - t) * du, v0 + s * dv};
        // Other angles are read as upright, in line with isRotated(), which swaps the sides only
        // for 90 and 270.
        default:
            return {u0 + s * du, v0 + t * dv};
    }
}

Atlas* Atlas::createFromFile(const std::string& atlasFile) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(atlasFile);
    if (path.empty()) {
        engine::logError(engine::kLogTag, "%s: no atlas file %s", "Atlas::createFromFile",
                         atlasFile.c_str());
        return nullptr;
    }
    // The folder comes from the resolved path, so page images are looked for beside the atlas
    // file.
    Atlas* atlas = createFromText(files.getStringFromFile(path),
                                  std::filesystem::path(path).parent_path().string());
    // The parser cannot name the file it was handed; the skeleton then shows nothing.
    if (!atlas) {
        engine::logError(engine::kLogTag, "%s: atlas file %s is damaged", "Atlas::createFromFile",
                         atlasFile.c_str());
        return nullptr;
    }
    // Keeps the name as the caller gave it, not the resolved path.
    atlas->file_ = atlasFile;
    if (atlas->getRegions().empty()) {
        engine::logError(engine::kLogTag, "%s: atlas file %s holds no pictures",
                         "Atlas::createFromFile", atlasFile.c_str());
    }
    return atlas;
}

Atlas* Atlas::createFromText(const std::string& text, const std::string& folder) {
    return engine::createAutoreleased<Atlas>(text, folder);
}

Atlas::~Atlas() {
    // Gives back the references taken by assignRetained() in loadTexture().
    for (AtlasPage& page : pages_)
        engine::safeRelease(page.texture);
}

bool Atlas::init(const std::string& text, const std::string& folder) {
    std::string error;
    if (!parseAtlasText(text, pages_, regions_, error)) {
        engine::logError(engine::kLogTag, "%s: malformed atlas: %s", "Atlas::init", error.c_str());
        return false;
    }
    for (AtlasPage& page : pages_)
        loadTexture(page, folder);
    for (AtlasRegion& region : regions_) {
        // Taken only now that pages_ has its final size. The index is not checked here, so the
        // parser must deliver one that is in range.
        region.page = &pages_[static_cast<std::size_t>(region.pageIndex)];
        computeTexCoords(region);
    }
    return true;
}

void Atlas::loadTexture(AtlasPage& page, const std::string& folder) {
    // A registered texture is found by the page name alone, without the folder, and keeps its own
    // filter settings because the function returns before they are set.
    if (engine::Texture2D* registered = AtlasTextureRegistry::getInstance().find(page.name)) {
        engine::assignRetained(page.texture, registered);
        return;
    }
    const std::string path = joinPath(folder, page.name);
    engine::Texture2D* texture = loadPage(path, page.premultipliedAlpha);
    if (!texture)
        return;
    // Mipmaps are not made, so every filter but Nearest samples linearly.
    if (page.magFilter == TextureFilter::Nearest)
        texture->setAliasTexParameters();
    else
        texture->setAntiAliasTexParameters();
    engine::assignRetained(page.texture, texture);
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    // All exact names are tried before any frame number, so a region really called "walk_3" wins
    // over frame 3 of "walk". Among equals the first in the atlas is returned, and the pointer
    // stays the atlas's own.
    for (const AtlasRegion& region : regions_) {
        if (region.name == name)
            return &region;
    }
    std::string base;
    int index = 0;
    if (!splitFrameIndex(name, base, index))
        return nullptr;
    for (const AtlasRegion& region : regions_) {
        if (region.name == base && region.index == index)
            return &region;
    }
    return nullptr;
}

}  // namespace skeletal
