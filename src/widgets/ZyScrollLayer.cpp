/*
 * Builds a strip of items, either from an array that layOutItems places one after another or from
 * existing children that initWithSubNodes measures, and keeps the state that scrolling reads. Both
 * routes fill items, the content extents and the page state, and tag each node with its index so
 * that a click can find its item again. The strip scrolls by moving the layer itself between
 * getMinPosition and getMaxPosition, while scrollRect and touchRect stay fixed in the parent's
 * space. Selection, callbacks, backgrounds, pausing and fading build on that state, so the content
 * has to be set up before sizes, limits or gradients are taken from it.
 */
#include "widgets/ZyScrollLayer.h"

#include <algorithm>
#include <vector>

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Touch.h"
#include "toolkit/ZySprite.h"

ZyScrollLayer::ZyScrollLayer() {
    // The axis cannot be asked for here because isHScrollbox is pure virtual, so the flags start
    // out horizontal; setOwnAxisMovable sets them from the real axis.
    moveAble = true;
    moveAbleX = true;
    moveAbleY = false;
    clickAble = false;
    moveEffect = false;
    swallowTouches = true;
}

ZyScrollLayer::~ZyScrollLayer() {
    engine::safeRelease(items);
}

// --- content ---

void ZyScrollLayer::layOutItems(ZyScrollItemArray* newItems, const engine::Rect& window,
                                const engine::Rect* touchWindow, bool lazy,
                                std::uint8_t clickOpacity, const engine::Color3B& clickColor,
                                bool itemsClickAble, bool itemTouchRect, bool clipArea,
                                float spacing, bool dragOut) {
    scrollRect = window;
    touchRect = touchWindow ? *touchWindow : window;
    lazyLoad = lazy;
    // -1 means no selection, since setSelectedItem only deselects an old index of 0 or more.
    preSelectedItem = -2;
    selectedItem = -1;
    setCustomizeTouchRect(touchRect, true);
    itemDragOut = dragOut;
    // A negative spacing becomes 0, and 0 also selects the layout in addItems that keeps each
    // node's own anchor.
    itemSpacing = std::max(spacing, 0.0f);

    // The new items may be the ones shown now: they outlive the clearing below.
    engine::safeRetain(newItems);
    // When the same nodes are laid out again, releasing the old array and removing the children
    // could drop their last references. One extra retain per node carries them through until they
    // have been added again.
    std::vector<engine::Node*> kept;
    if (newItems) {
        for (ZyScrollItem* item : newItems->all()) {
            if (engine::Node* node = item->getContentNode()) {
                node->retain();
                kept.push_back(node);
            }
        }
    }
    engine::safeRelease(items);
    removeAllChildren(true);
    // The background nodes went with the children.
    background = nullptr;
    backgroundLayer = nullptr;
    // The retain taken above becomes the layer's own reference, given back by the destructor or by
    // the next layout.
    items = newItems;
    // Selection works through onItemClick, so selectOnClick makes the items clickable even if the
    // caller asked for none. It therefore has to be set before the layout.
    if (newItems)
        addItems(itemsClickAble || selectOnClick, clickOpacity, clickColor, itemTouchRect,
                 clipArea);
    for (engine::Node* node : kept)
        node->release();
}

// Walks the items with a cursor, rightwards from the window's left edge or downwards from its top.
// With widths 100 and 80, spacing 10 and a left edge at 0, the slots start at 0 and 110 and
// contentWidth ends at 200, as the last item's spacing counts too.
void ZyScrollLayer::addItems(bool clickable, std::uint8_t clickOpacity,
                             const engine::Color3B& clickColor, bool itemTouchRect, bool clipArea) {
    // Full opacity with white would make a pressed item look like an unpressed one, so this pair
    // is taken to mean no press effect.
    const bool noEffect = clickOpacity == 255 && clickColor == engine::Color3B::white();

    if (clipArea)
        setClipArea(scrollRect, true);
    const bool horizontal = isHScrollbox();
    float cursor = horizontal ? scrollRect.getMinX() : scrollRect.getMaxY();
    contentWidth = horizontal ? 0 : scrollRect.size.width;
    contentHeight = horizontal ? scrollRect.size.height : 0;

    int index = 0;
    for (ZyScrollItem* item : items->all()) {
        ZyBase* content = item->getContentZyBase();
        engine::Node* node = item->getContentNode();
        // An item without a node takes no room but still uses up an index, so that the tags keep
        // matching positions in the array.
        if (!node) {
            ++index;
            continue;
        }
        node->setTag(index++);
        float offset = 0;
        engine::Point anchor = node->getAnchorPoint();
        if (horizontal) {
            // With spacing, the anchor moves to the left edge and the node sits right at the
            // cursor. Without it the anchor stays and the position makes up for it: at cursor 200,
            // a width of 100 and an anchor of 0.5 give x = 250.
            if (itemSpacing > 0)
                node->setAnchorPoint(engine::Point(0, anchor.y));
            else
                offset = item->width * anchor.x;
            node->setPosition(cursor + offset, node->getPosition().y);
            cursor += item->width + itemSpacing;
            contentWidth += item->width + itemSpacing;
        } else {
            if (itemSpacing > 0) {
                anchor.y = 1;
                node->setAnchorPoint(engine::Point(anchor.x, 1));
            }
            // The distance from the slot's top down to the anchor. With the cursor at 300, a
            // height of 60 and an anchor of 0.5, it is 30 and the node goes to y = 270; with
            // spacing the anchor is 1 and it is 0.
            offset = item->height * (1 - anchor.y);
            node->setPosition(node->getPosition().x, cursor - offset);
            cursor -= item->height + itemSpacing;
            contentHeight += item->height + itemSpacing;
        }

        content->clickAble = clickable;
        // Items leave the touch unswallowed, so a drag that begins on one remains available to the
        // strip.
        content->swallowTouches = false;
        content->touchPriority = touchPriority - 1;
        if (noEffect) {
            content->noClickMoveEffect();
        } else {
            content->pressedOpacity = clickOpacity;
            content->pressedColor = clickColor;
        }
        if (itemSelectedSuffix[0])
            content->setSelectedSpriteSuffix(
                itemSelectedSuffix[0], itemSelectedSuffix[1] ? itemSelectedSuffix[1] : "", false);
        if (itemTouchRect && content->getZyInstanceType() == kTypeLayer) {
            const engine::Point at = node->getPosition();
            content->setCustomizeTouchRect(horizontal
                                               ? engine::Rect(-offset, touchRect.getMinY() - at.y,
                                                              item->width, touchRect.size.height)
                                               : engine::Rect(touchRect.getMinX() - at.x, -offset,
                                                              touchRect.size.width, item->height),
                                           true);
        }
        // Clicks go to the layer first, where onItemClick checks the window and handles selection
        // before the listener hears of them.
        if (clickable)
            content->setOnClick(this, &ZyScrollLayer::onItemClick);
        addChild2(content);
    }
    // Pages are counted only now that the loop has completed the content extent.
    countPages();
    currentPage = previousPage = 0;
    // No page is shown here; with the flag cleared, onEnter can have the first page of the new
    // items loaded.
    firstPageLoaded = false;
}

// Adopts the children already in the layer without moving them: it sorts them along the axis,
// gives each a slot reaching halfway to its neighbours and wraps it in an item. The layer's
// current bounding box becomes the window, so its size, scale and position must be final before
// the call.
void ZyScrollLayer::initWithSubNodes(bool clipArea) {
    scrollRect = boundingBox();
    if (clipArea)
        setClipArea(scrollRect, true);
    touchRect = scrollRect;
    setCustomizeTouchRect(touchRect, true);
    preSelectedItem = -2;
    selectedItem = -1;
    ZyScrollItemArray* newItems = ZyScrollItemArray::create();
    newItems->retain();
    engine::safeRelease(items);
    items = newItems;

    const bool horizontal = isHScrollbox();
    std::vector<engine::Node*> children;
    for (engine::Node* child : getChildren()) {
        // A child that does not convert to ZyBase stays on screen but does not become an item.
        if (child && convertToZyBase(child))
            children.push_back(child);
    }
    // The slot borders below are computed from the entries before and after, so the list must run
    // left to right or top to bottom. The stable sort keeps children at equal positions in their
    // existing order.
    std::stable_sort(children.begin(), children.end(), [&](engine::Node* a, engine::Node* b) {
        return horizontal ? a->getPosition().x < b->getPosition().x
                          : a->getPosition().y > b->getPosition().y;
    });

    const engine::Size size = getContentSize();
    float maxRight = 0;
    float minBottom = 99999;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const engine::Rect box = children[i]->boundingBox();
        const bool last = i + 1 == children.size();
        float width = 0;
        float height = 0;
        if (horizontal) {
            // The first slot starts at 0, the last ends at its own box, and the borders between
            // lie mid-gap. Boxes spanning 10 to 50 and 70 to 110 get slots 0 to 60 and 60 to 110,
            // so the widths are 60 and 50 before scaling.
            const float start =
                i == 0 ? 0 : (children[i - 1]->boundingBox().getMaxX() + box.getMinX()) / 2;
            const float end = last ? box.getMaxX()
                                   : (box.getMaxX() + children[i + 1]->boundingBox().getMinX()) / 2;
            width = (end - start) * getScaleX();
            height = size.height * getScaleY();
        } else {
            // The same scheme from the top down. In a height of 200, boxes spanning 150 to 190 and
            // 80 to 130 meet at 140, which gives two slots 60 high.
            const float top = i == 0
                                  ? size.height
                                  : (children[i - 1]->boundingBox().getMinY() + box.getMaxY()) / 2;
            const float bottom =
                last ? box.getMinY()
                     : (box.getMinY() + children[i + 1]->boundingBox().getMaxY()) / 2;
            height = (top - bottom) * getScaleY();
            width = size.width * getScaleX();
        }
        maxRight = std::max(maxRight, box.getMaxX());
        minBottom = std::min(minBottom, box.getMinY());
        children[i]->setTag(static_cast<int>(i));
        items->addItem(ZyScrollItem::create(convertToZyBase(children[i]), width, height));
    }
    if (horizontal) {
        // Child boxes are in the layer's own units while scrollRect is in the parent's, hence the
        // scale factor. The present position along the axis becomes the origin from which the
        // scroll limits are measured.
        contentWidth = maxRight * getScaleX();
        contentHeight = scrollRect.size.height;
        scrollOrigin.x = getPosition().x;
    } else {
        contentWidth = scrollRect.size.width;
        // Without children the strip is empty, not as tall as the starting bottom says.
        contentHeight = children.empty() ? 0 : scrollRect.size.height - minBottom * getScaleY();
        scrollOrigin.y = getPosition().y;
    }
    countPages();
    currentPage = previousPage = 0;
    firstPageLoaded = false;
}

// Adds up the item sizes again after they have changed and lets the strip settle within the new
// limits. The nodes are not repositioned here, and without items the length is 0.
void ZyScrollLayer::refreshScrollContent() {
    float length = 0;
    if (items) {
        for (ZyScrollItem* item : items->all())
            length += (isHScrollbox() ? item->width : item->height) + itemSpacing;
    }
    setScrollContentLength(length);
    updateScrollPosition(0, 0);
}

void ZyScrollLayer::setScrollContentLength(float length) {
    if (isHScrollbox())
        contentWidth = length;
    else
        contentHeight = length;
}

void ZyScrollLayer::setScrollRect(const engine::Rect& rect) {
    scrollRect = rect;
    setClipArea(rect, true);
    // The limits depend on the window's size, so the strip has to settle again whenever it
    // changes.
    updateScrollPosition(0, 0);
}

void ZyScrollLayer::setTouchRect(const engine::Rect& rect) {
    // The rectangle is kept twice: this copy filters item clicks in onItemClick, while the
    // customized one decides in containsTouchLocation which touches reach the layer.
    touchRect = rect;
    setCustomizeTouchRect(rect, true);
}

ZyScrollItem* ZyScrollLayer::getItem(int index) const {
    return items ? items->at(index) : nullptr;
}

int ZyScrollLayer::getItemCount() const {
    return items ? items->count() : 0;
}

// --- positions ---

float ZyScrollLayer::getScrollPosition() const {
    return isHScrollbox() ? getPosition().x : getPosition().y;
}

void ZyScrollLayer::setScrollPosition(float position) {
    if (isHScrollbox())
        setPosition(position, getPosition().y);
    else
        setPosition(getPosition().x, position);
}

// A horizontal strip starts at its origin and moves left. Content of 500 in a window of 200 with
// origin 0 gives a range of -300 to 0. Content of 150 would give 50, which the clamp turns into 0,
// so a strip that fits has no range.
float ZyScrollLayer::getMinPosition() const {
    if (isHScrollbox())
        return std::min(scrollOrigin.x - (contentWidth - scrollRect.size.width), scrollOrigin.x);
    return scrollOrigin.y;
}

// A vertical strip starts at its top and moves up to show later items, so here the origin is the
// lower limit. Content of 500 in a window of 200 with origin 0 gives 0 to 300.
float ZyScrollLayer::getMaxPosition() const {
    if (isHScrollbox())
        return scrollOrigin.x;
    return std::max(scrollOrigin.y + (contentHeight - scrollRect.size.height), scrollOrigin.y);
}

void ZyScrollLayer::setIsPageScrollAni(bool flag) {
    isPageScrollAni = flag;
    // Turning the flag off also stops the layer from being moved, and scrollButtonVisible then
    // shows both arrows at any position.
    moveAble = flag;
}

// --- callbacks ---

void ZyScrollLayer::setListener(engine::Ref* target) {
    // All slots share one target, so binding a single callback to a new object through
    // bindListener redirects the others as well. A null listener silences them, as the calls here
    // test it first.
    listener = target;
    onClick.retarget(target);
    onButtonClick.retarget(target);
    onPageChange.retarget(target);
    onDragBegan.retarget(target);
    onDragMoving.retarget(target);
    onDragEnded.retarget(target);
    onScrollStoped.retarget(target);
}

void ZyScrollLayer::doEventScrollStoped(engine::Node* node) {
    if (listener && onScrollStoped)
        onScrollStoped(node);
}

void ZyScrollLayer::onScrollActionEndCallback() {
    // Goes through the virtual event, so a subclass that overrides it also hears when a scroll
    // action ends.
    doEventScrollStoped(this);
}

// --- selection ---

void ZyScrollLayer::setSelectedItem(int index) {
    // The old index is saved before it is overwritten: choosing 2 and then 5 leaves 2 as the
    // previous selection and 5 as the current one. Choosing the same item twice makes both equal.
    preSelectedItem = selectedItem;
    if (selectedItem >= 0) {
        if (ZyScrollItem* old = getItem(selectedItem); old && old->getContentZyBase())
            old->getContentZyBase()->setIsSelected(false);
    }
    selectedItem = index;
    if (ZyScrollItem* item = getItem(index); item && item->getContentZyBase())
        item->getContentZyBase()->setIsSelected(true);
}

void ZyScrollLayer::setSpriteItemSelectedSuffix(const char* suffix, const char* fileName) {
    itemSelectedSuffix[0] = suffix;
    itemSelectedSuffix[1] = fileName;
}

void ZyScrollLayer::onItemClick(engine::Node* node, void* touch) {
    auto* engineTouch = static_cast<engine::Touch*>(touch);
    if (!node || !engineTouch)
        return;
    engine::Node* parent = getParent();
    // Items move with the strip and may lie partly or wholly outside the window, so the touch
    // itself is tested against touchRect. That rectangle is in the parent's space; without a
    // parent the raw location is used.
    const engine::Point at =
        parent ? parent->convertTouchToNodeSpace(engineTouch) : engineTouch->getLocation();
    if (!touchRect.containsPoint(at))
        return;
    // Selection comes before the callback, so the listener already reads the new and previous
    // indexes.
    if (selectOnClick)
        setSelectedItem(node->getTag());
    if (listener && onClick)
        onClick(node, touch);
}

// --- backgrounds ---

void ZyScrollLayer::setBackground(ZyBase* node, float x, float y) {
    if (background)
        background->nodeInstance()->removeFromParent(true);
    background = node;
    if (!node)
        return;
    node->nodeInstance()->setPosition(x, y);
    // The low order puts it behind the items but still in front of the gradient layer at -999999.
    addChild2(node, -1000);
}

// Creates the gradient as a child that travels with the strip, one screen longer than the content
// at both ends so that overshooting does not uncover its edge. A content width of 2000 on a 960
// wide screen gives 3920. The extents are read once, so the content should be laid out first.
void ZyScrollLayer::createBGLayerColor(const engine::Color4B& start, const engine::Color4B& end,
                                       const engine::Point& vector) {
    if (backgroundLayer)
        return;
    backgroundLayer = engine::LayerGradient::create(start, end, vector);
    if (!backgroundLayer)
        return;
    const engine::Size display = engine::Director::getInstance().getWinSize();
    if (isHScrollbox()) {
        backgroundLayer->setPosition(scrollRect.getMinX() - display.width, scrollRect.getMinY());
        backgroundLayer->setContentSize(
            engine::Size(display.width + contentWidth + display.width, contentHeight));
    } else {
        backgroundLayer->setPosition(scrollRect.getMinX(),
                                     scrollRect.getMinY() - contentHeight - display.height);
        backgroundLayer->setContentSize(
            engine::Size(contentWidth, display.height + contentHeight + display.height));
    }
    addChild(backgroundLayer, -999999);
}

void ZyScrollLayer::setBackgroundGradientColor(const engine::Color4B& start,
                                               const engine::Color4B& end,
                                               const engine::Point& vector) {
    if (!backgroundLayer) {
        createBGLayerColor(start, end, vector);
        return;
    }
    // An existing gradient only gets new colours, opacities and direction; its size and position
    // stay as they were created.
    backgroundLayer->setStartColor(engine::Color3B{start.r, start.g, start.b});
    backgroundLayer->setStartOpacity(start.a);
    backgroundLayer->setEndColor(engine::Color3B{end.r, end.g, end.b});
    backgroundLayer->setEndOpacity(end.a);
    backgroundLayer->setVector(vector);
}

void ZyScrollLayer::setBackgroundColor(const engine::Color4B& color) {
    // With the same colour at both ends, the direction makes no visible difference.
    setBackgroundGradientColor(color, color, engine::Point(0, -1));
}

// --- pausing and limits ---

void ZyScrollLayer::pauseScroll() {
    scrollPaused = true;
    moveAbleX = false;
    moveAbleY = false;
}

void ZyScrollLayer::resumeScroll() {
    // The strip stays paused, and isScrollPaused stays true, until this delay has run out.
    scheduleOnce(&ZyScrollLayer::onResumeScroll, 0.1f);
}

void ZyScrollLayer::onResumeScroll(float) {
    scrollPaused = false;
    // The flags are derived from the axis again, so whatever they held before the pause is not
    // restored.
    setOwnAxisMovable();
}

void ZyScrollLayer::setOwnAxisMovable() {
    moveAbleX = isHScrollbox();
    moveAbleY = !isHScrollbox();
}

// Turns the scroll range into a rectangle the layer may move in. With a range of -300 to 0 and 50
// allowed beyond each end, low is -350 and the length 400, so the position may run from -350 to
// 50. The large cross extent leaves the other axis practically free. The range is read at the time
// of the call, so call it again after the content or window changes.
void ZyScrollLayer::setLimitScroll(bool limited, float beyondMax, float beyondMin) {
    limitScroll = limited;
    if (!limited) {
        setCustomizeMoveAbleRect(engine::Rect());
        return;
    }
    const float low = getMinPosition() - beyondMin;
    const float length = getMaxPosition() + beyondMax - low;
    setCustomizeMoveAbleRect(isHScrollbox() ? engine::Rect(low, -10000, length, 20000)
                                            : engine::Rect(-10000, low, 20000, length));
}

// --- node operations ---

void ZyScrollLayer::runActionFadeIn(float duration, float delay, bool showIfHidden) {
    ZyLayer::runActionFadeIn(duration, delay, showIfHidden, 0, true);
    // This first decides which arrows belong at the current position; the loop then hides just
    // those and fades them in, leaving an arrow at an exhausted end hidden.
    scrollButtonVisible(getScrollPosition());
    for (ZySprite* arrow : {scrollButtonLeft, scrollButtonRight}) {
        if (!arrow || !arrow->isVisible())
            continue;
        arrow->stopAllActions();
        arrow->setVisible(false);
        arrow->runActionFadeIn(duration, delay, true, 0, true);
    }
}

void ZyScrollLayer::runActionFadeOut(float duration, float delay) {
    ZyLayer::runActionFadeOut(duration, delay, true, 0, true);
    for (ZySprite* arrow : {scrollButtonLeft, scrollButtonRight}) {
        if (!arrow || !arrow->isVisible())
            continue;
        arrow->stopAllActions();
        arrow->runActionFadeOut(duration, delay, true, 0, true);
    }
}

bool ZyScrollLayer::containsTouchLocation(engine::Touch* touch) {
    if (!customizeTouchRectEnabled)
        return ZyLayer::containsTouchLocation(touch);
    engine::Node* parent = getParent();
    // Tested in the parent's space, the touch area stays put while the layer scrolls; in the
    // layer's own space it would slide away with the strip.
    const engine::Point at = customizeTouchRectInNode && parent
                                 ? parent->convertTouchToNodeSpace(touch)
                                 : touch->getLocation();
    return customizeTouchRect.containsPoint(at);
}

void ZyScrollLayer::setVisible(bool visible) {
    ZyLayer::setVisible(visible);
    if (visible) {
        // Arrows are worked out from the position instead of simply being switched on, so one at
        // the end of the range stays hidden.
        scrollButtonVisible(getScrollPosition());
        return;
    }
    for (ZySprite* arrow : {scrollButtonLeft, scrollButtonRight}) {
        if (arrow)
            arrow->setVisible(false);
    }
}

void ZyScrollLayer::onEnter() {
    ZyLayer::onEnter();
    loadFirstPageOnce(true, false);
}
