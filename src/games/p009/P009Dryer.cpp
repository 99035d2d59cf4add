// The hair dryer, which blows bubbles and drops away and, blowing at a clean reindeer
// long enough, ends the bath.
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/ParticleSystem.h"
#include "engine/Touch.h"
#include "games/common/RvUtils.h"
#include "games/p009/P009.h"
#include "games/p009/P009Clocks.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr float kToFingerSeconds = 0.1f;
constexpr float kDryerTilt = -45;
constexpr const char* kDryerFile = "particles/dryer.plist";
// Both this and the hot zone offset are added to the dryer's world position before conversion to
// layout coordinates, so they don't turn with the dryer.
const engine::Point kDryerNozzle(-70, -30);
constexpr int kDryerZOrder = 101;
const engine::Point kHotZoneOffset(-35, 0);
constexpr float kBlowAwaySeconds = 0.5f;
// Opacity is unsigned, so fading stops before it could wrap below zero. From 255 in steps of 8 it
// reaches 31, then 23, and stays there: 29 steps, about half a second at 60 frames a second.
constexpr std::uint8_t kFadeFloor = 29;
constexpr std::uint8_t kBlowFade = 8;
constexpr double kDryerVoiceIntervalMs = 200;
constexpr float kDryEnough = 3.0f;
constexpr float kHomeSeconds = 0.2f;
constexpr int kVisitorZOrder = 4;
constexpr float kPetIdleInterval = 7;
constexpr float kWalkSeconds = 0.5f;
constexpr const char* kSantaSkeleton = "game/skeleton/santa/santa.json";
constexpr const char* kSantaAtlas = "game/skeleton/santa/santa.atlas";
constexpr float kSantaScale = 0.95f;
constexpr float kLeaveDelay = 5;
constexpr const char* kFireworksFile = "particles/fireworks.plist";
constexpr int kFireworksZOrder = 200;
const char* const kTools[] = {"gloves", "showerGel", "sprinkler", "towel", "hair"};

}  // namespace

void P009::addEmitter() {
    // The field holds one emitter; without this an earlier one would stay in the layout with
    // nothing pointing to it.
    removeEmitter();
    ZySprite* dryer = tool("hair");
    dryerEmitter = engine::ParticleSystem::create(kDryerFile);
    if (!dryerEmitter || !dryer)
        return;
    dryerEmitter->setPosition(inLayout(worldOf(dryer) + kDryerNozzle));
    layout->addChild(dryerEmitter, kDryerZOrder);
}

// Clears the pointer as well, since the layout's hold on the emitter ends here. With no emitter it
// does nothing.
void P009::removeEmitter() {
    if (dryerEmitter)
        dryerEmitter->removeFromParent(true);
    dryerEmitter = nullptr;
}

// Turns the dryer and brings it to the finger in 0.1 seconds, and starts air and sound when that
// movement ends. Without a touch it just turns.
void P009::onHairTouchAble(engine::Node* node, void* touch) {
    auto* dryer = static_cast<ZySprite*>(node);
    auto* finger = static_cast<engine::Touch*>(touch);
    hairHeld = true;
    engine::FiniteTimeAction* turn = engine::RotateTo::create(kToFingerSeconds, kDryerTilt);
    if (finger)
        turn = engine::Spawn::create(
            turn,
            engine::MoveTo::create(kToFingerSeconds, RvUtils::cTouchToNodeSpace(dryer, finger)));
    dryer->runAction(engine::Sequence::create(turn, engine::CallFunc::create([this] {
                                                  // Let go already: nothing may start blowing
                                                  // behind the child's back.
                                                  if (!hairHeld || gameOver)
                                                      return;
                                                  addEmitter();
                                                  Common::sound.play("P009:0008");
                                              })));
    pickUp(dryer);
    // Starts before the emitter exists, so the hot zone already works while the dryer is on its
    // way to the finger.
    schedule(&P009::hotCleanBubbleAndWater);
    // Every hold starts its count from zero. Clearing counting lets hotCleanBubbleAndWater()
    // schedule the timer again once the coat is clean.
    dryBlowTime = 0;
    counting = false;
    unschedule(&P009::recordGameOverTime);
}

// The emitter is a child of the layout, not of the dryer, so it has to be moved along by hand.
void P009::onHairMoving(engine::Node* node, void*) {
    if (dryerEmitter)
        dryerEmitter->setPosition(inLayout(worldOf(node) + kDryerNozzle));
}

bool P009::zoneTouches(const engine::Rect& box) const {
    for (const soapZone& zone : zones)
        if (worldBox(zone.layer).intersectsRect(box))
            return true;
    return false;
}

// Anything still visible counts as dirty, as does any bubble left in the vector. An empty list
// counts as clean.
bool P009::everythingClean() const {
    if (!bubbles.empty())
        return false;
    for (const std::vector<_thing>* list : {&leaves, &stains, &drops})
        for (const _thing& thing : *list)
            if (thing.sprite->isVisible())
                return false;
    return true;
}

// Runs every frame while the dryer is held. Contact time adds up per bubble and per drop and is
// not reset here when the air moves off, so two passes of 0.25 seconds clear one as well as a
// single pass of 0.5.
void P009::hotCleanBubbleAndWater(float dt) {
    ZySprite* dryer = tool("hair");
    if (!dryer || !hotZone)
        return;
    const engine::Point at = worldOf(dryer);
    if (dryerEmitter)
        dryerEmitter->setPosition(inLayout(at + kDryerNozzle));
    hotZone->setPosition(inLayout(at + kHotZoneOffset));
    const engine::Rect zone = worldBox(hotZone);
    // The index moves on only past bubbles that stay; after popBubble(i) another one may sit at i
    // and must be looked at too.
    for (std::size_t i = 0; i < bubbles.size();) {
        bubble& b = bubbles[i];
        const engine::Rect box = worldBox(b.sprite);
        if (!box.intersectsRect(zone)) {
            ++i;
            continue;
        }
        addAirBubble();
        b.dryTime += dt;
        if (b.dryTime >= kBlowAwaySeconds) {
            // Comes before popBubble() because it needs the sprite's position, and b must not be
            // used once the bubble is gone.
            washStainsUnder(box, worldOf(b.sprite));
            popBubble(i);
            continue;
        }
        if (b.sprite->getOpacity() > kFadeFloor)
            b.sprite->setOpacity(static_cast<std::uint8_t>(b.sprite->getOpacity() - kBlowFade));
        ++i;
    }
    // A drop must have its own position inside the zone, whereas for a bubble any overlap of the
    // boxes is enough.
    for (_thing& drop : drops) {
        if (!drop.sprite->isVisible() || !zone.containsPoint(worldOf(drop.sprite)))
            continue;
        drop.dryTime += dt;
        if (drop.dryTime >= kBlowAwaySeconds)
            dryDrop(drop);
        else if (drop.sprite->getOpacity() > kFadeFloor)
            drop.sprite->setOpacity(
                static_cast<std::uint8_t>(drop.sprite->getOpacity() - kBlowFade));
    }
    // The animation is changed only when the air reaches or leaves the reindeer; starting it on
    // every frame would hold it at its beginning.
    const bool atTheReindeer = zoneTouches(zone);
    if (atTheReindeer && !windPlaying()) {
        modelPlayWind();
        if (P009Clocks::passed(P009Clocks::get().dryerVoice, kDryerVoiceIntervalMs))
            Common::sound.play("P009:0011deer");
    } else if (!atTheReindeer && windPlaying() && reindeer) {
        reindeer->playAnimation("aniNormal", true, 0);
    }
    // The counting flag keeps the timer from being scheduled again on each clean frame.
    if (!counting && !gameOver && everythingClean()) {
        counting = true;
        schedule(&P009::recordGameOverTime);
    }
}

// Time off the reindeer pauses the count but doesn't clear it: two seconds on, one off and one
// more on reach the limit of 3.
void P009::recordGameOverTime(float dt) {
    if (!hotZone || gameOver)
        return;
    if (zoneTouches(worldBox(hotZone)))
        dryBlowTime += dt;
    if (dryBlowTime >= kDryEnough)
        finishGame();
}

// Undoes what a hold has started. It also zeroes dryBlowTime, so a caller that still wants the
// value must save it first.
void P009::stopDryer() {
    removeEmitter();
    Common::sound.stop("P009:0008");
    unschedule(&P009::hotCleanBubbleAndWater);
    unschedule(&P009::recordGameOverTime);
    counting = false;
    dryBlowTime = 0;
}

void P009::onHairTouchEnd(engine::Node* node, void*) {
    // Cleared before anything else, so a start still pending from onHairTouchAble() finds it false
    // and does not blow.
    hairHeld = false;
    if (gameOver)
        return;
    stopDryer();
    sendHome(static_cast<ZySprite*>(node), true);
    if (reindeer)
        reindeer->playAnimation("aniNormal", true, 0);
}

void P009::finishGame() {
    // Set before the touch is cancelled: should that lead into onHairTouchEnd(), it returns early
    // and leaves the dryer to this method.
    gameOver = true;
    ZySprite* dryer = tool("hair");
    if (dryer)
        RvUtils::cTouchesCancelled(dryer);
    hairHeld = false;
    // stopDryer() zeroes the time, so it is kept and put back for getDryBlowTime() to report.
    const float blown = dryBlowTime;
    stopDryer();
    dryBlowTime = blown;
    for (const char* key : kTools)
        if (ZySprite* sprite = tool(key))
            sprite->setEnabled(false, true);
    if (dryer) {
        // Ends a movement to the finger that may still be running and would pull against the way
        // home.
        dryer->stopAllActions();
        dryer->runAction(
            engine::Spawn::create(engine::MoveTo::create(kHomeSeconds, dryer->getSavedPosition()),
                                  engine::RotateTo::create(kHomeSeconds, dryer->getSavedRotate())));
    }

    // Both visitors are placed relative to the reindeer: the pet walks from 400 to 300 units on
    // its left, Santa from 800 to 400 on its right, each in half a second.
    const engine::Point place = reindeer ? reindeer->getPosition() : engine::Point();
    const int petTag = getProtagonistPetTag();
    pet = Model::create(petTag, kPetIdleInterval, true);
    if (pet) {
        pet->stopModelEffect();
        // Mirrors the pet left to right.
        pet->setScaleX(-1);
        pet->setPosition(place + engine::Point(-400, 0));
        layout->addChild(pet, kVisitorZOrder);
        pet->runAction(engine::MoveTo::create(kWalkSeconds, place + engine::Point(-300, 0)));
        if (ZySkeletonAnimation* skeleton = pet->getSkeleton())
            skeleton->playAnimation("aniHappy", false, 0);
    }
    Common::sound.play(isBoyPet(petTag) ? "P009:0010boy" : "P009:0010girl");
    if (ZySkeletonAnimation* santa =
            ZySkeletonAnimation::createWithFile(kSantaSkeleton, kSantaAtlas, kSantaScale)) {
        santa->setPosition(place + engine::Point(800, 0));
        layout->addChild(santa, kVisitorZOrder);
        santa->runAction(engine::MoveTo::create(kWalkSeconds, place + engine::Point(400, 0)));
        santa->playAnimation("aniHappy", false, 0);
    }
    scheduleOnce([this](float) { leave(); }, kLeaveDelay, "leave");
    if (engine::ParticleSystem* fireworks = engine::ParticleSystem::create(kFireworksFile)) {
        const engine::Director& director = engine::Director::getInstance();
        fireworks->setPosition(director.getVisibleOrigin() +
                               engine::Point(director.getVisibleSize().width / 2, 0));
        // No member keeps the fireworks, so they remove themselves when they have burnt out.
        fireworks->setAutoRemoveOnFinish(true);
        addChild(fireworks, kFireworksZOrder);
    }
    Common::sound.play("Common:santa_05");
    Common::sound.play("Common:effect");
}
