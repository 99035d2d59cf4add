// The bar of crayons and stickers under the easel, the two tabs and the tool button.
#include "drawing/ZyCanvas.h"
#include "drawing/ZyPen.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "games/p007/P007.h"
#include "games/p007/P007Pictures.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZyMoveEvent.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "widgets/ZyHScrollLayer.h"
#include "widgets/ZyScrollItem.h"

namespace {

constexpr const char* kPenItemFolder = "game/P007/penItems/";
constexpr const char* kStickerIconFolder = "game/P007/icon/";
constexpr const char* kChoiceRing = "game/P007/penItems/choose.png";
constexpr float kItemWidth = 100;
constexpr float kItemSpriteY = 50;
constexpr int kBarTouchPriority = -5;
constexpr int kItemTouchPriority = -15;
constexpr int kBarZOrder = 3;
constexpr float kBarInset = 20;
constexpr float kBarDrop = 7.5f;
constexpr float kBarGlideSeconds = 1.0f;
// A bar that moved this far under the finger was scrolled, not tapped.
constexpr float kScrollDistance = 20;
constexpr float kEraserLift = 15;
constexpr float kEraserSlideSeconds = 0.2f;

// Slot 0 of the result holds file number 1, so a file's number is its slot plus one. A count of
// zero gives an empty list.
std::vector<std::string> numberedFiles(const std::string& folder, int count) {
    std::vector<std::string> files;
    for (int i = 1; i <= count; ++i)
        files.push_back(ZyUtils::createFileName(folder, i, 3));
    return files;
}

}  // namespace

// Both lists are filled and given their handlers before placeBar builds the bar out of them. The
// icon file names stay in a member because the sticker code later looks up an item's file there by
// its colourIndex.
void P007::initScrollLayer() {
    loadItems(penItems, numberedFiles(kPenItemFolder, kPenItemCount));
    stickerIconFiles = numberedFiles(kStickerIconFolder, kStickerIconCount);
    loadItems(stickerItems, stickerIconFiles);
    attachEventToItems(penItems, false);
    attachEventToItems(stickerItems, true);
    placeBar(false);
    // Just the first bar is put at its minimum position here. Later ones are placed by
    // rebuiltScrollLayer.
    if (scrollBar && firstBarShow) {
        firstBarShow = false;
        scrollBar->setPositionX(scrollBar->getMinPosition());
        scrollBar->setFirstPageLoaded(true);
    }
}

// Appends an entry for each file whose wrapper layer holds a picture as its first child. If the
// item array cannot be made, the list stays as it was.
void P007::loadItems(std::vector<barItem>& items, const std::vector<std::string>& files) {
    ZyScrollItemArray* made =
        ZyScrollItem::itemsLayerWithFileVector(files, false, 0, kItemSpriteY, 1, kItemWidth, 0);
    if (!made)
        return;
    int position = 0;
    for (ZyScrollItem* item : made->all()) {
        auto* wrapper = dynamic_cast<ZyLayer*>(item->getContentNode());
        ZySprite* sprite = nullptr;
        if (wrapper && !wrapper->getChildren().empty())
            sprite = dynamic_cast<ZySprite*>(wrapper->getChildren().front());
        if (!sprite) {
            // A skipped item still uses up its position, so the items after it keep the colour or
            // sticker file that belongs to them.
            engine::logError(engine::kLogTag, "P007::loadItems: item %d has no picture", position);
            ++position;
            continue;
        }
        // The game keeps every item for its whole life, whichever tab shows.
        wrapper->retain();
        barItem entry;
        entry.sprite = sprite;
        entry.wrapper = wrapper;
        // The first file is the eraser: position 0 gives -1, and the handlers take a negative
        // index to mean the eraser. Position 1 gives 0, the first entry of g_ccc3, and position 5
        // gives 4. The sticker code adds the one back to find the file name.
        entry.colourIndex = position - 1;
        items.push_back(entry);
        ++position;
    }
}

// Both tabs get the same touch settings and differ just in their handlers: sticker items can start
// a drag, pen items can be tapped to select them.
void P007::attachEventToItems(std::vector<barItem>& items, bool isSticker) {
    for (barItem& item : items) {
        ZySprite* sprite = item.sprite;
        sprite->setUserObject(item.wrapper);
        sprite->clickAble = true;
        sprite->moveAble = true;
        sprite->moveAbleX = false;
        sprite->moveAbleY = false;
        sprite->setNewTouchPriority(kItemTouchPriority);
        // The saved position is where deselecting, resetting and disarming send a lifted eraser
        // back to, so it has to be taken before anything has slid the sprite.
        sprite->saveCurrentPosition();
        sprite->saveCurrentScale();
        sprite->saveCurrentRotate();
        if (isSticker) {
            sprite->setOnTouchAble(this, &P007::onItemBeautifyTouchAble);
            sprite->setOnMoving(this, &P007::onItemBeautifyWillMoveTo);
            sprite->setOnTouchEnded(this, &P007::onItemBeautifyTouchEnd);
        } else {
            sprite->setOnTouchAble(this, &P007::onItemPenTouchAble);
            sprite->setOnMoving(this, &P007::onItemPenWillMoveTo);
            sprite->setOnTouchEnded(this, &P007::onItemPenTouchEnd);
        }
    }
}

// Gives back the retain taken in loadItems. The link is cut while the wrapper still keeps the
// sprite alive, and the list is cleared last so that no entry points at a released item.
void P007::releaseItems(std::vector<barItem>& items) {
    for (barItem& item : items) {
        // The sprite's link to its wrapper would keep both alive for ever.
        item.sprite->setUserObject(nullptr);
        item.wrapper->release();
    }
    items.clear();
}

// Returns null for a node that is not in the list, so callers test the result. The pointer leads
// into the vector itself and is good only until items are added or cleared.
P007::barItem* P007::itemOf(engine::Node* sprite, std::vector<barItem>& items) {
    for (barItem& item : items)
        if (item.sprite == sprite)
            return &item;
    return nullptr;
}

// With glideIn set, this just slides the existing bar to x 0 over a second and leaves its height
// alone. Otherwise it replaces the bar with a new one holding the active tab's items. If the
// popup03 node is missing, scrollBar is left null, which callers have to allow for.
void P007::placeBar(bool glideIn) {
    if (glideIn) {
        if (scrollBar)
            scrollBar->runAction(engine::MoveTo::create(
                kBarGlideSeconds, engine::Point(0, scrollBar->getPositionY())));
        return;
    }
    // The wrappers are used again in the new bar, so they must leave the old one before new scroll
    // items are made around them.
    removeBar();
    engine::Node* strip = layout ? layout->getSubNodeByKey("popup03") : nullptr;
    if (!strip) {
        engine::logError(engine::kLogTag, "P007::placeBar: no popup03");
        return;
    }
    const engine::Point at = strip->getPosition();
    const engine::Size size = strip->getContentSize();
    ZyScrollItemArray* items = ZyScrollItemArray::create();
    for (barItem& item : activeItems())
        items->addItem(ZyScrollItem::create(item.wrapper, kItemWidth, 0));
    scrollBar = ZyHScrollLayer::create();
    scrollBar->pageMode = false;
    scrollBar->selectOnClick = false;
    scrollBar->touchPriority = kBarTouchPriority;
    // The window is the strip narrowed by the inset at both ends and twice as tall. A strip 600
    // wide and 100 high at (400, 60) gives x 120, y -40, width 560 and height 200.
    const engine::Rect window(at.x - size.width / 2 + kBarInset, at.y - size.height,
                              size.width - 2 * kBarInset, 2 * size.height);
    scrollBar->initWithItems(items, window, nullptr, false, nullptr, nullptr, 255,
                             engine::Color3B::white(), false, false, true, 0, false);
    // Half the strip's height and a small drop below its position: for y 60 and height 100 that is
    // 60 - 50 - 7.5 = 2.5.
    scrollBar->setPositionY(at.y - size.height / 2 - kBarDrop);
    layout->addChild(scrollBar, kBarZOrder);
}

// Searches both lists instead of the active one, because the tab buttons change penTabActive
// before the rebuild and the old bar still holds the other tab's items.
void P007::removeBar() {
    if (!scrollBar)
        return;
    // The items outlive the bar: out of it first, so its removal does not take them.
    for (std::vector<barItem>* items : {&penItems, &stickerItems})
        for (barItem& item : *items)
            if (item.wrapper->getParent() == scrollBar)
                item.wrapper->removeFromParent(false);
    scrollBar->removeScrollButton();
    scrollBar->removeFromParent(true);
    scrollBar = nullptr;
}

// Expects penTabActive to be set to the new tab already. The first rebuild starts the bar at its
// minimum position and glides it to 0; later ones leave it where placeBar put it.
void P007::rebuiltScrollLayer() {
    placeBar(false);
    if (!scrollBar)
        return;
    if (firstBarRebuild) {
        firstBarRebuild = false;
        scrollBar->setPositionX(scrollBar->getMinPosition());
        scrollBar->setFirstPageLoaded(true);
        // This call keeps the bar built above and only starts its glide.
        placeBar(true);
    }
}

// Clears the selection in both tabs at once, without sliding anything. Running slides are stopped
// first, as they would otherwise go on moving a sprite after it was put back. Only pen wrappers
// are searched for extra children, since choice rings are added to those alone.
void P007::setItmesBeginStatus() {
    for (barItem& item : penItems) {
        item.sprite->stopAllActions();
        item.sprite->setPosition(item.sprite->getSavedPosition());
        item.selected = false;
        // A copy, because removing a ring changes the wrapper's own list of children during the
        // loop.
        const std::vector<engine::Node*> children = item.wrapper->getChildren();
        for (engine::Node* child : children)
            if (child != item.sprite)
                child->removeFromParent(true);
    }
    for (barItem& item : stickerItems) {
        item.sprite->stopAllActions();
        item.sprite->setPosition(item.sprite->getSavedPosition());
        item.selected = false;
    }
}

void P007::setBtnPenFace(const char* file) {
    if (ZySprite* button = layout ? layout->getSubSpriteByKey("btnPen") : nullptr)
        button->loadSpriteTexture(file, false);
}

void P007::setTabBacks(bool penTab) {
    if (ZySprite* back = layout->getSubSpriteByKey("backPen"))
        back->loadSpriteTexture(penTab ? p007pictures::kActiveTabBack : p007pictures::kIdleTabBack,
                                false);
    if (ZySprite* back = layout->getSubSpriteByKey("backBeautiful"))
        back->loadSpriteTexture(penTab ? p007pictures::kIdleTabBack : p007pictures::kActiveTabBack,
                                false);
}

// The bucket gets the thin size too, so the pen has a usable size when the pen tab comes back with
// the bucket chosen.
float P007::penSizeForTool() const {
    return toolMode == kToolThickPen ? kThickPenSize : kThinPenSize;
}

// On the pen tab a press steps the tool from bucket to thin pen to thick pen and back to bucket.
// On the sticker tab it just returns to the pens, and toolMode keeps the tool that was in use
// before.
void P007::onBtnPenClicked(engine::Node*, void*) {
    if (penTabActive) {
        // With the eraser picked, both pens get the eraser's size, so changing the tool does not
        // shrink it.
        const bool eraser = pickMode == kPickEraser;
        switch (toolMode) {
            case kToolBucket:
                toolMode = kToolThinPen;
                drawCanvas->setTouchDrawEnabled(true);
                if (pen)
                    pen->setPenSize(eraser ? kEraserPenSize : kThinPenSize, 0);
                setBtnPenFace(p007pictures::kThinPenFace);
                break;
            case kToolThinPen:
                toolMode = kToolThickPen;
                if (pen)
                    pen->setPenSize(eraser ? kEraserPenSize : kThickPenSize, 0);
                setBtnPenFace(p007pictures::kThickPenFace);
                break;
            default:
                toolMode = kToolBucket;
                // Drawing is switched off for the bucket, whose touches are answered by
                // onFillTouchAble instead. The pen's size is left alone until a pen tool is chosen
                // again.
                drawCanvas->setTouchDrawEnabled(false);
                setBtnPenFace(p007pictures::kBucketFace);
                break;
        }
    } else {
        // The flag changes before the rebuild, which asks activeItems() what to put on the bar.
        penTabActive = true;
        rebuiltScrollLayer();
        drawCanvas->setTouchDrawEnabled(toolMode != kToolBucket);
        setItmesBeginStatus();
        pickMode = kPickColor;
        setTabBacks(true);
        if (pen) {
            pen->setPenSize(penSizeForTool(), 0);
            pen->setPenEraserMode(false);
            // The reset above left no crayon selected, so the pen takes a random colour from the
            // table.
            pen->setPenColor(g_ccc3[ZyUtils::randomInt(kColorCount)]);
        }
    }
    Common::sound.play("P007:0001");
}

// A press while the stickers are showing does nothing, so the bar is not rebuilt and no sound
// plays. toolMode is kept for the return to the pens, though drawing is off meanwhile.
void P007::onBtnBeautifyClicked(engine::Node*, void*) {
    if (!penTabActive)
        return;
    drawCanvas->setTouchDrawEnabled(false);
    penTabActive = false;
    rebuiltScrollLayer();
    setItmesBeginStatus();
    pickMode = kPickStickers;
    setTabBacks(false);
    Common::sound.play("P007:0001");
}

// Notes where the bar stood when the finger came down on it. For a touch outside the bar the old
// start and moved flag remain, but they are read only after barTouchValid has been tested.
void P007::markBarTouch(engine::Node*, void* touch) {
    auto* finger = static_cast<engine::Touch*>(touch);
    barTouchValid = scrollBar && finger && scrollBar->containsTouchLocation(finger);
    if (!barTouchValid)
        return;
    barTouchStart = scrollBar->getPosition();
    barTouchMoved = false;
}

// Measures how far the bar has travelled, not the finger. The flag stays set for the rest of the
// touch, so scrolling away and back again does not count as a tap.
void P007::trackBarMove() {
    if (barTouchValid && scrollBar &&
        scrollBar->getPosition().distance(barTouchStart) >= kScrollDistance)
        barTouchMoved = true;
}

void P007::onItemPenTouchAble(engine::Node* node, void* touch) {
    markBarTouch(node, touch);
}

void P007::onItemPenWillMoveTo(engine::Node*, void*) {
    trackBarMove();
}

// Selects on a tap that began on the bar and did not scroll it. Tapping the selected item again
// changes nothing, and the others are deselected first so that one item at most is marked.
void P007::onItemPenTouchEnd(engine::Node* node, void*) {
    barItem* item = itemOf(node, penItems);
    if (item && barTouchValid && !barTouchMoved && !item->selected) {
        for (barItem& other : penItems)
            if (other.selected)
                deselectPenItem(other);
        selectPenItem(*item);
        Common::sound.play("P007:0006");
    }
    barTouchStart = engine::Point(-1, -1);
}

// The eraser slides back to its saved place. A crayon loses its ring, which is recognised as a
// child of the wrapper other than the sprite.
void P007::deselectPenItem(barItem& item) {
    item.selected = false;
    if (item.colourIndex < 0) {
        item.sprite->runAction(
            engine::MoveTo::create(kEraserSlideSeconds, item.sprite->getSavedPosition()));
        return;
    }
    const std::vector<engine::Node*> children = item.wrapper->getChildren();
    for (engine::Node* child : children)
        if (child != item.sprite)
            child->removeFromParent(true);
}

// The eraser shows its selection by rising, a crayon by a ring around it. Deselecting the previous
// item is left to the caller.
void P007::selectPenItem(barItem& item) {
    item.selected = true;
    if (item.colourIndex < 0) {
        item.sprite->runAction(
            engine::MoveBy::create(kEraserSlideSeconds, engine::Point(0, kEraserLift)));
        pickMode = kPickEraser;
        if (pen) {
            pen->setPenEraserMode(true);
            pen->setPenSize(kEraserPenSize, 0);
        }
        return;
    }
    // The ring is added to the wrapper, not the sprite, so that deselectPenItem can find it.
    // Without a ring picture the colour is still chosen.
    if (ZySprite* ring = ZySprite::create(kChoiceRing)) {
        ring->setPosition(item.sprite->getPosition());
        item.wrapper->addChild(ring);
    }
    pickMode = kPickColor;
    if (!pen)
        return;
    pen->setPenColor(g_ccc3[item.colourIndex]);
    pen->setPenOpacity(255);
    // Picking the eraser leaves the pen in eraser mode, so a crayon has to switch it off.
    pen->setPenEraserMode(false);
    // The bucket needs no pen size; onBtnPenClicked sets one when it moves on to a pen.
    if (toolMode != kToolBucket)
        pen->setPenSize(penSizeForTool(), 0);
}
