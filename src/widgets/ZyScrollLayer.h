#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "toolkit/ZyHandlerSlot.h"
#include "toolkit/ZyLayer.h"
#include "widgets/ZyScrollItem.h"

namespace engine {
class ActionInterval;
class FiniteTimeAction;
class LayerGradient;
class Touch;
}  // namespace engine
class ZySprite;

// A strip of interactive items dragged along one axis inside a fixed, clipped
// window. Page mode snaps a release to whole windows; free mode throws the strip
// on after a flick, overshoots the ends and comes back. Arrows, selection, lazy
// loading of far pages and item drag-out are offered; one listener gets every
// callback. The layer's position along its axis is what scrolls.
class ZyScrollLayer : public ZyLayer {
  public:
    static constexpr int kLeftButtonTag = -10001;
    static constexpr int kRightButtonTag = -10002;
    static constexpr int kDragWaitTag = 19123;
    static constexpr int kScrollMoveTag = 19124;

    using NodeTouchSlot = ZyHandlerSlot<void(engine::Node*, void*)>;
    using DragBeganSlot = ZyHandlerSlot<bool(engine::Node*, void*)>;
    using PageChangeSlot = ZyHandlerSlot<void(engine::Node*, int, int)>;
    using ScrollStopedSlot = ZyHandlerSlot<void(engine::Node*)>;

    ZyScrollLayer();
    ~ZyScrollLayer() override;

    // --- content ---
    template <typename Target, typename Method>
    void initWithItems(ZyScrollItemArray* newItems, const engine::Rect& window,
                       const engine::Rect* touchWindow, bool lazy, Target target,
                       Method clickMethod, std::uint8_t clickOpacity,
                       const engine::Color3B& clickColor, bool itemsClickAble, bool itemTouchRect,
                       bool clipArea, float spacing, bool dragOut) {
        setListener(target);
        onClick.bind(listener, clickMethod);
        layOutItems(newItems, window, touchWindow, lazy, clickOpacity, clickColor, itemsClickAble,
                    itemTouchRect, clipArea, spacing, dragOut);
    }
    void initWithSubNodes(bool clipArea);
    void refreshScrollContent();
    void setScrollContentLength(float length);
    void setScrollRect(const engine::Rect& rect);
    const engine::Rect& getScrollRect() const { return scrollRect; }
    void setTouchRect(const engine::Rect& rect);
    const engine::Rect& getTouchRect() const { return touchRect; }
    ZyScrollItemArray* getItems() const { return items; }
    ZyScrollItem* getItem(int index) const;
    int getItemCount() const;
    float getContentWidth() const { return contentWidth; }
    float getContentHeight() const { return contentHeight; }

    // --- pages and positions ---
    void showPage(float page, bool asyncLoad, bool animated);
    void showCurrPage(bool animated) { showPage(currentPage, true, animated); }
    void showNextPage() { showPage(currentPage + 1, true, true); }
    void showPrevPage() { showPage(currentPage - 1, true, true); }
    void showLast(bool asyncLoad, bool animated);
    void showPageAndHideOther(float page);
    void loadFirstPageOnce(bool asyncLoad, bool animated);
    void setFirstPageLoaded(bool loaded) { firstPageLoaded = loaded; }
    bool isFirstPageLoaded() const { return firstPageLoaded; }
    float getCurrentPage();
    ZyScrollItem* getCurrentPageFirstItem();
    float getPageCount() const { return pageCount; }
    float getPageFromPosition(float position) const;
    float getMinPosition() const;
    float getMaxPosition() const;
    // Along the axis: x for a horizontal strip, y for a vertical one.
    float getScrollPosition() const;
    const engine::Point& getScrollOrigin() const { return scrollOrigin; }
    bool getIsPageScrollAni() const { return isPageScrollAni; }
    void setIsPageScrollAni(bool flag);
    // Snaps (page mode) or throws on (free mode) the strip after a release.
    void updateScrollPosition(float travel, std::int64_t durationMs);

    // --- callbacks: a non-null target becomes the listener of them all ---
    template <typename Target, typename Method>
    void setOnClick(Target target, Method method) {
        bindListener(onClick, target, method);
    }
    template <typename Target, typename Method>
    void setOnPageChange(Target target, Method method) {
        bindListener(onPageChange, target, method);
    }
    template <typename Target, typename Method>
    void setOnScrollStoped(Target target, Method method) {
        bindListener(onScrollStoped, target, method);
    }
    template <typename Target, typename Method>
    void setOnDragBegan(Target target, Method method) {
        bindListener(onDragBegan, target, method);
    }
    template <typename Target, typename Method>
    void setOnDragMoving(Target target, Method method) {
        bindListener(onDragMoving, target, method);
    }
    template <typename Target, typename Method>
    void setOnDragEnded(Target target, Method method) {
        bindListener(onDragEnded, target, method);
    }

    // --- selection ---
    void setSelectedItem(int index);
    int getSelectedItem() const { return selectedItem; }
    int getPreSelectedItem() const { return preSelectedItem; }
    // Kept by reference: pass literals.
    void setSpriteItemSelectedSuffix(const char* suffix, const char* fileName);

    // --- arrows ---
    template <typename Target, typename Method>
    void showScrollButton(const std::string& leftFile, const std::string& rightFile, float scale,
                          const std::string& soundFile, engine::Node* parent, float leftX,
                          float leftY, float rightX, float rightY, Target target,
                          Method onButtonClickMethod) {
        bindListener(onButtonClick, target, onButtonClickMethod);
        placeScrollButtons(leftFile, rightFile, scale, soundFile, parent, leftX, leftY, rightX,
                           rightY);
    }
    // Null when the file cannot be shown or there is no parent to put it in.
    ZySprite* createScrollButton(const std::string& file, engine::Node* parent, float x, float y,
                                 float scale);
    void removeScrollButton();
    void setScrollButtonVisible(bool visible);
    ZySprite* getScrollButtonLeft() const { return scrollButtonLeft; }
    ZySprite* getScrollButtonRight() const { return scrollButtonRight; }
    void onScrollButtonClick(engine::Node* node, void* touch);

    // --- backgrounds ---
    void setBackground(ZyBase* node, float x, float y);
    ZyBase* getBackground() const { return background; }
    void setBackgroundGradientColor(const engine::Color4B& start, const engine::Color4B& end,
                                    const engine::Point& vector);
    void setBackgroundColor(const engine::Color4B& color);
    engine::LayerGradient* getBackgroundLayer() const { return backgroundLayer; }

    // --- pausing and limits ---
    void pauseScroll();
    void resumeScroll();
    bool isScrollPaused() const { return scrollPaused; }
    void setLimitScroll(bool limited, float beyondMax, float beyondMin);

    // --- item events: the layer clicks its items itself; a client attaches the
    // drag-out handlers to its items' touch-able, moving and touch-ended events ---
    void onItemClick(engine::Node* node, void* touch);
    void onItemTouchAble(engine::Node* node, void* touch);
    void onItemMoving(engine::Node* node, void* moveEvent);
    void onItemTouchEnded(engine::Node* node, void* moveEvent);
    void onItemWaitingDragEnded(engine::Node* node);
    bool isItemDragging() const { return itemDragging; }
    bool isItemDragOut() const { return itemDragOut; }

    // --- overridden events and node operations ---
    void doEventTouchAble(engine::Node* node, void* touch) override;
    bool doEventWillMoveTo(engine::Node* node, void* moveEvent) override;
    void doEventMoveEnded(engine::Node* node, void* moveEvent) override;
    virtual void getPageItems(float page, int& first, int& last, float& offset);
    virtual void doEventScrollStoped(engine::Node* node);
    virtual bool isHScrollbox() const = 0;
    virtual float getItemScrollPosition(int index) = 0;
    using ZyLayer::runActionFadeIn;
    using ZyLayer::runActionFadeOut;
    virtual void runActionFadeIn(float duration, float delay, bool showIfHidden);
    virtual void runActionFadeOut(float duration, float delay);
    bool containsTouchLocation(engine::Touch* touch) override;
    void setVisible(bool visible) override;
    void onEnter() override;

    // Set by the client after construction.
    bool pageMode = true;
    bool loopPages = false;
    bool selectOnClick = false;

  protected:
    void layOutItems(ZyScrollItemArray* newItems, const engine::Rect& window,
                     const engine::Rect* touchWindow, bool lazy, std::uint8_t clickOpacity,
                     const engine::Color3B& clickColor, bool itemsClickAble, bool itemTouchRect,
                     bool clipArea, float spacing, bool dragOut);
    // Lays the items out and takes them in as children.
    void addItems(bool clickable, std::uint8_t clickOpacity, const engine::Color3B& clickColor,
                  bool itemTouchRect, bool clipArea);
    void placeScrollButtons(const std::string& leftFile, const std::string& rightFile, float scale,
                            const std::string& soundFile, engine::Node* parent, float leftX,
                            float leftY, float rightX, float rightY);
    void lazyLoadPage(float page, bool async);
    void scrollButtonVisible(float position);
    void createBGLayerColor(const engine::Color4B& start, const engine::Color4B& end,
                            const engine::Point& vector);
    void onScrollActionEndCallback();
    void onResumeScroll(float dt);
    void countPages();
    // The page's items by extent along x or y; startOfFirst is where the first begins.
    void walkPageItems(float page, bool alongY, int& first, int& last, float& startOfFirst) const;
    float windowLength() const;
    void setScrollPosition(float position);
    // Runs the movement along the axis, then rests.
    void runScrollMove(engine::FiniteTimeAction* movement);
    engine::ActionInterval* moveAlongAxis(float duration, float position);
    void updateFreeScrollPosition(float travel, std::int64_t durationMs);
    void setOwnAxisMovable();
    void doItemDragBegan(engine::Node* node, void* touch);
    void doItemDragEnd(engine::Node* node, void* moveEvent);

    template <typename Slot, typename Target, typename Method>
    void bindListener(Slot& slot, Target target, Method method) {
        if constexpr (!std::is_null_pointer_v<Target>) {
            if (target)
                setListener(target);
        }
        slot.bind(listener, method);
    }
    void setListener(engine::Ref* target);

    ZyScrollItemArray* items = nullptr;
    float contentWidth = 0;
    float contentHeight = 0;
    float pageCount = 0;
    float currentPage = 0;
    float previousPage = 0;
    engine::Rect scrollRect;
    engine::Rect touchRect;
    int selectedItem = -1;
    int preSelectedItem = -2;
    float itemSpacing = 0;
    ZySprite* scrollButtonLeft = nullptr;
    ZySprite* scrollButtonRight = nullptr;
    std::string buttonSound;
    ZyBase* background = nullptr;
    // Not retained: the scene that owns the layer outlives it.
    engine::Ref* listener = nullptr;
    NodeTouchSlot onClick;
    NodeTouchSlot onButtonClick;
    PageChangeSlot onPageChange;
    DragBeganSlot onDragBegan;
    NodeTouchSlot onDragMoving;
    NodeTouchSlot onDragEnded;
    ScrollStopedSlot onScrollStoped;
    bool isPageScrollAni = true;
    engine::LayerGradient* backgroundLayer = nullptr;
    bool firstPageLoaded = false;
    bool itemDragging = false;
    bool itemDragOut = false;
    const char* itemSelectedSuffix[2] = {nullptr, nullptr};
    bool scrollPaused = false;
    bool limitScroll = false;
    engine::Point scrollOrigin;
    engine::Point lastTouchPoint;
    bool lazyLoad = false;
    // The touch an item waits on before its drag-out may begin.
    engine::Touch* dragWaitTouch = nullptr;
};
