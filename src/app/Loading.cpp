/*
 * Shows a waiting page, drops unused textures one second after the transition into it ends, and
 * 1.5 seconds later replaces it with the scene whose number scene() stored. The target, the street
 * advert count and the pet-selection flag are static, so they outlive one loading page and are
 * shared by the next. A street visit, or a move to the pet home or a game, also asks for an
 * advert; the flag lets a street visit skip it.
 */
#include "app/Loading.h"

#include "app/SceneChange.h"
#include "app/SceneFactory.h"
#include "app/SceneLayer.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZyUtils.h"

namespace {

// Street visits show this many videos before an interstitial.
constexpr int kVideosBeforeInterstitial = 2;

}  // namespace

bool Loading::g_isSelectPetToStreet = false;
int Loading::s_targetPage = 0;
int Loading::s_streetAdvertCount = 0;

engine::Scene* Loading::scene(int targetPage) {
    engine::Scene* scene = sceneHolding(Loading::create());
    s_targetPage = targetPage;
    return scene;
}

Loading* Loading::create() {
    return engine::createAutoreleased<Loading>();
}

void Loading::setIsSelectPetToStreet(bool fromPetSelection) {
    g_isSelectPetToStreet = fromPetSelection;
}

bool Loading::init() {
    if (!PBase::init())
        return false;
    moveOutPopupMenu();
    // moveOutPopupMenu has just made a back button for this page. It is switched off so that a tap
    // cannot start a second scene change beside the timed one.
    if (ZyButton* back = getBackBut()) {
        back->setEnabled(false, true);
        back->setVisible(false);
    }
    // PBase::init has already asked for the banner through showAds, so hiding it has to come
    // afterwards.
    ZyUtils::hideAds();
    initSceneWithJson("game/json/loading.json");
    return true;
}

void Loading::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    // Without its layout the page still moves on.
    engine::Node* runner = layout ? static_cast<engine::Node*>(layout) : this;
    runner->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f), engine::CallFunc::create(this, &Loading::removeTex),
        engine::DelayTime::create(1.5f), engine::CallFunc::create(this, &Loading::showpPageScene)));
}

void Loading::removeTex() {
    engine::TextureCache::getInstance().removeUnusedTextures();
}

void Loading::showpPageScene() {
    const int page = s_targetPage;
    // Pages 1002 to 1015 pass; the initial target 0 would be logged and open nothing.
    if (page < kPageWelcome || page > kPageLastGame) {
        engine::log(engine::LogLevel::Debug, engine::kLogTag, "%s: %s %d",
                    "Loading::showpPageScene", "no scene for page", page);
        return;
    }
    if (page == kPageStreet && !g_isSelectPetToStreet)
        playChartBoostOrVedio(true);
    replaceSceneThroughWhite(createPageScene(page), 1.0f);
    if (page >= kPagePetHome)
        playChartBoostOrVedio(false);
}

void Loading::playChartBoostOrVedio(bool toStreet) {
    if (!toStreet) {
        ZyUtils::showVideoAds();
        return;
    }
    if (s_streetAdvertCount < kVideosBeforeInterstitial) {
        ZyUtils::showVideoAds();
        ++s_streetAdvertCount;
        return;
    }
    Common::showChartBoost(true, false);
    s_streetAdvertCount = 0;
}

void Loading::onExit() {
    PBase::onExit();
    // The flag lasts for one loading page, so it must be set again before another street visit is
    // to skip its advert.
    g_isSelectPetToStreet = false;
    engine::Director::getInstance().purgeCachedData();
}
