/*
 * Builds the street page from its layout, sets it up at each entry and decides when the child may
 * drag or leave. init loads the layout before the tile pairs are looked up in it; onEnter then
 * puts the street at the place held by StreetPoint and starts the intro timer, while snow and
 * voice wait for the transition to end. Dragging is the layout's moveAble flag, switched through
 * setDragging and put back after a photo.
 */
#include "street/StreetScene.h"

#include "app/GameManager.h"
#include "app/SceneChange.h"
#include "app/SceneFactory.h"
#include "app/SceneLayer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqModalDialog.h"
#include "ui/MqPopupMenu.h"
#include "ui/MqSnapshotLayer.h"

namespace {

constexpr const char* kLayoutFile = "game/json/street.json";
constexpr const char* kSnowFile = "particles/snow1.plist";
// How far to the left the unused back button waits.
constexpr float kBackButtonAway = 1500;

}  // namespace

engine::Scene* StreetScene::scene() {
    return sceneHolding(StreetScene::create());
}

StreetScene* StreetScene::create() {
    return engine::createAutoreleased<StreetScene>();
}

bool StreetScene::init() {
    if (!PBase::init())
        return false;
    ZyUtils::randomize();
    // A damaged settings file may hold anything; only pets 1 to 6 have houses.
    petTag = getProtagonistPetTag();
    if (!Model::isPetNumber(petTag))
        petTag = Model::kFirstPet;
    initMenu();
    initscenejson();
    initStreetBG();
    initSkyBG();
    initCloudBG();
    initMountainBG();
    initHouseItem();
    initDeviceType();
    return true;
}

void StreetScene::initMenu() {
    moveOutPopupMenu();
    if (backBut) {
        backBut->setVisible(false);
        backBut->clickAble = false;
        backBut->setEnabled(false, true);
        // Counted from the saved position, so a repeated call does not push the button further: a
        // saved x of 80 gives -1420 each time.
        backBut->setPositionX(backBut->getSavedPosition().x - kBackButtonAway);
    }
    ResetOriginPopMenuPoint();
    if (popupMenu)
        popupMenu->setVisible(true);
}

void StreetScene::initscenejson() {
    initSceneWithJson(kLayoutFile);
    if (!layout)
        return;
    // The layer never moves; it only reports the drag.
    layout->moveAbleX = false;
    layout->moveAbleY = false;
    layout->setOnTouchAble(this, &StreetScene::sceneJsonTouchAble);
    layout->setOnMoving(this, &StreetScene::sceneJsonWillMoveto);
    layout->setOnTouchEnded(this, &StreetScene::sceneJsonTouchEnd);
    sleigh = layout->getSubSkeletonByKey("xueqiao");
    if (sleigh)
        sleigh->setVisible(false);
    else
        engine::logDebug(engine::kLogTag, "%s: %s", "StreetScene::initscenejson", "no xueqiao");
}

void StreetScene::onEnter() {
    PBase::onEnter();
    initModel();
    swapHouse();
    getStreetPoint();
    // hintUpdate takes 0.5 off this budget per call, so 50 lasts 100 calls unless something else
    // changes it; the speed is the street's step per call.
    glideBudget = 50.0f;
    glideSpeed = 15;
    scrollDirection = 1;
    setDragging(false);
    scheduleOnce(&StreetScene::beganhintUpdate, 0.5f);
    // Once the intro has been shown, hintUpdate returns at once and never switches dragging on, so
    // it has to happen here.
    if (GameManager::sharedGameManager()->introShown)
        setDragging(true);
}

void StreetScene::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    initSnow();
    Common::sound.play(protagonistVoice("Common:boy_07street", "Common:girl_07street"));
}

void StreetScene::onExit() {
    PBase::onExit();
}

void StreetScene::initSnow() {
    engine::ParticleSystem* snow = engine::ParticleSystem::create(kSnowFile);
    if (!snow) {
        engine::logDebug(engine::kLogTag, "%s: %s", "StreetScene::initSnow", kSnowFile);
        return;
    }
    snow->setPosition(winSize.width * 0.5f, winSize.height);
    addChild(snow, kSnowZOrder);
}

void StreetScene::setDragging(bool on) {
    if (layout)
        layout->moveAble = on;
}

bool StreetScene::isDraggingOn() const {
    // Without a layout this reads as off, so callers need no null check of their own.
    return layout && layout->moveAble;
}

const char* StreetScene::protagonistVoice(const char* boy, const char* girl) const {
    return isBoyPet(petTag) ? boy : girl;
}

void StreetScene::onNotifyScreenShotBegin() {
    PBase::onNotifyScreenShotBegin();
    // Both states are read before they are switched off below. Dragging that was already off, as
    // during the intro, therefore stays off after the photo.
    housesEnabledBeforePhoto = housesEnabled;
    draggingBeforePhoto = isDraggingOn();
    enabledButton(false);
    setDragging(false);
}

void StreetScene::onNotifyScreenShotEnd() {
    stratDetection();
    showAds();
    Common::showChartBoost(false, false);
    enabledButton(housesEnabledBeforePhoto);
    setDragging(draggingBeforePhoto);
}

void StreetScene::keyBackClicked() {
    // The photo layer gets the key first; after that an open dialog is closed and the street
    // stays, so leaving takes another press.
    if (snapshotLayer && snapshotLayer->isVisible()) {
        PBase::keyBackClicked();
        return;
    }
    if (leaving)
        return;
    if (isDialogOpen()) {
        closeDialog();
        return;
    }
    // Set before the transition starts, so a second press during it stops at the check above.
    leaving = true;
    replaceSceneThroughWhite(createPageScene(kPageSelectPet), 1.0f);
}
