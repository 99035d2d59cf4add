#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Handler.h"
#include "engine/Ref.h"
#include "engine/Timing.h"

namespace engine {

class Action;
class ActionManager;
class Renderer;
class Scheduler;
class Touch;

constexpr int kNodeTagInvalid = -1;

// A point in the scene graph: placed, scaled and rotated relative to its parent,
// owning its children, and the target of actions and scheduled callbacks.
class Node : public Ref {
  public:
    static Node* create();
    Node();
    virtual bool init() { return true; }
    ~Node() override;

    // --- placement ---
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }

    // Normalised: (0, 0) is the lower-left corner of the content, (1, 1) the upper right.
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return anchorPoint_; }
    Point getAnchorPointInPoints() const;
    // When ignored, the position places the lower-left corner instead of the anchor.
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    // The x scale; callers use it where both scales are known to be equal.
    float getScale() const { return scaleX_; }
    virtual void setScaleX(float scaleX);
    float getScaleX() const { return scaleX_; }
    virtual void setScaleY(float scaleY);
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise positive.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }

    // --- identity and user slots ---
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    // Retained while set.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_; }

    // --- the tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Detaches and releases the child; with cleanup its actions and schedules stop too.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    // In drawing order: z-order, then the order in which children were added.
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void reorderChild(Node* child, int zOrder);
    // Moves this node among its siblings; the same as reorderChild on the parent.
    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    unsigned int getOrderOfArrival() const { return orderOfArrival_; }

    // --- transforms ---
    const AffineTransform& nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The same, measured from the anchor point instead of the lower-left corner.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle in the parent's coordinates.
    Rect boundingBox() const;

    // --- drawing ---
    // Draws this node and its children: children with negative z-order below it.
    virtual void visit(Renderer& renderer);
    // Draws this node's own content in its node space.
    virtual void draw(Renderer& renderer);

    // --- lifecycle: the running scene calls these down the tree ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops every action and schedule of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned int numberOfRunningActions() const;

    // --- scheduling ---
    // Per-frame update(): lower priorities run first.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    // A member function called every interval seconds (0 = every frame), repeat + 1
    // times (kRepeatForever = until unscheduled), the first time after delay.
    template <typename T>
    void schedule(void (T::*method)(float), float interval = 0,
                  unsigned int repeat = kRepeatForever, float delay = 0) {
        scheduleHandler(Handler<void(float)>(static_cast<T*>(this), method), interval, repeat,
                        delay);
    }
    template <typename T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        schedule(method, 0, 0, delay);
    }
    template <typename T>
    void unschedule(void (T::*method)(float)) {
        unscheduleHandler(Handler<void(float)>(static_cast<T*>(this), method));
    }
    template <typename T>
    bool isScheduled(void (T::*method)(float)) const {
        return isHandlerScheduled(
            Handler<void(float)>(static_cast<T*>(const_cast<Node*>(this)), method));
    }
    // The same for a function identified by a key.
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                  unsigned int repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();

    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    void setScheduler(Scheduler* scheduler);
    Scheduler* getScheduler() const { return scheduler_; }
    void setActionManager(ActionManager* actionManager);
    ActionManager* getActionManager() const { return actionManager_; }

  protected:
    void scheduleHandler(Handler<void(float)> handler, float interval, unsigned int repeat,
                         float delay);
    void unscheduleHandler(const Handler<void(float)>& handler);
    bool isHandlerScheduled(const Handler<void(float)>& handler) const;
    void markTransformDirty() { transformDirty_ = true; }
    // The body of visit() once the node's transform is on the renderer's stack.
    void visitContent(Renderer& renderer);

  private:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);
    // Calls f on each child, safe against children being removed meanwhile.
    void forEachChildSafely(void (Node::*f)());

    Point position_;
    Point anchorPoint_;
    bool ignoreAnchorPointForPosition_ = false;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    Color3B color_ = Color3B::white();
    std::uint8_t opacity_ = 255;

    int tag_ = kNodeTagInvalid;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int zOrder_ = 0;
    unsigned int orderOfArrival_ = 0;

    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    bool running_ = false;
    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
};

}  // namespace engine
