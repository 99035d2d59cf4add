/*
 * Feeds arbitrary bytes to the sprite sheet loader and checks every frame it can find afterwards.
 * Setup writes two small pictures into a scratch folder; each input is parsed here first to filter
 * it, then saved beside them so that the cache loads it from disk. All inputs share one file path
 * and one cache, so a sheet must be unloaded before the next input.
 */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/Image.h"
#include "engine/PropertyList.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace {

namespace fs = std::filesystem;

fs::path scratch;

// Needs scratch to be set already. A missing picture aborts, since otherwise sheets would just
// fail to load and their frames would go unchecked.
void writePicture(const std::string& name, int width, int height) {
    engine::Image* image = engine::Image::create();
    if (!image->initWithSize(width, height) || !image->saveToFile((scratch / name).string()))
        std::abort();
}

// The texture is read from the sheet's folder by name; a name that could leave
// it might name a device or a huge file, which is not the sheet's doing.
bool textureStaysInFolder(const engine::ValueMap& sheet) {
    const std::string name =
        engine::valueForKey(engine::valueForKey(sheet, "metadata").asValueMap(), "textureFileName")
            .asString();
    // The rfind from position 0 is a prefix test: "sheet.png" passes, while "a/b.png" and "..x"
    // are refused.
    return name.find('/') == std::string::npos && name.rfind("..", 0) != 0;
}

bool finite(const engine::Point& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// A frame the cache kept lies inside its texture, and a sprite made from it
// has a quad with finite corners and texture coordinates inside the texture.
void checkFrame(const engine::SpriteFrame& frame) {
    const engine::Rect& rect = frame.getRect();
    const engine::Texture2D* texture = frame.getTexture();
    // A rotated frame keeps its upright size, so its sides swap in the texture: 10 by 20 covers 20
    // across and 10 down.
    const float across = frame.isRotated() ? rect.size.height : rect.size.width;
    const float down = frame.isRotated() ? rect.size.width : rect.size.height;
    // The null test must come first because the last two conditions use the texture. The finite
    // tests are needed too, as NaN makes each range comparison false and would slip through.
    // Touching the edge is allowed: 56 + 8 fits a width of 64.
    if (!texture || !finite(rect.origin) || !std::isfinite(rect.size.width) ||
        !std::isfinite(rect.size.height) || rect.origin.x < 0 || rect.origin.y < 0 ||
        rect.size.width <= 0 || rect.size.height <= 0 ||
        rect.origin.x + across > texture->getPixelsWide() ||
        rect.origin.y + down > texture->getPixelsHigh())
        std::abort();
    engine::Sprite* sprite =
        engine::Sprite::createWithSpriteFrame(const_cast<engine::SpriteFrame*>(&frame));
    if (!sprite)
        std::abort();
    for (const engine::Vertex* corner :
         {&sprite->getQuad().bottomLeft, &sprite->getQuad().bottomRight, &sprite->getQuad().topLeft,
          &sprite->getQuad().topRight}) {
        if (corner->u < 0 || corner->u > 1 || corner->v < 0 || corner->v > 1)
            std::abort();
    }
    if (!finite(sprite->boundingBox().origin))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    scratch = fuzz::makeScratchFolder("sheet-fuzzer");
    // The sizes differ so that a frame can fit one picture and not the other: 16 across fits
    // sheet.png but not other.png.
    writePicture("sheet.png", 64, 32);
    writePicture("other.png", 8, 8);
    fuzz::endIteration();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Value parsed = engine::readPropertyList(data, size);
    if (!parsed.isMap() || !textureStaysInFolder(parsed.asValueMap()))
        return 0;
    const std::string file = (scratch / "sheet.plist").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // cache opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    const bool loaded = cache.addSpriteFramesWithFile(file);
    // The return value and the cache's own record must agree, also when loading failed.
    if (loaded != cache.isSheetLoaded(file))
        std::abort();
    const engine::Value& frames = engine::valueForKey(parsed.asValueMap(), "frames");
    if (loaded && frames.isMap()) {
        for (const auto& entry : frames.asValueMap()) {
            // A frame the cache did not keep is not an error; only those it returns are checked.
            if (const engine::SpriteFrame* frame = cache.spriteFrameByName(entry.first))
                checkFrame(*frame);
        }
    }
    // Also called after a failed load, so the next input starts from an unloaded sheet either way.
    cache.removeSpriteFramesFromFile(file);
    if (cache.isSheetLoaded(file))
        std::abort();
    fuzz::endIteration();
    return 0;
}
