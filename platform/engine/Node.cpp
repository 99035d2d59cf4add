/*
 * Implements the scene tree: nodes own their children by reference count, keep them sorted for
 * drawing, and pass lifecycle calls down to them. Position, scale, rotation, anchor and size feed
 * one cached matrix, from which drawing and coordinate conversion both work. Actions and timed
 * callbacks live in outside managers, keyed by the node, and are paused whenever it is not
 * running. Entering resumes them, exiting pauses them, and cleanup or destruction removes them.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace engine {

namespace {
// Ties in z-order are broken by arrival: later children draw on top.
unsigned int nextOrderOfArrival() {
    static unsigned int counter = 0;
    return ++counter;
}

bool drawsBefore(const Node* a, const Node* b) {
    if (a->getZOrder() != b->getZOrder())
        return a->getZOrder() < b->getZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}
}  // namespace

Node::Node() {
    Director& director = Director::getInstance();
    scheduler_ = director.getScheduler();
    actionManager_ = director.getActionManager();
    // The node holds its own reference, so the manager is still there for the destructor, which
    // releases it only after the last call.
    actionManager_->retain();
}

Node::~Node() {
    // Entries keyed by this node must not outlive it.
    actionManager_->removeAllActionsFromTarget(this);
    actionManager_->release();
    scheduler_->unscheduleAllForTarget(this);
    for (Node* child : children_) {
        // A child held elsewhere lives on, so it must not keep a pointer to this node.
        child->parent_ = nullptr;
        child->release();
    }
    safeRelease(userObject_);
}

Node* Node::create() {
    return createAutoreleased<Node>();
}

void Node::setPosition(const Point& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Point& anchor) {
    anchorPoint_ = anchor;
    markTransformDirty();
}

Point Node::getAnchorPointInPoints() const {
    // Turns the anchor from a fraction into local units: (0.5, 0.5) on a 100 by 40 node gives (50,
    // 20).
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    // The size affects the matrix because the anchor is a fraction of it.
    markTransformDirty();
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setUserObject(Ref* object) {
    assignRetained(userObject_, object);
}

// --- the tree ---

void Node::addChild(Node* child) {
    // The short forms keep the child's present z-order and tag. Null is passed along and dropped
    // by the last overload.
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : 0);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this)
        return;
    if (child->parent_) {
        logError(kLogTag, "%s: %s", "Node::addChild", "the child already has a parent");
        return;
    }
    child->retain();
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child, zOrder);
    // A running parent brings the child in at once; otherwise the child enters when the parent
    // does. By now the child is fully linked, so its callbacks can use its parent and siblings.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// The child must not be in the list already. Both sort keys are set before the search, which
// compares them. With children at z 0, 0 and 1, a new one at z 0 goes to index 2, after its
// equals.
void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    children_.insert(std::upper_bound(children_.begin(), children_.end(), child, drawsBefore),
                     child);
}

void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end())
        return;
    // Taken out before its z-order changes, since a wrong key inside the list would break the
    // sorted order the search relies on. The new arrival number puts it on top of its equals, even
    // if the z-order is the same.
    children_.erase(it);
    insertChild(child, zOrder);
}

void Node::setZOrder(int zOrder) {
    if (parent_) {
        // The parent must do this, because its list is sorted by the value being changed.
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
    }
}

// Exit calls come first, while the child still has its parent. Without cleanup its actions and
// callbacks stay registered, so they can resume if it is added again.
void Node::detachChild(Node* child, bool cleanup) {
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    child->parent_ = nullptr;
    // Searched for only now, since the calls above may have changed the list.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end())
        children_.erase(it);
    // Comes last, because this may destroy the child.
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    // The parent pointer tells whether the child belongs here, so strangers are ignored without a
    // search.
    if (!child || child->parent_ != this)
        return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Node*> children = children_;
    for (Node* child : children) {
        if (child->parent_ == this)
            detachChild(child, cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    // The parent's reference may be the last one, so the node must not be used after this unless
    // the caller holds it.
    if (parent_)
        parent_->removeChild(this, cleanup);
}

// Looks at direct children only. If several share the tag, the one drawn first is returned.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag)
            return child;
    }
    return nullptr;
}

// --- transforms ---

const AffineTransform& Node::nodeToParentTransform() const {
    if (transformDirty_) {
        Point anchor = getAnchorPointInPoints();
        // When the anchor is ignored, adding it here cancels the shift below, so an unscaled,
        // unrotated node has its local origin at position_.
        Point origin = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
        // Moving the anchor to the origin first makes scaling and rotation turn about it. With
        // anchor (50, 20), scale 2, no rotation and position (200, 100), local (0, 0) goes to
        // (-50, -20), then (-100, -40), then (100, 60).
        transform_ = AffineTransform::translation(-anchor.x, -anchor.y)
                         .then(AffineTransform::scaling(scaleX_, scaleY_))
                         .then(AffineTransform::rotationDegrees(rotation_))
                         .then(AffineTransform::translation(origin.x, origin.y));
        transformDirty_ = false;
    }
    return transform_;
}

AffineTransform Node::parentToNodeTransform() const {
    return nodeToParentTransform().inverse();
}

// Climbs to the root on each call. The result is not cached, because a change in an ancestor does
// not mark its descendants dirty.
AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform transform = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        transform = transform.then(p->nodeToParentTransform());
    return transform;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverse();
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    // Measures from the anchor instead of the local origin, so a world point lying on the anchor
    // gives (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::boundingBox() const {
    // The result is in the parent's space. A 100 by 40 node centred at (200, 100), unscaled and
    // unrotated, covers (150, 80) to (250, 120).
    return nodeToParentTransform().apply(Rect(Point(), contentSize_));
}

// --- drawing ---

void Node::visit(Renderer& renderer) {
    // Returning here hides the whole subtree, as the children are drawn from within this call.
    if (!visible_)
        return;
    renderer.pushMatrix();
    renderer.multiplyMatrix(nodeToParentTransform());
    visitContent(renderer);
    renderer.popMatrix();
}

// Relies on the sorted list: children with a negative z-order are drawn behind this node's own
// content, the rest in front.
void Node::visitContent(Renderer& renderer) {
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
        children_[i]->visit(renderer);
    draw(renderer);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer);
}

void Node::draw(Renderer&) {}

// --- lifecycle ---

void Node::forEachChildSafely(void (Node::*f)()) {
    // Callbacks may add or remove children, so the loop runs over a copy. The extra references
    // keep a removed child valid until its parent can be checked, and such a child is then
    // skipped.
    std::vector<Node*> children = children_;
    for (Node* child : children)
        child->retain();
    for (Node* child : children) {
        if (child->parent_ == this)
            (child->*f)();
    }
    for (Node* child : children)
        child->release();
}

void Node::onEnter() {
    // Set before the children are visited, so a child added by one of their callbacks is entered
    // by addChild; it is not in the copied list and does not enter twice.
    running_ = true;
    resumeSchedulerAndActions();
    forEachChildSafely(&Node::onEnter);
}

void Node::onEnterTransitionDidFinish() {
    forEachChildSafely(&Node::onEnterTransitionDidFinish);
}

void Node::onExitTransitionDidStart() {
    forEachChildSafely(&Node::onExitTransitionDidStart);
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added during their callbacks is not entered.
    running_ = false;
    forEachChildSafely(&Node::onExit);
}

// Exiting only pauses actions and callbacks; this drops them for the whole subtree.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    forEachChildSafely(&Node::cleanup);
}

// --- actions ---

Action* Node::runAction(Action* action) {
    // Added paused when the node is not running, so it makes no progress until onEnter resumes it.
    actionManager_->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actionManager_->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager_->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager_->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager_->getActionByTag(tag, const_cast<Node*>(this));
}

unsigned int Node::numberOfRunningActions() const {
    return actionManager_->numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

void Node::setActionManager(ActionManager* actionManager) {
    if (!actionManager || actionManager == actionManager_)
        return;
    // Must happen before the switch, because later calls, the destructor's among them, reach only
    // the new manager.
    stopAllActions();
    assignRetained(actionManager_, actionManager);
}

// --- scheduling ---

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda holds a bare pointer to this node, so the entry must be gone before the node is;
    // the destructor takes care of that.
    scheduler_->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !running_);
}

void Node::unscheduleUpdate() {
    scheduler_->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::scheduleHandler(Handler<void(float)> handler, float interval, unsigned int repeat,
                           float delay) {
    scheduler_->scheduleSelector(handler, this, interval, repeat, delay, !running_);
}

void Node::unscheduleHandler(const Handler<void(float)>& handler) {
    scheduler_->unscheduleSelector(handler, this);
}

bool Node::isHandlerScheduled(const Handler<void(float)>& handler) const {
    return scheduler_->isScheduled(handler, const_cast<Node*>(this));
}

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval,
                    unsigned int repeat, float delay) {
    scheduler_->schedule(std::move(callback), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // The interval and repeat count are both 0, which leaves the delay to decide when the callback
    // runs.
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    scheduler_->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler_->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllSelectors() {
    scheduler_->unscheduleAllForTarget(this);
}

void Node::pauseSchedulerAndActions() {
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler_->resumeTarget(this);
    actionManager_->resumeTarget(this);
}

void Node::setScheduler(Scheduler* scheduler) {
    if (!scheduler || scheduler == scheduler_)
        return;
    // Existing entries are dropped rather than moved to the new scheduler, so callers must
    // schedule them again.
    unscheduleAllSelectors();
    // No reference is taken, so the scheduler must outlive the node, whose destructor still calls
    // it.
    scheduler_ = scheduler;
}

}  // namespace engine
