/*
 * Sets the feeding game up, runs the two pets' moods and decides when the game ends. init() works
 * in a fixed order, because initZones() copies the pets' skeletons and initFoos() needs the
 * physics world. After that the skeletons drive it: a completed animation comes to
 * onDrinkActionPlayOver(), which closes a drink or a meal and then asks checkFinished() whether
 * anything is left. The timed exit and the back key both go through leave() and the leaving flag.
 */
#include "games/p001/P001.h"

#include "app/GameManager.h"
#include "app/Loading.h"
#include "app/SceneChange.h"
#include "app/SceneLayer.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderTexture.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "skeletal/Bone.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr const char* kLayoutFile = "game/json/P001.json";
constexpr const char* kFireworksFile = "particles/fireworks.plist";
constexpr int kPetZOrder = 3;
constexpr int kFireworksZOrder = 200;
constexpr float kQuitDelay = 3.0f;
constexpr const char* kZoneKeys[] = {"zone1_rect", "zone2_rect"};
const engine::Point kPetPlaces[] = {engine::Point(450, 200), engine::Point(950, 200)};
constexpr float kPetIdleIntervals[] = {7.0f, 10.0f};
// Seconds of idling before a mood is played, by pet; the pet at index 1 gets its turn a second
// sooner.
constexpr float kMoodThresholds[] = {5.0f, 4.0f};
const char* const kMoods[] = {"aniHappy", "aniIdle", "aniSad", "aniWow"};

// The idle timers carry over from one visit to the next.
float s_moodTimers[2] = {0, 0};

void logMissing(const char* operation, const char* what) {
    engine::logError(engine::kLogTag, "%s: %s %s", operation, "missing", what);
}

}  // namespace

const engine::Point P001::g_foodOffset[kFoodPictures] = {
    {9, 4},  {2, 27}, {2, 60},  {1, 20},  {14, 25}, {-3, 20}, {-3, 20},
    {4, 47}, {2, 10}, {-4, 52}, {-4, 52}, {-4, 52}, {14, 17}, {-1, 53},
    {9, 22}, {4, 35}, {7, 48},  {6, 50},  {-8, 40}, {7, 45},
};

engine::Scene* P001::scene() {
    return sceneHolding(P001::create());
}

P001* P001::create() {
    return engine::createAutoreleased<P001>();
}

// Gives back what was retained by hand: the part copies, the two erasers and the scratch texture.
// world is already null once onExit() has run, and deleting null does nothing.
P001::~P001() {
    for (std::vector<engine::Sprite*>& parts : renderParts)
        for (engine::Sprite* part : parts)
            engine::safeRelease(part);
    for (zone& z : zones) {
        engine::safeRelease(z.eraser);
    }
    engine::safeRelease(scratch);
    delete world;
}

void P001::resetMoodTimers() {
    s_moodTimers[0] = s_moodTimers[1] = 0;
}

bool P001::init() {
    if (!PBase::init())
        return false;
    moveOutPopupMenu();
    ZyUtils::randomize();
    initSceneWithJson(kLayoutFile);
    // Without a layout the scene still opens, but nothing below is set up: world stays null and
    // the mood ticks are not scheduled.
    if (!layout) {
        logMissing("P001::init", kLayoutFile);
        return true;
    }
    initSkModel();
    initZones();
    initTwoCups();
    initBtnQuit();
    initB2World();
    initFoos();
    initGlassOffset();
    return true;
}

void P001::initSkModel() {
    const int tags[] = {getProtagonistPetTag(), getFriendHouseTag()};
    for (int i = 0; i < 2; ++i) {
        skModel& pet = pets[i];
        pet.boy = isBoyPet(tags[i]);
        pet.model = Model::create(tags[i], kPetIdleIntervals[i], i == 0);
        if (!pet.model)
            continue;
        if (i == 0) {
            pet.model->stopModelEffect();
            pet.model->setScaleX(-1);
        }
        pet.model->setPosition(kPetPlaces[i]);
        layout->addChild(pet.model, kPetZOrder);
        pet.skeleton = pet.model->getSkeleton();
        if (pet.skeleton)
            pet.skeleton->setOnSkeletonCompleted(this, &P001::onDrinkActionPlayOver);
    }
    schedule(&P001::upSkModel1);
    schedule(&P001::upSkModel2);
}

void P001::initZones() {
    for (int i = 0; i < 2; ++i) {
        zone& z = zones[i];
        z.area = layout->getSubNodeByKey(kZoneKeys[i]);
        // Null when the pet has no skeleton; such a zone is passed over by both the cup test and
        // the food test.
        z.skeleton = pets[i].skeleton;
        pets[i].area = z.area;
        if (z.area) {
            z.area->ignoreAnchorPointForPosition(false);
            z.area->setAnchorPoint(engine::Point(0.5f, 0));
        } else {
            logMissing("P001::initZones", kZoneKeys[i]);
        }
        if (!z.skeleton)
            continue;
        // Posed, so the mouth is where the pet holds it.
        z.skeleton->update(1.0f);
        if (const skeletal::Bone* mouth = z.skeleton->getSkeleton().findBone("drink"))
            z.mouth = z.skeleton->convertToWorldSpace(mouth->getWorldPosition());
        else
            logMissing("P001::initZones", "bone drink");
    }
}

void P001::initBtnQuit() {
    if (layout->getSubNodeByKey("btnQuit"))
        layout->removeSubNode("btnQuit", true);
}

void P001::initGlassOffset() {
    drinkOffsets[0] = engine::Point(-58, -63);
    drinkOffsets[1] = engine::Point(-47, -72);
    drinkOffsets[2] = engine::Point(-49, -73);
}

// Design 1 takes drinkOffsets[0] and design 3 takes drinkOffsets[2]; any other number gives a
// default point.
engine::Point P001::getDrinkOffset(int design) const {
    return design >= 1 && design <= 3 ? drinkOffsets[design - 1] : engine::Point();
}

void P001::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    petVoice(0, "P001:0011boy", "P001:0011girl");
}

void P001::onExit() {
    PBase::onExit();
    // Bodies point at sprites; the world goes before they do.
    mouseJoint = nullptr;
    heldSprite = nullptr;
    // Deleting the world destroys its bodies and joints with it, so the joint pointer above is
    // dropped rather than destroyed.
    delete world;
    // The null makes update(), bodyOf() and attachB2dToFood() return early from now on.
    world = nullptr;
}

void P001::petVoice(int petIndex, const char* boy, const char* girl) {
    Common::sound.play(pets[petIndex].boy ? boy : girl);
}

// --- moods ---

void P001::upSkModel1(float dt) {
    tickMood(0, dt, kMoodThresholds[0]);
}

void P001::upSkModel2(float dt) {
    tickMood(1, dt, kMoodThresholds[1]);
}

// A busy pet has its timer held at zero, so a full idle stretch must pass after a meal. With
// threshold 5, a timer at 4.99 and a dt of 0.02 reach 5.01, play a mood and start again from 0,
// dropping the extra 0.01.
void P001::tickMood(int petIndex, float dt, float threshold) {
    if (pets[petIndex].busy) {
        s_moodTimers[petIndex] = 0;
        return;
    }
    s_moodTimers[petIndex] += dt;
    if (s_moodTimers[petIndex] < threshold)
        return;
    s_moodTimers[petIndex] = 0;
    playMood(petIndex);
}

void P001::playMood(int petIndex) {
    // The bound must match the length of kMoods. Draws 0 (aniHappy) and 2 (aniSad) also have a
    // voice; 1 and 3 play without one.
    const int mood = ZyUtils::randomInt(4);
    if (pets[petIndex].skeleton)
        pets[petIndex].skeleton->playAnimation(kMoods[mood], false, 0);
    if (mood == 0)
        petVoice(petIndex, "P001:0009boy", "P001:0009girl");
    else if (mood == 2)
        petVoice(petIndex, "P001:0008boy", "P001:0008girl");
}

// --- the end of an eating or drinking animation, and of the game ---

void P001::onDrinkActionPlayOver(ZySkeletonAnimation* skeleton, int track) {
    // Moods complete here too, so the zone and the animation name are checked first. The null test
    // below matters because a null skeleton would equal the null field of a zone without one.
    const int zoneIndex = skeleton == zones[0].skeleton   ? 0
                          : skeleton == zones[1].skeleton ? 1
                                                          : -1;
    if (zoneIndex < 0 || !skeleton)
        return;
    const std::string animation = skeleton->getAnimationName(track);
    // endDrinking() dereferences the zone's cup, so it is entered only while one is set.
    if (animation == "aniDrink" && zones[zoneIndex].cup)
        endDrinking(zoneIndex);
    else if (animation == "aniEat" && zones[zoneIndex].busy)
        endEating(zoneIndex);
    else
        return;
    checkFinished();
}

// Undoes the claim made in eat(), so another food or a cup can use this mouth again.
void P001::endEating(int zoneIndex) {
    zones[zoneIndex].busy = false;
    pets[zoneIndex].busy = false;
    petVoice(zoneIndex, "P001:0010boy", "P001:0010girl");
}

void P001::checkFinished() {
    if (finished)
        return;
    for (const foodItem& food : foods) {
        if (!food.eaten || (food.sprite && food.sprite->isVisible()))
            return;
    }
    for (const water& cup : cups) {
        if (!cup.emptied)
            return;
    }
    // Set before anything is started, so the fireworks and the quit timer run once.
    finished = true;
    Common::sound.play("Common:effect");
    if (engine::ParticleSystem* fireworks = engine::ParticleSystem::create(kFireworksFile)) {
        const engine::Director& director = engine::Director::getInstance();
        fireworks->setPosition(director.getVisibleOrigin().x + director.getVisibleSize().width / 2,
                               director.getVisibleOrigin().y);
        fireworks->setAutoRemoveOnFinish(true);
        addChild(fireworks, kFireworksZOrder);
    }
    // Stopping has to come first, or it would cancel the quit sequence started next.
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(kQuitDelay),
                                       engine::CallFunc::create(this, &P001::delayQuitAction)));
    for (int i = 0; i < 2; ++i) {
        if (pets[i].skeleton)
            pets[i].skeleton->playAnimation("aniHappy", false, 0);
        petVoice(i, "P001:0009boy", "P001:0009girl");
    }
}

void P001::delayQuitAction() {
    // The player may already have left during the delay, and the scene must not be replaced twice.
    if (leaving)
        return;
    GameManager* state = GameManager::sharedGameManager();
    state->setGameTag(state->getGameTag());
    leave();
}

void P001::keyBackClicked() {
    if (leaving)
        return;
    leave();
}

void P001::leave() {
    // From here the touch handlers refuse new grabs, and the callers of leave() turn away a second
    // call.
    leaving = true;
    if (backBut)
        backBut->setEnabled(false, true);
    replaceSceneThroughWhite(Loading::scene(kPageStreet), 1.0f);
}
