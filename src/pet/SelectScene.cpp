/*
 * Builds the pet selection page from a JSON layout and carries a tap on a pet through to the
 * street page. init() loads the layout before initPetButton() looks the buttons up in it. A tap
 * reaches selectBtnClick(), which stores the tag, starts the wiggle and queues a delayed call to
 * showDialog(). selectBtnClick() and keyBackClicked() both test and set the leaving flag, so once
 * one has acted the other does nothing.
 */
#include "pet/SelectScene.h"

#include <string>

#include "app/Loading.h"
#include "app/SceneChange.h"
#include "app/SceneFactory.h"
#include "app/SceneLayer.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr const char* kLayoutFile = "game/json/selectScene.json";
constexpr const char* kSnowFile = "particles/snow1.plist";
constexpr const char* kPetButtonPrefix = "Pet_";
constexpr int kSnowZOrder = 1000;

void logMissing(const char* operation, const std::string& what) {
    engine::logDebug(engine::kLogTag, "%s: %s %s", operation, "missing", what.c_str());
}

}  // namespace

engine::Scene* SelectScene::scene() {
    return sceneHolding(SelectScene::create());
}

SelectScene* SelectScene::create() {
    return engine::createAutoreleased<SelectScene>();
}

bool SelectScene::init() {
    if (!PBase::init())
        return false;
    moveOutPopupMenu();
    initSceneWithJson(kLayoutFile);
    initPetButton();
    saveFriendHouseTag(0);
    ZyUtils::hideAds();
    initSnow();
    return true;
}

void SelectScene::initPetButton() {
    if (!layout)
        return;
    // Tags start at 1, giving the keys "Pet_1" to "Pet_6". The same number becomes the button's
    // tag, which selectBtnClick() reads back as the choice.
    for (int tag = 1; tag <= kPetCount; ++tag) {
        const std::string key = kPetButtonPrefix + std::to_string(tag);
        ZyButton* button = layout->getSubButtonByKey(key);
        if (!button) {
            logMissing("SelectScene::initPetButton", key);
            // A pet missing from the layout is logged and passed over, so the others still work.
            continue;
        }
        button->setTag(tag);
        button->noClickMoveEffect();
        button->setOnClick(this, &SelectScene::selectBtnClick);
    }
}

void SelectScene::initSnow() {
    engine::ParticleSystem* snow = engine::ParticleSystem::create(kSnowFile);
    if (!snow) {
        logMissing("SelectScene::initSnow", kSnowFile);
        return;
    }
    // Centred on the top edge: a 960 x 640 window puts the emitter at (480, 640).
    snow->setPosition(winSize.width * 0.5f, winSize.height);
    addChild(snow, kSnowZOrder);
}

void SelectScene::selectBtnClick(engine::Node* node, void*) {
    if (leaving || !node)
        return;
    // Set before anything else, so a second tap during the delay cannot change the choice or queue
    // another scene change.
    leaving = true;
    if (backBut)
        backBut->setEnabled(false, true);
    chosenPetTag = node->getTag();
    setProtagonistPetTag(chosenPetTag);
    selectEffect(chosenPetTag);
    if (layout) {
        // The delay runs on the layout, while selectEffect() stops actions on the buttons alone,
        // so restarting the wiggle does not cancel the way to the street.
        layout->runAction(
            engine::Sequence::create(engine::DelayTime::create(kDelayToStreet),
                                     engine::CallFuncN::create(this, &SelectScene::showDialog)));
    }
    Common::sound.play(isBoyPet(chosenPetTag) ? "Menu:0004boy" : "Menu:0004girl");
}

void SelectScene::selectEffect(int tag) {
    if (!layout)
        return;
    for (int other = 1; other <= kPetCount; ++other) {
        ZyButton* button = layout->getSubButtonByKey(kPetButtonPrefix + std::to_string(other));
        if (!button)
            continue;
        // Stopped first, so that an endless wiggle from an earlier call neither keeps turning an
        // unchosen button nor doubles up on the chosen one.
        button->stopAllActions();
        if (other != tag) {
            button->setScale(1.0f);
            button->setRotation(0);
            continue;
        }
        button->setScale(kChosenScale);
        // One round is four steps of 0.4 s, tilting to 3 degrees and back twice in 1.6 s. The
        // angles are absolute targets, so repeating does not add up to a drift.
        button->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::RotateTo::create(kWiggleStepSeconds, kWiggleDegrees),
                                     engine::RotateTo::create(kWiggleStepSeconds, 0),
                                     engine::RotateTo::create(kWiggleStepSeconds, kWiggleDegrees),
                                     engine::RotateTo::create(kWiggleStepSeconds, 0))));
    }
}

void SelectScene::showDialog(engine::Node*) {
    replaceSceneThroughWhite(createPageScene(kPageStreet), 1.0f);
}

void SelectScene::keyBackClicked() {
    if (leaving)
        return;
    leaving = true;
    if (backBut)
        backBut->setEnabled(false, true);
    onClickGoBack();
}

void SelectScene::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    Loading::setIsSelectPetToStreet(true);
}
