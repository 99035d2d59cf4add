/*
 * Keeps a layer's entries in the touch and keypad dispatchers in step with its switches and its
 * time on stage. The setters store the new value first and touch the dispatchers only while the
 * layer is running; onEnter and onExit cover the rest by adding and removing whatever is switched
 * on. Drawing goes through Node unless clipping is enabled.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Renderer.h"
#include "engine/TouchDispatcher.h"

namespace engine {

namespace {
TouchDispatcher& touchDispatcher() {
    return *Director::getInstance().getTouchDispatcher();
}
KeypadDispatcher& keypadDispatcher() {
    return *Director::getInstance().getKeypadDispatcher();
}
}  // namespace

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    // The layer's position then places its lower left corner, while the centre anchor stays set
    // for scaling and rotation.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

void Layer::onEnter() {
    if (touchEnabled_)
        registerWithTouchDispatcher();
    if (keypadEnabled_)
        keypadDispatcher().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_)
        unregisterTouches();
    if (keypadEnabled_)
        keypadDispatcher().removeDelegate(this);
    Node::onExit();
}

void Layer::registerWithTouchDispatcher() {
    if (touchMode_ == TouchMode::AllAtOnce) {
        touchDispatcher().addStandardDelegate(this, touchPriority_);
    } else {
        touchDispatcher().addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    }
}

// Removes both kinds of registration because setTouchMode has already stored the new mode when
// this runs, so touchMode_ no longer tells how the layer was added. The casts pick the base class
// whose entry is meant.
void Layer::unregisterTouches() {
    touchDispatcher().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    touchDispatcher().removeDelegate(static_cast<StandardTouchDelegate*>(this));
}

void Layer::reregisterTouches() {
    if (touchEnabled_ && isRunning()) {
        unregisterTouches();
        registerWithTouchDispatcher();
    }
}

// Off stage the flag alone changes, and onEnter registers later. The early return on an unchanged
// value keeps a running layer from being added twice.
void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled)
        return;
    touchEnabled_ = enabled;
    if (!isRunning())
        return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterTouches();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode)
        return;
    touchMode_ = mode;
    reregisterTouches();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority)
        return;
    touchPriority_ = priority;
    reregisterTouches();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows)
        return;
    swallowsTouches_ = swallows;
    reregisterTouches();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled)
        return;
    keypadEnabled_ = enabled;
    if (!isRunning())
        return;
    if (enabled) {
        keypadDispatcher().addDelegate(this);
    } else {
        keypadDispatcher().removeDelegate(this);
    }
}

void Layer::setClippingRect(const Rect& rect) {
    clippingRect_ = rect;
    clippingEnabled_ = true;
}

void Layer::visit(Renderer& renderer) {
    if (!clippingEnabled_) {
        Node::visit(renderer);
        return;
    }
    if (!isVisible())
        return;
    // This path bypasses Node::visit, so it applies the visibility test and the node's transform
    // itself. The matrix goes on before the scissor because the rectangle is given in the layer's
    // own space; the pops undo the two in reverse.
    renderer.pushMatrix();
    renderer.multiplyMatrix(nodeToParentTransform());
    renderer.pushScissor(clippingRect_);
    visitContent(renderer);
    renderer.popScissor();
    renderer.popMatrix();
}

}  // namespace engine
