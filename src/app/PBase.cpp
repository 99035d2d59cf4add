/*
 * Builds what the scene layers have in common: window size, popup menu, snapshot layer, banner
 * band and back key, then on request a layout from a JSON file. Music and cache purging wait for
 * the end of the entering transition, and leaving a scene drops unused textures. Derived scenes
 * steer the shared code through getPageNumber, and the pet and house tags are kept in the user
 * settings rather than in the object.
 */
#include "app/PBase.h"

#include "app/Globals.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqSnapshotLayer.h"

namespace {

constexpr int kLayoutZOrder = 100;
constexpr float kDesignWidth = 1363;
constexpr float kDesignHeight = 768;
constexpr int kDefaultPetTag = 1;
constexpr int kDefaultHouseTag = 0;

// The music each page plays; 0 keeps the music that is on.
int musicIndexForPage(int page) {
    // From 1005 to 1015 the indexes repeat 4, 2, 3: page 1008 gets 4, 1009 gets 2 and 1010 gets 3.
    // The street (1003) and the loading page (1016) fall to 0.
    switch (page) {
        case 1002:
            return 1;
        case 1005:
        case 1008:
        case 1011:
        case 1014:
            return 4;
        case 1006:
        case 1009:
        case 1012:
        case 1015:
            return 2;
        case 1007:
        case 1010:
        case 1013:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

PBase* PBase::create() {
    return engine::createAutoreleased<PBase>();
}

bool PBase::init() {
    if (!ZyLayer::init())
        return false;
    // This must come first, because the menu's dismiss layer and the advert band are sized or
    // placed from winSize.
    winSize = engine::Director::getInstance().getWinSize();
    autoInitPopupMenu();
    autoInitSnapShotLayer();
    initLayerAds();
    setKeypadEnabled(true);
    return true;
}

void PBase::initSceneWithJson(const std::string& path) {
    ZyLayerJson* json = ZyLayerJson::create(path);
    // On failure layout stays null, so code that uses it has to check.
    if (!json) {
        engine::logDebug(engine::kLogTag, "%s: %s", "PBase::initSceneWithJson no layout",
                         path.c_str());
        return;
    }
    json->setScale(TO_SCALE_HEIGHT);
    json->setAnchorPoint(engine::Point(0.5f, 0.5f));
    json->ignoreAnchorPointForPosition(false);
    json->setPosition(winSize.width / 2, winSize.height / 2);
    json->noClickMoveEffect();
    json->setCustomizeTouchRect(engine::Rect(0, 0, kDesignWidth, kDesignHeight), false);
    json->swallowTouches = false;
    addChild(json, kLayoutZOrder);
    layout = json;
}

void PBase::onEnterTransitionDidFinish() {
    ZyLayer::onEnterTransitionDidFinish();
    engine::Director::getInstance().purgeCachedData();
    autoPlayBackgroundMusic();
}

void PBase::onExit() {
    ZyLayer::onExit();
    engine::TextureCache::getInstance().removeUnusedTextures();
}

void PBase::keyBackClicked() {
    // The back key acts only while a photo is on show. It then undoes what screenShot did,
    // controls first and adverts last.
    if (!snapshotLayer || !snapshotLayer->isVisible())
        return;
    showElement();
    snapshotLayer->hide(false);
    onNotifyScreenShotEnd();
}

void PBase::autoPlayBackgroundMusic() {
    if (const int index = musicIndexForPage(getPageNumber()))
        Common::playBgMusic(index);
}

void PBase::setProtagonistPetTag(int tag) {
    ZyUtils::saveIntegerForKey(kPetTagKey, tag);
}

int PBase::getProtagonistPetTag() {
    return engine::UserDefault::getInstance().getIntegerForKey(kPetTagKey, kDefaultPetTag);
}

void PBase::saveFriendHouseTag(int tag) {
    ZyUtils::saveIntegerForKey(kHouseTagKey, tag);
}

int PBase::getFriendHouseTag() {
    return engine::UserDefault::getInstance().getIntegerForKey(kHouseTagKey, kDefaultHouseTag);
}

bool PBase::isBoyPet(int tag) {
    return tag >= 4 && tag <= 6;
}
