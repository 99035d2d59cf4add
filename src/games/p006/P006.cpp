/*
 * Builds the room from its JSON layout, keeps the list of its glows and handles leaving the page.
 * The layout is loaded first, because the later set-up steps look their nodes up in it by key.
 * Set-up then connects the loose things to the drag handlers and gathers the glows, each held by a
 * reference that must be released once. A node that cannot be found is logged and passed over, so
 * member pointers such as the shelf, the wand and the box can stay null. The leaving flag, once
 * set, makes the back key do nothing.
 */
#include "games/p006/P006.h"

#include <algorithm>

#include "app/Loading.h"
#include "app/SceneLayer.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "layout/ZyLayerJson.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqSnapshotLayer.h"

namespace {

constexpr const char* kLayoutFile = "game/json/P006.json";
constexpr const char* kSparkleFile = "particles/flower.plist";
constexpr const char* kSnowFile = "particles/snow.plist";
constexpr int kSparkleZOrder = 9;
constexpr int kSnowZOrder = 910;
constexpr float kLeaveFadeSeconds = 1.0f;
const engine::Point kSparkleOffset(-25, 60);
const engine::Point kSnowSource(682, 900);

}  // namespace

// The fraction is cut off, not rounded: y 200 gives 568 and y 100.5 gives 667. A thing at y 103
// gets 665, the same as kShelfZOrder.
int P006::depthOf(float y) {
    return static_cast<int>(768 - y);
}

engine::Scene* P006::scene() {
    return sceneHolding(P006::create());
}

P006* P006::create() {
    return engine::createAutoreleased<P006>();
}

// Gives back the references addToGlow took; glows already dropped by forgetGlowOf are no longer in
// the list.
P006::~P006() {
    for (engine::Node* glow : glowNodes)
        glow->release();
}

// An unreadable layout still returns true: the page comes up without its contents, and the back
// key can leave it because photoAllowed starts as true.
bool P006::init() {
    if (!PBase::init())
        return false;
    initSceneWithJson(kLayoutFile);
    moveOutPopupMenu();
    if (!layout) {
        engine::logError(engine::kLogTag, "P006::init: %s cannot be read", kLayoutFile);
        return true;
    }
    initOtherThings();
    initScrollBar();
    initSnapLayer();
    return true;
}

void P006::initOtherThings() {
    shelf = layout->getSubSpriteByKey("BgProp003");
    if (shelf)
        shelf->setZOrder(kShelfZOrder);
    else
        engine::logError(engine::kLogTag, "P006::initOtherThings: no BgProp003");

    // The backdrop takes the touches that nothing in front of it has claimed. Its priority of 0
    // comes after the things, which have negative priorities while their y is below 768.
    blocker = layout->getSubSpriteByKey("bg");
    if (blocker) {
        blocker->clickAble = true;
        blocker->clickEffect = false;
        blocker->swallowTouches = true;
        blocker->touchPriority = 0;
        blocker->saveCurrentScale();
    } else {
        engine::logError(engine::kLogTag, "P006::initOtherThings: no bg");
    }

    for (const char* key : {"sofa", "cupboard"}) {
        engine::Node* furniture = layout->getSubNodeByKey(key);
        engine::Node* behind = furniture ? furniture->getChildByTag(kBehindTag) : nullptr;
        // At z-order -1 the child is drawn behind the furniture it belongs to.
        if (behind)
            furniture->reorderChild(behind, -1);
        else
            engine::logError(engine::kLogTag, "P006::initOtherThings: %s has nothing behind", key);
    }

    for (int n = 1; n <= kThingCount; ++n) {
        const std::string key = ZyUtils::stringAddInt("prop", n, 3);
        ZySprite* thing = layout->getSubSpriteByKey(key);
        if (!thing) {
            engine::logError(engine::kLogTag, "P006::initOtherThings: no %s", key.c_str());
            continue;
        }
        thing->moveAble = true;
        thing->moveEffect = false;
        thing->setInvisibleTouchAble(false);
        thing->setOnTouchAble(this, &P006::onPropTouchAble);
        thing->setOnWillMoveTo(this, &P006::onPropWillMoveTo);
        thing->setOnTouchEnded(this, &P006::onPropToucEnded);
        thing->saveCurrentPosition();
        const int depth = depthOf(thing->getPositionY());
        // Smaller priorities are served first, so the depth is negated: at y 200 the priority is
        // -568, at y 100 it is -668, and the lower thing gets the touch.
        thing->setNewTouchPriority(-depth);
        // Things 10 and 11 start on the shelf, so they are drawn one step above it, at 666,
        // whatever their y. Their touch priority still follows y.
        thing->setZOrder(n == 10 || n == 11 ? kShelfZOrder + 1 : depth);
        thing->swallowTouches = true;
        if (engine::Node* shadow = thing->getChildByTag(kShadowTag)) {
            shadow->setVisible(true);
            thing->reorderChild(shadow, -1);
        }
        // The glow is made visible but almost transparent, so a later fade has only its opacity to
        // change.
        if (engine::Node* glow = thing->getChildByTag(kGlowTag)) {
            glow->setVisible(true);
            glow->setOpacity(1);
            addToGlow(glow);
        }
    }

    wand = layout->getSubSpriteByKey("magicStick");
    if (wand)
        wand->setScaleX(-1);
    else
        engine::logError(engine::kLogTag, "P006::initOtherThings: no magicStick");

    sparkleEmitter = engine::ParticleSystem::create(kSparkleFile);
    if (sparkleEmitter) {
        layout->addChild(sparkleEmitter, kSparkleZOrder, kSparkleTag);
        // Without a wand the offset alone serves as the position.
        sparkleEmitter->setPosition(wand ? wand->getPosition() + kSparkleOffset : kSparkleOffset);
        // Free particles stay where they were emitted, so moving the emitter leaves a trail behind
        // it.
        sparkleEmitter->setPositionType(engine::ParticlePositionType::Free);
        sparkleEmitter->resetSystem();
    } else {
        engine::logError(engine::kLogTag, "P006::initOtherThings: %s cannot be read", kSparkleFile);
    }

    wandSkeleton = layout->getSubSkeletonByKey("MSAnimation");
    if (!wandSkeleton)
        engine::logError(engine::kLogTag, "P006::initOtherThings: no MSAnimation");

    snowEmitter = engine::ParticleSystem::create(kSnowFile);
    if (snowEmitter) {
        layout->addChild(snowEmitter, kSnowZOrder);
        snowEmitter->setPosition(kSnowSource);
        // Unlike the sparkles, the snow is stopped at set-up and waits to be started.
        snowEmitter->stopSystem();
    } else {
        engine::logError(engine::kLogTag, "P006::initOtherThings: %s cannot be read", kSnowFile);
    }

    engine::Node* sofa = layout->getSubNodeByKey("sofa");
    engine::Node* lamp = layout->getSubNodeByKey("light");
    for (engine::Node* glow :
         {layout->getSubNodeByKey("snow"), sofa ? sofa->getChildByTag(kGlowTag) : nullptr,
          lamp ? lamp->getChildByTag(kGlowTag) : nullptr}) {
        if (!glow) {
            engine::logError(engine::kLogTag, "P006::initOtherThings: a glow is missing");
            continue;
        }
        glow->setOpacity(1);
        addToGlow(glow);
    }

    box = layout->getSubSpriteByKey("box");
    if (box)
        box->saveCurrentPosition();
    else
        engine::logError(engine::kLogTag, "P006::initOtherThings: no box");
}

// The node must not be null. Duplicates are not checked for, so each call adds an entry and a
// reference of its own.
void P006::addToGlow(engine::Node* node) {
    node->retain();
    glowNodes.push_back(node);
}

// Must be called while the node still has its glow child, since the glow is found through it. The
// entry is erased so that the destructor cannot release it again, and the release comes last
// because stopAllActions still needs the glow.
void P006::forgetGlowOf(engine::Node* node) {
    engine::Node* glow = node ? node->getChildByTag(kGlowTag) : nullptr;
    auto found = std::find(glowNodes.begin(), glowNodes.end(), glow);
    if (!glow || found == glowNodes.end())
        return;
    glowNodes.erase(found);
    glow->stopAllActions();
    glow->release();
}

void P006::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    Common::sound.play(isBoyPet(getProtagonistPetTag()) ? "P006:0014boy" : "P006:0014girl");
}

// With a photo open, when photoAllowed is false and the layer exists, the key closes the photo and
// stays in the room. Otherwise it leaves.
void P006::keyBackClicked() {
    if (leaving)
        return;
    if (photoAllowed || !photoLayer) {
        leave();
        return;
    }
    closePhoto();
    photoLayer->hide(false);
}

// Sets the flag so that a back key pressed afterwards is ignored and cannot start a second change
// of scene.
void P006::onBackClick() {
    leaving = true;
}

void P006::leave() {
    leaving = true;
    if (backBut)
        backBut->setEnabled(false, true);
    ZyUtils::showScene(Loading::scene(kPageStreet), kLeaveFadeSeconds);
}
