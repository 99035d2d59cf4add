// The loose things: picked up into the room, dropped to fall, to stand on the shelf or
// sit on the sofa, toys thrown into the box, decorations dragged off the edge.
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Touch.h"
#include "games/common/RvUtils.h"
#include "games/p006/P006.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

// Tags 4 to 13, both ends included, are the toys that the box accepts.
constexpr int kFirstToyTag = 4;
constexpr int kLastToyTag = 13;
constexpr int kCarriedZOrder = 768;
constexpr float kBoxRaisedY = 80;
constexpr float kBoxSeconds = 0.2f;
constexpr float kBoxWait = 1.0f;
// A point in the box's own space, because the toy becomes a child of the box before it jumps.
const engine::Point kInTheBox(125, 20);
constexpr float kBoxJumpHeight = 50;
constexpr float kFallAbove = 400;
constexpr float kFallSpeed = 300;
constexpr float kEdge = 10;
constexpr float kInFrontDrop = 100;
constexpr float kInFrontSeconds = 0.2f;
constexpr float kWreathOnWall = 350;

bool isToy(int tag) {
    return tag >= kFirstToyTag && tag <= kLastToyTag;
}

// An interactive node reports its own content rectangle; for other nodes the bounding box in the
// world is worked out instead.
engine::Rect worldRectOf(engine::Node* node) {
    if (ZyBase* interactive = ZyBase::convertToZyBase(node))
        return interactive->getContentRectInWorld();
    return ZyUtils::calculateAABBInWorld(node);
}

// A node's position is counted in its parent's space, so the parent converts it. Without a parent
// the position is returned as it is.
engine::Point worldPositionOf(engine::Node* node) {
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void setPriority(engine::Node* node, int priority) {
    if (ZyBase* interactive = ZyBase::convertToZyBase(node))
        interactive->setNewTouchPriority(priority);
}

}  // namespace

// Moves a node between parents without converting its position, so callers must set the position
// afterwards. Touch registration by the node itself is switched off for the move and on again once
// it hangs under the new parent.
void P006::addChildToAnotherParent(engine::Node* node, engine::Node* parent) {
    if (!node || !parent)
        return;
    ZyBase* interactive = ZyBase::convertToZyBase(node);
    if (interactive)
        interactive->setAutoRegisterTouchDelegate(false, true);
    // The old parent may hold the last reference, so this one keeps the node alive until the new
    // parent has taken it.
    node->retain();
    node->removeFromParent(false);
    parent->addChild(node);
    node->release();
    if (interactive)
        interactive->setAutoRegisterTouchDelegate(true, true);
}

// The thing may lie on the shelf or the sofa, so it is first brought back under the layout, where
// the touch point was measured. Its shadow stays hidden until it comes to rest.
void P006::onPropTouchAble(engine::Node* node, void* touch) {
    const engine::Point p = layout->convertTouchToNodeSpace(static_cast<engine::Touch*>(touch));
    addChildToAnotherParent(node, layout);
    node->setZOrder(kCarriedZOrder);
    // Holds the thing above its position point: one 90 high is placed 30 below the finger.
    node->setPosition(p - engine::Point(0, node->getContentSize().height / 3));
    if (engine::Node* shadow = node->getChildByTag(kShadowTag))
        shadow->setVisible(false);
    if (isToy(node->getTag()) && box) {
        // A returnBox may still be waiting, and its delayed move would lower the box again under
        // the carried toy.
        box->stopAllActions();
        box->runAction(
            engine::MoveTo::create(kBoxSeconds, engine::Point(box->getPositionX(), kBoxRaisedY)));
    }
    Common::sound.play("P006:0010");
}

// Places the node itself and returns false on every path. A toy that touches the box is handed
// over to it in the middle of the drag.
bool P006::onPropWillMoveTo(engine::Node* node, void* moveEvent) {
    ZyBase* interactive = ZyBase::convertToZyBase(node);
    // A disabled toy is already jumping into the box, and further moves would pull it off its
    // path.
    if (!interactive || !interactive->isEnabled())
        return false;
    const engine::Point p =
        RvUtils::cTouchToNodeSpace(node, static_cast<const ZyMoveEvent*>(moveEvent));
    node->setPosition(p - engine::Point(0, node->getContentSize().height / 3));
    if (!box || !isToy(node->getTag()) ||
        !interactive->getContentRectInWorld().intersectsRect(box->getContentRectInWorld()))
        return false;

    // Being disabled is the mark of a toy in the box: it stops later moves here and tells
    // onPropToucEnded not to place it.
    interactive->setEnabled(false, true);
    // Taken before the change of parent, which keeps the local numbers. Converting it into the
    // box's space afterwards leaves the toy where it was on screen.
    const engine::Point world = worldPositionOf(node);
    addChildToAnotherParent(node, box);
    node->setZOrder(1);
    node->setPosition(box->convertToNodeSpace(world));
    // Has to happen before RemoveSelf takes the node away at the end of the jump.
    forgetGlowOf(node);
    node->runAction(
        engine::Sequence::create(engine::JumpTo::create(kBoxSeconds, kInTheBox, kBoxJumpHeight, 1),
                                 engine::RemoveSelf::create(true)));
    // The box may still be rising, so its running action is left alone. When the finger lifts,
    // onPropToucEnded calls returnBox(true), which starts the one second wait afresh.
    returnBox(false);
    Common::sound.play("Menu:0012");
    return false;
}

void P006::returnBox(bool stopFirst) {
    if (!box)
        return;
    if (stopFirst)
        box->stopAllActions();
    box->runAction(
        engine::Sequence::create(engine::DelayTime::create(kBoxWait),
                                 engine::MoveTo::create(kBoxSeconds, box->getSavedPosition())));
}

// Above fallAbove the thing falls to a random height near the floor and settles on landing;
// otherwise it settles at once. With r = 80 it lands at 100 with priority -668, and from y = 700
// the fall takes (700 - 100) / 300 = 2 seconds.
void P006::fallOrRest(ZySprite* thing, float fallAbove) {
    const int r = ZyUtils::randomInt(200);
    const float y = thing->getPositionY();
    if (y > fallAbove) {
        const float landing = static_cast<float>(r + 20);
        thing->setNewTouchPriority(r - 748);
        thing->runAction(engine::Sequence::create(
            engine::MoveTo::create((y - landing) / kFallSpeed,
                                   engine::Point(thing->getPositionX(), landing)),
            engine::CallFuncN::create(this, &P006::reSetProp)));
    } else {
        thing->setNewTouchPriority(-depthOf(y));
        reSetProp(thing);
    }
}

// Settles a released thing first, then looks whether it was let go over the sofa's seat. Sprites
// alone are handled; another kind of node is ignored.
void P006::onPropToucEnded(engine::Node* node, void*) {
    ZySprite* thing = dynamic_cast<ZySprite*>(node);
    if (!thing)
        return;
    // A toy on its way into the box is no longer the room's to place.
    const bool inBox = !thing->isEnabled();
    if (!inBox) {
        fallOrRest(thing, kFallAbove);
        engine::Node* sofa = layout->getSubNodeByKey("sofa");
        if (sofa) {
            const engine::Rect s = worldRectOf(sofa);
            // A strip measured from the sofa's lower left corner: with that corner at (100, 50) it
            // spans x 230 to 660 and y 125 to 175.
            const engine::Rect seat(s.getMinX() + 130, s.getMinY() + 75, 430, 50);
            // Asked for through the current parent, since reSetProp may have just moved the thing
            // onto the shelf.
            const engine::Point world = worldPositionOf(thing);
            if (seat.containsPoint(world)) {
                addChildToAnotherParent(thing, sofa);
                thing->setPosition(sofa->convertToNodeSpace(world));
                // The lower a thing sits, the further in front it is drawn: y = 100 gives 250, y =
                // 60 gives 290.
                thing->setZOrder(static_cast<int>(350 - thing->getPositionY()));
                showPropShadow(thing);
            }
        }
    }
    // Runs for a toy in the box as well, because the box was raised in both cases.
    if (isToy(thing->getTag()))
        returnBox(true);
    const int tag = thing->getTag();
    if (!inBox && tag >= kTreeTag && tag <= kWreathTag)
        removeIfOffEdge(thing);
    Common::sound.play("Common:put_out");
}

// Sideways the centre of the thing counts, downwards its lower edge. With an origin of 0 and a
// width of 1000, it goes when its centre is left of 10 or right of 990, or its bottom is below 10.
void P006::removeIfOffEdge(engine::Node* node) {
    const engine::Rect r = worldRectOf(node);
    const engine::Point origin = engine::Director::getInstance().getVisibleOrigin();
    const float width = engine::Director::getInstance().getVisibleSize().width;
    if (r.getMidX() < origin.x + kEdge || r.getMidX() > origin.x + width - kEdge ||
        r.getMinY() < kEdge) {
        // Comes before the removal, since the node may not outlive it.
        forgetGlowOf(node);
        node->stopAllActions();
        node->removeFromParent(true);
    }
}

// Above 350 in the world the wreath hangs on the wall, behind at z order 1 and without a shadow.
// At 350 or lower it is settled like the other things.
void P006::onWreathToucEnded(engine::Node* node, void*) {
    ZySprite* wreath = dynamic_cast<ZySprite*>(node);
    if (!wreath)
        return;
    const int priority = -depthOf(wreath->getPositionY());
    if (worldPositionOf(wreath).y > kWreathOnWall) {
        wreath->setZOrder(1);
        wreath->setNewTouchPriority(priority);
    } else {
        wreath->setZOrder(900);
        wreath->setNewTouchPriority(priority);
        reSetProp(wreath);
    }
    removeIfOffEdge(wreath);
}

// Sorts a resting thing into the room by its height, then checks the shelf. The z order and the
// touch priority are the same depth with opposite signs, so the two orders stay in step.
void P006::reSetProp(engine::Node* node) {
    if (!node)
        return;
    engine::Node* shadow = node->getChildByTag(kShadowTag);
    const int depth = depthOf(node->getPositionY());
    node->setZOrder(depth);
    setPriority(node, -depth);
    if (!shelf) {
        if (shadow)
            shadow->setVisible(true);
        return;
    }
    const engine::Rect thing = worldRectOf(node);
    // The middle of the lower edge decides where the thing stands, not its centre or its position.
    const engine::Point feet(thing.getMidX(), thing.getMinY());
    const engine::Rect r = shelf->getContentRectInWorld();
    // With the shelf's corner at (200, 100), the top spans x 240 to 480 and y 200 to 250, the
    // front x 200 to 500 and y 113 to 199. The two do not overlap.
    const engine::Rect top(r.getMinX() + 40, r.getMinY() + 100, 240, 50);
    const engine::Rect front(r.getMinX(), r.getMinY() + 13, 300, 86);
    if (top.containsPoint(feet)) {
        addChildToAnotherParent(node, shelf);
        node->setPosition(shelf->convertToNodeSpace(feet));
        // The height is now counted in the shelf's space, so the depth is worked out again to sort
        // it among the shelf's children.
        node->setZOrder(depthOf(node->getPositionY()));
    } else if (front.containsPoint(feet)) {
        // The thing is about to slide 100 down, so its depth moves on by 100 beforehand. The
        // shadow waits for the end of the slide, which is why this branch returns early.
        setPriority(node, -depth - static_cast<int>(kInFrontDrop));
        node->setZOrder(depth + static_cast<int>(kInFrontDrop));
        node->runAction(engine::Sequence::create(
            engine::MoveBy::create(kInFrontSeconds, engine::Point(0, -kInFrontDrop)),
            engine::CallFuncN::create(this, &P006::showPropShadow)));
        return;
    }
    if (shadow)
        shadow->setVisible(true);
}

// Also used as the callback that ends a slide. A null node or one without a shadow is ignored.
void P006::showPropShadow(engine::Node* node) {
    if (engine::Node* shadow = node ? node->getChildByTag(kShadowTag) : nullptr)
        shadow->setVisible(true);
}
