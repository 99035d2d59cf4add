// Toys out of the boxes: thrown about, tapped to play, and the horse and the car that
// answer a finger drawn round them.
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "games/common/GestureCircle.h"
#include "games/p008/P008.h"
#include "layout/ZyLayerJson.h"
#include "shapes/ShapeCache.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr float kCircleDelay = 1.0f;
constexpr const char* kHintFile = "game/P008/Rotation.png";
constexpr int kHintZOrder = 1000;
constexpr float kHintTurnSeconds = 1.0f;
constexpr std::int64_t kCircleSoundIntervalMs = 1200;
// Number of times the horse's animation plays after one finished circle.
constexpr int kHorsePerformances = 2;

}  // namespace

void P008::onPropTouchAble(engine::Node* node, void* touch) {
    grab(node, touch);
}

void P008::onPropWillMoveTo(engine::Node* node, void* moveEvent) {
    dragTo(node, moveEvent);
}

// Walls are asked for only on release, so hitting the floor while still held does not raise them.
void P008::onPropTouchEnded(engine::Node* node, void*) {
    if (bodyOf(node))
        removeMouseJoint();
    if (bouncerActive)
        wallsRequested = true;
}

// Plays a tapped toy's performance. The toy is disabled until its animation completes, so it can
// be neither tapped again nor picked up meanwhile.
void P008::onPropClicked(engine::Node* node, void*) {
    ZyBase* base = ZyBase::convertToZyBase(node);
    ZySkeletonAnimation* skeleton = skeletonOf(node);
    if (!base || !base->isEnabled())
        return;
    base->setEnabled(false, false);
    // The same animation also runs on a second track, chosen per toy below.
    // giftAnimaitionCompleted ignores track 0 and tells from the second track whose performance
    // has ended.
    if (skeleton)
        skeleton->playAnimation("aniIdle", false, 0);
    switch (node->getTag()) {
        case 103:
            Common::sound.play("P008:0010");
            if (skeleton)
                skeleton->playAnimation("aniIdle", false, 3);
            pauseMusic();
            break;
        // This toy plays over the background music, which is why track 6 resumes nothing on
        // completion.
        case 106:
            Common::sound.play("P008:0008");
            if (skeleton)
                skeleton->playAnimation("aniIdle", false, 6);
            break;
        // Of the toys given this handler, only the one tagged 101 reaches this case.
        default:
            Common::sound.play("P008:0005");
            if (skeleton)
                skeleton->playAnimation("aniIdle", false, 1);
            pauseMusic();
            break;
    }
    bothPetsHappy();
    pairVoice("P007:0007");
    // Without a skeleton nothing would ever end the performance.
    if (!skeleton) {
        base->setEnabled(true, false);
        if (musicPaused)
            resumeMusic();
    }
}

// Tracks 1, 3 and 6 belong to tags 101, 103 and 106. The skeleton is a child of the toy, so its
// parent is the node to enable again.
void P008::giftAnimaitionCompleted(ZySkeletonAnimation* skeleton, int track) {
    if (track != 1 && track != 3 && track != 6)
        return;
    if (ZyBase* toy = ZyBase::convertToZyBase(skeleton ? skeleton->getParent() : nullptr))
        toy->setEnabled(true, false);
    if (track != 6 && musicPaused)
        resumeMusic();
}

// Brings out one waiting toy at the given layout position and puts it under physics.
void P008::createPhysicProp(const engine::Point& point) {
    if (toyOrder.empty())
        return;
    const std::size_t pick =
        static_cast<std::size_t>(ZyUtils::randomInt(static_cast<int>(toyOrder.size())));
    const int tag = toyOrder[pick];
    // Taking the tag out means each toy comes once: from 104, 101, 106 a pick of 1 gives 101 and
    // leaves 104, 106.
    toyOrder.erase(toyOrder.begin() + static_cast<std::ptrdiff_t>(pick));
    ZySprite* toy = getToy(tag);
    if (!toy)
        return;
    toy->setPosition(point);
    toy->setVisible(true);
    const std::string shape = "prop" + ZyUtils::createFileName("", tag - 100, 2, "");
    makeBody(toy, b2_dynamicBody, shape);
    // As with the boxes, the anchor is read after makeBody, which may have to reload the shapes
    // first.
    toy->setAnchorPoint(shapes::ShapeCache::getInstance().anchorPointForShape(shape));
    ++toysMade;
    if (tag == kHorseTag || tag == kCarTag) {
        // The horse and the car cannot be held yet, since grab refuses disabled nodes. restoreCar
        // and horeAnimationCompleted enable them once their performance is over.
        toy->setEnabled(false, false);
        toy->runAction(
            engine::Sequence::create(engine::DelayTime::create(kCircleDelay),
                                     engine::CallFuncN::create(this, &P008::createGestureCircle)));
    }
    pairVoice("P008:0013");
    friendVoice("Common:boy_11", "Common:girl_11");
}

void P008::createGestureCircle(engine::Node* toy) {
    ZyBase* base = ZyBase::convertToZyBase(toy);
    if (!base || !toy->getParent())
        return;
    circleToy = toy;
    base->setEnabled(false, false);
    // The circle is a child of this layer, not of the layout, so the toy's position is converted;
    // the hint goes into the layout and uses it unchanged.
    const engine::Point centre =
        convertToNodeSpace(toy->getParent()->convertToWorldSpace(toy->getPosition()));
    // The last argument is the method for the finished gesture; only the horse and the car get
    // here, so anything but the car is the horse.
    circle = toy->getTag() == kCarTag
                 ? GestureCircle::createWithPoint(centre, this, &P008::moveCar)
                 : GestureCircle::createWithPoint(centre, this, &P008::shakeHorse);
    if (!circle)
        return;
    circle->setTouchEndedCallback(&P008::onGestureCircleTouched);
    circle->setMovingCallback(&P008::onGestureCircleTouchMoving);
    addChild(circle);
    showHint(toy->getPosition());
}

void P008::showHint(const engine::Point& point) {
    // Removes an earlier hint first, as hint keeps track of a single node.
    hideHint();
    hint = ZySprite::create(kHintFile);
    if (!hint)
        return;
    hint->setPosition(point);
    layout->addChild(hint, kHintZOrder);
    // Turns once a second without end, and stops only when hideHint removes the node.
    hint->runAction(engine::RepeatForever::create(engine::RotateBy::create(kHintTurnSeconds, 360)));
}

void P008::hideHint() {
    if (hint)
        hint->removeFromParent(true);
    hint = nullptr;
}

// Runs on every move of the finger: the sound comes at most every 1200 ms, and the looped
// animation starts only on the first move of a stroke.
void P008::onGestureCircleTouchMoving(engine::Node*) {
    const std::int64_t now = ZyUtils::millisecond();
    if (now - lastSoundTime >= kCircleSoundIntervalMs) {
        lastSoundTime = now;
        Common::sound.play("P008:0006");
    }
    if (circleStroking)
        return;
    circleStroking = true;
    // The car has no skeleton to move.
    if (ZySkeletonAnimation* skeleton = skeletonOf(circleToy))
        skeleton->playAnimation("aniIdle", true, 0);
}

// Set as the circle's touch-ended callback: it stops the loop and lets the next stroke start it
// again.
void P008::onGestureCircleTouched(engine::Node*) {
    if (ZySkeletonAnimation* skeleton = skeletonOf(circleToy))
        skeleton->clearAllAnimation();
    circleStroking = false;
}

void P008::forgetCircle() {
    // A circle left behind would keep taking touches for a toy that has gone.
    if (circle)
        circle->removeFromParent(true);
    circle = nullptr;
    circleToy = nullptr;
    circleStroking = false;
    hideHint();
}

void P008::moveCar() {
    // Copied first, because forgetCircle sets circleToy to null.
    engine::Node* car = circleToy;
    forgetCircle();
    ZySprite* sprite = dynamic_cast<ZySprite*>(car);
    if (!sprite)
        return;
    // The world waits while the car is on its trip.
    stopTicking();
    Common::sound.play("P008:0007");
    sprite->setEnabled(false, false);
    // With the world stopped, the body stays where the car set out. Coming back to exactly this
    // point means the car does not jump when tick resumes.
    sprite->saveCurrentPosition();
    const engine::Point home = sprite->getSavedPosition();
    // The moves add up to 1.8 s; flips and turns take no time. While tick ran, it would put the
    // car back on its body each frame, so ticking resumes only in restoreCar, the last step.
    sprite->runAction(engine::Sequence::create(
        engine::FlipX::create(true), engine::MoveTo::create(0.2f, engine::Point(-100, -100)),
        engine::MoveTo::create(0.5f, engine::Point(-100, 800)), engine::FlipX::create(false),
        engine::RotateTo::create(0, 20), engine::MoveTo::create(0.4f, engine::Point(1500, -100)),
        engine::MoveTo::create(0.5f, engine::Point(1500, 800)), engine::FlipX::create(true),
        engine::RotateTo::create(0, -45), engine::MoveTo::create(0.2f, home),
        engine::FlipX::create(false), engine::RotateTo::create(0, 0),
        engine::CallFuncN::create(this, &P008::restoreCar)));
    bothPetsHappy();
    pairVoice("P007:0007");
}

void P008::restoreCar(engine::Node* car) {
    if (ZyBase* base = ZyBase::convertToZyBase(car))
        base->setEnabled(true, false);
    startTicking();
}

// Unlike the car, the horse performs where it stands, so the world keeps running.
void P008::shakeHorse() {
    engine::Node* horse = circleToy;
    forgetCircle();
    pairVoice("P008:0015");
    bothPetsHappy();
    ZyBase* base = ZyBase::convertToZyBase(horse);
    ZySkeletonAnimation* skeleton = skeletonOf(horse);
    if (!base)
        return;
    base->setEnabled(false, false);
    if (skeleton) {
        // Must be set before the animation starts, since this handler counts the plays and finally
        // enables the horse.
        skeleton->setOnSkeletonCompleted(this, &P008::horeAnimationCompleted);
        skeleton->playAnimation("aniIdle2", false, 0);
    }
    Common::sound.play("P008:0009");
    pauseMusic();
    // Without a skeleton no completion will come, so the horse is enabled and the music resumed at
    // once.
    if (!skeleton) {
        base->setEnabled(true, false);
        resumeMusic();
    }
}

void P008::horeAnimationCompleted(ZySkeletonAnimation* skeleton, int track) {
    if (track != 0 || !skeleton)
        return;
    ++horsePlays;
    // The first completion makes horsePlays 1 and starts the animation again; the second makes it
    // 2 and falls through to the ending. The count needs no reset, because the horse comes out of
    // a box only once.
    if (horsePlays < kHorsePerformances) {
        skeleton->playAnimation("aniIdle2", false, 0);
        return;
    }
    if (musicPaused)
        resumeMusic();
    if (ZyBase* horse = ZyBase::convertToZyBase(skeleton->getParent()))
        horse->setEnabled(true, false);
}
