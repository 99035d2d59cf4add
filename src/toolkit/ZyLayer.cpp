/*
 * Covers the layer's life on stage: taking in interactive children, registering for touches,
 * measuring bounds and clipping. Entering the stage registers the layer according to its able
 * flags, and the engine's touch callbacks then pass straight on to the matching touch handlers.
 * Bounds are gathered from the interactive children in world coordinates and turned back into the
 * layer's own space when needed. With clipping on, visit sets up the matrix and scissor itself and
 * draws the content between them.
 */
#include "toolkit/ZyLayer.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/TouchDispatcher.h"
#include "engine/View.h"
#include "toolkit/ZyUtils.h"

namespace {

engine::TouchDispatcher& touchDispatcher() {
    return *engine::Director::getInstance().getTouchDispatcher();
}

// Start values of the running bounds over the children.
constexpr float kBoundsStart = 99999;

}  // namespace

ZyLayer* ZyLayer::create() {
    return engine::createAutoreleased<ZyLayer>();
}

bool ZyLayer::init() {
    return engine::Layer::init();
}

ZyLayer::~ZyLayer() {
    // The dispatcher does not own its delegates: a layer registered off stage
    // must not be called after it is gone.
    touchDispatcher().removeDelegate(static_cast<engine::TargetedTouchDelegate*>(this));
    // The targeted and standard interfaces are separate bases whose addresses can differ, so each
    // is removed through its own pointer type.
    touchDispatcher().removeDelegate(static_cast<engine::StandardTouchDelegate*>(this));
}

void ZyLayer::addChild2(ZyBase* child) {
    if (!child)
        return;
    addChild(child->nodeInstance());
    // The layer's bounds come from its children, so the selected frame is placed again after each
    // addition made this way.
    resetSelectedFramePos();
}

void ZyLayer::addChild2(ZyBase* child, int zOrder) {
    if (!child)
        return;
    addChild(child->nodeInstance(), zOrder);
    resetSelectedFramePos();
}

void ZyLayer::addChild2(ZyBase* child, int zOrder, int tag) {
    if (!child)
        return;
    addChild(child->nodeInstance(), zOrder, tag);
    resetSelectedFramePos();
}

// --- touch registration ---

void ZyLayer::addTouchDelegate() {
    // Clicking and moving follow a single touch, while scaling and rotating need all touches at
    // once. A layer may use both ways; with all the flags off it registers for neither.
    if (clickAble || moveAble || touchAble) {
        engine::TouchDispatcher& dispatcher = touchDispatcher();
        auto* targeted = static_cast<engine::TargetedTouchDelegate*>(this);
        // Registering again takes up the current priority and swallowing.
        if (dispatcher.isRegistered(targeted))
            dispatcher.removeDelegate(targeted);
        dispatcher.addTargetedDelegate(targeted, touchPriority, swallowTouches);
    }
    if (scaleAble || rotateAble) {
        setTouchPriority(touchPriority);
        setTouchMode(engine::TouchMode::AllAtOnce);
        setTouchEnabled(true);
    }
}

void ZyLayer::onEnter() {
    // Runs before the registration, so flags or a priority set in this hook still count.
    doOnEnter();
    if (autoRegisterTouchDelegate)
        addTouchDelegate();
    engine::Layer::onEnter();
}

void ZyLayer::onExit() {
    doOnExit();
    // With automatic registration off, whoever registered the layer also has to remove it; the
    // destructor is the last resort.
    if (autoRegisterTouchDelegate)
        touchDispatcher().removeDelegate(static_cast<engine::TargetedTouchDelegate*>(this));
    engine::Layer::onExit();
}

bool ZyLayer::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    return touchBegan(touch, event);
}

void ZyLayer::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    touchMoved(touch, event);
}

void ZyLayer::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    touchEnded(touch, event);
}

void ZyLayer::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    touchCancelled(touch, event);
}

void ZyLayer::ccTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    touchesBegan(touches, event);
}

void ZyLayer::ccTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    touchesMoved(touches, event);
}

void ZyLayer::ccTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    touchesEnded(touches, event);
}

void ZyLayer::ccTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    touchesCancelled(touches, event);
}

// --- bounds ---

engine::Rect ZyLayer::getContentRectInWorld() {
    // The minimums start high and the maximums low, so the first child replaces all four. Children
    // spanning x 10 to 60 and 40 to 120 give minX 10, maxX 120 and a width of 110.
    float minX = kBoundsStart, minY = kBoundsStart;
    float maxX = -kBoundsStart, maxY = -kBoundsStart;
    bool anyChild = false;
    forEachInteractiveChild([&](ZyBase* child) {
        const engine::Rect r = child->getContentRectInWorld();
        minX = std::min(minX, r.getMinX());
        minY = std::min(minY, r.getMinY());
        maxX = std::max(maxX, r.getMaxX());
        maxY = std::max(maxY, r.getMaxY());
        anyChild = true;
    });
    // Without an interactive child the start values would give a width of -199998, so the layer's
    // own content size is used instead.
    if (!anyChild)
        return nodeToWorldTransform().apply(engine::Rect(engine::Point(), getContentSize()));
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

engine::Rect ZyLayer::getContentRectNotTransform() {
    // The inverse transform undoes scaling: at a total scale of 2 without rotation, a world width
    // of 200 comes back as 100.
    return worldToNodeTransform().apply(getContentRectInWorld());
}

engine::Size ZyLayer::getContentScaleSize() {
    return getContentRectNotTransform().size;
}

// --- clipping ---

void ZyLayer::setClipArea(const engine::Rect& rect, bool inParent) {
    clipArea = rect;
    clipInParent = inParent;
    // Setting an area also turns clipping on; setClipEnabled(false) turns it off and keeps the
    // area.
    clipEnabled = true;
}

void ZyLayer::updateClipRectOnScreen() {
    engine::Node* space = clipInParent ? getParent() : this;
    // Without a parent to convert from, the area is taken as world coordinates already.
    const engine::Rect world = space ? space->nodeToWorldTransform().apply(clipArea) : clipArea;
    const engine::View* view = engine::Director::getInstance().getView();
    const engine::Rect viewport = view->getViewportRect();
    const float sx = view->getScaleX();
    const float sy = view->getScaleY();
    // Scale first, then shift by the viewport's origin: world x 100 at scale 2 with the viewport
    // starting at 30 gives pixel 230, while a width of 50 becomes 100 without the shift.
    clipRectOnScreen = engine::Rect(world.getMinX() * sx + viewport.getMinX(),
                                    world.getMinY() * sy + viewport.getMinY(),
                                    world.size.width * sx, world.size.height * sy);
}

void ZyLayer::visit(engine::Renderer& renderer) {
    if (!clipEnabled) {
        engine::Layer::visit(renderer);
        return;
    }
    // This path does not go through the base class's visit, so it has to skip hidden layers
    // itself.
    if (!isVisible())
        return;
    if (!ZyUtils::s_isCaptureScreen)
        updateClipRectOnScreen();
    // The renderer's scissor follows the matrix and the render target, so the
    // clip holds on screen and inside captures alike.
    renderer.pushMatrix();
    // The moment of the push picks the space: before the layer's own transform the area is in the
    // parent's coordinates, after it in the layer's.
    if (clipInParent)
        renderer.pushScissor(clipArea);
    renderer.multiplyMatrix(nodeToParentTransform());
    if (!clipInParent)
        renderer.pushScissor(clipArea);
    visitContent(renderer);
    // Exactly one of the two branches pushed a scissor, so a single pop balances it, in reverse
    // order of the pushes.
    renderer.popScissor();
    renderer.popMatrix();
}
