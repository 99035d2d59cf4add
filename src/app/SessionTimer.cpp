/*
 * Does the chores of a new or resumed session a short while after it begins, through one-shot
 * scheduler ticks. Both ticks announce the session; the start tick also prepares the full-screen
 * advert and clears the first-run flag.
 */
#include "app/SessionTimer.h"

#include "app/Config.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr const char* kFirstRunAfterInstallKey = "isFirstRunAfterInstall";

engine::Scheduler& scheduler() {
    return *engine::Director::getInstance().getScheduler();
}

// Tells the host a session has begun.
void announceSession() {
    ZyUtils::updateMoreGameData("", true, Config::kAnalyticsKey);
    ZyUtils::checkRatingOnStartup("", Config::kRatingMessage, Config::kStoreLink, false);
}

}  // namespace

SessionTimer::~SessionTimer() {
    // Drops ticks still pending for this target, so none is left to fire on a destroyed object.
    scheduler().unscheduleAllForTarget(this);
}

void SessionTimer::sessionStart() {
    // An interval and a repeat count of 0 leave only the delay, so the tick comes once.
    scheduler().scheduleSelector(
        engine::Handler<void(float)>(this, &SessionTimer::onSessionStartTimer), this, 0, 0,
        kTickDelaySeconds, false);
}

void SessionTimer::sessionResume() {
    scheduler().scheduleSelector(
        engine::Handler<void(float)>(this, &SessionTimer::onSessionResumeTimer), this, 0, 0,
        kTickDelaySeconds, false);
}

void SessionTimer::onSessionStartTimer(float) {
    announceSession();
    ZyUtils::prepareAdsFullScreen(Config::kInterstitialAdUnit);
    if (engine::UserDefault::getInstance().getBoolForKey(kFirstRunAfterInstallKey, true))
        ZyUtils::saveBoolForKey(kFirstRunAfterInstallKey, false);
}

void SessionTimer::onSessionResumeTimer(float) {
    announceSession();
}
