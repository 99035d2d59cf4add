/*
 * Builds a yard-repair page from a JSON layout and runs what surrounds the jobs: the opening
 * story, the finale, the way out and the photo. Setup runs in init, and its later steps rely on
 * the layout having loaded. Sprites looked up by key end up in lists and pointers that the touch
 * handlers share, and a missing one is normally logged and skipped. Once jobsDone reaches kJobs,
 * judgeBack starts the finale, which ends in leave. The flags leaving, finaleStarted and
 * photoAllowed keep an exit, a finale or a photo from starting twice.
 */
#include "games/p002/P002.h"

#include "app/GameManager.h"
#include "app/Loading.h"
#include "app/SceneLayer.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "games/common/DialogPanel.h"
#include "games/common/PhotoLayer.h"
#include "games/common/RvUtils.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqModalDialog.h"

namespace {

constexpr const char* kLayoutFile = "game/json/P002.json";
constexpr const char* kStoryFile = "game/json/P002Story.json";
constexpr const char* kArrowFile = "game/common/arrow001.png";
constexpr const char* kWaterFile = "particles/watershot.plist";
constexpr const char* kMagicFile = "particles/magic.plist";
constexpr const char* kFireworksFile = "particles/fireworks.plist";
constexpr const char* kCameraFile = "button/camera.png";
constexpr const char* kSantaSkeleton = "game/skeleton/santa/santa.json";
constexpr const char* kSantaAtlas = "game/skeleton/santa/santa.atlas";
constexpr int kStoryZOrder = 900;
constexpr int kStoryPriority = -200;
constexpr float kStorySeconds = 7.0f;
constexpr float kAdsDrop = 50;
constexpr int kBlockerPriority = -200;
constexpr int kPhotoBlockerPriority = -100000;
constexpr float kPhotoBlockerScale = 1363;
constexpr int kCameraPriority = -9999;
constexpr int kCameraZOrder = 100;
constexpr float kCameraBelowBack = 100;
constexpr int kTipZOrder = 900;
constexpr float kTipRotation = 95;
constexpr int kToolPriority = -10;
constexpr float kHoseWaterBelowTop = 28;
constexpr int kFigureZOrder = 10;
constexpr float kSantaScale = 0.95f;
constexpr float kPetIdleInterval = 9.0f;
constexpr int kMagicZOrder = 100;
const engine::Point kMagicAt(682, 384);
constexpr int kFireworksZOrder = 1000;
const engine::Point kFireworksAt(682, 0);
constexpr float kWalkOff = 600;
constexpr float kWalkSeconds = 1.0f;
constexpr float kFinaleSeconds = 2.5f;
constexpr float kLeaveFadeSeconds = 1.0f;

void logMissing(const char* operation, const std::string& what) {
    engine::logError(engine::kLogTag, "%s: no %s", operation, what.c_str());
}

}  // namespace

engine::Scene* P002::scene() {
    return sceneHolding(P002::create());
}

P002* P002::create() {
    return engine::createAutoreleased<P002>();
}

P002::~P002() = default;

// Returns true even when the layout is missing, so the scene still exists and the back key can
// still leave it. The early return also protects initTheOtherThings and initSKModel, which use
// layout without checking it.
bool P002::init() {
    if (!PBase::init())
        return false;
    initSceneWithJson(kLayoutFile);
    ZyUtils::randomize();
    moveOutPopupMenu();
    if (!layout) {
        logMissing("P002::init", kLayoutFile);
        return true;
    }
    popUpStory();
    initTheOtherThings();
    initSKModel();
    initSnapLayer();
    return true;
}

// The cast gives null both for an unknown tag and for a child that is not a ZySprite, so callers
// have to check the result.
ZySprite* P002::getTool(int tag) const {
    return layout ? dynamic_cast<ZySprite*>(layout->getChildByTag(tag)) : nullptr;
}

engine::Rect P002::worldBox(engine::Node* node) {
    return ZyUtils::calculateAABBInWorld(node);
}

// A node's position is expressed in its parent's space, so the parent does the conversion. A null
// or detached node gives a default Point, which a caller cannot tell apart from a real result with
// the same value.
engine::Point P002::worldOf(engine::Node* node) const {
    engine::Node* parent = node ? node->getParent() : nullptr;
    return parent ? parent->convertToWorldSpace(node->getPosition()) : engine::Point();
}

// The panel is filled first and then wrapped in the dialog. If either step fails, the method
// returns before the back button is disabled, so the page stays usable without its story. Once
// shown, the story ends through the close button or the timer, and both go through closeStory.
void P002::popUpStory() {
    Common::sound.play("Common:santa_01");
    ZyLayer* panel = ZyLayer::create();
    ZyLayerJson* story = panel ? fillDialogPanel(panel, kStoryFile) : nullptr;
    storyDialog = story ? MqModalDialog::create(panel) : nullptr;
    if (!storyDialog)
        return;
    if (isAdsVisible())
        panel->setPositionY(panel->getPositionY() - kAdsDrop);
    addChild(storyDialog, kStoryZOrder);
    storyDialog->show(kModalDialogAnimationEase);
    if (backBut)
        backBut->setEnabled(false, true);
    if (ZySprite* close = story->getSubSpriteByKey("close")) {
        close->clickAble = true;
        close->swallowTouches = true;
        close->touchPriority = kStoryPriority;
        close->defaultClickMoveEffect();
        close->setOnClick(this, &P002::closeStory);
    } else {
        logMissing("P002::popUpStory", "close");
    }
    // Closes the story after 7 seconds if nobody presses the button, so a layout without "close"
    // cannot leave the back button disabled for good.
    scheduleOnce(&P002::autoCloseStory, kStorySeconds);
}

// The null check makes a second call harmless. Cancelling the timer and clearing the pointer
// belong together, because isStoryOpen reads the pointer as the open state.
void P002::closeStory(engine::Node*, void*) {
    if (!storyDialog)
        return;
    unschedule(&P002::autoCloseStory);
    storyDialog->close(true);
    storyDialog = nullptr;
    if (backBut)
        backBut->setEnabled(true, true);
}

void P002::autoCloseStory(float) {
    closeStory(nullptr, nullptr);
}

// The lists hold only the sprites that were found, so mud and leaves may have fewer than 5 entries
// and puddles fewer than 11. Loop over their sizes, not over the layout's numbering.
void P002::initTheOtherThings() {
    dustbin = layout->getSubSpriteByKey("dustbin");
    if (dustbin)
        dustbin->saveCurrentPosition();
    else
        logMissing("P002::initTheOtherThings", "dustbin");
    blocker = layout->getSubSpriteByKey("bg");
    if (blocker) {
        blocker->clickAble = true;
        blocker->clickEffect = false;
        blocker->swallowTouches = true;
        blocker->touchPriority = kBlockerPriority;
        // At scale 0 the blocker covers nothing, so it can swallow touches yet stay out of the way
        // until a photo enlarges it.
        blocker->setScale(0);
    }
    // Must be set before setHole runs at the end of this method, since that reads it to pick the
    // holes.
    holeChoice = ZyUtils::randomInt(3);
    initTools();
    for (int i = 1; i <= 5; ++i) {
        const std::string key = "mud" + RvUtils::numIntTo3String(i);
        if (ZySprite* patch = layout->getSubSpriteByKey(key)) {
            patch->setEnabled(true, false);
            mud.push_back(patch);
        } else {
            logMissing("P002::initTheOtherThings", key);
        }
        const std::string leafKey = "leaves" + RvUtils::numIntTo2String(i);
        if (ZySprite* leaf = layout->getSubSpriteByKey(leafKey)) {
            leaves.push_back(leaf);
            leafKeys[leaf] = leafKey;
        } else
            logMissing("P002::initTheOtherThings", leafKey);
    }
    for (int i = 1; i <= 11; ++i) {
        const std::string key = "water" + RvUtils::numIntTo2String(i);
        if (ZySprite* puddle = layout->getSubSpriteByKey(key))
            puddles.push_back(puddle);
        else
            logMissing("P002::initTheOtherThings", key);
    }
    dust = layout->getSubSpriteByKey("dust");
    if (!dust)
        logMissing("P002::initTheOtherThings", "dust");
    tip = ZySprite::create(kArrowFile);
    if (tip) {
        tip->setRotation(kTipRotation);
        tip->setVisible(false);
        layout->addChild(tip, kTipZOrder);
    }
    setHole();
}

void P002::initTools() {
    // Walks the tags 101 to 105 without a gap, so kNoJob (102) gets the same drag handlers as the
    // tools that do have a job.
    for (int tag = kRake; tag <= kMop; ++tag) {
        ZySprite* tool = getTool(tag);
        if (!tool) {
            logMissing("P002::initTools", "tool " + std::to_string(tag));
            continue;
        }
        tool->moveAble = true;
        tool->moveEffect = false;
        tool->swallowTouches = true;
        tool->touchPriority = kToolPriority;
        tool->setOnTouchAble(this, &P002::onToolTouchAble);
        tool->setOnWillMoveTo(this, &P002::onToolWillMoveTo);
        tool->setOnTouchEnded(this, &P002::onToolTouchEnded);
        // Position, rotation and z-order are recorded here, before any drag, while the tool still
        // has the pose the layout gave it.
        tool->saveCurrentPosition();
        tool->saveCurrentRotate();
        tool->saveCurrentZOrder();
        if (tag == kHose) {
            water = engine::ParticleSystem::create(kWaterFile);
            if (water) {
                // The emitter is a child of the hose, so this point is in the hose's own space and
                // follows it. A hose 200 high would put the water at (0, 172).
                water->setPosition(0, tool->getContentSize().height - kHoseWaterBelowTop);
                water->setPositionType(engine::ParticlePositionType::Free);
                // Keeps the hose dry until it is put to use.
                water->stopSystem();
                tool->addChild(water);
            }
        }
        if (tag == kHammerTool)
            hammerTool = tool;
    }
}

void P002::chooseHoles(int choice) {
    holeChoice = choice;
    setHole();
}

// Choice 0 uses only hole02, choice 1 only hole01, and any other value uses both. Clearing the
// list first lets chooseHoles call this again without duplicates, and the sprite not used is
// hidden as well as left out of the list.
void P002::setHole() {
    holes.clear();
    ZySprite* first = layout ? layout->getSubSpriteByKey("hole01") : nullptr;
    ZySprite* second = layout ? layout->getSubSpriteByKey("hole02") : nullptr;
    const bool useFirst = holeChoice != 0;
    const bool useSecond = holeChoice != 1;
    for (auto [hole, used] : {std::pair{first, useFirst}, std::pair{second, useSecond}}) {
        if (!hole)
            continue;
        hole->setVisible(used);
        if (used)
            holes.push_back(hole);
    }
}

// Each figure is a child of its placeholder sprite, centred on its width at the bottom edge.
// Without the placeholder or the figure, santa or pet stays null, which judgeBack allows for.
void P002::initSKModel() {
    if (ZySprite* place = layout->getSubSpriteByKey("animal02")) {
        santa = ZySkeletonAnimation::createWithFile(kSantaSkeleton, kSantaAtlas, 1);
        if (santa) {
            santa->setPosition(place->getContentSize().width * 0.5f, 0);
            santa->setScale(kSantaScale);
            santa->playAnimation("aniIdle", true, 0);
            place->addChild(santa, kFigureZOrder);
        } else {
            logMissing("P002::initSKModel", kSantaSkeleton);
        }
    }
    if (ZySprite* place = layout->getSubSpriteByKey("animal01")) {
        pet = Model::create(getFriendHouseTag(), kPetIdleInterval, false);
        if (pet) {
            pet->setPosition(place->getContentSize().width * 0.5f, 0);
            // A negative x scale mirrors the pet horizontally.
            pet->setScaleX(-1);
            place->addChild(pet, kFigureZOrder);
        }
    }
}

void P002::showMagic() {
    if (engine::ParticleSystem* magic = engine::ParticleSystem::create(kMagicFile)) {
        magic->setPosition(kMagicAt);
        // The effect removes itself when it ends, so no pointer to it is kept.
        magic->setAutoRemoveOnFinish(true);
        layout->addChild(magic, kMagicZOrder);
        magic->resetSystem();
    }
    Common::sound.play("Common:effect");
}

// Can be called after any job: it does nothing until four are done, and finaleStarted lets it pass
// only once. It also stays out when the player is already leaving, since onBackClick sets the same
// flag.
void P002::judgeBack() {
    if (jobsDone < kJobs || finaleStarted || leaving)
        return;
    finaleStarted = true;
    // Santa moves 600 to the left while the pet moves 600 to the right. His happy animation waits
    // in the sequence until the walk is over.
    if (santa)
        santa->runAction(engine::Sequence::create(
            engine::MoveBy::create(kWalkSeconds, engine::Point(-kWalkOff, 0)),
            engine::CallFunc::create([this] {
                santa->playAnimation("aniHappy", false, 0);
                Common::sound.play("Common:santa_06complete");
            })));
    if (pet)
        pet->runAction(engine::MoveBy::create(kWalkSeconds, engine::Point(kWalkOff, 0)));
    scheduleOnce(
        [this](float) {
            if (engine::ParticleSystem* fireworks =
                    engine::ParticleSystem::create(kFireworksFile)) {
                fireworks->setPosition(kFireworksAt);
                fireworks->setAutoRemoveOnFinish(true);
                layout->addChild(fireworks, kFireworksZOrder);
                fireworks->resetSystem();
            }
            Common::sound.play("P002:0008");
            // Counted from the fireworks, not from the start of the finale: 1 second of walking
            // plus 2.5 here makes 3.5 seconds in all. If the player leaves in the meantime, leave
            // finds its flag set and does nothing more.
            scheduleOnce([this](float) { back(); }, kFinaleSeconds, "back");
        },
        kWalkSeconds, "finale");
}

void P002::back() {
    GameManager::sharedGameManager()->setGameTag(GameManager::sharedGameManager()->getGameTag());
    leave();
}

// Both the finale and the back key end here. The flag is set before the transition is requested,
// so a second call cannot request another one.
void P002::leave() {
    if (leaving)
        return;
    leaving = true;
    stopWater();
    if (backBut)
        backBut->setEnabled(false, true);
    ZyUtils::showScene(Loading::scene(kPageStreet), kLeaveFadeSeconds);
}

// May be called repeatedly, and is: leave calls it, then onExit does so again. The mud check is
// cancelled along with the water, so no mud is flushed after the hose has stopped.
void P002::stopWater() {
    Common::sound.stop("P002:0010");
    if (water)
        water->stopSystem();
    unschedule(&P002::checkMudFlush);
}

// An open repair dialog is put away first, and the same press then carries on. With no photo up it
// leaves the page; with one up (photoAllowed false) it only closes the photo and stays.
void P002::keyBackClicked() {
    if (leaving)
        return;
    if (dialogOpen) {
        putDialogAway();
        dialogOpen = false;
    }
    if (photoAllowed) {
        leave();
        return;
    }
    if (photoLayer) {
        onSnapLayerClicked(nullptr);
        photoLayer->hide(false);
    }
}

void P002::onExit() {
    // A hose still held when the scene goes would leave its water running.
    stopWater();
    PBase::onExit();
}

void P002::initSnapLayer() {
    photoLayer = createGamePhotoLayer(this, &P002::onSnapLayerClicked);
    if (photoLayer)
        addChild(photoLayer, kGamePhotoZOrder);
    cameraButton = ZySprite::create(kCameraFile);
    if (!cameraButton)
        return;
    cameraButton->clickAble = true;
    cameraButton->swallowTouches = true;
    cameraButton->touchPriority = kCameraPriority;
    cameraButton->setOnClick(this, &P002::onBtnSnapLayerClicked);
    addChild(cameraButton, kCameraZOrder);
    // Places the button at once, so it is not drawn at its default position before the first
    // scheduled update.
    updateBtnSave(0);
    schedule(&P002::updateBtnSave);
}

// Keeps the camera 100 below the back button wherever that moves: a back button at (60, 700) puts
// the camera at (60, 600).
void P002::updateBtnSave(float) {
    if (cameraButton && backBut)
        cameraButton->setPosition(backBut->getPosition() - engine::Point(0, kCameraBelowBack));
}

// Without a photo layer this returns before touching photoAllowed, because nothing could then set
// it back to true. Otherwise the flag stays false until onSnapLayerClicked, so a second photo
// cannot start over the first.
void P002::onBtnSnapLayerClicked(engine::Node*, void*) {
    if (!photoAllowed || !photoLayer)
        return;
    photoAllowed = false;
    if (blocker) {
        blocker->touchPriority = kPhotoBlockerPriority;
        blocker->setScale(kPhotoBlockerScale);
    }
    // The buttons are hidden so they do not appear in the picture taken of this page. The earlier
    // visibility is remembered because the back button may already have been hidden, and must then
    // stay so.
    const bool backShown = backBut && backBut->isVisible();
    if (backBut)
        backBut->setVisible(false);
    if (cameraButton)
        cameraButton->setVisible(false);
    stopDetection();
    ZyUtils::hideAds();
    photoLayer->snapShow(this, engine::Rect(), true, true);
    stratDetection();
    if (backBut)
        backBut->setVisible(backShown);
    if (cameraButton)
        cameraButton->setVisible(true);
    Common::sound.play("Menu:0002");
}

// Undoes what onBtnSnapLayerClicked set up. While answerGamePhotoButton returns false the photo
// counts as still open, so the flag and the blocker are left as they are. Priority and scale have
// to be reset together, or the blocker would go on covering the page.
void P002::onSnapLayerClicked(engine::Node* button) {
    // Null: the back key closing the photo.
    if (button && !answerGamePhotoButton(button, adsBand, nullptr))
        return;
    photoAllowed = true;
    if (blocker) {
        blocker->touchPriority = kBlockerPriority;
        blocker->setScale(0);
    }
}
