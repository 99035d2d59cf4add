// Copying, re-parenting, touch wiring and following of nodes for RvUtils.
#include <vector>

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/TouchDispatcher.h"
#include "games/common/RvUtils.h"
#include "skeletal/Bone.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/ZyInstantActions.h"
#include "toolkit/ZySprite.h"

namespace {

void logFailure(const char* operation, const char* message) {
    engine::logError(engine::kLogTag, "%s: %s", operation, message);
}

// Lets callers check the base and its node with one null test.
engine::Node* nodeOf(ZyBase* base) {
    return base ? base->nodeInstance() : nullptr;
}

}  // namespace

ZySprite* RvUtils::cloneSprite(ZySprite* sprite, engine::Node* parent, int z) {
    const char* operation = "RvUtils::cloneSprite";
    if (!sprite || sprite->getSpriteFileName().empty()) {
        logFailure(operation, "no picture to copy");
        return nullptr;
    }
    // Checked before the copy is made, so past this point there is a parent to add it to.
    if (!parent && !sprite->getParent()) {
        logFailure(operation, "no parent to add the copy to");
        return nullptr;
    }
    ZySprite* copy = ZySprite::create(sprite->getSpriteFileName());
    if (!copy) {
        logFailure(operation, "the picture could not be loaded");
        return nullptr;
    }
    // Makes the position set below refer to the anchor point copied on the next line.
    copy->ignoreAnchorPointForPosition(false);
    copy->setAnchorPoint(sprite->getAnchorPoint());
    if (parent) {
        // A sprite off the stage counts its position as world.
        copy->setPosition(parent->convertToNodeSpace(parentToWorld(sprite, sprite->getPosition())));
    } else {
        parent = sprite->getParent();
        copy->setPosition(sprite->getPosition());
    }
    // Any negative z means the sprite's own z-order, so a copy cannot be asked for at a negative z
    // directly; moveToParent treats only -1 this way.
    parent->addChild(copy, z < 0 ? sprite->getZOrder() : z);
    copy->setScaleX(sprite->getScaleX());
    copy->setScaleY(sprite->getScaleY());
    copy->setRotation(sprite->getRotation());
    copy->setOpacity2(sprite->getOpacity());
    // Saved last, once position, scale, rotation and z-order are final: these become the values
    // the copy can later return to, as returnHome does with the position.
    copy->saveCurrentPosition();
    copy->saveCurrentScale();
    copy->saveCurrentRotate();
    copy->saveCurrentZOrder();
    return copy;
}

void RvUtils::moveToParent(ZyBase* base, engine::Node* newParent, int z) {
    engine::Node* node = nodeOf(base);
    engine::Node* oldParent = node ? node->getParent() : nullptr;
    if (!oldParent || !newParent) {
        logFailure("RvUtils::changeParent", node ? "no parent" : "no node");
        return;
    }
    // Goes through world coordinates, so the two parents may differ in place or scale. With
    // unscaled parents at (100, 0) and (30, 0), the point (10, 5) is (110, 5) in world and becomes
    // (80, 5). The saved position is converted apart from the current one because a node in
    // mid-drag is away from its saved place.
    const engine::Point saved =
        newParent->convertToNodeSpace(oldParent->convertToWorldSpace(base->getSavedPosition()));
    const engine::Point current =
        newParent->convertToNodeSpace(oldParent->convertToWorldSpace(node->getPosition()));
    const int zOrder = z == -1 ? node->getZOrder() : z;
    // Taking the node out releases it; it must survive until the new parent holds it.
    node->retain();
    // False means no cleanup, which is what keeps the node's actions alive through the move.
    node->removeFromParent(false);
    newParent->addChild(node, zOrder);
    node->release();
    base->setSavedPosition(saved);
    node->setPosition(current);
}

// The template passes the same object twice, once as its ZyBase and once as its touch delegate,
// since the dispatcher knows it only by the latter.
void RvUtils::cancelTouches(ZyBase* base, engine::TargetedTouchDelegate* delegate) {
    if (!base) {
        logFailure("RvUtils::cTouchesCancelled", "no node");
        return;
    }
    // Ends the touch in progress before the node is unregistered; the call carries an empty touch
    // list and no event.
    base->touchesCancelled({}, nullptr);
    engine::Director::getInstance().getTouchDispatcher()->removeDelegate(delegate);
    // A later addTouchDelegate registers it afresh.
    base->touchDelegateAdded = false;
}

void RvUtils::returnHome(ZySprite* sprite, float duration, engine::FiniteTimeAction* then,
                         bool removeAfter) {
    if (!sprite) {
        logFailure("RvUtils::afterTouchEndAction", "no sprite");
        return;
    }
    // The steps run in this order: glide, callback, removal. The callback therefore still finds
    // the sprite on the stage, and removal has to stay last.
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::MoveTo::create(duration, sprite->getSavedPosition())};
    if (then)
        steps.push_back(then);
    if (removeAfter)
        steps.push_back(ZyActionRemove::create());
    sprite->runAction(engine::Sequence::create(steps));
}

bool RvUtils::makeMovable(ZyBase* node, bool swallow, int priority, bool moveX, bool moveY,
                          bool relativeMove, bool clickEffect) {
    if (!node) {
        logFailure("RvUtils::addMovingEventToNode", "no node");
        // The calling template sets its handlers only after a true result, so a null node is never
        // touched.
        return false;
    }
    node->clickAble = true;
    node->moveAble = true;
    node->moveAbleX = moveX;
    node->moveAbleY = moveY;
    node->swallowTouches = swallow;
    node->touchPriority = priority;
    node->setRelativeMove(relativeMove);
    if (clickEffect)
        node->defaultClickMoveEffect();
    else
        node->noClickMoveEffect();
    return true;
}

ZySprite* RvUtils::createCorverSprite(engine::Node* node, int priority, bool invisibleTouchAble) {
    engine::Node* parent = node ? node->getParent() : nullptr;
    if (!parent) {
        logFailure("RvUtils::createCorverSprite", node ? "the node has no parent" : "no node");
        return nullptr;
    }
    ZySprite* cover = ZySprite::create();
    if (!cover)
        return nullptr;
    cover->setContentSize(node->getContentSize());
    // Placed exactly as the node is, layers (which ignore their anchor) included.
    cover->ignoreAnchorPointForPosition(node->isIgnoreAnchorPointForPosition());
    cover->setAnchorPoint(node->getAnchorPoint());
    cover->setPosition(node->getPosition());
    // Claims touches but never moves.
    cover->moveAble = true;
    cover->moveAbleX = false;
    cover->moveAbleY = false;
    cover->clickAble = true;
    cover->touchPriority = priority;
    cover->swallowTouches = true;
    cover->setInvisibleTouchAble(invisibleTouchAble);
    // Added only after all settings are made, because entering the stage registers the touches
    // with the priority and swallowing set by then. Size and place are taken once; the cover does
    // not follow the node if it moves later.
    parent->addChild(cover);
    return cover;
}

void RvUtils::followLeader(ZyBase* leaderBase, ZyBase* followerBase) {
    engine::Node* leader = nodeOf(leaderBase);
    engine::Node* follower = nodeOf(followerBase);
    if (!leader || !follower) {
        logFailure("RvUtils::moveByOther", "no leader or follower");
        return;
    }
    // The offset comes from the two saved positions, not from where the nodes are now, so repeated
    // calls during a drag do not add up errors.
    const engine::Point offset = parentToWorld(leader, leaderBase->getSavedPosition()) -
                                 parentToWorld(leader, followerBase->getSavedPosition());
    // With an unscaled parent at the origin, a leader saved at (100, 50) and a follower saved at
    // (130, 50) give the offset (-30, 0); once the leader is at (200, 80), the follower goes to
    // (230, 80). The world step lets the follower sit under another parent than the leader.
    const engine::Point target = parentToWorld(leader, leader->getPosition()) - offset;
    follower->setPosition(worldToParent(follower, target));
}

skeletal::Bone* RvUtils::findBone(ZySkeletonAnimation* skeleton, const std::string& boneName) {
    // A missing skeleton also gives a null bone; moveToBone tests the skeleton first, so the log
    // names the right cause.
    return skeleton ? skeleton->getSkeleton().findBone(boneName) : nullptr;
}

void RvUtils::moveToBone(engine::Node* node, ZySkeletonAnimation* skeleton, skeletal::Bone* bone) {
    const char* operation = "RvUtils::moveByBone";
    if (!node || !skeleton) {
        logFailure(operation, "no node or skeleton");
        return;
    }
    if (!bone) {
        logFailure(operation, "no such bone");
        return;
    }
    // Bone positions are in the skeleton node's own coordinates.
    const engine::Point world = skeleton->convertToWorldSpace(bone->getWorldPosition());
    // The bone's place reaches the node by way of world coordinates, so node and skeleton need not
    // share a parent.
    node->setPosition(worldToParent(node, world));
}
