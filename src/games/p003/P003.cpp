/*
 * Sets up and leaves the balloon page. init loads the layout, wires the holders with their
 * balloons, prepares the physics, places the two pets and only then starts tick. The accessors and
 * pet helpers work on the pointers gathered during that setup. The ways out share the leaving
 * flag, so the page is left once, and the physics world is deleted when the scene exits.
 */
#include "games/p003/P003.h"

#include "app/GameManager.h"
#include "app/Loading.h"
#include "app/SceneChange.h"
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

constexpr const char* kLayoutFile = "game/json/P003.json";
constexpr int kHolderPriority = -200;
constexpr int kPetZOrder = 10;
constexpr float kPetIdleInterval = 9.0f;
constexpr float kLeaveFadeSeconds = 1.0f;
// A holder takes touches on its string and on the limp balloon sitting on top.
const engine::Rect kHolderTouchRect(-50, 0, 100, 100);

}  // namespace

engine::Scene* P003::scene() {
    return sceneHolding(P003::create());
}

P003* P003::create() {
    return engine::createAutoreleased<P003>();
}

// onExit sets the pointer to null after deleting, so this covers a scene that is destroyed without
// having exited.
P003::~P003() {
    delete world;
}

bool P003::init() {
    if (!PBase::init())
        return false;
    ZyUtils::randomize();
    initSceneWithJson(kLayoutFile);
    moveOutPopupMenu();
    // Still reports success, so the page opens empty and can be left. The steps below use the
    // layout without testing it and must not run.
    if (!layout) {
        engine::logError(engine::kLogTag, "P003::init: %s cannot be read", kLayoutFile);
        return true;
    }
    initOtherThings();
    initPhysic();
    initSKModel();
    schedule(&P003::tick);
    return true;
}

// A holder or balloon missing from the layout is logged and skipped, and the others are still
// wired. Keys count from 1, the arrays from 0: "balloon1" goes to index 0.
void P003::initOtherThings() {
    for (int n = 1; n <= kBalloonCount; ++n) {
        const std::string key = "balloon" + std::to_string(n);
        ZySprite* holder = layout->getSubSpriteByKey(key);
        auto* balloon =
            holder ? dynamic_cast<ZySprite*>(holder->getChildByTag(kBalloonTag)) : nullptr;
        if (!balloon) {
            engine::logError(engine::kLogTag, "P003::initOtherThings: no %s or no balloon on it",
                             key.c_str());
            continue;
        }
        holder->moveAble = true;
        holder->moveEffect = false;
        holder->touchPriority = kHolderPriority;
        holder->setCustomizeTouchRect(kHolderTouchRect, true);
        holder->setOnTouchAble(this, &P003::onBalloonTouchAble);
        holder->setOnWillMoveTo(this, &P003::onBalloonWillMoveTo);
        holder->setOnTouchEnded(this, &P003::onBalloonTouchEnded);
        holder->saveCurrentPosition();
        holder->saveCurrentRotate();
        holder->saveCurrentZOrder();
        flightPrev = flightCur = holder->getPosition();

        // The balloon's state is kept in its user data and starts as attached to the holder.
        Common::setUserData2AsInt(balloon, kOnHolder);
        balloon->clickAble = true;
        balloon->clickEffect = false;
        balloon->touchPriority = 0;
        balloon->setOnTouchAble(this, &P003::onBallClicked);
        holders[n - 1] = holder;
        balloons[n - 1] = balloon;
    }
}

void P003::initSKModel() {
    struct Place {
        const char* key;
        int pet;
        bool outfit;
        Model** model;
    };
    // Each row names the layout node, the pet to load, the outfit flag and the member that
    // receives the model. A row that fails does not stop the other one.
    const Place places[] = {{"animal02", getProtagonistPetTag(), true, &protagonist},
                            {"animal01", getFriendHouseTag(), false, &friendPet}};
    for (const Place& place : places) {
        engine::Node* node = layout->getSubNodeByKey(place.key);
        Model* pet = Model::create(place.pet, kPetIdleInterval, place.outfit);
        if (!node || !pet) {
            engine::logError(engine::kLogTag, "P003::initSKModel: no pet at %s", place.key);
            continue;
        }
        // Centred on the node's width, with the origin on its lower edge.
        pet->setPosition(node->getContentSize().width * 0.5f, 0);
        node->addChild(pet, kPetZOrder);
        pet->speak();
        pet->setScale(1);
        pet->play(0);
        *place.model = pet;
    }
    Common::sound.play(isBoyPet(getProtagonistPetTag()) ? "P003:0006boy" : "P003:0006girl");
}

// Takes the number used in the layout keys, from 1, and gives null for a number outside the range.
ZySprite* P003::getHolder(int n) const {
    return n >= 1 && n <= kBalloonCount ? holders[n - 1] : nullptr;
}

ZySprite* P003::getBalloon(int n) const {
    return n >= 1 && n <= kBalloonCount ? balloons[n - 1] : nullptr;
}

void P003::bothPetsPlay(const char* animation, int track) {
    for (Model* pet : {protagonist, friendPet})
        if (ZySkeletonAnimation* skeleton = pet ? pet->getSkeleton() : nullptr)
            skeleton->playAnimation(animation, false, track);
}

// One sound for each kind of pet present: two boys play only the first, two girls only the second,
// a mixed pair both.
void P003::escapeCheer() {
    const bool first = isBoyPet(getProtagonistPetTag());
    const bool second = isBoyPet(getFriendHouseTag());
    if (first || second)
        Common::sound.play("P003:0008boy");
    if (!first || !second)
        Common::sound.play("P003:0008girl");
}

void P003::onExit() {
    PBase::onExit();
    delete world;
    world = nullptr;
    ground = nullptr;
}

void P003::keyBackClicked() {
    if (!leaving)
        leave();
}

void P003::onBackClick() {
    // The base has already left through the back button.
    leaving = true;
}

// Does nothing if the player has already left by a button, as the scene change must not start
// twice.
void P003::backToStreet(float) {
    if (leaving)
        return;
    GameManager* state = GameManager::sharedGameManager();
    state->setGameTag(state->getGameTag());
    leave();
}

void P003::leave() {
    // Set before the scene change, since the fade takes a second in which another back key could
    // arrive.
    leaving = true;
    if (backBut)
        backBut->setEnabled(false, true);
    replaceSceneThroughWhite(Loading::scene(kPageStreet), kLeaveFadeSeconds);
}
