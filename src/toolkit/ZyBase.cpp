/*
 * Adds touch events, selection, saved placement and ready-made actions to a node, which it reaches
 * through nodeInstance(). Events go through the doEvent methods, which call a handler only when
 * both the shared target and that handler are set. Each restore method uses what the matching save
 * wrote last, so the save has to come first. The id of the moving touch and the toggle-selected
 * object are shared by all instances, and the destructor lets go of both when they belong to the
 * dying object.
 */
#include "toolkit/ZyBase.h"

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"
#include "toolkit/ZyInstantActions.h"

// -1 means that no touch holds it. The destructor and resetVariable free it only when it equals
// their own touchId, so one node cannot end another node's touch.
int ZyBase::globalMovingTouchId = -1;
ZyBase* ZyBase::toggleSelectedObj = nullptr;

ZyBase::~ZyBase() {
    if (toggleSelectedObj == this)
        toggleSelectedObj = nullptr;
    // A node destroyed mid-touch must not keep every exclusive node waiting.
    if (touching && globalMovingTouchId == touchId)
        globalMovingTouchId = -1;
    // These sprites are held by reference count, and this object must give its share back.
    for (engine::Sprite*& frame : selectedFrames)
        engine::safeRelease(frame);
}

// --- events ---

void ZyBase::setHandlerTarget(engine::Ref* target) {
    // Besides being passed to each handler, the target is the master switch: with a null target no
    // doEvent method calls anything, even if handlers are still set. A new kind of handler must be
    // added to this list, or it would miss a change of target.
    handlerTarget = target;
    touchAbleHandler.retarget(target);
    clickHandler.retarget(target);
    dblClickHandler.retarget(target);
    beforeMovingHandler.retarget(target);
    willMoveToHandler.retarget(target);
    movingHandler.retarget(target);
    moveEndedHandler.retarget(target);
    selectedHandler.retarget(target);
    touchEndedHandler.retarget(target);
    touchCancelledHandler.retarget(target);
}

void ZyBase::doEventTouchAble(engine::Node* node, void* touch) {
    if (handlerTarget && touchAbleHandler)
        touchAbleHandler(node, touch);
}

void ZyBase::doEventClick(engine::Node* node, void* touch) {
    if (handlerTarget && clickHandler)
        clickHandler(node, touch);
}

void ZyBase::doEventDblClick(engine::Node* node, void* touch) {
    if (handlerTarget && dblClickHandler)
        dblClickHandler(node, touch);
}

// Without a target or handler the answer is true, so a node nobody listens to gets the same result
// as one whose handler returns true. doEventWillMoveTo follows the same rule.
bool ZyBase::doEventBeforeMoving(engine::Node* node, void* touch) {
    if (handlerTarget && beforeMovingHandler)
        return beforeMovingHandler(node, touch);
    return true;
}

bool ZyBase::doEventWillMoveTo(engine::Node* node, void* moveEvent) {
    if (handlerTarget && willMoveToHandler)
        return willMoveToHandler(node, moveEvent);
    return true;
}

void ZyBase::doEventMoving(engine::Node* node, void* moveEvent) {
    if (handlerTarget && movingHandler)
        movingHandler(node, moveEvent);
}

void ZyBase::doEventMoveEnded(engine::Node* node, void* moveEvent) {
    if (handlerTarget && moveEndedHandler)
        moveEndedHandler(node, moveEvent);
}

void ZyBase::doEventSelected(engine::Node* node) {
    if (handlerTarget && selectedHandler)
        selectedHandler(node);
}

void ZyBase::doEventTouchEnded(engine::Node* node, void* moveEvent) {
    if (handlerTarget && touchEndedHandler)
        touchEndedHandler(node, moveEvent);
}

void ZyBase::doEventTouchCancelled(engine::Node* node, void* moveEvent) {
    if (handlerTarget && touchCancelledHandler)
        touchCancelledHandler(node, moveEvent);
}

void ZyBase::doOnEnter() {}

void ZyBase::doOnExit() {
    // A node that does not register itself keeps its touch state when it leaves the stage.
    if (autoRegisterTouchDelegate)
        resetVariable();
}

// --- state ---

void ZyBase::setEnabled(bool enable, bool) {
    // The second argument is ignored here; this version just stores the flag.
    enabled = enable;
}

bool ZyBase::isEnabled() {
    return enabled;
}

int ZyBase::getZyInstanceType() const {
    // nodeZyInstanceType gives this same value for a null or plain node, so a caller cannot tell
    // those from an object that keeps this default.
    return kTypeNone;
}

void ZyBase::resetVariable() {
    // Must come before touchId is cleared, since the comparison needs the old id.
    if (globalMovingTouchId == touchId)
        globalMovingTouchId = -1;
    touchId = -1;
    touching = false;
    secondTouchDown = false;
    multiTouching = false;
    lastPinchDistance = 0;
    lastPinchAngle = 0;
}

void ZyBase::setCustomizeTouchRect(const engine::Rect& rect, bool inNodeSpace) {
    customizeTouchRectEnabled = true;
    customizeTouchRectInNode = inNodeSpace;
    customizeTouchRect = rect;
}

void ZyBase::setNewTouchPriority(int priority) {
    // Stored even when the node is not registered; the dispatcher is told only about delegates it
    // already knows.
    touchPriority = priority;
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance().getTouchDispatcher();
    engine::Node* node = nodeInstance();
    if (auto* targeted = dynamic_cast<engine::TargetedTouchDelegate*>(node)) {
        if (dispatcher->isRegistered(targeted))
            dispatcher->setPriority(priority, targeted);
    }
    // Not an else branch: a node may implement both delegate kinds, and each has its own
    // registration.
    if (auto* standard = dynamic_cast<engine::StandardTouchDelegate*>(node)) {
        if (dispatcher->isRegistered(standard))
            dispatcher->setPriority(priority, standard);
    }
}

void ZyBase::setAutoRegisterTouchDelegate(bool autoRegister, bool recursive) {
    autoRegisterTouchDelegate = autoRegister;
    // Passing true again in the lambda carries the setting down through all levels of interactive
    // children.
    if (recursive)
        forEachInteractiveChild([autoRegister](ZyBase* child) {
            child->setAutoRegisterTouchDelegate(autoRegister, true);
        });
}

// --- save and restore ---

void ZyBase::saveCurrentPosition() {
    // There is one slot, so a second save before the restore replaces the first. The same holds
    // for scale, z-order, rotation and the enabled flag.
    savedPosition = nodeInstance()->getPosition();
}

void ZyBase::restoreSavedPosition(float duration) {
    // A positive duration starts an action and returns at once, so the node is not yet back when
    // the call ends; zero or less places it immediately. Scale and rotation are restored the same
    // way.
    if (duration > 0) {
        runOnNode(engine::MoveTo::create(duration, savedPosition));
    } else {
        nodeInstance()->setPosition(savedPosition);
    }
}

void ZyBase::saveCurrentScale() {
    savedScaleX = nodeInstance()->getScaleX();
    savedScaleY = nodeInstance()->getScaleY();
}

void ZyBase::restoreSavedScale(float duration) {
    if (duration > 0) {
        runOnNode(engine::ScaleTo::create(duration, savedScaleX, savedScaleY));
    } else {
        nodeInstance()->setScaleX(savedScaleX);
        nodeInstance()->setScaleY(savedScaleY);
    }
}

void ZyBase::saveCurrentZOrder() {
    savedZOrder = nodeInstance()->getZOrder();
}

void ZyBase::restoreSavedZOrder() {
    nodeInstance()->setZOrder(savedZOrder);
}

void ZyBase::saveCurrentRotate() {
    savedRotate = nodeInstance()->getRotation();
}

void ZyBase::restoreSavedRotate(float duration) {
    if (duration > 0) {
        runOnNode(engine::RotateTo::create(duration, savedRotate));
    } else {
        nodeInstance()->setRotation(savedRotate);
    }
}

void ZyBase::saveCurrentEnabled(bool recursive) {
    // Each child keeps its own flag, so a child that was already disabled stays so after a
    // recursive restore.
    savedEnabled = enabled;
    if (recursive)
        forEachInteractiveChild([](ZyBase* child) { child->saveCurrentEnabled(true); });
}

void ZyBase::restoreSavedEnabled(bool recursive) {
    // Through setEnabled, so the disabled look follows the restored state.
    setEnabled(savedEnabled, false);
    if (recursive)
        forEachInteractiveChild([](ZyBase* child) { child->restoreSavedEnabled(true); });
}

// --- copying ---

void ZyBase::copyProperties(ZyBase* from, ZyBase* to, bool full) {
    // Placement, selection, the enabled flag and the user data slots are copied in any case; full
    // adds the target, handlers, and move, click, scale and rotate settings. Saved values and the
    // state of a touch in progress are not taken over, so the copy does not claim the source's
    // touch.
    if (!from || !to)
        return;
    engine::Node* source = from->nodeInstance();
    engine::Node* target = to->nodeInstance();
    target->setScaleX(source->getScaleX());
    target->setScaleY(source->getScaleY());
    target->setRotation(source->getRotation());
    target->setAnchorPoint(source->getAnchorPoint());
    target->setPosition(source->getPosition());
    target->setVisible(source->isVisible());
    if (full) {
        // The target has to come along with the handlers, because the doEvent methods stay silent
        // without it.
        to->setHandlerTarget(from->handlerTarget);
        to->touchAbleHandler = from->touchAbleHandler;
        to->clickHandler = from->clickHandler;
        to->dblClickHandler = from->dblClickHandler;
        to->moveEndedHandler = from->moveEndedHandler;
        to->touchEndedHandler = from->touchEndedHandler;
        to->movingHandler = from->movingHandler;
        to->beforeMovingHandler = from->beforeMovingHandler;
        to->willMoveToHandler = from->willMoveToHandler;
        to->moveAble = from->moveAble;
        to->moveAbleX = from->moveAbleX;
        to->moveAbleY = from->moveAbleY;
        to->clickAble = from->clickAble;
        to->touchPriority = from->touchPriority;
        to->swallowTouches = from->swallowTouches;
        to->moveEffect = from->moveEffect;
        to->clickEffect = from->clickEffect;
        to->pressedColor = from->pressedColor;
        to->pressedOpacity = from->pressedOpacity;
        to->colorEffect = from->colorEffect;
        to->opacityEffect = from->opacityEffect;
    }
    // When the source has no custom rect, one the target already had stays in force.
    if (from->customizeTouchRectEnabled)
        to->setCustomizeTouchRect(from->customizeTouchRect, from->customizeTouchRectInNode);
    to->toggleSelect = from->toggleSelect;
    to->singleSelect = from->singleSelect;
    to->selectedFrameEffect = from->selectedFrameEffect;
    to->setSelectedSpriteSuffix(from->selectedSuffix, from->selectedFileName, false);
    // Comes after the suffix, file name and select flags, so the state is applied with the copied
    // settings in place.
    to->setIsSelected(from->isSelected);
    if (full) {
        to->scaleAble = from->scaleAble;
        to->minScale = from->minScale;
        to->maxScale = from->maxScale;
        to->rotateAble = from->rotateAble;
        to->setHandlerTarget(from->handlerTarget);
        to->selectedHandler = from->selectedHandler;
    }
    // Written straight to the field, so nothing a subclass does in setEnabled happens here.
    to->enabled = from->enabled;
    // Only the slot's value is copied, so both objects then hold the same pointer or packed
    // integer.
    to->userData2 = from->userData2;
    to->invisibleTouchAble = from->invisibleTouchAble;
    to->relativeMove = from->relativeMove;
    to->userTag = from->userTag;
}

// --- animation helpers ---

engine::Action* ZyBase::runOnNode(engine::Action* action) {
    // The action helpers below all end here, so a null action gives a null result instead of
    // reaching the node.
    if (!action)
        return nullptr;
    return nodeInstance()->runAction(action);
}

engine::Action* ZyBase::runActionRotateForever(float secondsPerTurn) {
    // Adds 360 degrees per round and never finishes by itself.
    return runOnNode(engine::RepeatForever::create(engine::RotateBy::create(secondsPerTurn, 360)));
}

engine::Action* ZyBase::runActionScaleTo(float duration, float scale) {
    return runOnNode(engine::ScaleTo::create(duration, scale));
}

engine::Action* ZyBase::runActionScaleTo(float duration, float scaleX, float scaleY) {
    return runOnNode(engine::ScaleTo::create(duration, scaleX, scaleY));
}

engine::Action* ZyBase::runActionMoveTo(float duration, const engine::Point& position,
                                        float delay) {
    engine::MoveTo* move = engine::MoveTo::create(duration, position);
    // With a delay the returned action is the whole sequence, not the move, which matters to a
    // caller who keeps it to stop it later.
    if (delay > 0)
        return runOnNode(engine::Sequence::create(engine::DelayTime::create(delay), move));
    return runOnNode(move);
}

engine::Action* ZyBase::runActionMoveTo(float duration, float x, float y, float delay) {
    return runActionMoveTo(duration, engine::Point(x, y), delay);
}

engine::Action* ZyBase::runActionMoveIn(float duration, const engine::Point& offset, float delay) {
    engine::Node* node = nodeInstance();
    // The position at the time of the call counts as home, so call this while the node rests in
    // its place, not during another move. With home (100, 200) and offset (0, -50) the node jumps
    // to (100, 150) and glides back to (100, 200).
    const engine::Point home = node->getPosition();
    node->setPosition(home + offset);
    // Hidden until the delay is over, so the node is not seen waiting at the offset.
    node->setVisible(false);
    return runOnNode(engine::Sequence::create(engine::DelayTime::create(delay),
                                              engine::Show::create(),
                                              engine::MoveTo::create(duration, home)));
}

engine::Action* ZyBase::runActionMoveOut(float duration, const engine::Point& offset, float delay) {
    const engine::Point home = nodeInstance()->getPosition();
    // The node is hidden before it is put back, so the jump home is not seen. It ends invisible at
    // its old position, from where runActionMoveIn can bring it in again.
    return runOnNode(engine::Sequence::create(engine::DelayTime::create(delay),
                                              engine::MoveTo::create(duration, home + offset),
                                              engine::Hide::create(), engine::Place::create(home)));
}

engine::Action* ZyBase::runActionDelayRemove(float delay) {
    return runOnNode(
        engine::Sequence::create(engine::DelayTime::create(delay), ZyActionRemove::create()));
}

// --- types ---

ZyBase* ZyBase::convertToZyBase(engine::Node* node) {
    // A run-time cast: it gives null for a null node and for one that is not a ZyBase, and
    // nodeZyInstanceType relies on that.
    return dynamic_cast<ZyBase*>(node);
}

int ZyBase::nodeZyInstanceType(engine::Node* node) {
    ZyBase* interactive = convertToZyBase(node);
    return interactive ? interactive->getZyInstanceType() : kTypeNone;
}
