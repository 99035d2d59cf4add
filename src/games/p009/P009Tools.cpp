// What every tool shares, and the gloves that pick the leaves off into the bin.
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Touch.h"
#include "games/common/RvUtils.h"
#include "games/p009/P009.h"
#include "games/p009/P009Clocks.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyMoveEvent.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr int kHeldToolZOrder = 100;
constexpr float kHomeSeconds = 0.2f;
constexpr float kToFingerSeconds = 0.1f;
const engine::Point kGloveOffset(-15, 20);
// The point between the glove's fingers, from the touch.
const engine::Point kGripOffset(-60, 30);
constexpr int kCarriedLeafZOrder = 50;
constexpr float kBinMouthInset = 60;
constexpr float kBinMouthHeight = 200;
constexpr float kBinCentreReach = 25;
constexpr float kLeafFallSpeed = 300;
constexpr float kBinSlideSeconds = 0.2f;
constexpr float kBinLeaveDelay = 0.45f;
constexpr float kBlinkSeconds = 0.3f;
constexpr float kPulseSeconds = 0.4f;
constexpr double kLeafVoiceIntervalMs = 200;
constexpr const char* kGloveOpen = "game/P009/glove001.png";
constexpr const char* kGloveHolding = "game/P009/glove002.png";

}  // namespace

void P009::pickUp(ZySprite* toolSprite) {
    toolSprite->setZOrder(kHeldToolZOrder);
    Common::sound.play("P009:0001");
}

void P009::sendHome(ZySprite* toolSprite, bool turnBack) {
    // Stays off until toolArrived turns it on again, so the tool can't be grabbed on its way home.
    toolSprite->setEnabled(false, true);
    // Ends a move to the finger that is still running, which would pull against the move home.
    toolSprite->stopAllActions();
    toolSprite->setZOrder(toolSprite->getSavedZOrder());
    engine::FiniteTimeAction* move =
        engine::MoveTo::create(kHomeSeconds, toolSprite->getSavedPosition());
    // Spawn runs the turn beside the move, so both finish together after kHomeSeconds.
    if (turnBack)
        move = engine::Spawn::create(
            move, engine::RotateTo::create(kHomeSeconds, toolSprite->getSavedRotate()));
    toolSprite->runAction(
        engine::Sequence::create(move, engine::CallFuncN::create(this, &P009::toolArrived)));
}

// Last step of sendHome. The towel gets its resting picture only here, so it keeps the one from
// onTowelTouchAble during the trip.
void P009::toolArrived(engine::Node* node) {
    if (node == tool("towel"))
        static_cast<ZySprite*>(node)->loadSpriteTexture("game/P009/towel001.png", false);
    // After the end every tool stays put.
    if (ZyBase* base = ZyBase::convertToZyBase(node); base && !gameOver)
        base->setEnabled(true, true);
}

// Goes by list order. A carried leaf isn't done until it drops into the bin, so it can still be
// the answer while the glove holds it.
P009::_thing* P009::firstLeafLeft() {
    for (_thing& leaf : leaves)
        if (!leaf.done)
            return &leaf;
    return nullptr;
}

void P009::pointArrow(ZySprite* arrow, engine::Node* target) {
    if (!arrow)
        return;
    arrow->stopAllActions();
    // The target's position is taken without conversion, so arrow and target need parents that
    // share one coordinate space.
    arrow->setPosition(target->getPosition());
    arrow->setRotation(static_cast<float>(ZyUtils::randomInt(360)));
    // An interrupted blink can leave any opacity and stopArrowAction leaves the arrow hidden, so
    // both are reset before the new blink.
    arrow->setOpacity(255);
    arrow->setVisible(true);
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds))));
}

// Passing null clears the target and hides the arrow. Either way leafArrowStopped starts afresh
// for the new target.
void P009::arrowAction(engine::Node* target) {
    leafArrowStopped = false;
    leafArrowTarget = target;
    if (target)
        pointArrow(leafArrow, target);
    else
        stopArrowAction(leafArrow);
}

void P009::stopArrowAction(ZySprite* arrow) {
    if (!arrow)
        return;
    arrow->stopAllActions();
    arrow->setVisible(false);
}

void P009::ashbinIn(bool in) {
    if (!binFront)
        return;
    // A slide still to come would take the bin away from the gloves.
    binFront->stopAllActions();
    engine::FiniteTimeAction* slide = nullptr;
    if (in) {
        const float left = inLayout(engine::Director::getInstance().getVisibleOrigin()).x;
        // The target is the visible left edge plus half the bin's width: with the edge at 0 and a
        // bin 200 wide, x becomes 100.
        slide = engine::MoveTo::create(
            kBinSlideSeconds,
            engine::Point(left + binFront->boundingBox().size.width / 2, binFront->getPositionY()));
    } else {
        // Until the delay is over the bin hasn't moved, so gloves picked up again quickly find it
        // still in place.
        slide = engine::Sequence::create(
            engine::DelayTime::create(kBinLeaveDelay),
            engine::MoveTo::create(kBinSlideSeconds, binFront->getSavedPosition()));
    }
    // The slide moves only the front of the bin. This brings the back and the arrow along each
    // frame until the callback below places them a last time and ends it.
    schedule(&P009::updateAshbin);
    binFront->runAction(engine::Sequence::create(slide, engine::CallFunc::create([this] {
                                                     updateAshbin(0);
                                                     unschedule(&P009::updateAshbin);
                                                 })));
}

void P009::updateAshbin(float) {
    if (binBack)
        RvUtils::moveByOther(binFront, binBack);
    if (binArrow)
        RvUtils::moveByOther(binFront, binArrow);
}

void P009::onGlovesTouchAble(engine::Node* node, void* touch) {
    auto* gloves = static_cast<ZySprite*>(node);
    auto* finger = static_cast<engine::Touch*>(touch);
    pickUp(gloves);
    if (finger)
        gloves->runAction(engine::MoveTo::create(
            kToFingerSeconds, RvUtils::cTouchToNodeSpace(gloves, finger) + kGloveOffset));
    _thing* leaf = firstLeafLeft();
    arrowAction(leaf ? leaf->sprite : nullptr);
    ashbinIn(true);
}

void P009::onGlovesMoving(engine::Node* node, void* moveEvent) {
    auto* gloves = static_cast<ZySprite*>(node);
    const auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    if (!event || !event->touch)
        return;
    // The leaf is tested against the grip, not the finger: a touch at (300, 200) tests (240, 230).
    const engine::Point grip = event->touch->getLocation() + kGripOffset;
    // With empty gloves a move can only pick up a leaf, and one at most; carrying starts with the
    // next move event.
    if (!carriedLeaf) {
        for (_thing& leaf : leaves) {
            if (leaf.done || !leaf.sprite->isVisible() ||
                !worldBox(leaf.sprite).containsPoint(grip))
                continue;
            // A copy on the layout follows the grip, while the hidden original stays on its bone,
            // ready for releaseCarriedLeaf to show again.
            carriedLeaf = RvUtils::cloneSprite(leaf.sprite, layout, kCarriedLeafZOrder);
            if (!carriedLeaf)
                return;
            carriedThing = &leaf;
            leaf.sprite->setVisible(false);
            gloves->loadSpriteTexture(kGloveHolding, false);
            // Only the leaf the arrow points at stops it. The flag tells the drop below that the
            // arrow needs a new target.
            if (leafArrowTarget == leaf.sprite) {
                stopArrowAction(leafArrow);
                leafArrowStopped = true;
            }
            if (binArrow) {
                binArrow->setVisible(true);
                binArrow->runAction(engine::RepeatForever::create(
                    engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, 0.8f),
                                             engine::ScaleTo::create(kPulseSeconds, 1.2f))));
            }
            Common::sound.play("P009:0003");
            if (P009Clocks::passed(P009Clocks::get().leafVoice, kLeafVoiceIntervalMs))
                Common::sound.play("P009:0012deer");
            break;
        }
        return;
    }
    carriedLeaf->setPosition(inLayout(grip));
    if (!binFront)
        return;
    const engine::Rect bin = worldBox(binFront);
    const engine::Point mouth(bin.getMidX(), bin.getMaxY());
    const float width = bin.size.width - kBinMouthInset;
    // The zone stands on top of the bin's box. For a box from x 100 to 300 with its top at 150, it
    // covers x 130 to 270 and y 150 to 350, and the centre check then narrows x to 175 to 225.
    const engine::Rect zone(mouth.x - width / 2, mouth.y, width, kBinMouthHeight);
    if (!zone.containsPoint(grip) || std::fabs(grip.x - mouth.x) > kBinCentreReach)
        return;
    // Into the bin.
    carriedThing->done = true;
    // The member is cleared before the fall starts, so letting go of the gloves meanwhile finds no
    // leaf to put back. The falling copy removes itself.
    ZySprite* falling = carriedLeaf;
    carriedLeaf = nullptr;
    // Has to be read before carriedThing is cleared on the next line.
    const bool aimedHere = leafArrowStopped && leafArrowTarget == carriedThing->sprite;
    carriedThing = nullptr;
    const engine::Point to = inLayout(mouth);
    // The time follows the height, so leaves fall at one speed: 150 units at 300 a second take
    // half a second.
    falling->runAction(engine::Sequence::create(
        engine::MoveTo::create(std::fabs(falling->getPositionY() - to.y) / kLeafFallSpeed, to),
        engine::Hide::create(), engine::CallFunc::create([] { Common::sound.play("P009:0004"); }),
        engine::RemoveSelf::create(true)));
    if (binArrow) {
        binArrow->stopAllActions();
        binArrow->setVisible(false);
        // The pulse can be cut off at an in-between size, so the saved scale is put back.
        binArrow->setScale(binArrow->getSavedScale());
    }
    gloves->loadSpriteTexture(kGloveOpen, false);
    _thing* next = firstLeafLeft();
    // If the arrow was pointing at another leaf, that leaf is still on the reindeer and the arrow
    // stays there.
    if (aimedHere || !next)
        arrowAction(next ? next->sprite : nullptr);
    if (!next)
        modelPlayEnjoy(false);
}

// Undoes a pick-up that didn't reach the bin: the original fades in on its bone while the copy
// fades out and removes itself. The leaf was never marked done, so it can be picked again. Does
// nothing with empty gloves.
void P009::releaseCarriedLeaf() {
    if (!carriedLeaf)
        return;
    if (carriedThing) {
        carriedThing->sprite->setVisible(true);
        carriedThing->sprite->setOpacity(0);
        carriedThing->sprite->runAction(engine::FadeIn::create(0.5f));
    }
    carriedLeaf->runAction(
        engine::Sequence::create(engine::FadeOut::create(0.2f), engine::RemoveSelf::create(true)));
    carriedLeaf = nullptr;
    carriedThing = nullptr;
}

void P009::onGlovesTouchEnd(engine::Node* node, void*) {
    auto* gloves = static_cast<ZySprite*>(node);
    stopArrowAction(leafArrow);
    // Covers letting go in mid-carry; a leaf already falling into the bin is no longer held here.
    releaseCarriedLeaf();
    gloves->loadSpriteTexture(kGloveOpen, false);
    if (binArrow) {
        binArrow->stopAllActions();
        binArrow->setVisible(false);
        binArrow->setScale(binArrow->getSavedScale());
    }
    ashbinIn(false);
    sendHome(gloves, false);
}
