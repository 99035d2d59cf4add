/*
 * Sets up a jar-guessing scene from a JSON layout, animates the pet and Santa, and leads back to
 * the street. init loads the layout, then the jars and candy, then the particle effect, and
 * finally the pet, whose tag must be known first. Timers drive the rest: one opens the first
 * showing, one tracks a bone of the pet, and one plays idle reactions once the scene has entered.
 * The layout pieces can be missing, so members such as pet, santa and candy may be null. Leaving
 * sets a flag and stops the timers.
 */
#include "games/p005/P005.h"

#include "app/Loading.h"
#include "app/SceneChange.h"
#include "app/SceneLayer.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "skeletal/Bone.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr const char* kLayoutFile = "game/json/P005.json";
constexpr const char* kMagicParticleFile = "particles/magic.plist";
constexpr int kParticleZOrder = 1000;
constexpr int kPetZOrder = 110;
constexpr float kPetIdleInterval = 4;
constexpr float kBoneInterval = 0.016f;
constexpr float kFirstShowSeconds = 2.5f;
constexpr float kFirstCoverSeconds = 3.5f;
constexpr float kReactionSeconds = 5;
constexpr float kLeaveFadeSeconds = 1.0f;

}  // namespace

engine::Scene* P005::scene() {
    return sceneHolding(P005::create());
}

P005* P005::create() {
    return engine::createAutoreleased<P005>();
}

bool P005::init() {
    if (!PBase::init())
        return false;
    ZyUtils::randomize();
    moveOutPopupMenu();
    initSceneWithJson(kLayoutFile);
    if (!layout) {
        engine::logError(engine::kLogTag, "P005::init: %s cannot be read", kLayoutFile);
        // Still reports success: the scene opens without jars or pet, and later code has to cope
        // with a null layout, as jar() does.
        return true;
    }
    initlayer();
    initParticle();
    // The pet is made from the tag, so the tag is read first.
    petTag = getProtagonistPetTag();
    initPetSkeleton();
    // The two timers fire at 2.5 s and 3.5 s, which leaves one second between showing and
    // covering.
    scheduleOnce(&P005::memoryCandy, kFirstShowSeconds);
    scheduleOnce(&P005::stopMemoryCandy, kFirstCoverSeconds);
    // Hides jars 4 and 5, which initlayer has not prepared; they have no click handler from here
    // until prepareJar is run on them.
    for (int n = kFirstJars + 1; n <= kMaxJars; ++n)
        if (ZyButton* hidden = jar(n))
            hidden->setVisible(false);
    return true;
}

// Finds a jar by its tag, so the numbers in the layout matter. Null covers a missing layout, a
// missing node and a node that is not a ZyButton.
ZyButton* P005::jar(int n) const {
    return layout ? dynamic_cast<ZyButton*>(layout->getChildByTag(n)) : nullptr;
}

void P005::prepareJar(ZyButton* button, int n) {
    button->setTag(n);
    button->setZOrder(kJarZOrder);
    // Keeps the jar's place from the layout, so this must run before anything moves the jar.
    button->saveCurrentPosition();
    button->clickEffect = false;
    button->setOnClick(this, &P005::jarOnClick);
    if (engine::Node* lid = button->getChildByTag(1))
        lid->setZOrder(-1);
    else
        engine::logError(engine::kLogTag, "P005: jar %d has no lid", n);
}

void P005::initlayer() {
    for (int n = 1; n <= kFirstJars; ++n) {
        if (ZyButton* button = jar(n))
            prepareJar(button, n);
        else
            engine::logError(engine::kLogTag, "P005::initlayer: no jar %d", n);
    }
    candy = layout->getSubSpriteByKey("candy");
    if (candy) {
        candy->moveAble = false;
        candy->setVisible(true);
    } else {
        engine::logError(engine::kLogTag, "P005::initlayer: no candy");
    }
    RAND_CandyPonint();
    candyPoint();
}

void P005::initParticle() {
    magicParticle = engine::ParticleSystem::create(kMagicParticleFile);
    if (!magicParticle) {
        engine::logError(engine::kLogTag, "P005::initParticle: %s cannot be read",
                         kMagicParticleFile);
        return;
    }
    // Stopped right after creation, so the effect does not play while the scene opens.
    magicParticle->stopSystem();
    layout->addChild(magicParticle, kParticleZOrder);
}

void P005::initPetSkeleton() {
    initPetModel();
    initPetFriendModel();
    schedule(&P005::updateBone, kBoneInterval);
}

// model_0 only marks the place: it is hidden, and a holder of its size takes over 10 to the left
// and 20 up. The mirroring sits on the holder, so the pet's own scale stays at 1.
void P005::initPetModel() {
    engine::Node* place = layout->getSubNodeByKey("model_0");
    if (!place) {
        engine::logError(engine::kLogTag, "P005::initPetModel: no model_0");
        return;
    }
    place->setVisible(false);
    ZySprite* holder = ZySprite::create();
    holder->setContentSize(place->getContentSize());
    holder->setPosition(place->getPositionX() - 10, place->getPositionY() + 20);
    holder->setScaleX(-1);
    layout->addChild(holder, place->getZOrder());
    pet = Model::create(petTag, kPetIdleInterval, true);
    if (!pet)
        return;
    pet->setPosition(holder->getContentSize().width / 2, 0);
    pet->setScale(1.0f);
    holder->addChild(pet, kPetZOrder);
}

void P005::initPetFriendModel() {
    santa = layout->getSubSkeletonByKey("santa");
    if (!santa)
        engine::logError(engine::kLogTag, "P005::initPetFriendModel: no santa");
}

// Keeps targetPoint, in world coordinates, on the moving bone. If the skeleton or bone is missing,
// the last value stays.
void P005::updateBone(float) {
    ZySkeletonAnimation* skeleton = pet ? pet->getSkeleton() : nullptr;
    if (!skeleton)
        return;
    if (const skeletal::Bone* mouth = skeleton->getSkeleton().findBone("drink"))
        targetPoint = skeleton->convertToWorldSpace(mouth->getWorldPosition());
}

void P005::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    // Started here and not in init, so the random reactions do not begin during the transition.
    schedule(&P005::LoopPalyAni, kReactionSeconds);
    Common::sound.play("Common:santa_03");
}

void P005::onExit() {
    unscheduleAllSelectors();
    PBase::onExit();
}

// --- reactions ---

namespace {

void playOnce(ZySkeletonAnimation* skeleton, const char* animation) {
    if (!skeleton)
        return;
    // Drops whatever is playing or queued, so the new animation starts at once.
    skeleton->clearAllAnimation();
    skeleton->playAnimation(animation, false, 0);
}

// More than a getter: it also stops the model's own effect, so call it only when a new animation
// is about to start.
ZySkeletonAnimation* skeletonOf(Model* pet) {
    if (!pet)
        return nullptr;
    pet->stopModelEffect();
    return pet->getSkeleton();
}

}  // namespace

// Builds the sound key from the pet: P005:0005 becomes P005:0005boy or P005:0005girl.
void P005::petVoice(const char* key) {
    Common::sound.play(std::string(key) + (isBoyPet(petTag) ? "boy" : "girl"));
}

void P005::aniIdle() {
    playOnce(skeletonOf(pet), "aniIdle");
    playOnce(santa, "aniIdle");
}

void P005::aniWow() {
    playOnce(skeletonOf(pet), "aniWow");
}

void P005::aniHappy() {
    playOnce(skeletonOf(pet), "aniHappy");
    playOnce(santa, "aniHappy");
    petVoice("P005:0005");
}

void P005::aniSad() {
    playOnce(skeletonOf(pet), "aniSad");
    playOnce(santa, "aniSad");
    Common::sound.play("P005:0013santa");
}

void P005::aniEat() {
    // The random reactions pause for 3 s, as a tick of LoopPalyAni would otherwise cut the eating
    // animation short.
    unschedule(&P005::LoopPalyAni);
    scheduleOnce(&P005::reLoopPlayAni, 3);
    playOnce(skeletonOf(pet), "aniEat");
    Common::sound.play("P005:0007");
    petVoice("P005:0008");
}

void P005::LoopPalyAni(float) {
    if (pet)
        pet->stopModelEffect();
    // An even draw: 0 plays idle on both the pet and Santa, 1 plays wow on the pet alone and
    // leaves Santa as he is.
    if (ZyUtils::randomInt(2) == 0)
        aniIdle();
    else
        aniWow();
}

void P005::reLoopPlayAni(float) {
    schedule(&P005::LoopPalyAni, kReactionSeconds);
}

void P005::petSayWrong(float) {
    Common::sound.play(isBoyPet(petTag) ? "Common:boy_04" : "Common:girl_04");
}

// --- leaving ---

void P005::keyBackClicked() {
    // The flag is also set by onBackClick, so the back key cannot start a second scene change
    // after either way out.
    if (!leaving)
        leave();
}

void P005::onBackClick() {
    leaving = true;
    unscheduleAllSelectors();
}

void P005::leave() {
    leaving = true;
    // Stops pending turns and reactions before the one-second fade, so none of them starts while
    // the scene is going.
    unscheduleAllSelectors();
    if (backBut)
        backBut->setEnabled(false, true);
    replaceSceneThroughWhite(Loading::scene(kPageStreet), kLeaveFadeSeconds);
}
