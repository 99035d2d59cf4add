/*
 * Sets up the display, the first scene and the session timer at launch, then suspends and resumes
 * the game as it leaves and re-enters the foreground. Going to the background records the time in
 * backgroundTime_, and the return measures the absence from it to decide whether a new session
 * begins.
 */
#include "app/AppDelegate.h"

#include "app/Config.h"
#include "app/Globals.h"
#include "app/SessionTimer.h"
#include "app/Splash.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/View.h"
#include "toolkit/Common.h"
#include "toolkit/ZyUtils.h"

AppDelegate::AppDelegate() : sessionTimer_(new SessionTimer()) {}

AppDelegate::~AppDelegate() {
    engine::AudioEngine::getInstance().end();
    sessionTimer_->release();
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::getInstance();
    director.getView()->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                engine::ResolutionPolicy::NoBorder);
    const engine::Size visible = director.getVisibleSize();
    // Computed after the design resolution is set, because the visible size depends on it, and
    // before the splash scene is made, because scenes scale by these values. NoBorder can crop one
    // dimension: a visible width of 1024 gives 1024 / 1363, about 0.75.
    TO_SCALE_WIDTH = visible.width / kDesignWidth;
    TO_SCALE_HEIGHT = visible.height / kDesignHeight;
    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(Splash::scene());
    sessionTimer_->sessionStart();
    ZyUtils::setVolume0ToMute(true);
    ZyUtils::start(Config::kPackageIdentifier);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director& director = engine::Director::getInstance();
    director.stopAnimation();
    director.pause();
    ZyUtils::pauseMusic();
    backgroundTime_ = ZyUtils::millisecond();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director& director = engine::Director::getInstance();
    director.resume();
    director.startAnimation();
    ZyUtils::resumeMusic();
    // The limit is inclusive: 30000 ms away starts a new session, 29999 ms only logs.
    if (ZyUtils::millisecond() - backgroundTime_ >= kSessionResumeMs) {
        Common::showChartBoost(true, false);
        sessionTimer_->sessionResume();
        return;
    }
    engine::log(engine::LogLevel::Debug, engine::kLogTag, "%s: %s %d",
                "AppDelegate::applicationWillEnterForeground",
                "session resume less than:", static_cast<int>(kSessionResumeMs));
}
