/*
 * Creates the two arrows of a scroll strip, shows each only while there is something left to
 * scroll to on its side, and turns clicks on them into page changes. The arrows live in a holder
 * node, not necessarily the layer, so they stay in place while the strip moves, and the layer has
 * to hide and remove them itself. Either pointer may be null, which is why each use tests it.
 */
#include "engine/Log.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "widgets/ZyScrollLayer.h"

namespace {

constexpr int kArrowZOrder = 9999;

}  // namespace

void ZyScrollLayer::placeScrollButtons(const std::string& leftFile, const std::string& rightFile,
                                       float scale, const std::string& soundFile,
                                       engine::Node* parent, float leftX, float leftY, float rightX,
                                       float rightY) {
    // Arrows shown before would stay on screen with nothing driving them.
    removeScrollButton();
    // If one file fails to load, the other arrow is still placed and works alone.
    scrollButtonLeft = createScrollButton(leftFile, parent, leftX, leftY, scale);
    scrollButtonRight = createScrollButton(rightFile, parent, rightX, rightY, scale);
    buttonSound = soundFile;
    const bool horizontal = isHScrollbox();
    if (scrollButtonLeft) {
        scrollButtonLeft->setTag(kLeftButtonTag);
        // Coordinates of 0, 0 ask for the default place, just inside the window's edge: with a
        // left edge at 0 and an arrow 40 wide, x becomes 20. In a vertical strip the left arrow
        // goes to the top.
        if (leftX == 0 && leftY == 0) {
            const engine::Size size = scrollButtonLeft->boundingBox().size;
            scrollButtonLeft->setPosition(
                horizontal
                    ? engine::Point(scrollRect.getMinX() + size.width / 2, scrollRect.getMidY())
                    : engine::Point(scrollRect.getMidX(), scrollRect.getMaxY() - size.height / 2));
        }
    }
    if (scrollButtonRight) {
        scrollButtonRight->setTag(kRightButtonTag);
        if (rightX == 0 && rightY == 0) {
            const engine::Size size = scrollButtonRight->boundingBox().size;
            scrollButtonRight->setPosition(
                horizontal
                    ? engine::Point(scrollRect.getMaxX() - size.width / 2, scrollRect.getMidY())
                    : engine::Point(scrollRect.getMidX(), scrollRect.getMinY() + size.height / 2));
        }
    }
    scrollButtonVisible(getScrollPosition());
}

ZySprite* ZyScrollLayer::createScrollButton(const std::string& file, engine::Node* parent, float x,
                                            float y, float scale) {
    engine::Node* holder = parent ? parent : getParent();
    if (!holder) {
        engine::logError(engine::kLogTag, "%s: %s", "ZyScrollLayer::createScrollButton",
                         "no parent to hold the arrow");
        return nullptr;
    }
    ZySprite* arrow = ZySprite::spriteWithFile(file);
    if (!arrow) {
        engine::logError(engine::kLogTag, "%s: %s", "ZyScrollLayer::createScrollButton",
                         file.c_str());
        return nullptr;
    }
    arrow->setPosition(x, y);
    arrow->setScale(scale);
    // A click is wired only if it can do something. showScrollButton binds onButtonClick before
    // placing the arrows, so this test already sees it.
    if (pageMode || onButtonClick)
        arrow->setOnClick(this, &ZyScrollLayer::onScrollButtonClick);
    // Starts hidden, until scrollButtonVisible has compared the position with the limits.
    arrow->setVisible(false);
    arrow->touchPriority = touchPriority - 2;
    arrow->swallowTouches = true;
    holder->addChild(arrow, kArrowZOrder);
    return arrow;
}

void ZyScrollLayer::removeScrollButton() {
    // Looping over the addresses of the members lets both be cleared, so no pointer to a removed
    // arrow remains.
    for (ZySprite** arrow : {&scrollButtonLeft, &scrollButtonRight}) {
        if (*arrow)
            (*arrow)->removeFromParent(true);
        *arrow = nullptr;
    }
}

void ZyScrollLayer::setScrollButtonVisible(bool visible) {
    if (visible) {
        scrollButtonVisible(getScrollPosition());
        return;
    }
    for (ZySprite* arrow : {scrollButtonLeft, scrollButtonRight}) {
        if (arrow)
            arrow->setVisible(false);
    }
}

void ZyScrollLayer::scrollButtonVisible(float position) {
    bool left = true;
    bool right = true;
    // With looping pages or with isPageScrollAni off, both arrows stay on, as neither end counts
    // as final.
    if (isPageScrollAni && !loopPages) {
        const float low = getMinPosition();
        const float high = getMaxPosition();
        if (isHScrollbox()) {
            // With a range of -300 to 0, position 0 shows only the right arrow and -300 only the
            // left. Content that fits has equal limits and shows neither.
            left = position < high;
            right = position > low;
        } else {
            // The vertical strip rests at its low limit with the first items in view, so the
            // comparisons swap.
            left = position > low;
            right = position < high;
        }
    }
    if (scrollButtonLeft)
        scrollButtonLeft->setVisible(left);
    if (scrollButtonRight)
        scrollButtonRight->setVisible(right);
}

void ZyScrollLayer::onScrollButtonClick(engine::Node* node, void* touch) {
    // The page change is requested first, then the sound plays and the listener is told. Outside
    // page mode the strip does not move here, and the click only reaches the sound and the
    // listener.
    if (pageMode && node) {
        if (node->getTag() == kLeftButtonTag)
            showPrevPage();
        else if (node->getTag() == kRightButtonTag)
            showNextPage();
    }
    if (!buttonSound.empty())
        ZyUtils::playEffect(buttonSound, false);
    if (listener && onButtonClick)
        onButtonClick(node, touch);
}
