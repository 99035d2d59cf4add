/*
 * Takes a photo of the running scene and shows it with close and share buttons. screenShot hides
 * the controls and adverts, adds an optional frame and the game's icon, lets the snapshot layer
 * capture, then removes the additions. If a photo is on show, the controls return when it is
 * closed by button or back key; if not, screenShot restores them itself.
 */
#include "app/Globals.h"
#include "app/PBase.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "toolkit/Common.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqSnapshotLayer.h"

namespace {

constexpr int kSnapshotZOrder = 9999;
constexpr int kCloseButtonPriority = -128;
constexpr int kShareButtonPriority = -999999;
constexpr float kShareButtonScale = 0.7f;
constexpr float kIconMargin = 20;

}  // namespace

void PBase::autoInitSnapShotLayer() {
    MqSnapshotLayer* layer = MqSnapshotLayer::create();
    // Without this layer snapshotLayer stays null, and screenShot takes its path for a photo that
    // was not taken.
    if (!layer)
        return;
    layer->setOnButtonClick(this, &PBase::onClickButton);
    layer->addButton("button/snapshot/close.png", kTagSnapshotClose, TO_SCALE_HEIGHT, 0, 0, "", "",
                     kCloseButtonPriority);
    const float shareScale = kShareButtonScale * TO_SCALE_HEIGHT;
    layer->addButton("button/snapshot/facebook.png", kTagShare, shareScale, 0, 0, "_", "selected",
                     kShareButtonPriority);
    layer->addButton("button/snapshot/email.png", kTagEmail, shareScale, 0, 0, "_", "selected",
                     kShareButtonPriority);
    layer->addButton("button/snapshot/photos.png", kTagAlbum, shareScale, 0, 0, "_", "selected",
                     kShareButtonPriority);
    addChild(layer, kSnapshotZOrder);
    snapshotLayer = layer;
}

void PBase::screenShot(const std::string& frameFile) {
    // Controls and adverts must be gone before the capture, or they would be in the picture.
    hideElement();
    onNotifyScreenShotBegin();

    const engine::Director& director = engine::Director::getInstance();
    const engine::Point origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    engine::Rect captureRect;
    engine::Sprite* frame = frameFile.empty() ? nullptr : engine::Sprite::create(frameFile);
    if (frame) {
        frame->setAnchorPoint(engine::Point(0, 0));
        frame->setPosition(origin);
        const float width = frame->getContentSize().width;
        // The frame is fitted to the visible width and its height follows: a frame 1000 wide on a
        // visible width of 1200 is scaled by 1.2. The check avoids dividing by zero.
        if (width > 0)
            frame->setScale(visible.width / width);
        addChild(frame, kSnapshotZOrder);
        captureRect = frame->boundingBox();
    }
    // The game's icon in the picture's lower-right corner.
    engine::Sprite* icon = engine::Sprite::create("appIcon.png");
    if (icon) {
        icon->setScale(TO_SCALE_HEIGHT);
        icon->setAnchorPoint(engine::Point(1, 0));
        icon->setPosition(winSize.width - origin.x - kIconMargin, origin.y + kIconMargin);
        addChild(icon, kSnapshotZOrder);
    }

    if (snapshotLayer)
        snapshotLayer->snapShow(this, captureRect, frameFile.empty(), true);
    const bool shown = snapshotLayer && snapshotLayer->isVisible();

    if (icon)
        icon->removeFromParent();
    if (frame) {
        engine::Texture2D* texture = frame->getTexture();
        // Removing the frame may drop the last other reference to its texture. The extra reference
        // keeps the pointer valid until the texture cache has let go of it, and release then
        // balances it.
        if (texture)
            texture->retain();
        frame->removeFromParent();
        if (texture) {
            engine::TextureCache::getInstance().removeTexture(texture);
            texture->release();
        }
    }
    // Without a photo there is nothing to close, so the page must come back by itself.
    if (!shown) {
        engine::logDebug(engine::kLogTag, "%s: %s", "PBase::screenShot", "no photo taken");
        showElement();
        onNotifyScreenShotEnd();
    }
}

void PBase::onNotifyScreenShotBegin() {
    ZyUtils::hideAds();
    // A poll during the photo could show the grey band again, so polling stops until
    // onNotifyScreenShotEnd.
    stopDetection();
}

void PBase::onNotifyScreenShotEnd() {
    stratDetection();
    showAds();
    Common::showChartBoost(true, false);
}
