// Stickers pulled up out of the bar or tapped onto the page, dragged about, dropped
// off the page to fall away, or rubbed out with the sticker eraser.
#include "app/Globals.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Touch.h"
#include "games/common/RvUtils.h"
#include "games/p007/P007.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZyMoveEvent.h"
#include "toolkit/ZySprite.h"
#include "widgets/ZyHScrollLayer.h"

namespace {

constexpr const char* kStickerFolder = "game/P007/beautifyItems";
constexpr float kPullUpDistance = 45;
constexpr int kDragZOrder = 60;
constexpr float kToFingerSeconds = 0.1f;
constexpr float kBackToBarSeconds = 0.2f;
constexpr float kEraserLift = 15;
constexpr float kEraserSlideSeconds = 0.2f;
constexpr float kEraserReturnSeconds = 0.1f;
constexpr float kBarSettleSeconds = 0.2f;
constexpr int kStickerTouchPriority = -8888;
constexpr float kRubOutDelay = 0.1f;
// A sticker may stick out of the page this far and stay.
constexpr float kOverhang = 15;
constexpr float kFallSeconds = 0.5f;
constexpr float kFallBelow = 200;

// Converts the middle of the node's own area, so the result holds whatever parent the node sits
// under.
engine::Point centreInWorld(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

}  // namespace

// Swaps the folder and keeps the file name: "a/b.png" becomes kStickerFolder plus "/b.png". The
// slash comes along with the name, and a bare name gets one added.
std::string P007::stickerFileOf(const std::string& iconFile) {
    const std::size_t slash = iconFile.rfind('/');
    return kStickerFolder + (slash == std::string::npos ? "/" + iconFile : iconFile.substr(slash));
}

void P007::onItemBeautifyTouchAble(engine::Node* node, void* touch) {
    markBarTouch(node, touch);
}

// Starts a drag once the finger has risen far enough, and afterwards moves the sticker with it.
// While a drag runs, moves from any icon other than the one it began on are ignored.
void P007::onItemBeautifyWillMoveTo(engine::Node* node, void* moveEvent) {
    auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    barItem* icon = itemOf(node, stickerItems);
    if (!icon || !event)
        return;
    trackBarMove();
    if (draggingSticker) {
        if (dragSprite && dragSprite->getUserObject() == icon->sprite && event->touch) {
            // Ends the short slide to the finger begun in startStickerDrag, which would otherwise
            // pull against the position set here.
            dragSprite->stopAllActions();
            dragSprite->setPosition(layout->convertTouchToNodeSpace(event->touch));
        }
        return;
    }
    // The eraser has index -1, so it cannot be dragged out. A pull of 44 stays with the bar, and
    // one of 45 takes the sticker.
    if (barTouchValid && event->worldOffsetY >= kPullUpDistance && scrollBar &&
        !scrollBar->isScrollPaused() && icon->colourIndex >= 0)
        startStickerDrag(*icon, moveEvent);
}

// Puts a large sticker on the layout where the icon is and hides the icon meanwhile. If the
// picture cannot be made, nothing has been changed and no drag begins.
void P007::startStickerDrag(barItem& icon, void* moveEvent) {
    auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    // Undoes the minus one from loadItems: colourIndex 0 is slot 1 of stickerIconFiles, as slot 0
    // is the eraser.
    const std::size_t position = static_cast<std::size_t>(icon.colourIndex + 1);
    ZySprite* sticker = ZySprite::create(stickerFileOf(stickerIconFiles[position]));
    if (!sticker)
        return;
    const engine::Point at = layout->convertToNodeSpace(centreInWorld(icon.sprite));
    icon.sprite->stopAllActions();
    icon.sprite->setVisible(false);
    icon.sprite->setRotation(icon.sprite->getSavedRotate());
    icon.sprite->setScaleX(icon.sprite->getSavedScaleX());
    icon.sprite->setScaleY(icon.sprite->getSavedScaleY());
    dragSprite = sticker;
    dragStickerFile = stickerFileOf(stickerIconFiles[position]);
    // Ties the drag to its icon, so that onItemBeautifyWillMoveTo can tell whose moves to follow.
    dragSprite->setUserObject(icon.sprite);
    dragSprite->setPosition(at);
    layout->addChild(dragSprite, kDragZOrder);
    if (event->touch)
        dragSprite->runAction(engine::MoveTo::create(
            kToFingerSeconds, layout->convertTouchToNodeSpace(event->touch)));
    // Keeps the bar still during the drag. onItemBeautifyTouchEnd sets it scrolling again.
    scrollBar->pauseScroll();
    draggingSticker = true;
}

// Ends a drag, arms the eraser on a tap, or puts a tapped sticker in the middle of the page. The
// last part runs whatever happened before it, so the bar cannot stay paused nor the flags stay set
// for the next touch.
void P007::onItemBeautifyTouchEnd(engine::Node* node, void*) {
    barItem* icon = itemOf(node, stickerItems);
    if (icon && barTouchValid) {
        const bool eraser = icon->colourIndex < 0;
        if (draggingSticker && dragSprite) {
            finishStickerDrag(*icon);
            disarmStickerEraser(kEraserReturnSeconds);
        } else if (!barTouchMoved && eraser) {
            if (pickMode != kPickStickerEraser) {
                icon->sprite->stopAllActions();
                // The lift is relative, so it starts from the saved place. Begun during a slide
                // back, it would otherwise end at the wrong height.
                icon->sprite->setPosition(icon->sprite->getSavedPosition());
                icon->sprite->runAction(
                    engine::MoveBy::create(kEraserSlideSeconds, engine::Point(0, kEraserLift)));
                pickMode = kPickStickerEraser;
            }
        } else if (!barTouchMoved) {
            const std::size_t position = static_cast<std::size_t>(icon->colourIndex + 1);
            if (picture)
                createBeautifySprite(stickerFileOf(stickerIconFiles[position]),
                                     centreInWorld(picture));
            disarmStickerEraser(kEraserReturnSeconds);
        }
    }
    if (scrollBar && scrollBar->isScrollPaused()) {
        scrollBar->resumeScroll();
        const float x = scrollBar->getPositionX();
        const float lowest = scrollBar->getMinPosition();
        const float highest = scrollBar->getMaxPosition();
        // Brings a bar that was left beyond its limits back to the nearer one: with limits -300
        // and 0, a bar at -320 glides to -300.
        if (x < lowest || x > highest)
            scrollBar->runAction(engine::MoveTo::create(
                kBarSettleSeconds,
                engine::Point(x < lowest ? lowest : highest, scrollBar->getPositionY())));
    }
    draggingSticker = false;
    barTouchMoved = false;
    barTouchValid = false;
}

// The dragged sprite does not itself stay on the page. Dropped there, it is replaced by a new
// sticker with touch handlers of its own; otherwise it travels back to the bar.
void P007::finishStickerDrag(barItem& icon) {
    ZySprite* sticker = dragSprite;
    dragSprite = nullptr;
    sticker->stopAllActions();
    if (picture && isNodeInNode(sticker, picture, true)) {
        createBeautifySprite(dragStickerFile, centreInWorld(sticker));
        icon.sprite->setVisible(true);
        sticker->removeFromParent(true);
        return;
    }
    // Not wholly on the page: back into the bar.
    ZySprite* iconSprite = icon.sprite;
    // The icon appears as the sticker reaches it, and then the sticker goes. The lambda holds the
    // sprite's pointer and not the barItem, so it does not depend on the list's storage.
    sticker->runAction(engine::Sequence::create(
        engine::MoveTo::create(kBackToBarSeconds,
                               layout->convertToNodeSpace(centreInWorld(iconSprite))),
        engine::CallFunc::create([iconSprite] { iconSprite->setVisible(true); }),
        engine::RemoveSelf::create(true)));
}

// The eraser is taken to be the first sticker item. One already at its saved place is not moved,
// but the mode returns to stickers either way, so touching a sticker no longer removes it.
void P007::disarmStickerEraser(float duration) {
    if (!stickerItems.empty()) {
        ZySprite* eraser = stickerItems.front().sprite;
        if (eraser->getPosition() != eraser->getSavedPosition())
            eraser->runAction(engine::MoveTo::create(duration, eraser->getSavedPosition()));
    }
    pickMode = kPickStickers;
}

// Makes a sticker the child can drag about and records it in stickers, where cleanMyDraw finds it.
// Returns null, with nothing added, when the file gives no sprite.
ZySprite* P007::createBeautifySprite(const std::string& file, const engine::Point& worldPosition) {
    ZySprite* sticker = ZySprite::create(file);
    if (!sticker)
        return nullptr;
    // The counter just grows, here and when a sticker is touched, so the latest one lies on top.
    ++stickerZ;
    sticker->clickAble = true;
    sticker->moveAble = true;
    sticker->noClickMoveEffect();
    sticker->setRelativeMove(true);
    sticker->swallowTouches = true;
    sticker->touchPriority = kStickerTouchPriority;
    sticker->setOnTouchAble(this, &P007::onBeautifySpriteTouchAble);
    sticker->setOnWillMoveTo(this, &P007::onBeautifySpriteMoving);
    sticker->setOnTouchEnded(this, &P007::onBeautifySpriteTouchEnd);
    sticker->setPosition(layout->convertToNodeSpace(worldPosition));
    layout->addChild(sticker, stickerZ);
    stickers.push_back(sticker);
    Common::sound.play("P007:0003");
    return sticker;
}

// Drops the pointer from the list and leaves the node alone; callers remove that themselves.
void P007::forgetSticker(ZySprite* sticker) {
    stickers.erase(std::remove(stickers.begin(), stickers.end(), sticker), stickers.end());
}

// With the sticker eraser armed a touch rubs the sticker out. Otherwise it comes to the front and
// slides its centre under the finger.
void P007::onBeautifySpriteTouchAble(engine::Node* node, void* touch) {
    auto* sticker = dynamic_cast<ZySprite*>(node);
    auto* finger = static_cast<engine::Touch*>(touch);
    if (!sticker)
        return;
    if (pickMode == kPickStickerEraser) {
        removeSticker(sticker);
        return;
    }
    ++stickerZ;
    sticker->setZOrder(stickerZ);
    if (finger)
        sticker->runAction(
            engine::MoveTo::create(kToFingerSeconds, layout->convertTouchToNodeSpace(finger)));
    Common::sound.play("P007:0004");
}

// The sticker leaves the list at once but the screen a moment later, so a wipe in between does not
// handle it a second time.
void P007::removeSticker(ZySprite* sticker) {
    RvUtils::cTouchesCancelled(sticker);
    forgetSticker(sticker);
    sticker->runAction(engine::Sequence::create(engine::DelayTime::create(kRubOutDelay),
                                                engine::RemoveSelf::create(true)));
}

bool P007::onBeautifySpriteMoving(engine::Node*, void*) {
    return true;
}

// Tests the box around the finger and not the sticker's present place, as the slide begun on touch
// may still be running.
void P007::onBeautifySpriteTouchEnd(engine::Node* node, void* moveEvent) {
    auto* sticker = dynamic_cast<ZySprite*>(node);
    auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    if (!sticker || !event || !event->touch || !picture || pickMode == kPickStickerEraser)
        return;
    // Where the sticker would be with its centre under the lifted finger.
    const engine::Point centre = layout->convertTouchToNodeSpace(event->touch);
    const engine::Size size = sticker->boundingBox().size;
    const engine::Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width,
                           size.height);
    const engine::Rect page = picture->boundingBox();
    // Each edge is tested by itself. With the page's right edge at 700 and a sticker 100 wide, a
    // finger at 660 leaves 10 sticking out and the sticker stays; at 670 it is 20 and it falls.
    // Exactly 15 stays.
    const bool off =
        page.getMinX() - box.getMinX() > kOverhang || box.getMaxX() - page.getMaxX() > kOverhang ||
        page.getMinY() - box.getMinY() > kOverhang || box.getMaxY() - page.getMaxY() > kOverhang;
    if (off)
        dropSticker(sticker);
}

void P007::dropSticker(ZySprite* sticker) {
    RvUtils::cTouchesCancelled(sticker);
    forgetSticker(sticker);
    const engine::Director& director = engine::Director::getInstance();
    // The lower edge of the visible screen in the layout's coordinates. The fall ends below it, so
    // the sticker leaves the view whatever the layout's scale.
    const float bottom = layout->convertToNodeSpace(director.getVisibleOrigin()).y;
    // A slide to the finger that is still running would compete with the fall.
    sticker->stopAllActions();
    sticker->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::MoveTo::create(kFallSeconds,
                                   engine::Point(sticker->getPositionX(), bottom - kFallBelow)),
            engine::FadeOut::create(kFallSeconds)),
        engine::RemoveSelf::create(true)));
}
