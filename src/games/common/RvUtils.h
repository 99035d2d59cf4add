#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/InstantActions.h"
#include "engine/TouchDelegate.h"
#include "toolkit/ZyBase.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace skeletal {
class Bone;
class Slot;
}  // namespace skeletal

class ZyButton;
class ZyLayer;
class ZyLayerJson;
class ZySkeletonAnimation;
class ZySprite;
struct ZyMoveEvent;

// Stateless helpers the mini-games share: number texts, touch and node
// coordinates, rectangles around a point, layout look-ups, moving nodes between
// parents and after other nodes or bones, touch wiring and touch-blocking covers,
// and layers laid over skeleton slots. Node positions are read in the node's
// parent's coordinates throughout. The templates take any interactive node
// (sprite, layer or skeleton); they behave the same for each.
class RvUtils {
  public:
    // Where the given point lies in a rectangle built around it.
    enum _coordinatePoint : int {
        kTopLeft = 0,
        kMiddleLeft = 1,
        kBottomLeft = 2,
        kMiddleTop = 3,
        kCentre = 4,
        kMiddleBottom = 5,
        kTopRight = 6,
        kMiddleRight = 7,
        kBottomRight = 8,
    };

    // --- texts: zero-padded, "error" outside 0..999 and 0..99 ---
    static std::string numIntTo3String(int n);
    static std::string numIntTo2String(int n);

    // --- coordinates ---
    // The touch in the node's parent's coordinates, ready to be its position; the
    // touch's world location when there is no parent.
    static engine::Point cTouchToNodeSpace(engine::Node* node, engine::Touch* touch);
    static engine::Point cTouchToNodeSpace(engine::Node* node, const ZyMoveEvent* moveEvent);
    // That point taken back from the parent's coordinates to world.
    static engine::Point cTouchToWorldSpace(engine::Node* node, engine::Touch* touch);
    static engine::Point cTouchToWorldSpace(engine::Node* node, const ZyMoveEvent* moveEvent);
    // A point in the node's parent's coordinates to world, and back; unchanged
    // without a parent.
    template <typename T>
    static engine::Point nodeToWorldPos(T* node, const engine::Point& point) {
        return parentToWorld(node, point);
    }
    template <typename T>
    static engine::Point worldToNodePos(T* node, const engine::Point& point) {
        return worldToParent(node, point);
    }

    // --- rectangles ---
    // w x h centred on the point.
    static engine::Rect getRectInRange(const engine::Point& point, float w, float h);
    // kind is a _coordinatePoint; any other value counts as kCentre.
    static engine::Rect getRectInRange(const engine::Point& point, int kind, float w, float h);

    // --- layout look-ups: null for a missing layout or key ---
    static ZySprite* getJsonSprite(ZyLayerJson* layout, const std::string& key);
    static ZySkeletonAnimation* getJsonSA(ZyLayerJson* layout, const std::string& key);
    static ZyButton* getJsonButton(ZyLayerJson* layout, const std::string& key);

    // --- nodes ---
    // A copy of the sprite's picture at the sprite's place on screen, with its
    // anchor, scale, rotation and opacity, in parent (or, when null, the sprite's
    // own parent) at z, or at the sprite's z when z is negative; its placement is
    // saved. Null when the picture or the parent is missing.
    static ZySprite* cloneSprite(ZySprite* sprite, engine::Node* parent, int z);
    // Moves the node into newParent without moving it on screen; its saved
    // position follows it and its actions keep running. z = -1 keeps its z-order.
    template <typename T>
    static void changeParent(T* node, engine::Node* newParent, int z) {
        moveToParent(node, newParent, z);
    }
    // Drops the node's current touch and takes it off the touch dispatcher: it
    // stops following the finger at once and gets no further touches.
    template <typename T>
    static void cTouchesCancelled(T* node) {
        cancelTouches(node, node);
    }
    // The sprite glides back to its saved position, then handler(sprite) runs on
    // target and, when removeAfter, the sprite takes itself off the stage.
    template <typename Target, typename U>
    static void afterTouchEndAction(ZySprite* sprite, float duration, Target* target,
                                    void (U::*handler)(engine::Node*), bool removeAfter) {
        returnHome(sprite, duration,
                   target && handler ? engine::CallFuncN::create(target, handler) : nullptr,
                   removeAfter);
    }
    // Makes the node draggable and clickable with these handlers on target. Call
    // it before the node enters the stage: the touch registration takes the
    // priority and swallowing then.
    template <typename T, typename Target, typename OnTouchAble, typename OnMoving,
              typename OnTouchEnded>
    static void addMovingEventToNode(T* sprite, Target target, OnTouchAble onTouchAble,
                                     OnMoving onMoving, OnTouchEnded onTouchEnded, bool swallow,
                                     int priority, bool moveX, bool moveY, bool relativeMove,
                                     bool clickEffect) {
        ZyBase* node = sprite;
        if (!makeMovable(node, swallow, priority, moveX, moveY, relativeMove, clickEffect))
            return;
        node->setOnTouchAble(target, onTouchAble);
        node->setOnMoving(target, onMoving);
        node->setOnTouchEnded(target, onTouchEnded);
    }
    // An empty sprite over the node's area in the node's parent that swallows
    // every touch there at that priority while it can take touches; with
    // invisibleTouchAble false, hiding it lifts the block. Null without a parent.
    static ZySprite* createCorverSprite(engine::Node* node, int priority, bool invisibleTouchAble);
    // Keeps the follower at its saved distance from the leader, both saved
    // positions read through the leader's parent.
    template <typename Leader, typename Follower>
    static void moveByOther(Leader* leader, Follower* follower) {
        followLeader(leader, follower);
    }
    // Puts the node on the skeleton's bone; an unknown bone leaves it where it is.
    template <typename T>
    static void moveByBone(T* node, ZySkeletonAnimation* skeleton, const std::string& boneName) {
        moveToBone(node, skeleton, findBone(skeleton, boneName));
    }
    template <typename T>
    static void moveByBone(T* node, ZySkeletonAnimation* skeleton, skeletal::Bone* bone) {
        moveToBone(node, skeleton, bone);
    }

    // --- numbers ---
    // Uniform over min..max, both included; the bounds may come in either order.
    static int randomRange(int min, int max);

    // --- skeleton slots ---
    // Where the slot's bone origin lies in its region picture, as an anchor
    // fraction; (0.5, 0.5) when the slot shows no region.
    static void getSlotAnchorPoint(skeletal::Slot* slot, engine::Point& anchor);
    // The slot picture's anchor, its place (skeleton node position + root bone +
    // slot bone), its region's pixel size and the slot bone's local rotation. A
    // missing slot gives anchor (0.5, 0.5), the node's position, no size and no turn.
    static void getSlotInfo(ZySkeletonAnimation* skeleton, skeletal::Slot* slot,
                            engine::Point& anchor, engine::Point& position, engine::Size& size,
                            float& rotation);
    static void getSlotInfo(ZySkeletonAnimation* skeleton, const std::string& slotName,
                            engine::Point& anchor, engine::Point& position, engine::Size& size,
                            float& rotation);
    // A layer over the slot's picture in the skeleton's parent at z; rotation gets
    // the slot bone's rotation, so the caller can follow its later turns. Null for
    // an unknown slot or a skeleton without a parent.
    static ZyLayer* createSlotLayer(ZySkeletonAnimation* skeleton, skeletal::Slot* slot,
                                    float& rotation, int z);
    static ZyLayer* createSlotLayer(ZySkeletonAnimation* skeleton, const std::string& slotName,
                                    float& rotation, int z);

  private:
    static engine::Point parentToWorld(engine::Node* node, const engine::Point& point);
    static engine::Point worldToParent(engine::Node* node, const engine::Point& point);
    static void moveToParent(ZyBase* node, engine::Node* newParent, int z);
    static void cancelTouches(ZyBase* node, engine::TargetedTouchDelegate* delegate);
    static void returnHome(ZySprite* sprite, float duration, engine::FiniteTimeAction* then,
                           bool removeAfter);
    // False, with a log line, for a null node.
    static bool makeMovable(ZyBase* node, bool swallow, int priority, bool moveX, bool moveY,
                            bool relativeMove, bool clickEffect);
    static void followLeader(ZyBase* leader, ZyBase* follower);
    static skeletal::Bone* findBone(ZySkeletonAnimation* skeleton, const std::string& boneName);
    static void moveToBone(engine::Node* node, ZySkeletonAnimation* skeleton, skeletal::Bone* bone);
};
