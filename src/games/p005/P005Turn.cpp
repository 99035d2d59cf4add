// A turn: the candy shown and covered, seven swaps, the guess, and for a right one the
// candy eaten and one more jar.
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "games/p005/P005.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

// A lift and its lowering use this same height in opposite MoveBy steps, so each raise needs
// exactly one full lowering to bring the jar back to its place.
constexpr float kLift = 90;
constexpr float kLiftSeconds = 0.2f;
constexpr float kCandyBelowJar = 40;
// Counted from the start of the lowering, which takes 0.2 s, so the covered jar rests for about
// 0.8 s before the shuffle is set going.
constexpr float kShuffleAfterCover = 1;
// Must stay longer than kSwapSeconds. A swap takes 0.4 s and the next comes after 0.55 s, so the
// jars rest about 0.15 s and the next swap reads settled positions.
constexpr float kSwapInterval = 0.55f;
constexpr float kSwapSeconds = 0.4f;
constexpr float kWobbleSeconds = 0.2f;
constexpr float kWobbleDegrees = 10;
constexpr float kEatAfterSeconds = 2;
constexpr float kFlightSeconds = 0.6f;
constexpr float kFlightDegrees = 300;
constexpr int kCandyFlightZ = 25;
constexpr int kCandyZ = 4;
constexpr float kFadeInSeconds = 0.5f;
constexpr int kLidTag = 1;

}  // namespace

// Takes two zero-based draws and returns a one-based jar number. Equal draws would pair a jar with
// itself, so the next jar is taken, wrapping to 1: with three jars, draws 2 and 2 give 4, which is
// past the end, so jar 3 swaps with jar 1. With a single jar the partner is that jar itself.
int P005::swapPartner(int first, int second, int count) {
    if (first == second)
        return first + 2 > count ? 1 : first + 2;
    return second + 1;
}

void P005::setLidVisible(engine::Node* button, bool visible) {
    if (engine::Node* lid = button ? button->getChildByTag(kLidTag) : nullptr)
        lid->setVisible(visible);
}

void P005::RAND_CandyPonint() {
    candyJar = ZyUtils::randomInt(jarCount) + 1;
}

// Puts the candy under wherever its jar stands now. The candy is not a child of the jar and does
// not follow it, so this has to run again after the jars have moved, and only while the jar is
// down.
void P005::candyPoint() {
    ZyButton* button = jar(candyJar);
    if (candy && button)
        candy->setPosition(button->getPositionX(), button->getPositionY() - kCandyBelowJar);
}

// Runs from the scheduler at the start of a turn and directly from guessWrongLogic. The jar it
// lifts stays disabled until updatejarPoint ends the shuffle, and the lid is hidden only once the
// lift is done.
void P005::memoryCandy(float) {
    Common::sound.play("P005:0011");
    if (candy)
        candy->setVisible(true);
    ZyButton* button = jar(candyJar);
    if (!button)
        return;
    button->stopAllActions();
    button->setEnabled(false, true);
    button->runAction(
        engine::Sequence::create(engine::MoveBy::create(kLiftSeconds, engine::Point(0, kLift)),
                                 engine::CallFuncN::create(this, &P005::memoryEnd)));
}

void P005::memoryEnd(engine::Node* button) {
    setLidVisible(button, false);
}

// Undoes memoryCandy and the wobble that guessWrongLogic may have started, then sets up the
// shuffle. It must come later than kLiftSeconds after the lift: stopping a lift halfway and still
// moving down the full 90 would leave the jar too low.
void P005::stopMemoryCandy(float) {
    aniIdle();
    if (candy) {
        candy->stopAllActions();
        candy->setRotation(0);
    }
    if (ZyButton* button = jar(candyJar)) {
        button->stopAllActions();
        button->runAction(
            engine::Sequence::create(engine::MoveBy::create(kLiftSeconds, engine::Point(0, -kLift)),
                                     engine::CallFuncN::create(this, &P005::stopMemoryEnd)));
    }
    scheduleOnce(&P005::beganUpdatejarPoint, kShuffleAfterCover);
}

void P005::stopMemoryEnd(engine::Node* button) {
    setLidVisible(button, true);
}

// The candy stays where it was while its jar travels, so it is hidden for the swaps or it would
// give the answer away.
void P005::beganUpdatejarPoint(float) {
    if (candy)
        candy->setVisible(false);
    shuffleCalls = 0;
    schedule(&P005::updatejarPoint, kSwapInterval);
}

// Each of the first kSwapCount calls swaps two jars; the call after them ends the shuffle. That
// extra call comes one interval after the last swap, so candyPoint finds the jar at rest. candyJar
// needs no update, because the number belongs to the jar node, which carries it to its new place.
void P005::updatejarPoint(float) {
    ++shuffleCalls;
    if (shuffleCalls <= kSwapCount) {
        const int first = ZyUtils::randomInt(jarCount);
        const int second = ZyUtils::randomInt(jarCount);
        ZyButton* a = jar(first + 1);
        ZyButton* b = jar(swapPartner(first, second, jarCount));
        if (a && b)
            spriteSwopPoint(a, b);
        return;
    }
    shuffleCalls = 0;
    inputBlocked = false;
    if (candy)
        candy->setVisible(true);
    candyPoint();
    if (ZyButton* button = jar(candyJar))
        button->setEnabled(true, true);
    unschedule(&P005::updatejarPoint);
}

void P005::spriteSwopPoint(ZyButton* a, ZyButton* b) {
    Common::sound.play("P005:0001");
    const engine::Point from = a->getPosition();
    const engine::Point to = b->getPosition();
    a->runAction(engine::MoveTo::create(kSwapSeconds, to));
    b->runAction(engine::MoveTo::create(kSwapSeconds, from));
}

// Jar tags must equal jar numbers, as the tag is compared with candyJar. One accepted guess blocks
// input until the next shuffle ends. A wrong guess covers the same candy again after 1 + 2 seconds
// and shuffles a second later, with no new jar and no new draw.
void P005::jarOnClick(engine::Node* button, void*) {
    Common::sound.play("P005:0011");
    if (inputBlocked || leaving)
        return;
    inputBlocked = true;
    if (button->getTag() == candyJar) {
        Common::sound.play("P005:0012santa");
        petVoice("P005:0016");
        guessLogic();
        playParticle(button->getPosition());
        scheduleOnce(&P005::eatCandy, kEatAfterSeconds);
    } else {
        Common::sound.play("Common:santa_04");
        guessWrongLogic();
        scheduleOnce(&P005::petSayWrong, 4);
    }
}

void P005::guessLogic() {
    showCandy();
    aniHappy();
}

void P005::guessWrongLogic() {
    memoryCandy(0);
    // Repeats without end, so stopMemoryCandy has to stop it and set the rotation back to 0.
    if (candy)
        candy->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::RotateTo::create(kWobbleSeconds, kWobbleDegrees),
                                     engine::RotateTo::create(kWobbleSeconds, -kWobbleDegrees))));
    aniSad();
    scheduleOnce(&P005::sadSkeletonEnd, 1);
}

void P005::sadSkeletonEnd(float) {
    scheduleOnce(&P005::stopMemoryCandy, 2);
}

void P005::showCandy() {
    if (candy)
        candy->setVisible(true);
    if (ZyButton* button = jar(candyJar))
        button->runAction(
            engine::Sequence::create(engine::MoveBy::create(kLiftSeconds, engine::Point(0, kLift)),
                                     engine::CallFuncN::create(this, &P005::memoryEnd)));
}

// Lowers the jar and brings its lid back, but leaves the candy visible, since eatCandy sends it
// flying straight afterwards.
void P005::hideCandy() {
    if (candy)
        candy->setVisible(true);
    if (magicParticle)
        magicParticle->stopSystem();
    if (ZyButton* button = jar(candyJar))
        button->runAction(
            engine::Sequence::create(engine::MoveBy::create(kLiftSeconds, engine::Point(0, -kLift)),
                                     engine::CallFuncN::create(this, &P005::stopMemoryEnd)));
}

void P005::eatCandy(float) {
    hideCandy();
    Common::sound.play("P005:0014santa");
    if (!candy)
        return;
    engine::Node* parent = candy->getParent();
    // MoveTo works in the parent's coordinates, so the target is converted first; without a parent
    // it is used as it stands.
    const engine::Point target = parent ? parent->convertToNodeSpace(targetPoint) : targetPoint;
    candy->setZOrder(kCandyFlightZ);
    candy->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kFlightSeconds, target),
                              engine::RotateTo::create(kFlightSeconds, kFlightDegrees)),
        engine::CallFuncN::create(this, &P005::finishAction)));
}

// The order matters: nextJar runs before the draw so that a newly added jar can be chosen, and
// candyPoint runs after it to use the new number. The rotation and z-order changed for the flight
// are put back here.
void P005::finishAction(engine::Node*) {
    if (candy) {
        candy->setVisible(false);
        candy->setRotation(0);
        candy->setZOrder(kCandyZ);
    }
    aniEat();
    nextJar();
    RAND_CandyPonint();
    candyPoint();
    scheduleOnce(&P005::eatSkeletonEnd, 2);
}

// Uncovers the candy after half a second and covers it at one and a half, so it is on show for
// about a second. Input is still blocked from the guess.
void P005::eatSkeletonEnd(float) {
    petVoice("P005:0009");
    scheduleOnce(&P005::memoryCandy, 0.5f);
    scheduleOnce(&P005::stopMemoryCandy, 1.5f);
}

// jarCount grows only when the jar was found. A failed attempt moves jarCounter to the limit, so
// later turns return at the first test and go on with the jars they have.
void P005::nextJar() {
    if (jarCounter >= kMaxJars)
        return;
    ++jarCounter;
    if (addNewJar(jarCounter)) {
        jarCount = jarCounter;
        return;
    }
    // The candy is only ever hidden under jars that are there.
    jarCounter = kMaxJars;
}

bool P005::addNewJar(int n) {
    ZyButton* button = jar(n);
    if (!button) {
        engine::logError(engine::kLogTag, "P005::addNewJar: no jar %d", n);
        return false;
    }
    prepareJar(button, n);
    button->clickAble = true;
    button->setVisible(true);
    // Transparent first, or the fade has nothing to show.
    button->setOpacity(0);
    button->runAction(engine::FadeIn::create(kFadeInSeconds));
    return true;
}

void P005::playParticle(const engine::Point& point) {
    Common::sound.play("P005:0003");
    if (!magicParticle)
        return;
    magicParticle->setPosition(point);
    magicParticle->resetSystem();
}
