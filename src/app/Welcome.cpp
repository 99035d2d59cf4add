/*
 * Builds the title screen and starts its repeating effects. init adds the parents' button, the
 * JSON layout, the start button, the toolbar with its info dialog, and the snow; a part that
 * cannot be made is passed over and the rest still appears. The blinking lights, the more-games
 * button and the voice timers wait until the enter transition has finished. Clicks are wired here
 * to handlers in WelcomeClicks.cpp, which tell toolbar and dialog buttons apart by tag.
 */
#include "app/Welcome.h"

#include "app/Config.h"
#include "app/GameManager.h"
#include "app/Globals.h"
#include "app/SceneLayer.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "layout/ZyLayerJson.h"
#include "street/StreetPoint.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqModalDialog.h"
#include "ui/MqToolbar.h"

namespace {

// Higher values draw on top: snow falls over everything here, the info dialog covers the parents'
// button, and that button lies above the toolbar.
constexpr int kParentsButtonZOrder = 120;
constexpr int kToolbarZOrder = 103;
constexpr int kInfoDialogZOrder = 500;
constexpr int kSnowZOrder = 1000;
constexpr int kToolbarPriority = -128;
// The intervals differ so the voices drift apart: Santa is due at 0, 10.5 and 21 s, the pet at 10,
// 20 and 30 s, and they first meet at 210 s.
constexpr float kPetVoiceInterval = 10.0f;
constexpr float kSantaVoiceInterval = 10.5f;

const char* const kLightKeys[] = {"deng_1", "deng_2", "deng_3", "stree_deng_2"};

struct InfoButton {
    const char* key;
    int tag;
};
// The tags have to match kClose, kLikeUs, kContactUs and kRateForUs in WelcomeClicks.cpp, or a
// button would trigger another one's action.
const InfoButton kInfoButtons[] = {
    {"btnClose", 0},
    {"likeUs", 1},
    {"contactUs", 2},
    {"rateForUs", 3},
};

void logMissing(const char* operation, const char* what) {
    engine::log(engine::LogLevel::Debug, engine::kLogTag, "%s: %s %s", operation, "missing", what);
}

// Grows to `peak` and back, twice per cycle, for ever.
engine::Action* pulseForever(float peak, float stepSeconds) {
    // A cycle takes four steps, so 1.5 s steps make 6 s. It ends at scale 1.0, from where the next
    // one starts without a jump.
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(stepSeconds, peak), engine::ScaleTo::create(stepSeconds, 1.0f),
        engine::ScaleTo::create(stepSeconds, peak), engine::ScaleTo::create(stepSeconds, 1.0f)));
}

}  // namespace

engine::Scene* Welcome::scene() {
    return sceneHolding(Welcome::create());
}

Welcome* Welcome::create() {
    return engine::createAutoreleased<Welcome>();
}

bool Welcome::init() {
    if (!PBase::init())
        return false;
    moveOutPopupMenu();
    initForParent();
    // Has to come before initstrat, which looks up the start button and the title in the loaded
    // layout.
    initSceneWithJson("game/json/welcome.json");
    initstrat();
    initToolBar();
    initSnow();
    return true;
}

void Welcome::initForParent() {
    ZyButton* button = ZyButton::create("button/forParents.png");
    if (!button) {
        logMissing("Welcome::initForParent", "button/forParents.png");
        return;
    }
    engine::Director& director = engine::Director::getInstance();
    button->setPosition(director.getVisibleOrigin().x + 100, director.getWinSize().height - 40);
    button->setOnClick(this, &Welcome::forParentBackClick);
    addChild(button, kParentsButtonZOrder);
}

void Welcome::initstrat() {
    // The first street of a run rolls in; later ones open at the child's own house.
    if (GameManager::sharedGameManager()->introShown)
        StreetPoint::sharedStreetPoint()->initPoint();
    else
        StreetPoint::sharedStreetPoint()->initPointFirstInGame();
    if (!layout)
        return;
    if (ZyButton* start = layout->getSubButtonByKey("start")) {
        // startGame turns this off again at the first click.
        start->clickAble = true;
        start->setOnClick(this, &Welcome::startGame);
        start->runAction(pulseForever(1.1f, 1.5f));
    } else {
        logMissing("Welcome::initstrat", "start");
    }
    // Four steps of 1.45 s make 5.8 s against the start button's 6 s, so the two pulses slip out
    // of step.
    if (ZySprite* title = layout->getSubSpriteByKey("app_title"))
        title->runAction(pulseForever(1.03f, 1.45f));
}

void Welcome::initToolBar() {
    engine::Director& director = engine::Director::getInstance();
    const engine::Point origin = director.getVisibleOrigin();
    const engine::Size win = director.getWinSize();

    // One handler serves the toolbar's items; each needs its own tag for onButtonClick to
    // recognise it.
    toolbar = MqToolbar::toolbar(this, &Welcome::onButtonClick);
    if (!toolbar)
        return;
    addChild(toolbar, kToolbarZOrder);
    // Invisible: only the back key clicks it.
    if (ZySprite* backKeyItem = toolbar->addSpriteMenuItem(
            "base/none.png", 0, 0, MqToolbar::kBackKeyItemTag, 1.0f, "", "", 0, kToolbarPriority))
        backKeyItem->setVisible(false);
    // Anchored at its lower left corner, so the offsets of 20 are margins from the visible corner.
    if (ZySprite* info = toolbar->addSpriteMenuItem("button/uiButton014.png", origin.x + 20,
                                                    origin.y + 20 * TO_SCALE_HEIGHT, kInfoButtonTag,
                                                    TO_SCALE_HEIGHT, "", "", 0, kToolbarPriority))
        info->setAnchorPoint(engine::Point(0, 0));
    const bool iPhone = ZyUtils::startWith(ZyUtils::getDeviceType(), "iPhone");
    // The button is anchored at its lower right corner, so x is its right edge. With
    // TO_SCALE_HEIGHT 1, a width of 1136 and an origin of 0, that is 976 on an iPhone and 1021
    // elsewhere.
    const engine::Point musicAt = iPhone
                                      ? engine::Point(win.width - origin.x - 160 * TO_SCALE_HEIGHT,
                                                      origin.y + 20 * TO_SCALE_HEIGHT)
                                      : engine::Point(win.width - origin.x - 115 * TO_SCALE_HEIGHT,
                                                      origin.y + 20 * TO_SCALE_HEIGHT + 5);
    toolbar->setMusicButtonFile("button/uiButton015.png", "button/uiButton016.png");
    if (ZySprite* music = toolbar->addSpriteMenuItem("button/uiButton015.png", musicAt.x, musicAt.y,
                                                     MqToolbar::kMusicItemTag, TO_SCALE_HEIGHT, "",
                                                     "", 0, kToolbarPriority))
        music->setAnchorPoint(engine::Point(1, 0));
    toolbar->musicButtonStatus();

    ZyLayerJson* info = ZyLayerJson::create("game/json/info.json");
    // Leaving here keeps infoDialog null, which the click handlers check before they show or close
    // it.
    if (!info) {
        logMissing("Welcome::initToolBar", "game/json/info.json");
        return;
    }
    for (const InfoButton& entry : kInfoButtons) {
        ZyButton* button = info->getSubButtonByKey(entry.key);
        if (!button) {
            logMissing("Welcome::initToolBar", entry.key);
            continue;
        }
        button->setOnClick(this, &Welcome::onInfoDialogClick);
        // The dialog's buttons get the toolbar's priority, and swallowing keeps a tap from
        // travelling on to whatever lies beneath them.
        button->touchPriority = kToolbarPriority;
        button->swallowTouches = true;
        button->setTag(entry.tag);
    }
    // With the anchor honoured, 0.5, 0.5 puts the middle of the layer, not its corner, on the
    // middle of the window.
    info->ignoreAnchorPointForPosition(false);
    info->setAnchorPoint(engine::Point(0.5f, 0.5f));
    info->setPosition(win.width / 2, win.height / 2);
    infoDialog = MqModalDialog::create(info);
    if (infoDialog)
        addChild(infoDialog, kInfoDialogZOrder);
}

void Welcome::initSnow() {
    engine::ParticleSystem* snow = engine::ParticleSystem::create("particles/snow1.plist");
    if (!snow) {
        logMissing("Welcome::initSnow", "particles/snow1.plist");
        return;
    }
    const engine::Size win = engine::Director::getInstance().getWinSize();
    // The emitter sits at the middle of the top edge, so the flakes start there.
    snow->setPosition(win.width / 2, win.height);
    addChild(snow, kSnowZOrder);
}

void Welcome::dengEffect() {
    if (!layout)
        return;
    for (const char* key : kLightKeys) {
        // Each light blinks twice in 1.8 s without end; a key the layout lacks is skipped
        // silently.
        if (engine::Node* light = layout->getSubNodeByKey(key))
            light->runAction(engine::RepeatForever::create(engine::Blink::create(1.8f, 2)));
    }
}

void Welcome::showMoreGameButton() {
    ZyUtils::showMoreGameButton(-1, -1, 74, 74, '1', Config::kMoreGamesKey, Config::kMoreGamesLink,
                                ZyAlignment::Keep);
}

void Welcome::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    dengEffect();
    showMoreGameButton();
    schedule(&Welcome::playPetEffect, kPetVoiceInterval);
    // Called directly because a scheduled method first runs after a full interval; the pet's voice
    // does wait its 10 s.
    playSantaEffect(0);
    schedule(&Welcome::playSantaEffect, kSantaVoiceInterval);
}
