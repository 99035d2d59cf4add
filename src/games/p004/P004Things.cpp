// Decorations and bells picked up, carried over the bin and let go.
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "games/common/RvUtils.h"
#include "games/p004/P004.h"
#include "layout/ZyLayerJson.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZyMoveEvent.h"
#include "toolkit/ZySprite.h"

namespace {

constexpr int kWaitingPriority = -15;
constexpr int kHungPriority = -20;
constexpr int kHungBellPriority = -15;
constexpr int kCarriedZOrder = 100;
constexpr float kToFingerSeconds = 0.1f;
constexpr float kHomeSeconds = 0.1f;
constexpr float kBellHomeSeconds = 0.2f;
constexpr float kPulseScale = 1.3f;
constexpr float kDecorationBinScale = 0.5f;
constexpr float kBellBinScale = 0.8f;
constexpr float kBellRaise = 50;
constexpr float kRemoveDelay = 0.2f;
constexpr float kArrowBlinkSeconds = 0.5f;

// Touches arrive as void pointers from the moving events; here the pointer must really be an
// engine::Touch.
engine::Point touchPoint(engine::Node* node, void* touch) {
    return RvUtils::cTouchToNodeSpace(node, static_cast<engine::Touch*>(touch));
}

// The target is worked out once, at the moment of the touch, so this short move does not follow
// later finger movement.
void moveToFinger(engine::Node* node, void* touch) {
    node->runAction(engine::MoveTo::create(kToFingerSeconds, touchPoint(node, touch)));
}

}  // namespace

// --- set-up ---

void P004::makeWaiting(ZySprite* sprite) {
    RvUtils::addMovingEventToNode(sprite, this, &P004::onNewSpriteTouchAble,
                                  &P004::onNewSpriteMoving, &P004::onNewSpriteTouchEnd, true,
                                  kWaitingPriority, true, true, true, false);
    sprite->clickAble = true;
}

void P004::makeHung(ZySprite* sprite) {
    RvUtils::addMovingEventToNode(sprite, this, &P004::onCloneSpriteTouchAble,
                                  &P004::onCloneSpriteMoving, &P004::onCloneSpriteTouchEnd, true,
                                  kHungPriority, true, true, true, false);
    sprite->clickAble = true;
}

// The priority is a parameter because bells reach this with different ones: a replacement gets
// kLaterBellPriority, and onBellTouchEnd changes it to kHungBellPriority once the bell hangs.
void P004::makeBell(ZySkeletonAnimation* bell, int priority) {
    RvUtils::addMovingEventToNode(bell, this, &P004::onBellTouchAble, &P004::onBellMoving,
                                  &P004::onBellTouchEnd, true, priority, true, true, true, false);
    bell->clickAble = true;
}

// Stores the state that the restoreSaved calls go back to. Call it after position, scale and
// parent are final; after a change of parent the old saved position belongs to other coordinates
// and must be saved again.
void P004::savePlacement(engine::Node* node) {
    ZyBase* base = ZyBase::convertToZyBase(node);
    if (!base)
        return;
    base->saveCurrentPosition();
    base->saveCurrentScale();
    base->saveCurrentRotate();
    base->saveCurrentZOrder();
}

engine::Point P004::touchInWorld(void* moveEvent) const {
    const auto* event = static_cast<const ZyMoveEvent*>(moveEvent);
    // Without a touch the answer is a point a million units off, so callers can run their range
    // checks without a special case.
    return event && event->touch ? event->touch->getLocation() : engine::Point(-1e6f, -1e6f);
}

// Both points must be in the coordinates of the node's parent. A distance of exactly kHomeReach
// still counts as home.
bool P004::nearHome(engine::Node* node, const engine::Point& home) const {
    return node->getPosition().distance(home) <= kHomeReach;
}

// One below the front of the bin, so a dropped piece passes behind it. The number only has this
// effect among children of the same parent as ashbinF.
int P004::binZOrder() const {
    return ashbinF ? ashbinF->getZOrder() - 1 : 0;
}

// The node's scale doubles as the record of whether it is over the bin: scale equal to zoneScale
// means it has already entered. So entering and leaving each act once, not on every move, and the
// arrow's blinking is not restarted all the time. The exact float comparison relies on the same
// constant having been set here.
void P004::followOverBin(engine::Node* node, void* moveEvent, float zoneScale) {
    ZyBase* base = ZyBase::convertToZyBase(node);
    if (!base)
        return;
    const bool inZone = isInAshbinDropRange(touchInWorld(moveEvent));
    if (inZone && node->getScale() != zoneScale) {
        // A decoration may still be pulsing from its pick-up, and that action would overwrite the
        // bin scale. A bell has no scaling action; stopping its actions would instead cut off the
        // move whose end calls afterBellMoveToPointAction.
        if (zoneScale == kDecorationBinScale)
            node->stopAllActions();
        node->setScale(zoneScale);
        if (arrow) {
            arrow->stopAllActions();
            // An interrupted fade can leave the arrow partly transparent, so each blinking starts
            // from full opacity.
            arrow->setOpacity(255);
            arrow->setVisible(true);
            arrow->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::FadeOut::create(kArrowBlinkSeconds),
                                         engine::FadeIn::create(kArrowBlinkSeconds))));
        }
    } else if (!inZone && node->getScale() == zoneScale) {
        base->restoreSavedScale(0);
        hideArrow();
    }
}

void P004::hideArrow() {
    if (!arrow)
        return;
    arrow->stopAllActions();
    arrow->setVisible(false);
}

// --- waiting decorations ---

void P004::onNewSpriteTouchAble(engine::Node* node, void* touch) {
    _thingType* thing = getTypeByTag(node);
    node->stopAllActions();
    moveToFinger(node, touch);
    node->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.15f, kPulseScale), engine::ScaleTo::create(0.1f, 1.0f),
        engine::ScaleTo::create(0.15f, kPulseScale), engine::ScaleTo::create(0.1f, 1.0f),
        engine::ScaleTo::create(0.1f, thing ? thing->scale : 1.0f)));
    node->setZOrder(kCarriedZOrder);
    // The fade-in of a fresh piece may have been stopped halfway just above, so the opacity is set
    // to full by hand.
    node->setOpacity(255);
    Common::sound.play("P004:0002");
}

void P004::onNewSpriteMoving(engine::Node* node, void* moveEvent) {
    followOverBin(node, moveEvent, kDecorationBinScale);
}

// Ends a drag in one of three ways: on the tree a hung copy takes over, near home the same sprite
// glides back, and elsewhere it goes into the bin or falls. In the first and last case the kind
// gets a new waiting piece.
void P004::onNewSpriteTouchEnd(engine::Node* node, void* moveEvent) {
    auto* sprite = dynamic_cast<ZySprite*>(node);
    _thingType* thing = getTypeByTag(node);
    if (!sprite || !thing) {
        // Not one of the kinds: it goes back where it waited.
        engine::logError(engine::kLogTag, "P004::onNewSpriteTouchEnd: a decoration of no kind");
        if (ZyBase* base = ZyBase::convertToZyBase(node)) {
            node->stopAllActions();
            base->restoreSavedScale(0);
            base->restoreSavedPosition(0);
            base->restoreSavedZOrder();
        }
        hideArrow();
        return;
    }
    // The pulse has to stop before the scale is restored, or it would go on changing it. The
    // resting scale must be back before isInTreeRange, which measures the sprite at its current
    // size.
    sprite->stopAllActions();
    sprite->restoreSavedScale(0);
    if (isInTreeRange(sprite)) {
        if (thing->type == kLightKind)
            addNewSkeleton(sprite);
        else
            addNewSprite(sprite);
        // Must follow the two calls above: they set thing->sprite to null, and in the other order
        // they would drop the new waiting piece just stored there.
        createNewAddSprite(sprite);
        sprite->setVisible(false);
        // The sprite outlives this handler by 0.2 s, hidden, so the opacity call at the end still
        // has a node to work on.
        removeLater(sprite, kRemoveDelay);
        playVoice();
    } else if (nearHome(sprite, thing->home)) {
        // The carried z order stays until newSpriteBack, so the piece remains on top while it
        // glides home. thing->sprite is untouched, as this is still the waiting piece.
        sprite->runAction(engine::Sequence::create(
            engine::MoveTo::create(kHomeSeconds, sprite->getSavedPosition()),
            engine::CallFuncN::create(this, &P004::newSpriteBack)));
    } else {
        const bool overBin = isInAshbinDropRange(touchInWorld(moveEvent));
        // Cleared first because createNewAddSprite can return early without setting it, and the
        // old pointer would then outlive a sprite that is about to remove itself.
        thing->sprite = nullptr;
        createNewAddSprite(sprite);
        sprite->stopAllActions();
        // From here the sprite is on its way out, and cancelling its touches keeps it from being
        // picked up again.
        RvUtils::cTouchesCancelled(sprite);
        if (overBin) {
            sprite->setScale(kDecorationBinScale);
            sprite->setZOrder(binZOrder());
            dropIntoBin(sprite, 0);
        } else {
            fall(sprite);
        }
    }
    hideArrow();
    sprite->setOpacity(255);
}

// Runs at the end of the glide home; restoring the z order earlier would let the piece slip behind
// others on the way.
void P004::newSpriteBack(engine::Node* node) {
    if (ZyBase* base = ZyBase::convertToZyBase(node)) {
        base->restoreSavedScale(0);
        base->restoreSavedZOrder();
    }
}

// --- hung decorations ---

void P004::onCloneSpriteTouchAble(engine::Node* node, void* touch) {
    // decorationZ only counts up here, so the piece touched last lies above those hung or touched
    // before it.
    node->setZOrder(++decorationZ);
    node->setOpacity(255);
    node->stopAllActions();
    moveToFinger(node, touch);
    Common::sound.play("P004:0002");
}

void P004::onCloneSpriteMoving(engine::Node* node, void* moveEvent) {
    followOverBin(node, moveEvent, kDecorationBinScale);
}

// No replacement is made in this handler: the waiting place was refilled when the piece was hung.
// On the tree the piece simply stays where it was let go.
void P004::onCloneSpriteTouchEnd(engine::Node* node, void* moveEvent) {
    auto* sprite = dynamic_cast<ZySprite*>(node);
    if (!sprite)
        return;
    sprite->stopAllActions();
    if (isInTreeRange(sprite)) {
        playVoice();
        return;
    }
    if (isInAshbinDropRange(touchInWorld(moveEvent)) && ashbinF) {
        // The piece lives in another parent, where binZOrder would not order it against the bin's
        // front, so it moves to the bin's parent first.
        RvUtils::changeParent(sprite, ashbinF->getParent(), binZOrder());
        // After the move, which registers a node afresh: on its way in it takes no touch.
        RvUtils::cTouchesCancelled(sprite);
        sprite->setScale(kDecorationBinScale);
        dropIntoBin(sprite, 0);
    } else {
        RvUtils::cTouchesCancelled(sprite);
        fall(sprite);
    }
    hideArrow();
    sprite->setOpacity(255);
}

// --- bells ---

void P004::onBellTouchAble(engine::Node* node, void* touch) {
    node->stopAllActions();
    // The waiting bell sits outside the counting order of the hung ones and takes the fixed
    // carried value; a hung bell takes the next number.
    node->setZOrder(node == paletteBell ? kCarriedZOrder : ++decorationZ);
    // The ring comes as a callback after the move, so the bell first reaches the finger and then
    // swings. Stopping its actions within that 0.1 s also cancels the ring.
    node->runAction(engine::Sequence::create(
        engine::MoveTo::create(kToFingerSeconds, touchPoint(node, touch)),
        engine::CallFuncN::create(this, &P004::afterBellMoveToPointAction)));
    node->setOpacity(255);
    Common::sound.play("P004:0004");
}

void P004::afterBellMoveToPointAction(engine::Node* node) {
    if (auto* bell = dynamic_cast<ZySkeletonAnimation*>(node))
        bell->playAnimation("aniBell", false, 0);
    Common::sound.play("P004:0004");
}

void P004::onBellMoving(engine::Node* node, void* moveEvent) {
    followOverBin(node, moveEvent, kBellBinScale);
}

// Differs from the decorations in two ways: the bell itself is hung, not a copy, and the tree test
// looks only at the point under the finger. Order matters among the branches: tree first, then
// home for a waiting bell, then bin, and otherwise it falls.
void P004::onBellTouchEnd(engine::Node* node, void* moveEvent) {
    // Held here: a new waiting bell may take the name below.
    auto* bell = dynamic_cast<ZySkeletonAnimation*>(node);
    if (!bell)
        return;
    const bool waiting = bell == paletteBell;
    const engine::Point finger = touchInWorld(moveEvent);
    // isInTreeRgb expects a point in the node's own coordinates, so the world point is converted
    // into the bell's space before the call.
    if (isInTreeRgb(bell->convertToNodeSpace(finger), bell)) {
        if (waiting) {
            // Must come before changeParent: the replacement is added to the parent of the bell
            // that still counts as paletteBell, and after the move that would be decorationLayer.
            createNewAddSkeleton();
            RvUtils::changeParent(bell, decorationLayer, ++decorationZ);
            bell->setNewTouchPriority(kHungBellPriority);
            // The saved position and z order still describe the waiting place, so they are renewed
            // for the new parent.
            savePlacement(bell);
        }
        bell->playAnimation("aniBell", false, 0);
        Common::sound.play("P004:0004");
        playVoice();
    } else if (waiting && nearHome(bell, bellHome)) {
        bell->runAction(engine::Sequence::create(
            engine::MoveTo::create(kBellHomeSeconds, bell->getSavedPosition()),
            engine::CallFuncN::create(this, &P004::bellRestoreSaveZoder)));
    } else if (isInAshbinDropRange(finger)) {
        // Gives up paletteBell and makes the next bell before this one is animated away and
        // removed, so paletteBell does not point at a node that is leaving.
        if (waiting)
            createNewAddSkeleton();
        bell->stopAllActions();
        RvUtils::cTouchesCancelled(bell);
        bell->setScale(kBellBinScale);
        bell->setZOrder(binZOrder());
        dropIntoBin(bell, kBellRaise);
    } else {
        if (waiting)
            createNewAddSkeleton();
        RvUtils::cTouchesCancelled(bell);
        fall(bell);
    }
    hideArrow();
    bell->setOpacity(255);
}

void P004::bellRestoreSaveZoder(engine::Node* node) {
    if (ZyBase* base = ZyBase::convertToZyBase(node))
        base->restoreSavedZOrder();
}
