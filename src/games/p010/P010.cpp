/*
 * Builds the scene, plays the opening story and brings in the first toy, then runs the reactions
 * and the exit. init loads the layout first and the models after it, because the models need the
 * pet tag and savePoint read there. Play starts in onEnterTransitionDidFinish: the story window
 * opens, and closeStoryDialog starts the magic and two timers, one that slides the toy in and one
 * that opens the packing panel. A repeating timer picks random reactions, which spriteAniMagic
 * stops while the elf casts. Timed and key exits meet in leave, guarded by the leaving flag.
 */
#include "games/p010/P010.h"

#include "app/Loading.h"
#include "app/SceneLayer.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqModalDialog.h"

namespace {

constexpr const char* kLayoutFile = "game/json/P010.json";
constexpr const char* kStoryFile = "game/json/P010_StoryDialog.json";
constexpr const char* kMagicParticleFile = "particles/magic.plist";
constexpr const char* kToyFiles[P010::kToyCount] = {
    "game/P010/petToy_0.png", "game/P010/petToy_1.png", "game/P010/petToy_2.png",
    "game/P010/petToy_3.png"};
constexpr int kPetZOrder = 110;
constexpr float kPetIdleInterval = 4;
constexpr int kParticleZOrder = 110;
constexpr int kStoryZOrder = 500;
constexpr int kStoryCloseTag = 11;
constexpr int kStoryClosePriority = -9999;
constexpr float kStorySeconds = 5.5f;
constexpr float kMagicScale = 1.3f;
constexpr float kReactionSeconds = 5;
constexpr float kToyArrivesSeconds = 2.5f;
constexpr float kPackingStartsSeconds = 3.1f;
constexpr float kLeaveFadeSeconds = 1.0f;

}  // namespace

engine::Scene* P010::scene() {
    return sceneHolding(P010::create());
}

P010* P010::create() {
    return engine::createAutoreleased<P010>();
}

// Fills the list of toys still to be packed and draws the first one, so initjson can rely on
// currentToyIndex being a valid index into toyFiles.
P010::P010() {
    for (const char* file : kToyFiles)
        toyFiles.push_back(file);
    ZyUtils::randomize();
    currentToyIndex = ZyUtils::randomInt(kToyCount);
}

// packageDialog is held by a reference of its own, given up here. The other node pointers are not
// released, so do not add releases for them without a matching retain.
P010::~P010() {
    if (packageDialog)
        packageDialog->release();
}

bool P010::init() {
    if (!PBase::init())
        return false;
    moveOutPopupMenu();
    initjson();
    // A missing layout still counts as a successful init. The scene then has no toy, pet or panel
    // from here, so code that runs later must test layout and the sprite pointers.
    if (!layout)
        return true;
    // Must follow initjson, which sets petTag and savePoint; the pet is created from the first and
    // the magic is placed at the second.
    initModel();
    initPackingBoxDialog();
    resetPackage();
    return true;
}

void P010::initjson() {
    initSceneWithJson(kLayoutFile);
    if (!layout) {
        engine::logError(engine::kLogTag, "P010::initjson: %s cannot be read", kLayoutFile);
        return;
    }
    setHoseVisible(false);
    petTag = getProtagonistPetTag();
    if (engine::Node* point = layout->getSubNodeByKey("savePoint"))
        savePoint = point->getPosition();
    else
        engine::logError(engine::kLogTag, "P010::initjson: no savePoint");
    stuffedToy = layout->getSubSpriteByKey("stuffedToy");
    if (stuffedToy) {
        stuffedToy->setVisible(false);
        stuffedToy->moveAble = true;
        // Both axes stay locked while the toy is being packed; packageFinish frees them for the
        // drag to the hoses.
        stuffedToy->moveAbleX = false;
        stuffedToy->moveAbleY = false;
        // resetstuffedToy reads the y of this saved position to slide every later toy to the same
        // height.
        stuffedToy->saveCurrentPosition();
        stuffedToy->loadSpriteTexture(toyFiles[currentToyIndex], false);
        // The number in the file name, not the list index, decides which hose takes the toy.
        toyNumber = toyStrTag(toyFiles[currentToyIndex]);
        stuffedToy->setOnTouchAble(this, &P010::stuffedToyTouchAble);
        stuffedToy->setOnWillMoveTo(this, &P010::stuffedToyWillMoveTo);
        stuffedToy->setOnTouchEnded(this, &P010::stuffedToyTouchEnd);
        // Records the state that restoreToolStatus goes back to when a drag ends away from the
        // right hose.
        saveToolStatus(stuffedToy);
    } else {
        engine::logError(engine::kLogTag, "P010::initjson: no stuffedToy");
    }
    for (const char* key : {"box", "ribbon"}) {
        if (engine::Node* node = layout->getSubNodeByKey(key))
            node->setVisible(false);
        else
            engine::logError(engine::kLogTag, "P010::initjson: no %s", key);
    }
}

// The layout's model_0 only marks a place: it is hidden, and an empty holder of the same size is
// put 10 left and 20 up from it, so a marker at (200, 100) gives a holder at (190, 120). The pet
// then stands at the middle of the holder's bottom edge.
void P010::initModel() {
    if (engine::Node* place = layout->getSubNodeByKey("model_0")) {
        place->setVisible(false);
        ZySprite* holder = ZySprite::create();
        holder->setContentSize(place->getContentSize());
        holder->setPosition(place->getPositionX() - 10, place->getPositionY() + 20);
        layout->addChild(holder, place->getZOrder());
        pet = Model::create(petTag, kPetIdleInterval, true);
        if (pet) {
            pet->setPosition(holder->getContentSize().width / 2, 0);
            holder->addChild(pet, kPetZOrder);
            // A negative x scale mirrors the pet, so it faces the other way.
            pet->setScaleX(-1);
        }
    } else {
        engine::logError(engine::kLogTag, "P010::initModel: no model_0");
    }
    elf = layout->getSubSkeletonByKey("elf");
    if (!elf)
        engine::logError(engine::kLogTag, "P010::initModel: no elf");
    magic = layout->getSubSkeletonByKey("magic");
    if (magic) {
        magic->setVisible(false);
        magic->setScale(kMagicScale);
        // The magic appears where closeStoryDialog puts the toy, so the toy seems to come out of
        // it.
        magic->setPosition(savePoint);
    } else {
        engine::logError(engine::kLogTag, "P010::initModel: no magic");
    }
}

void P010::initParticle() {
    magicParticle = engine::ParticleSystem::create(kMagicParticleFile);
    if (!magicParticle) {
        engine::logError(engine::kLogTag, "P010::initParticle: %s cannot be read",
                         kMagicParticleFile);
        return;
    }
    magicParticle->setScale(1);
    // Keeps the effect idle after loading, so nothing is emitted until a later call starts it.
    magicParticle->stopSystem();
    addChild(magicParticle, kParticleZOrder);
}

void P010::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    initParticle();
    // Blocks the game under the story; closeStoryDialog enables the layout again on each path that
    // ends the story.
    if (layout)
        layout->setEnabled(false, true);
    scheduleOnce(&P010::showStoryDialog, 0.1f);
}

void P010::onExit() {
    // Pending timers call back into this scene, so they are dropped before the base class handles
    // the exit.
    unscheduleAllSelectors();
    PBase::onExit();
}

void P010::showStoryDialog(float) {
    Common::sound.play("Common:elf_03");
    showStory();
}

// A story that cannot be loaded or shown goes straight to closeStoryDialog, because that method
// also starts the game; a plain return would leave the layout disabled.
void P010::showStory() {
    storyLayout = ZyLayerJson::create(kStoryFile);
    if (!storyLayout) {
        engine::logError(engine::kLogTag, "P010::showStory: %s cannot be read", kStoryFile);
        closeStoryDialog(nullptr, nullptr);
        return;
    }
    storyLayout->ignoreAnchorPointForPosition(false);
    storyLayout->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size win = engine::Director::getInstance().getWinSize();
    storyLayout->setPosition(win.width / 2, win.height / 2);
    ZySprite* close = storyLayout->getSubSpriteByKey("close");
    if (close) {
        close->setTag(kStoryCloseTag);
        close->clickAble = true;
        close->touchPriority = kStoryClosePriority;
        close->setOnClick(this, &P010::closeStoryDialog);
    } else {
        engine::logError(engine::kLogTag, "P010::showStory: no close button");
    }
    storyDialog = MqModalDialog::create(storyLayout);
    if (!storyDialog) {
        closeStoryDialog(nullptr, nullptr);
        return;
    }
    addChild(storyDialog, kStoryZOrder);
    storyDialog->show(2);
    storyDialog->swallowTouches = true;
    if (backBut)
        backBut->setEnabled(false, true);
    // The window closes itself when the child does not.
    if (close)
        close->runAction(engine::Sequence::create(
            engine::DelayTime::create(kStorySeconds),
            engine::CallFunc::create([this] { closeStoryDialog(nullptr, nullptr); })));
    else
        scheduleOnce([this](float) { closeStoryDialog(nullptr, nullptr); }, kStorySeconds,
                     "storyTimer");
}

// Reached from the close button, from the timer or from a failed load, with null arguments in the
// last two cases. storyClosed lets only the first call through, so the magic and its timers start
// once.
void P010::closeStoryDialog(engine::Node*, void*) {
    if (storyClosed)
        return;
    storyClosed = true;
    if (storyDialog)
        storyDialog->close(false);
    if (storyLayout)
        if (engine::Node* close = storyLayout->getSubNodeByKey("close"))
            close->stopAllActions();
    if (layout)
        layout->setEnabled(true, true);
    if (backBut)
        backBut->setEnabled(true, true);
    // The toy is still hidden here; it waits at savePoint until spriteAniMagicEnd shows it.
    if (stuffedToy)
        stuffedToy->setPosition(savePoint);
    spriteAniMagic();
    // The toy shows at 2.5 seconds, waits 0.3 and slides for 0.5, so it arrives at 3.3. The panel
    // starts at 3.1, just before the slide ends.
    scheduleOnce(&P010::spriteAniMagicEnd, kToyArrivesSeconds);
    scheduleOnce(&P010::showstuffedToyEffect, kPackingStartsSeconds);
}

// --- magic and reactions ---

void P010::spriteAniMagic() {
    // The reaction loop has to stop first, or a random reaction could cut off the elf's magic
    // animation.
    unLoopPalyAni();
    if (elf) {
        elf->clearAllAnimation();
        elf->playAnimation("aniMagic", false, 0);
    }
    if (magic) {
        magic->setVisible(true);
        magic->clearAllAnimation();
        magic->playAnimation("aniMagic", false, 0);
    }
    Common::sound.play("P010:0013elf");
}

// Shows the toy and slides it sideways to the middle of the visible area, keeping its height. The
// reaction loop begins when the slide ends.
void P010::spriteAniMagicEnd(float) {
    if (!stuffedToy)
        return;
    stuffedToy->setVisible(true);
    stuffedToy->setScale(1);
    const float centreX = engine::Director::getInstance().getVisibleOrigin().x +
                          engine::Director::getInstance().getVisibleSize().width / 2;
    stuffedToy->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3f),
        engine::MoveTo::create(0.5f, engine::Point(centreX, stuffedToy->getPositionY())),
        engine::CallFunc::create(this, &P010::spriteActionMagicEnd)));
}

void P010::spriteActionMagicEnd() {
    beginLoopPalyAni(kReactionSeconds);
}

void P010::showstuffedToyEffect(float) {
    Common::sound.play("P010:0007");
    Common::sound.play(isBoyPet(getProtagonistPetTag()) ? "Common:boy_02" : "Common:girl_02");
    beginLoopPalyAni(kReactionSeconds);
    if (magic)
        magic->setVisible(false);
    showPackage();
    showPackingState(kBoxStep);
}

void P010::beginLoopPalyAni(float interval) {
    schedule(&P010::LoopPalyAni, interval);
}

void P010::unLoopPalyAni() {
    unschedule(&P010::LoopPalyAni);
}

// Each tick draws one of three reactions; the default branch takes the remaining value.
void P010::LoopPalyAni(float) {
    if (pet)
        pet->stopModelEffect();
    switch (ZyUtils::randomInt(3)) {
        case 0:
            aniIdle();
            break;
        case 1:
            aniHappy();
            break;
        default:
            aniWow();
            break;
    }
}

// The sound key is completed by the pet's sex: "P010:0008" becomes "P010:0008boy" or
// "P010:0008girl".
void P010::petVoice(const std::string& key) {
    Common::sound.play(key + (isBoyPet(petTag) ? "boy" : "girl"));
}

namespace {

// Starts a matching pair of animations on pet and elf, either of which may be null. clearElf
// decides whether the elf's running animations are dropped first; aniWow is the one reaction that
// keeps them.
void playOnce(Model* pet, ZySkeletonAnimation* elf, const char* petAnimation,
              const char* elfAnimation, bool clearElf) {
    if (pet) {
        pet->stopModelEffect();
        if (ZySkeletonAnimation* skeleton = pet->getSkeleton())
            skeleton->playAnimation(petAnimation, false, 0);
    }
    if (elf) {
        if (clearElf)
            elf->clearAllAnimation();
        elf->playAnimation(elfAnimation, false, 0);
    }
}

}  // namespace

void P010::aniIdle() {
    playOnce(pet, elf, "aniIdle", "aniIdle", true);
}

void P010::aniHappy() {
    playOnce(pet, elf, "aniHappy", "aniHappy", true);
    petVoice("P010:0008");
}

void P010::aniWow() {
    playOnce(pet, elf, "aniWow", "aniCheer", false);
    petVoice("P010:0009");
}

// Not part of the random loop: stuffedToyTouchEnd plays it when a dragged toy is dropped away from
// its hose.
void P010::aniSad() {
    playOnce(pet, elf, "aniSad", "aniSad", true);
    petVoice("P005:0006");
}

// --- the end ---

void P010::finishGame() {
    Common::sound.play("Common:effect");
    engine::ParticleSystem* fireworks = engine::ParticleSystem::create("particles/fireworks.plist");
    // Returning without fireworks does not hold up the exit, since hoseEffectEnd schedules
    // showScene separately.
    if (!fireworks)
        return;
    const engine::Point origin = engine::Director::getInstance().getVisibleOrigin();
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    fireworks->setPosition(origin.x + visible.width / 2, origin.y);
    fireworks->setAutoRemoveOnFinish(true);
    addChild(fireworks, kStoryZOrder);
    fireworks->resetSystem();
}

void P010::showScene(float) {
    if (!leaving)
        leave();
}

void P010::keyBackClicked() {
    if (!leaving)
        leave();
}

// Only marks the scene as leaving, so a showScene timer that fires later does not start a second
// change of scene.
void P010::onBackClick() {
    leaving = true;
}

// The flag, the cancelled timers and the disabled back button together keep a second exit from
// starting while the one second fade runs.
void P010::leave() {
    leaving = true;
    unscheduleAllSelectors();
    if (backBut)
        backBut->setEnabled(false, true);
    ZyUtils::showScene(Loading::scene(kPageStreet), kLeaveFadeSeconds);
}
