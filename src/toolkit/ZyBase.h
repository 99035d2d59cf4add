/*
 * Holds the settings, per-touch state and handler slots behind a node's touch behaviour, and
 * checks handler types at compile time. A setOn call goes through bindHandler, which settles the
 * shared target and fills one slot; the doEvent methods later call what the slots hold. The host
 * feeds touchBegan, touchMoved and touchEnded for the finger being tracked, and the plural touches
 * methods for a second finger; both groups share touching, firstTouchId, lastLocation and
 * maybeClick. A finger has to be claimed by touchBegan first, since touchesBegan and touchesMoved
 * return at once until touching is set.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "toolkit/ZyHandlerSlot.h"
#include "toolkit/ZyMoveEvent.h"

namespace engine {
class Action;
class Event;
class Sprite;
class Touch;
}  // namespace engine

// The touch behaviour every interactive node carries as its second base: it turns
// the engine's touch callbacks into game events (touch-able, click, double click,
// before-moving, will-move-to, moving, move-ended, selected, touch-ended,
// touch-cancelled), drags the node, shows a pressed look, keeps a selected state,
// scales and rotates with two fingers, and saves and restores the node's placement.
// The host node forwards the engine's touch callbacks and registers with the
// touch dispatcher.
class ZyBase {
  public:
    using TouchHandler = ZyHandlerSlot<void(engine::Node*, void*)>;
    using PermissionHandler = ZyHandlerSlot<bool(engine::Node*, void*)>;
    using SelectedHandler = ZyHandlerSlot<void(engine::Node*)>;

    static constexpr int kTypeNone = -1;
    static constexpr int kTypeSprite = 1;
    static constexpr int kTypeLayer = 2;
    static constexpr int kTypeSkeleton = 3;

    ZyBase() = default;
    // Two copies would hold the same retained selectedFrames pointers and the state of one touch;
    // clone() is the way to get a second node.
    ZyBase(const ZyBase&) = delete;
    ZyBase& operator=(const ZyBase&) = delete;

    // --- events: (target, member function); a null target keeps the current one,
    // a null function clears the slot ---
    template <typename Target, typename Method>
    void setOnTouchAble(Target target, Method handler) {
        bindHandler(touchAbleHandler, target, handler);
    }
    // Turns clickAble on only when a target is given, because touchBegan refuses a node that is
    // neither clickAble nor moveAble. With a null target the flag stays as it was, so bind with a
    // target or set clickAble directly.
    template <typename Target, typename Method>
    void setOnClick(Target target, Method handler) {
        if (bindHandler(clickHandler, target, handler))
            clickAble = true;
    }
    template <typename Target, typename Method>
    void setOnDblClick(Target target, Method handler) {
        if (bindHandler(dblClickHandler, target, handler))
            clickAble = true;
    }
    template <typename Target, typename Method>
    void setOnBeforeMoving(Target target, Method handler) {
        bindHandler(beforeMovingHandler, target, handler);
    }
    template <typename Target, typename Method>
    void setOnWillMoveTo(Target target, Method handler) {
        bindHandler(willMoveToHandler, target, handler);
    }
    // Binding moving or move-ended with a target makes the node draggable as well, so a node that
    // should only report the finger needs moveAbleX and moveAbleY turned off.
    template <typename Target, typename Method>
    void setOnMoving(Target target, Method handler) {
        if (bindHandler(movingHandler, target, handler))
            moveAble = true;
    }
    template <typename Target, typename Method>
    void setOnMoveEnded(Target target, Method handler) {
        if (bindHandler(moveEndedHandler, target, handler))
            moveAble = true;
    }
    template <typename Target, typename Method>
    void setOnSelected(Target target, Method handler) {
        bindHandler(selectedHandler, target, handler);
    }
    template <typename Target, typename Method>
    void setOnTouchEnded(Target target, Method handler) {
        bindHandler(touchEndedHandler, target, handler);
    }
    template <typename Target, typename Method>
    void setOnTouchCancelled(Target target, Method handler) {
        bindHandler(touchCancelledHandler, target, handler);
    }

    // Each calls its handler on the target when both are set.
    virtual void doEventTouchAble(engine::Node* node, void* touch);
    virtual void doEventClick(engine::Node* node, void* touch);
    virtual void doEventDblClick(engine::Node* node, void* touch);
    // True when no handler answers.
    virtual bool doEventBeforeMoving(engine::Node* node, void* touch);
    virtual bool doEventWillMoveTo(engine::Node* node, void* moveEvent);
    virtual void doEventMoving(engine::Node* node, void* moveEvent);
    virtual void doEventMoveEnded(engine::Node* node, void* moveEvent);
    // Runs after a deselection too, and also when the value did not change, so a handler has to
    // read getIsSelected to learn the state.
    virtual void doEventSelected(engine::Node* node);
    virtual void doEventTouchEnded(engine::Node* node, void* moveEvent);
    virtual void doEventTouchCancelled(engine::Node* node, void* moveEvent);
    virtual void doOnEnter();
    virtual void doOnExit();
    virtual ~ZyBase();

    // --- called by the host node ---
    virtual void addTouchDelegate() = 0;
    virtual bool containsTouchLocation(engine::Touch* touch);
    virtual bool touchBegan(engine::Touch* touch, engine::Event* event);
    virtual void touchMoved(engine::Touch* touch, engine::Event* event);
    virtual void touchEnded(engine::Touch* touch, engine::Event* event);
    virtual void touchCancelled(engine::Touch* touch, engine::Event* event);
    virtual std::unique_ptr<ZyMoveEvent> newTouchEndedEvent(engine::Touch* touch);
    virtual void touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void touchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void touchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);

    // --- what the host node supplies ---
    virtual engine::Node* nodeInstance() = 0;
    virtual void loadSpriteTexture(bool async) = 0;
    virtual void unloadSpriteTexture() = 0;
    virtual engine::Size getContentScaleSize() = 0;
    virtual engine::Rect getContentRectInWorld() = 0;
    virtual engine::Rect getContentRectNotTransform() = 0;
    virtual void setOpacity2(std::uint8_t opacity) = 0;
    virtual void setColor2(const engine::Color3B& color) = 0;
    virtual engine::Color3B getColor2() = 0;
    virtual void runActionFadeIn(float duration, float delay, bool showIfHidden, int depth,
                                 bool cleanup) = 0;
    virtual void runActionFadeOut(float duration, float delay, bool hideAtEnd, int depth,
                                  bool cleanup) = 0;
    virtual void runActionFadeTo(float duration, std::uint8_t opacity, float delay,
                                 bool cleanup) = 0;
    // The clone's interactive part; the clone is autoreleased.
    virtual ZyBase* clone(bool full, bool cloneSprites) = 0;
    virtual void setEnabled(bool enabled, bool recursive);
    virtual bool isEnabled();
    // A suffix starting with "|" replaces the whole file with fileName.
    virtual void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& fileName,
                                            bool async) = 0;
    virtual void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) = 0;
    // kTypeSprite, kTypeLayer, kTypeSkeleton; each node kind names itself.
    virtual int getZyInstanceType() const;

    // --- state ---
    bool getIsSelected() const { return isSelected; }
    void setIsSelected(bool selected);
    bool isMaybeClick() const { return maybeClick; }
    static ZyBase* getToggleSelectedObj() { return toggleSelectedObj; }
    void resetVariable();

    // --- hit testing and dragging ---
    void setCustomizeTouchRect(const engine::Rect& rect, bool inNodeSpace);
    const engine::Rect& getCustomizeTouchRect() const { return customizeTouchRect; }
    void cancelCustomizeTouchRect() { customizeTouchRectEnabled = false; }
    void setInvisibleTouchAble(bool touchAbleWhenInvisible) {
        invisibleTouchAble = touchAbleWhenInvisible;
    }
    // The limits apply to the node's position in its parent's coordinates, not to its edges, and
    // both ends are allowed. For x from 0 to 300, a drag to 340 leaves the node at 300.
    void setCustomizeMoveAbleRect(const engine::Rect& rect) { customizeMoveAbleRect = rect; }
    const engine::Rect& getCustomizeMoveAbleRect() const { return customizeMoveAbleRect; }
    // Decides what a drag adds up. Off, the target is the position at touch-down plus the whole
    // finger offset; on, it is the current position plus the last step. With the limit at 100, a
    // node at 90 and a finger going 30 right and then 10 back, off gives 100 and 100, because 90 +
    // 20 is still past the limit, while on gives 100 and then 90.
    void setRelativeMove(bool relative) { relativeMove = relative; }
    void setNewTouchPriority(int priority);
    void setAutoRegisterTouchDelegate(bool autoRegister, bool recursive);

    // --- looks ---
    void setEffect(bool pressed);
    void showSelectedFrame(bool show);
    void resetSelectedFramePos();
    void noClickMoveEffect();
    void defaultClickMoveEffect();
    // An empty suffix means no selected look.
    void setSelectedSpriteSuffix(const std::string& suffix, const std::string& fileName,
                                 bool async);
    void setDisabledSpriteSuffix(const std::string& suffix, const std::string& fileName);
    void setNormalFileName(const std::string& name) { normalFileName = name; }
    void setSelectedFileName(const std::string& file) { setSelectedSpriteSuffix("|", file, false); }
    void setDisabledFileName(const std::string& file) { setDisabledSpriteSuffix("|", file); }

    // --- data ---
    float getUserTag() const { return userTag; }
    void setUserTag(float tag) { userTag = tag; }
    void* getUserData2() const { return userData2; }
    void setUserData2(void* data) { userData2 = data; }

    // --- save and restore; a duration above 0 animates the restore ---
    void saveCurrentPosition();
    const engine::Point& getSavedPosition() const { return savedPosition; }
    void setSavedPosition(const engine::Point& position) { savedPosition = position; }
    void restoreSavedPosition(float duration);
    void saveCurrentScale();
    // Answers with the horizontal scale alone; a node scaled unevenly needs getSavedScaleX and
    // getSavedScaleY.
    float getSavedScale() const { return savedScaleX; }
    float getSavedScaleX() const { return savedScaleX; }
    float getSavedScaleY() const { return savedScaleY; }
    void restoreSavedScale(float duration);
    void saveCurrentZOrder();
    int getSavedZOrder() const { return savedZOrder; }
    void restoreSavedZOrder();
    void saveCurrentRotate();
    float getSavedRotate() const { return savedRotate; }
    void restoreSavedRotate(float duration);
    void saveCurrentEnabled(bool recursive);
    void restoreSavedEnabled(bool recursive);

    static void copyProperties(ZyBase* from, ZyBase* to, bool full);

    // --- animation helpers on the node; each returns the action it runs ---
    engine::Action* runActionRotateForever(float secondsPerTurn);
    engine::Action* runActionScaleTo(float duration, float scale);
    engine::Action* runActionScaleTo(float duration, float scaleX, float scaleY);
    engine::Action* runActionMoveTo(float duration, const engine::Point& position, float delay);
    engine::Action* runActionMoveTo(float duration, float x, float y, float delay);
    engine::Action* runActionMoveIn(float duration, const engine::Point& offset, float delay);
    engine::Action* runActionMoveOut(float duration, const engine::Point& offset, float delay);
    engine::Action* runActionDelayRemove(float delay);

    // --- types ---
    // The interactive part of a node, or null.
    static ZyBase* convertToZyBase(engine::Node* node);
    // kTypeSprite, kTypeLayer, kTypeSkeleton, or kTypeNone for anything else and null.
    static int nodeZyInstanceType(engine::Node* node);

  protected:
    // Calls f on every direct child that has an interactive part.
    template <typename F>
    void forEachInteractiveChild(F f);

    // Set after a click and after a double click alike, so a third quick tap is timed from the
    // second one and is a double click again.
    std::int64_t lastClickTime = 0;
    engine::Sprite* selectedFrames[4] = {nullptr, nullptr, nullptr, nullptr};
    // 0 means no sample yet: the first two-finger move only records the distance, since there is
    // nothing to compare it with.
    double lastPinchDistance = 0;
    double lastPinchAngle = 0;
    void* userData2 = nullptr;
    engine::Point beginNodePosition;
    // Points are in the parent's coordinates, the ones node positions use; locations are what
    // touch->getLocation returns. Dragging needs the first kind, while the click zone and the
    // pinch use the second.
    engine::Point beginPoint;
    engine::Point beginLocation;
    engine::Point lastPoint;
    engine::Point lastLocation;
    // Where the finger last changed direction, or where it went down if it has not turned yet;
    // turnOffsetX and turnOffsetY count from here.
    engine::Point turnLocation;
    engine::Point maxOffset;
    bool relativeMove = false;
    std::int64_t beginTime = 0;
    // True means toward larger x. touchBegan does not reset it, so firstMove has to keep a touch's
    // first move from counting as a turn.
    bool lastDirectionX = false;
    bool lastDirectionY = false;
    bool firstMove = false;
    int touchId = -1;
    // Unlike touchId, it keeps its value after touchEnded; secondFinger uses it to skip the
    // tracked finger.
    int firstTouchId = -1;
    bool touching = false;
    bool multiTouching = false;
    // Outlives multiTouching: it holds until the first finger ends, so lifting the second finger
    // cannot turn the gesture back into a click.
    bool secondTouchDown = false;
    bool maybeClick = false;
    bool isSelected = false;
    bool customizeTouchRectEnabled = false;
    bool customizeTouchRectInNode = false;
    engine::Rect customizeTouchRect;
    // Checked at touch-down and again before a click, so disabling a node in mid-touch drops the
    // click but still lets the touch end.
    bool enabled = true;
    bool invisibleTouchAble = false;
    // "|" means selectedFileName replaces the whole file.
    std::string selectedSuffix;
    std::string selectedFileName;
    bool selectedAsyncLoad = false;
    std::string normalFileName;
    std::string disabledSuffix;
    std::string disabledFileName;
    float userTag = -1.0f;
    engine::Point savedPosition;
    float savedScaleX = 1.0f;
    float savedScaleY = 1.0f;
    int savedZOrder = 0;
    float savedRotate = 0;
    bool savedEnabled = true;
    bool autoRegisterTouchDelegate = true;
    // Not retained: the scene that owns the node outlives it.
    engine::Ref* handlerTarget = nullptr;
    TouchHandler touchAbleHandler;
    TouchHandler clickHandler;
    TouchHandler dblClickHandler;
    PermissionHandler beforeMovingHandler;
    PermissionHandler willMoveToHandler;
    TouchHandler movingHandler;
    TouchHandler moveEndedHandler;
    SelectedHandler selectedHandler;
    TouchHandler touchEndedHandler;
    TouchHandler touchCancelledHandler;

  public:
    // Flags that layouts, scenes and helpers set directly.
    bool touchAble = false;
    bool moveAble = false;
    // With both axes off, dragNode leaves the node in place, skips will-move-to and still reports
    // moving with the finger's point.
    bool moveAbleX = true;
    bool moveAbleY = true;
    bool moveEffect = true;
    // Zero width and height: unbounded.
    engine::Rect customizeMoveAbleRect;
    bool clickAble = false;
    // In milliseconds, and inclusive: with a double-click handler bound, a tap 250 after the last
    // one is a double click, and one 251 after it is a plain click.
    std::int64_t doubleClickInterval = 250;
    bool clickEffect = true;
    bool scaleAble = false;
    float minScale = 0.5f;
    float maxScale = 2.0f;
    bool rotateAble = false;
    bool opacityEffect = true;
    std::uint8_t pressedOpacity = 200;
    bool colorEffect = true;
    engine::Color3B pressedColor = {166, 166, 166};
    int touchPriority = 0;
    bool swallowTouches = false;
    // Refuses a finger while globalMovingTouchId holds a different one, so a second finger cannot
    // grab this node while the first is busy with another.
    bool exclusiveTouch = true;
    // A click flips the selection, while a finished drag always selects.
    bool toggleSelect = false;
    // Works only along with toggleSelect: selecting this node then deselects the one in
    // toggleSelectedObj.
    bool singleSelect = true;
    bool selectedFrameEffect = false;
    bool touchDelegateAdded = false;

  protected:
    // The touch the last claiming node tracks; -1 when none.
    static int globalMovingTouchId;
    // The node last selected under toggleSelect + singleSelect.
    static ZyBase* toggleSelectedObj;

  private:
    // Turns the target into the engine::Ref* that handlerTarget stores. The implicit conversion
    // rejects, at compile time, a class that does not derive from Ref; a literal nullptr takes the
    // other branch.
    template <typename Target>
    static engine::Ref* targetOf(Target target) {
        if constexpr (std::is_null_pointer_v<Target>) {
            return nullptr;
        } else {
            return target;
        }
    }
    // U is deduced from the member pointer, so a handler inherited from a base of the target's
    // class passes, and one from an unrelated class fails to compile. Only non-const member
    // functions match this overload. The check is skipped for a literal nullptr target, which
    // names no class to compare with.
    template <typename Target, typename U, typename R, typename... Args>
    static void checkTargetClass(R (U::*)(Args...)) {
        if constexpr (!std::is_null_pointer_v<Target>) {
            static_assert(std::is_base_of_v<U, std::remove_pointer_t<Target>>,
                          "the handler must be a member function of the target's class");
        }
    }
    // Chosen when the handler is a literal nullptr, which clears a slot and has no class to check.
    template <typename Target>
    static void checkTargetClass(std::nullptr_t) {}

    // Stores the handler and, with a target, makes it the target of every slot.
    // Returns whether a target was given.
    template <typename Slot, typename Target, typename Method>
    bool bindHandler(Slot& slot, Target target, Method method) {
        checkTargetClass<Target>(method);
        engine::Ref* newTarget = targetOf(target);
        // The target has to be set before bind, which is given handlerTarget. With a null target
        // the slot is bound to the target already held, so giving the target once is enough for
        // later calls.
        if (newTarget)
            setHandlerTarget(newTarget);
        slot.bind(handlerTarget, method);
        return newTarget != nullptr;
    }
    void setHandlerTarget(engine::Ref* target);

    bool showsPressedLook() const;
    engine::Point touchInParent(engine::Touch* touch, const engine::Point& fallback);
    void dragNode(engine::Touch* touch, const engine::Point& point, const engine::Point& location);
    void trackDirection(const engine::Point& location);
    void pinchScale(double distance);
    void twistRotate(const engine::Point& secondLocation);
    bool ensureSelectedFrames();
    engine::Action* runOnNode(engine::Action* action);
};

template <typename F>
void ZyBase::forEachInteractiveChild(F f) {
    engine::Node* node = nodeInstance();
    if (!node)
        return;
    // A copy: an operation on a child may change the children.
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        // The walk ends at the first null entry rather than skipping it.
        if (!child)
            break;
        if (ZyBase* interactive = convertToZyBase(child))
            f(interactive);
    }
}
