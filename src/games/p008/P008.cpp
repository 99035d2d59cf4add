/*
 * Builds the scene of the gift-box game and takes it down again. init reads the layout, prepares
 * the toys, the box template and the smoke, seats the two pets and calls initPhysicWorld last,
 * because that drops the first box at once and needs the template and the shuffled pictures. The
 * helpers for pets, voices and music serve the box, physics and toy code as well. Music is paused
 * through one flag, so leave, onBackClick and onExit can tell whether it has to be started again.
 */
#include "games/p008/P008.h"

#include <algorithm>

#include "app/Loading.h"
#include "app/SceneLayer.h"
#include "engine/Log.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr const char* kLayoutFile = "game/json/P008.json";
constexpr int kSmokeZOrder = 900;
constexpr int kPetZOrder = 10;
constexpr float kPetIdleInterval = 9.0f;
constexpr float kLeaveFadeSeconds = 1.0f;

// Swaps each slot, from the last down to the second, with a random one at or before it. With six
// values the first swap is between index 5 and one of 0 to 5, so randomInt(i) has to stay below i.
// Empty and one-element lists are left as they are.
void shuffleTwice(std::vector<int>& values) {
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = values.size(); i > 1; --i)
            std::swap(values[i - 1],
                      values[static_cast<std::size_t>(ZyUtils::randomInt(static_cast<int>(i)))]);
}

std::string twoDigits(int n) {
    return ZyUtils::createFileName("", n, 2, "");
}

}  // namespace

engine::Scene* P008::scene() {
    return sceneHolding(P008::create());
}

P008* P008::create() {
    return engine::createAutoreleased<P008>();
}

// onExit has normally deleted the world and set it to null, which makes this delete do nothing; it
// matters for a scene destroyed without having been exited.
P008::~P008() {
    delete world;
}

bool P008::init() {
    if (!PBase::init())
        return false;
    initSceneWithJson(kLayoutFile);
    ZyUtils::randomize();
    moveOutPopupMenu();
    // Without a layout the scene still opens, but with no world, toys or box, and neither tick nor
    // updateCreateBorder is scheduled.
    if (!layout) {
        engine::logError(engine::kLogTag, "P008::init: %s cannot be read", kLayoutFile);
        return true;
    }
    initTheOtherThings();
    initSKModel();
    initPhysicWorld();
    schedule(&P008::updateCreateBorder);
    return true;
}

void P008::initTheOtherThings() {
    for (int n = 1; n <= kToyCount; ++n) {
        ZySprite* toy = layout->getSubSpriteByKey("prop" + twoDigits(n));
        if (!toy) {
            engine::logError(engine::kLogTag, "P008::initTheOtherThings: no prop%s",
                             twoDigits(n).c_str());
            continue;
        }
        // The toy is not moved along either axis by the touch itself: the handlers pull its body
        // through the mouse joint, and tick copies the body's position back to the node.
        toy->moveAble = true;
        toy->moveAbleX = false;
        toy->moveAbleY = false;
        toy->noClickMoveEffect();
        toy->setOnTouchAble(this, &P008::onPropTouchAble);
        toy->setOnMoving(this, &P008::onPropWillMoveTo);
        toy->setOnTouchEnded(this, &P008::onPropTouchEnded);
        const int tag = toy->getTag();
        // These three answer a tap with an animation; its completion is what enables them again.
        // The horse gets its own completion handler later, in shakeHorse.
        if (tag == 101 || tag == 103 || tag == 106) {
            toy->setOnClick(this, &P008::onPropClicked);
            if (ZySkeletonAnimation* skeleton = skeletonOf(toy))
                skeleton->setOnSkeletonCompleted(this, &P008::giftAnimaitionCompleted);
        }
        // The tag becomes an array index below, so one outside 101 to 106 must not get past here.
        if (!isToyTag(tag)) {
            engine::logError(engine::kLogTag, "P008::initTheOtherThings: prop%s has tag %d",
                             twoDigits(n).c_str(), tag);
            continue;
        }
        // Out of sight until a box brings it.
        toy->setVisible(false);
        // Tag 101 goes to slot 0 and tag 106 to slot 5; getToy uses the same offset.
        toys[tag - kFirstToyTag] = toy;
        toyOrder.push_back(tag);
    }
    shuffleTwice(toyOrder);
    for (int n = 1; n <= kBoxPictureCount; ++n)
        boxPictures.push_back(n);
    shuffleTwice(boxPictures);

    boxTemplate = layout->getSubSpriteByKey("giftBox");
    if (boxTemplate) {
        // The template only serves as the source of copies; dropGiftBox makes each copy visible
        // itself.
        boxTemplate->setVisible(false);
        boxTemplate->setEnabled(false, false);
    } else {
        engine::logError(engine::kLogTag, "P008::initTheOtherThings: no giftBox");
    }
    smoke = layout->getSubSkeletonByKey("yanwu");
    if (smoke) {
        smoke->setZOrder(kSmokeZOrder);
        smoke->setVisible(false);
        smoke->setOnSkeletonCompleted(this, &P008::yanwuAnimaitionCompleted);
    } else {
        engine::logError(engine::kLogTag, "P008::initTheOtherThings: no yanwu");
    }
}

void P008::initSKModel() {
    const int tags[] = {getProtagonistPetTag(), getFriendHouseTag()};
    const char* places[] = {"model_0_0", "model_1_0"};
    for (int i = 0; i < 2; ++i) {
        engine::Node* place = layout->getSubNodeByKey(places[i]);
        Model* pet = Model::create(tags[i], kPetIdleInterval, i == 0);
        if (!place || !pet) {
            engine::logError(engine::kLogTag, "P008::initSKModel: no pet at %s", places[i]);
            continue;
        }
        // Puts the pet at the middle of the place's bottom edge: a place 200 wide gives x = 100, y
        // = 0.
        pet->setPosition(place->getContentSize().width * 0.5f, 0);
        place->addChild(pet, kPetZOrder);
        pet->speak();
        // Mirrors the first pet only, so the two are drawn facing opposite ways.
        pet->setScaleX(i == 0 ? -1.0f : 1.0f);
        pet->play(0);
        pets[i] = pet;
    }
}

ZySprite* P008::getToy(int tag) const {
    return isToyTag(tag) ? toys[tag - kFirstToyTag] : nullptr;
}

ZySkeletonAnimation* P008::skeletonOf(engine::Node* toy) const {
    return toy ? dynamic_cast<ZySkeletonAnimation*>(toy->getChildByTag(kToySkeletonTag)) : nullptr;
}

void P008::bothPetsHappy() {
    for (Model* pet : pets)
        if (ZySkeletonAnimation* skeleton = pet ? pet->getSkeleton() : nullptr)
            skeleton->playAnimation("aniHappy", false, 0);
}

// Two boys give one voice and two girls give one voice; a boy and a girl give both, whichever of
// them is the player's.
void P008::pairVoice(const std::string& key) {
    const bool first = isBoyPet(getProtagonistPetTag());
    const bool second = isBoyPet(getFriendHouseTag());
    if (first || second)
        Common::sound.play(key + "boy");
    if (!first || !second)
        Common::sound.play(key + "girl");
}

void P008::friendVoice(const char* boy, const char* girl) {
    Common::sound.play(isBoyPet(getFriendHouseTag()) ? boy : girl);
}

void P008::pauseMusic() {
    ZyUtils::pauseBackgroundMusic();
    musicPaused = true;
}

void P008::resumeMusic() {
    ZyUtils::resumeBackgroundMusic();
    musicPaused = false;
}

void P008::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    friendVoice("Common:boy_01", "Common:girl_01");
}

void P008::onExit() {
    // A performance may have paused the music; the street must not stay silent.
    if (musicPaused)
        resumeMusic();
    // The base class exits first, then the pointers into the world are dropped before the world
    // that owns the joint and the wall bodies is deleted. With world null, bodyOf, tick and
    // creatBorder return early if anything still calls them.
    PBase::onExit();
    mouseJoint = nullptr;
    walls.clear();
    delete world;
    world = nullptr;
}

void P008::keyBackClicked() {
    if (!leaving)
        leave();
}

// Only records that the page is being left, so that the back key and the timer set by endGame do
// not start another scene change.
void P008::onBackClick() {
    leaving = true;
    if (musicPaused)
        resumeMusic();
}

// Runs a second after the game ends; by then the player may already have gone back, and leaving
// stops a second transition.
void P008::backToStreet(float) {
    if (!leaving)
        leave();
}

void P008::leave() {
    leaving = true;
    if (musicPaused)
        resumeMusic();
    if (backBut)
        backBut->setEnabled(false, true);
    ZyUtils::showScene(Loading::scene(kPageStreet), kLeaveFadeSeconds);
}
