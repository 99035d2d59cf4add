// Gift boxes: dropping in, carried or tapped to a pet, hopping there and opening in
// magic smoke.
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "games/p008/P008.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "shapes/ShapeCache.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr int kBoxZOrder = 2;
constexpr float kDropSeconds = 0.8f;
// Height at which the drop ends and the body takes over. 230 / 32 is about 7.19 m, so the body's
// origin starts 2.5 m above the floor line when the visible origin is at y = 0, and gravity brings
// it down the rest of the way.
constexpr float kRestingY = 230;
constexpr float kHopSeconds = 0.5f;
constexpr float kHopHeight = 80;
constexpr float kOpenDelay = 0.5f;
// Differs from track 0, on which bothPetsHappy plays.
constexpr int kPetMagicTrack = 5;

std::string placeKey(const char* prefix, int place) {
    return prefix + std::to_string(place);
}

}  // namespace

// Copies the hidden template and lowers the copy with an action, without physics. The body is made
// only when that action has ended, since tick would otherwise overwrite the position the action
// sets. Called once at set-up and then each time something has left the play area and toys remain.
void P008::dropGiftBox() {
    if (!boxTemplate || boxPictures.empty())
        return;
    ZyBase* copy = boxTemplate->clone(true, true);
    auto* clone = copy ? dynamic_cast<ZySprite*>(copy->nodeInstance()) : nullptr;
    if (!clone) {
        engine::logError(engine::kLogTag, "P008::dropGiftBox: the box cannot be copied");
        return;
    }
    const int picture = boxPictures[static_cast<std::size_t>(boxIndex)];
    clone->loadSpriteTextureAddSuffix("_", std::to_string(picture), false);
    // Carries the picture number to createPhysicBox, which needs it for the shape name: picture 3
    // leads to the shape box_3.
    clone->setUserTag(static_cast<float>(picture));
    // Disabled while dropping, so that grab and the release and click handlers ignore it;
    // createPhysicBox enables it.
    clone->setEnabled(false, false);
    clone->setTag(boxTemplate->getTag());
    clone->moveAble = true;
    clone->moveAbleX = false;
    clone->moveAbleY = false;
    clone->noClickMoveEffect();
    clone->setOnClick(this, &P008::onBoxClicked);
    clone->setOnTouchAble(this, &P008::onBoxTouchAble);
    clone->setOnMoving(this, &P008::onBoxWillMoveTo);
    clone->setOnTouchEnded(this, &P008::onBoxTouchEnded);
    clone->setVisible(true);
    layout->addChild(clone, kBoxZOrder);
    box = clone;
    clone->runAction(engine::Sequence::create(
        engine::MoveTo::create(kDropSeconds, engine::Point(clone->getPositionX(), kRestingY)),
        engine::CallFuncN::create(this, &P008::createPhysicBox)));
}

void P008::createPhysicBox(engine::Node* node) {
    auto* boxSprite = dynamic_cast<ZySprite*>(node);
    if (!boxSprite)
        return;
    Common::sound.play("P008:0012");
    const std::string shape = "box_" + std::to_string(static_cast<int>(boxSprite->getUserTag()));
    makeBody(boxSprite, b2_dynamicBody, shape);
    // Looked up after makeBody, because that reloads the shape files if the cache has lost them.
    // The anchor lines the picture up with the fixtures around the body's origin.
    boxSprite->setAnchorPoint(shapes::ShapeCache::getInstance().anchorPointForShape(shape));
    boxSprite->setEnabled(true, false);
    // Runs 0, 1, and so on to 7, then back to 1. All eight pictures appear before one repeats, and
    // the first is not shown a second time.
    boxIndex = boxIndex == kBoxPictureCount - 1 ? 1 : boxIndex + 1;
}

void P008::onBoxTouchAble(engine::Node* node, void* touch) {
    grab(node, touch);
}

void P008::onBoxWillMoveTo(engine::Node* node, void* moveEvent) {
    dragTo(node, moveEvent);
}

// Letting go over one of the two judge areas sends the box to that pet; anywhere else it simply
// falls, since the joint is gone. A box already on its way is disabled and is ignored.
void P008::onBoxTouchEnded(engine::Node* node, void*) {
    ZyBase* base = ZyBase::convertToZyBase(node);
    if (!base || !base->isEnabled())
        return;
    if (bodyOf(node))
        removeMouseJoint();
    // The box's own position decides, not the finger's, and it is converted because the areas are
    // measured in world coordinates.
    const engine::Point at = node->getParent()->convertToWorldSpace(node->getPosition());
    for (int place = 1; place <= 2; ++place) {
        engine::Node* area =
            layout->getSubNodeByKey("judge" + ZyUtils::createFileName("", place, 2, ""));
        if (area && ZyUtils::calculateAABBInWorld(area).containsPoint(at)) {
            // The first area that holds it takes it: the body can go only once.
            hopToPet(node, place);
            return;
        }
    }
}

// Taps alternate between the pets, beginning with place 1; carrying a box to a pet does not change
// whose turn it is. A box that a release has already sent off is disabled, so a click after that
// neither sends it again nor uses up a turn.
void P008::onBoxClicked(engine::Node* node, void*) {
    ZyBase* base = ZyBase::convertToZyBase(node);
    if (!base || !base->isEnabled())
        return;
    removeMouseJoint();
    hopToPet(node, nextTapTarget);
    nextTapTarget = nextTapTarget == 1 ? 2 : 1;
}

void P008::hopToPet(engine::Node* node, int place) {
    if (ZyBase* base = ZyBase::convertToZyBase(node))
        base->setEnabled(false, false);
    boxTarget = place;
    // Without its body, tick no longer sets the box's position and the jump can move it. This also
    // lets go of a joint still attached to it.
    destroyBody(bodyOf(node));
    engine::Node* landing = layout->getSubNodeByKey(placeKey("boxPos", place));
    // With no landing node the box jumps on the spot and the game goes on.
    const engine::Point to = landing ? landing->getPosition() : node->getPosition();
    if (!landing)
        engine::logError(engine::kLogTag, "P008::hopToPet: no boxPos%d", place);
    node->stopAllActions();
    // The hop takes 0.5 s, the box opens at 1.0 s and its node is removed at 1.5 s. openBox
    // therefore still has a live node to take the position from.
    node->runAction(engine::Sequence::create(
        engine::JumpTo::create(kHopSeconds, to, kHopHeight, 1),
        engine::CallFunc::create(this, &P008::playBoxDropEffect),
        engine::DelayTime::create(kOpenDelay), engine::CallFuncN::create(this, &P008::openBox),
        engine::DelayTime::create(kOpenDelay), engine::RemoveSelf::create(true)));
}

void P008::playBoxDropEffect() {
    Common::sound.play("P008:0012");
}

// With smoke, the toy appears when the smoke animation completes; without it, the toy is made here
// at once, as no completion would ever arrive.
void P008::openBox(engine::Node* node) {
    if (node == box)
        box = nullptr;
    Common::sound.play("P010:0013elf");
    if (smoke) {
        // The smoke's position matters beyond its looks: yanwuAnimaitionCompleted places the toy
        // there.
        if (engine::Node* landing = layout->getSubNodeByKey(placeKey("boxPos", boxTarget)))
            smoke->setPosition(landing->getPosition());
        smoke->setVisible(true);
        smoke->playAnimation("aniMagic", false, 0);
    }
    Model* pet = getPet(boxTarget);
    if (ZySkeletonAnimation* skeleton = pet ? pet->getSkeleton() : nullptr)
        skeleton->playAnimation("aniMagic", false, kPetMagicTrack);
    if (!smoke)
        createPhysicProp(node->getPosition());
}

// Reacts only to track 0, the one openBox plays on. The toy is already in place when the smoke is
// hidden.
void P008::yanwuAnimaitionCompleted(ZySkeletonAnimation* skeleton, int track) {
    if (track != 0 || !skeleton)
        return;
    createPhysicProp(skeleton->getPosition());
    skeleton->setVisible(false);
}
