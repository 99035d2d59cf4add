/*
 * Swaps a ZySprite between the placeholder and its real picture. The suffix calls work out a file
 * name, and the name overload stores it and forces a load through loadSpriteTexture(bool), which
 * turns to the sprite frames or the texture cache. A load or unload that goes ahead takes a new
 * loadRequest_ number, and a background answer counts only while its number is the latest.
 */
#include <memory>

#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

void ZySprite::loadLazySpriteTexture() {
    ++loadRequest_;
    // Called on the base class because ZySprite's own initWithFile would store the placeholder's
    // path in spriteFileName.
    if (!engine::Sprite::initWithFile(kPlaceholderFile)) {
        engine::logError(engine::kLogTag, "%s: %s", "ZySprite::loadLazySpriteTexture",
                         "no placeholder picture, showing nothing");
        engine::Sprite::init();
    }
    spriteLoaded = false;
}

void ZySprite::loadSpriteTexture(bool async) {
    if (spriteLoaded)
        return;
    const unsigned int request = ++loadRequest_;
    // Set before the picture arrives, so further calls during a background load do nothing.
    spriteLoaded = true;
    if (fromSpriteFrame) {
        if (engine::Sprite::initWithSpriteFrameName(spriteFileName))
            applyLook();
        return;
    }
    if (!async) {
        asyncLoadCallback(engine::TextureCache::getInstance().addImage(spriteFileName));
        return;
    }
    // Alive until the request is answered, or dropped unanswered; a newer request
    // wins over this one.
    retain();
    std::shared_ptr<ZySprite> keepAlive(this, [](ZySprite* sprite) { sprite->release(); });
    engine::TextureCache::getInstance().addImageAsync(
        spriteFileName, [keepAlive, request](engine::Texture2D* texture) {
            // With request 5 pending, an unload moves the counter to 6 and the answer to 5 is
            // dropped.
            if (request == keepAlive->loadRequest_)
                keepAlive->asyncLoadCallback(texture);
        });
}

void ZySprite::loadSpriteTexture(const std::string& fileName, bool async) {
    spriteFileName = fileName;
    spriteLoaded = false;
    loadSpriteTexture(async);
}

void ZySprite::unloadSpriteTexture() {
    if (spriteLoaded)
        loadLazySpriteTexture();
}

void ZySprite::asyncLoadCallback(engine::Texture2D* texture) {
    if (!texture)
        return;
    engine::Sprite::initWithTexture(texture);
    applyLook();
}

void ZySprite::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& fileName,
                                          bool async) {
    // A leading "|" marks a whole-file swap: fileName is loaded as it stands, and removing the
    // suffix loads normalFileName.
    if (suffix.rfind('|', 0) == 0) {
        loadSpriteTexture(fileName, async);
        return;
    }
    if (spriteFileName.empty())
        return;
    const std::string newName = ZyUtils::addFileSuffix(spriteFileName, suffix, fileName);
    if (newName != spriteFileName)
        loadSpriteTexture(newName, async);
}

void ZySprite::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    if (suffix.rfind('|', 0) == 0) {
        loadSpriteTexture(normalFileName, async);
        return;
    }
    const std::string newName = ZyUtils::removeFileSuffix(spriteFileName, suffix);
    if (newName != spriteFileName)
        loadSpriteTexture(newName, async);
}
