/*
 * Takes a packed toy from the panel to its hose and prepares the next one. packageFinish frees the
 * toy, shows the hoses and gives a hint; the drag shrinks the toy, and stuffedToyTouchEnd decides
 * between delivery and return. A delivery runs as a chain of actions through hoseEffect and
 * hoseEffectEnd, which either ends the game or calls resetstuffedToy and then hoseActionEnd for
 * another round. The hose tags set by setHoseVisible must match the toy numbers.
 */
#include <string>

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "games/p010/P010.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyMoveEvent.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr int kToyTouchPriority = -159;
constexpr int kHoseChildTag = 1;
constexpr int kHandZOrder = 150;
constexpr int kSentToyZOrder = 2;
constexpr float kDragReach = 50;
constexpr float kShrinkStep = 0.02f;
constexpr float kSmallestDragScale = 0.5f;
constexpr float kLeaveDelay = 2.2f;
constexpr const char* kHandPicture = "game/common/hand02.png";

// Swings to both sides and ends upright after 1.2 seconds. It builds a new action on each call,
// for a single run.
engine::FiniteTimeAction* wobble() {
    return engine::Sequence::create(
        engine::RotateTo::create(0.3f, 8), engine::RotateTo::create(0.3f, 0),
        engine::RotateTo::create(0.3f, -8), engine::RotateTo::create(0.3f, 0));
}

// A node's position is in its parent's space, so the parent does the conversion; a node without a
// parent is taken to be in world space already.
engine::Point worldPosition(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

ZySprite* P010::hose(int i) const {
    return layout ? layout->getSubSpriteByKey("hose_" + std::to_string(i)) : nullptr;
}

ZySprite* P010::toyHint(int i) const {
    return layout ? layout->getSubSpriteByKey("toy_hint_" + std::to_string(i)) : nullptr;
}

// Compares whole paths, so "game/P010/petToy_2.png" gives 2. An unknown path falls back to 0.
int P010::toyStrTag(const std::string& file) {
    for (int n = 0; n < kToyCount; ++n)
        if (file == "game/P010/petToy_" + std::to_string(n) + ".png")
            return n;
    return 0;
}

void P010::packageFinish() {
    // Locks the decorations in place, so that a drag now moves the whole toy and not a single
    // item.
    for (ZySprite* item : newItems) {
        item->setEnabled(false, true);
        item->moveAbleX = false;
        item->moveAbleY = false;
        item->scaleAble = false;
        item->rotateAble = false;
    }
    if (stuffedToy) {
        stuffedToy->setEnabled(true, true);
        stuffedToy->swallowTouches = true;
        stuffedToy->moveAble = true;
        stuffedToy->moveAbleX = true;
        stuffedToy->moveAbleY = true;
        stuffedToy->setNewTouchPriority(kToyTouchPriority);
        // The dispatcher reads swallowing when a node registers.
        stuffedToy->addTouchDelegate();
    }
    setHoseVisible(true);
    if (!hintShown && stuffedToy) {
        hintShown = true;
        ZySprite* target = hose(toyNumber);
        // If the hose is missing, the hand moves to where it already is, and the hint still plays.
        hintTouch(stuffedToy->getPosition(),
                  target ? target->getPosition() : stuffedToy->getPosition());
    }
}

void P010::setHoseVisible(bool visible) {
    for (int i = 0; i < kHoseCount; ++i)
        if (ZySprite* h = hose(i)) {
            // The tag is what stuffedToyTouchEnd compares with toyNumber, so this has to run
            // before a toy can be accepted.
            h->setTag(i);
            h->setVisible(visible);
        }
}

void P010::hintTouch(const engine::Point& from, const engine::Point& to) {
    Common::sound.play("Common:elf_04");
    ZySprite* hand = ZySprite::create(kHandPicture);
    if (!hand) {
        engine::logError(engine::kLogTag, "P010::hintTouch: %s cannot be read", kHandPicture);
        return;
    }
    hand->setPosition(from);
    layout->addChild(hand, kHandZOrder, kHandTag);
    // One round takes 1.3 seconds: fade in, move to the hose, fade out, then jump back while
    // invisible.
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(0.1f), engine::MoveTo::create(0.9f, to),
        engine::FadeOut::create(0.2f), engine::MoveTo::create(0.1f, from))));
}

void P010::removeHintTouch() {
    // The voice starts late; stopping it also cancels a start still pending.
    Common::sound.stop("Common:elf_04");
    if (engine::Node* hand = layout ? layout->getChildByTag(kHandTag) : nullptr) {
        hand->stopAllActions();
        hand->removeFromParent(true);
    }
}

void P010::stuffedToyTouchAble(engine::Node*, void*) {
    if (hintShown)
        removeHintTouch();
}

// Starts the shrinking when either offset passes 50, and returns true so the move itself goes
// ahead.
bool P010::stuffedToyWillMoveTo(engine::Node*, void* moveEvent) {
    const auto* event = static_cast<const ZyMoveEvent*>(moveEvent);
    if ((event->worldOffsetX > kDragReach || event->worldOffsetY > kDragReach) && !toyShrinking)
        schedule(&P010::updateStuffedToy);
    return true;
}

// Takes 0.02 off the scale on each call, so a toy at scale 1 needs about 25 calls to reach the
// lower limit of 0.5. At the limit it keeps running until the touch ends.
void P010::updateStuffedToy(float) {
    if (stuffedToy && stuffedToy->getScale() > kSmallestDragScale)
        stuffedToy->setScale(stuffedToy->getScale() - kShrinkStep);
    toyShrinking = true;
}

// Before packing is complete the toy just goes back. Afterwards the right hose takes it, and any
// other drop returns it, with a sad reaction if the drag went far enough.
void P010::stuffedToyTouchEnd(engine::Node* node, void* moveEvent) {
    auto* toy = static_cast<ZySprite*>(node);
    if (packingState != kPacked) {
        restoreToolStatus(toy, 0.3f, true);
        return;
    }
    // The shrinking must stop before the box is measured, and also so that it does not work
    // against the scaling in hoseEffect.
    if (toyShrinking) {
        toyShrinking = false;
        unschedule(&P010::updateStuffedToy);
    }
    const engine::Rect toyBox = ZyUtils::calculateAABBInWorld(toy);
    for (int i = 0; i < kHoseCount; ++i) {
        ZySprite* h = hose(i);
        if (!h)
            continue;
        ZySprite* hint = toyHint(i);
        const bool touches = toyBox.containsPoint(worldPosition(h)) ||
                             (hint && toyBox.intersectsRect(ZyUtils::calculateAABBInWorld(hint)));
        // Touching a wrong hose does not end the search, because the toy's box may cover two hoses
        // at once.
        if (touches && h->getTag() == toyNumber) {
            Common::sound.play("P010:0011elf");
            hoseEffect(toy, h);
            playParticleEffect(worldPosition(h));
            return;
        }
    }
    const auto* event = static_cast<const ZyMoveEvent*>(moveEvent);
    // A shorter drag counts as a touch and not as a wrong choice, so it gets no sad reaction.
    if (event && (event->worldOffsetX > kDragReach || event->worldOffsetY > kDragReach)) {
        Common::sound.play("P010:0006");
        aniSad();
        if (ZySprite* hint = toyHint(toyNumber))
            hint->runAction(
                engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.2f * hint->getScaleX()),
                                         engine::ScaleTo::create(0.3f, hint->getScaleX()),
                                         engine::ScaleTo::create(0.3f, 1.2f * hint->getScaleX()),
                                         engine::ScaleTo::create(0.3f, hint->getScaleX())));
    }
    restoreToolStatus(toy, 0.3f, true);
}

void P010::hoseEffect(ZySprite* toy, ZySprite* h) {
    Common::sound.play("P010:0005");
    // Shuts out touches for the whole flight, so the player cannot catch the toy or deliver it
    // twice.
    toy->moveAble = false;
    toy->setEnabled(false, true);
    if (engine::Node* parent = toy->getParent())
        parent->reorderChild(toy, kSentToyZOrder);
    // The entry point lies two thirds of the hose's height above its position: for a height of
    // 150, 100 above.
    const engine::Point mouth(h->getPositionX() + 15,
                              h->getPositionY() + h->getContentSize().height / 1.5f);
    // Moves in, shrinks while turning, sinks and fades; hoseEffectEnd follows after 2.8 seconds.
    toy->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.5f, mouth), engine::DelayTime::create(0.2f),
        engine::Spawn::create(engine::ScaleTo::create(1, 0.2f), engine::RotateBy::create(1, 360)),
        engine::MoveTo::create(1, engine::Point(h->getPositionX() + 15, h->getPositionY())),
        engine::FadeOut::create(0.1f), engine::CallFuncND::create(this, &P010::hoseEffectEnd, h)));
}

void P010::hoseEffectEnd(engine::Node* node, void* data) {
    auto* toy = static_cast<ZySprite*>(node);
    auto* h = static_cast<ZySprite*>(data);
    if (auto* child = ZySprite::convertToZyBase(h->getChildByTag(kHoseChildTag)))
        child->runActionFadeOut(0.5f, 0, true, 0, false);
    toy->setVisible(false);
    if (engine::Node* parent = toy->getParent())
        parent->reorderChild(toy, toy->getSavedZOrder());
    ++sentCount;
    // True on the fourth delivery. No new toy is prepared then; the exit timer leaves 2.2 seconds
    // for the fireworks.
    if (sentCount > kToyCount - 1) {
        Common::sound.play("P010:0012elf");
        h->runAction(wobble());
        aniHappy();
        finishGame();
        scheduleOnce(&P010::showScene, kLeaveDelay);
        return;
    }
    // The next toy is set up 4.5 seconds later: 1.2 of wobble, 0.8 of pause and 2.5 for the magic.
    // resetstuffedToy must come before hoseActionEnd, which opens the panel for the toy it has
    // drawn.
    h->runAction(engine::Sequence::create(
        wobble(), engine::DelayTime::create(0.8f),
        engine::CallFunc::create(this, &P010::spriteAniMagic), engine::DelayTime::create(2.5f),
        engine::CallFuncND::create(this, &P010::resetstuffedToy, toy),
        engine::CallFuncND::create(this, &P010::hoseActionEnd, toy)));
}

void P010::resetstuffedToy(engine::Node*, void* data) {
    auto* toy = static_cast<ZySprite*>(data);
    // Has to happen while currentToyIndex still points at the delivered toy, before a new index is
    // drawn below.
    toyFiles.erase(toyFiles.begin() + currentToyIndex);
    Common::sound.play("P010:0007");
    selectedBox = selectedRibbon = selectedDecoration = -1;
    boxChosen = ribbonChosen = false;
    resetDecSelfCount();
    canNext(false);
    // The decorations leave the toy's node first and the list after, so the reused sprite starts
    // bare.
    for (ZySprite* item : newItems)
        item->removeFromParent(true);
    newItems.clear();
    resetPackage();
    toy->setRotation(0);
    toy->setScale(1);
    // Undoes what packageFinish switched on; the toy stays locked until it is packed again.
    toy->moveAble = false;
    toy->moveAbleX = false;
    toy->moveAbleY = false;
    toy->setVisible(true);
    toy->setEnabled(false, true);
    toy->runActionFadeIn(0.3f, 0, true, 0, false);
    toy->swallowTouches = false;
    toy->setNewTouchPriority(0);
    toy->addTouchDelegate();
    toy->setPosition(savePoint);
    const float centreX = engine::Director::getInstance().getVisibleOrigin().x +
                          engine::Director::getInstance().getVisibleSize().width / 2;
    toy->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f),
        engine::MoveTo::create(0.5f, engine::Point(centreX, toy->getSavedPosition().y)),
        engine::CallFunc::create(this, &P010::spriteActionMagicEnd)));
    // With no toys left there is nothing to draw, and indexing the empty list would be invalid.
    if (toyFiles.empty())
        return;
    currentToyIndex = ZyUtils::randomInt(static_cast<int>(toyFiles.size()));
    // Index and number part ways here: with toy 1 erased, index 1 holds petToy_2.png and the
    // number is 2.
    toyNumber = toyStrTag(toyFiles[currentToyIndex]);
    toy->loadSpriteTexture(toyFiles[currentToyIndex], false);
    for (const char* key : {"box", "ribbon"})
        if (engine::Node* shown = layout->getSubNodeByKey(key))
            shown->setVisible(false);
}

// Closes the round by hiding the hoses, then starts the next at the box step.
void P010::hoseActionEnd(engine::Node*, void*) {
    packingState = kWaiting;
    setHoseVisible(false);
    showPackage();
    showPackingState(kBoxStep);
    changePackingBoxDialogContent(kBoxStep);
}
