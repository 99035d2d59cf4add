/*
 * Divides the strip into pages as long as the window and moves it between them. walkPageItems
 * turns a page into a range of items and the start of the first one, and getPageItems makes that
 * an offset from the scroll origin. showPage builds on it to load, move and notify, and a release
 * in page mode ends there too. Movements go through runScrollMove, which keeps a single tagged one
 * alive.
 */
#include <cmath>

#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "widgets/ZyScrollLayer.h"

namespace {

// Up to this much of a page of overhang adds no page.
constexpr float kPageOverhang = 0.05f;
// A page-mode release must travel further than this to turn the page.
constexpr float kPageTurnTravel = 100;
constexpr float kPageMoveSeconds = 0.3f;

}  // namespace

float ZyScrollLayer::windowLength() const {
    return isHScrollbox() ? scrollRect.size.width : scrollRect.size.height;
}

void ZyScrollLayer::countPages() {
    const float window = windowLength();
    if (window <= 0) {
        pageCount = 0;
        return;
    }
    const float length = (isHScrollbox() ? contentWidth : contentHeight) / window;
    const float whole = std::floor(length);
    // Content 2.04 windows long makes 2 pages; 2.3 windows makes 3.
    pageCount = whole + (length - whole > kPageOverhang ? 1 : 0);
}

float ZyScrollLayer::getPageFromPosition(float position) const {
    const float window = windowLength();
    if (window <= 0)
        return 0;
    // A horizontal strip moves left to advance, so x falls as the page grows; a vertical one
    // rises. With the origin at 0 and a window of 100, x = -150 is page 1.5.
    const float page = isHScrollbox() ? (scrollOrigin.x - position) / window
                                      : (position - scrollOrigin.y) / window;
    return page >= pageCount ? pageCount - 1 : page;
}

// Adds up item sizes until both ends of the page are found. An item opens the page when more than
// half of it lies past the page's start. With items of 100, no spacing and a window of 300, page 1
// covers 300 to 599: item 3 is first, starting at 300, and item 5 is last.
void ZyScrollLayer::walkPageItems(float page, bool alongY, int& first, int& last,
                                  float& startOfFirst) const {
    first = -1;
    last = -1;
    startOfFirst = 0;
    const int count = getItemCount();
    const float window = windowLength();
    const float pageStart = window * page;
    const float pageEnd = window * (page + 1) - 1;
    float withSpacing = 0;
    float sizes = 0;
    for (int i = 0; i < count && (first < 0 || last < 0); ++i) {
        const ZyScrollItem* item = items->at(i);
        const float size = alongY ? item->height : item->width;
        const float start = withSpacing;
        withSpacing += size + itemSpacing;
        sizes += size;
        if (first < 0 && sizes - pageStart > size / 2) {
            first = i;
            startOfFirst = start;
        }
        if (last < 0 && withSpacing >= pageEnd)
            last = i;
    }
    // A page that is not full never reaches its end in the walk, so it closes with the last item;
    // without items this stays -1.
    if (last < 0)
        last = count - 1;
}

void ZyScrollLayer::getPageItems(float page, int& first, int& last, float& offset) {
    walkPageItems(page, false, first, last, offset);
    if (first >= 0)
        offset -= scrollOrigin.x;
}

float ZyScrollLayer::getCurrentPage() {
    return pageMode ? currentPage : getPageFromPosition(getScrollPosition());
}

ZyScrollItem* ZyScrollLayer::getCurrentPageFirstItem() {
    int first = -1, last = -1;
    float offset = 0;
    getPageItems(getCurrentPage(), first, last, offset);
    return getItem(first);
}

void ZyScrollLayer::showPage(float page, bool asyncLoad, bool animated) {
    const bool wraps = !isPageScrollAni || loopPages;
    // The empty strip is handled first, since pageCount - 1 would be -1. With 5 pages, page 5
    // becomes 0 and page -1 becomes 4 when wrapping; otherwise they stop at 4 and 0.
    if (pageCount <= 0)
        page = 0;
    else if (page < 0)
        page = wraps ? pageCount - 1 : 0;
    else if (page >= pageCount)
        page = wraps ? 0 : pageCount - 1;

    currentPage = page;
    int first = -1, last = -1;
    float offset = 0;
    getPageItems(page, first, last, offset);
    if (lazyLoad)
        lazyLoadPage(page, asyncLoad);

    const float target = isHScrollbox() ? -offset : offset;
    if (isPageScrollAni && animated) {
        runScrollMove(moveAlongAxis(kPageMoveSeconds, target));
    } else {
        // A movement still running would overwrite the position set next.
        stopActionByTag(kScrollMoveTag);
        setScrollPosition(target);
        doEventScrollStoped(this);
    }
    if (isVisible())
        scrollButtonVisible(target);
    if (currentPage != previousPage && listener && onPageChange)
        onPageChange(this, static_cast<int>(currentPage), static_cast<int>(previousPage));
    // Updated only after the callback, which needs both the old and the new page.
    previousPage = currentPage;
    firstPageLoaded = true;
}

void ZyScrollLayer::showLast(bool asyncLoad, bool animated) {
    if (pageMode) {
        showPage(pageCount - 1, asyncLoad, animated);
        return;
    }
    setScrollPosition(isHScrollbox() ? getMinPosition() : getMaxPosition());
    // Zero travel cannot be a flick, so in free mode this only settles the strip, loads the
    // pictures there and updates the buttons.
    updateScrollPosition(0, 0);
}

void ZyScrollLayer::showPageAndHideOther(float page) {
    showPage(page, lazyLoad, false);
    int first = -1, last = -1;
    float offset = 0;
    // Uses currentPage, not the argument, because showPage may have wrapped or limited it.
    getPageItems(currentPage, first, last, offset);
    for (int i = 0; i < getItemCount(); ++i) {
        engine::Node* node = items->at(i)->getContentNode();
        if (node && (i < first || i > last))
            node->setVisible(false);
    }
}

void ZyScrollLayer::loadFirstPageOnce(bool asyncLoad, bool animated) {
    // Any earlier showPage sets the flag, so this never moves a strip that already shows a page.
    if (!firstPageLoaded)
        showPage(currentPage, asyncLoad, animated);
}

engine::ActionInterval* ZyScrollLayer::moveAlongAxis(float duration, float position) {
    const engine::Point& at = getPosition();
    return engine::MoveTo::create(
        duration, isHScrollbox() ? engine::Point(position, at.y) : engine::Point(at.x, position));
}

void ZyScrollLayer::runScrollMove(engine::FiniteTimeAction* movement) {
    // Moves add up in this engine: a new one replaces the one still running.
    stopActionByTag(kScrollMoveTag);
    engine::Action* sequence = engine::Sequence::create(
        movement, engine::CallFunc::create(this, &ZyScrollLayer::onScrollActionEndCallback));
    // The tag sits on the whole sequence, so stopping a movement also drops its end callback.
    sequence->setTag(kScrollMoveTag);
    runAction(sequence);
}

void ZyScrollLayer::updateScrollPosition(float travel, std::int64_t durationMs) {
    if (!isPageScrollAni)
        return;
    if (!pageMode) {
        updateFreeScrollPosition(travel, durationMs);
        return;
    }
    const bool horizontal = isHScrollbox();
    // A finger moving left asks for later items in a horizontal strip, but in a vertical one it is
    // the upward, positive move that does.
    if (travel < -kPageTurnTravel) {
        if (horizontal)
            showNextPage();
        else
            showPrevPage();
    } else if (travel > kPageTurnTravel) {
        if (horizontal)
            showPrevPage();
        else
            showNextPage();
    } else {
        showCurrPage(true);
    }
}
