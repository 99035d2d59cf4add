// The pet standing on the street with its moods, and the reindeer walking to and fro.
#include <cmath>
#include <cstdint>

#include "app/GameManager.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "street/StreetScene.h"
#include "toolkit/Common.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr float kPetIdleInterval = 4.0f;
constexpr float kPetScale = 0.7f;
constexpr int kPetZOrder = 110;
// Shifts the pet's holder from the layout's marker.
constexpr float kHolderOffsetX = -10;
constexpr float kHolderOffsetY = 50;

constexpr float kDeerPause = 2.0f;
constexpr float kDeerWalkSeconds = 1.5f;
constexpr float kDeerWalkDistance = 200;

// What deerAcionFlip does, carried as the action's datum.
enum DeerStep : std::intptr_t { kDeerIdle = 0, kDeerFaceRight = 1, kDeerFaceLeft = 2 };

// The number itself travels in the pointer, which points at nothing and must not be dereferenced.
// kDeerIdle is 0 and may arrive as null, so a null datum is a valid step.
void* deerStep(DeerStep step) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(step));
}

}  // namespace

void StreetScene::initModel() {
    engine::Node* place = layout ? layout->getSubNodeByKey("model") : nullptr;
    if (!place) {
        engine::logDebug(engine::kLogTag, "%s: %s", "StreetScene::initModel", "no model place");
        return;
    }
    // The layout node only marks where the pet stands. The holder takes its size, z-order and,
    // slightly shifted, its position.
    place->setVisible(false);

    petHolder = ZySprite::create();
    petHolder->setContentSize(place->getContentSize());
    petHolder->setPosition(place->getPositionX() + kHolderOffsetX,
                           place->getPositionY() + kHolderOffsetY);
    // Saved before the intro branch below moves the holder away, so the standing place on the
    // street is not lost.
    petHolder->saveCurrentPosition();
    // Mirrors the holder and with it the pet inside.
    petHolder->setScaleX(-1);
    layout->addChild(petHolder, place->getZOrder());

    pet = Model::create(petTag, kPetIdleInterval, true);
    if (pet)
        pet->setPosition(petHolder->getContentSize().width * 0.5f, 0);
    if (!GameManager::sharedGameManager()->introShown) {
        petHolder->setVisible(false);
        // Until the intro has been shown, the pet waits hidden to the left of the screen. With the
        // visible origin at 0 and a holder 200 wide, it waits at -300.
        petHolder->setPositionX(engine::Director::getInstance().getVisibleOrigin().x -
                                petHolder->getContentSize().width * 1.5f);
    }
    if (pet) {
        petHolder->addChild(pet, kPetZOrder);
        pet->speak();
        pet->setScale(kPetScale);
    }
    // Scheduled even without a pet, as playMood checks for one. playSanteComeOnEffect restarts
    // this same timer.
    schedule(&StreetScene::loopPalyAni, kMoodInterval);
}

// One draw chooses the mood: 0 is happy, 1 is wow, and every other result is idle.
void StreetScene::loopPalyAni(float) {
    switch (ZyUtils::randomInt(3)) {
        case 0:
            aniHappy();
            break;
        case 1:
            aniWow();
            break;
        default:
            aniIdle();
            break;
    }
}

void StreetScene::playMood(const char* animation) {
    if (!pet)
        return;
    // The pet's running effect is stopped first, so it does not carry on under the new mood.
    pet->stopModelEffect();
    if (ZySkeletonAnimation* skeleton = pet->getSkeleton())
        skeleton->playAnimation(animation, false, 0);
}

void StreetScene::aniHappy() {
    playMood("aniHappy");
    // Happy is the one mood that adds a voice, chosen to suit the child's pet.
    Common::sound.play(protagonistVoice("Common:boy_07street", "Common:girl_07street"));
}

void StreetScene::aniWow() {
    playMood("aniWow");
}

void StreetScene::aniIdle() {
    playMood("aniIdle");
}

void StreetScene::deerAni() {
    deer = layout ? layout->getSubSkeletonByKey("deerAni") : nullptr;
    if (!deer) {
        engine::logDebug(engine::kLogTag, "%s: %s", "StreetScene::deerAni", "no deerAni");
        return;
    }
    deer->setTag(kDeerTag);
    deer->clickAble = false;
    // The reindeer is only scenery and takes no taps.
    deer->setEnabled(false, true);
    deer->saveCurrentPosition();
    // The saved x is the right end of the walk and the place every round returns to.
    const float x = deer->getSavedPosition().x;
    const float y = deer->getPositionY();
    // One round takes 7 seconds: 2 of idling, 1.5 of walking left, 2 of idling and 1.5 of walking
    // back. Both moves go to fixed points, from 500 to 300 and back to 500 for example, so
    // repeated rounds do not drift.
    deer->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFuncND::create(this, &StreetScene::deerAcionFlip, deerStep(kDeerIdle)),
        engine::DelayTime::create(kDeerPause),
        engine::CallFuncND::create(this, &StreetScene::deerAcionFlip, deerStep(kDeerFaceLeft)),
        engine::CallFuncN::create(this, &StreetScene::deerAcionWalk),
        engine::MoveTo::create(kDeerWalkSeconds, engine::Point(x - kDeerWalkDistance, y)),
        engine::CallFuncND::create(this, &StreetScene::deerAcionFlip, deerStep(kDeerIdle)),
        engine::DelayTime::create(kDeerPause),
        engine::CallFuncND::create(this, &StreetScene::deerAcionFlip, deerStep(kDeerFaceRight)),
        engine::CallFuncN::create(this, &StreetScene::deerAcionWalk),
        engine::MoveTo::create(kDeerWalkSeconds, engine::Point(x, y)))));
}

void StreetScene::deerAcionFlip(engine::Node* node, void* data) {
    auto* skeleton = dynamic_cast<ZySkeletonAnimation*>(node);
    if (!skeleton)
        return;
    const auto step = static_cast<DeerStep>(reinterpret_cast<std::intptr_t>(data));
    // Idling keeps the direction the reindeer last faced, so this step returns before the scale is
    // touched.
    if (step == kDeerIdle) {
        skeleton->playAnimation("aniIdle", true, 0);
        return;
    }
    // Facing flips the sign only, so a reindeer drawn smaller keeps its size.
    const float size = std::fabs(skeleton->getScaleX());
    // At a scale of -0.8 the size is 0.8, so facing left gives -0.8 and facing right gives 0.8.
    // Without the absolute value a second turn could flip it the wrong way.
    skeleton->setScaleX(step == kDeerFaceLeft ? -size : size);
    // Lasts only until deerAcionWalk, the next action in the sequence, starts the walk.
    skeleton->playAnimation("aniIdle", false, 0);
}

// The walk loops for as long as the move lasts; the idle step after it takes over.
void StreetScene::deerAcionWalk(engine::Node* node) {
    if (auto* skeleton = dynamic_cast<ZySkeletonAnimation*>(node))
        skeleton->playAnimation("aniWalk", true, 0);
}
