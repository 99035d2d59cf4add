/*
 * Holds shared helpers for time, random numbers, click throttling, scene changes, angles, colours,
 * the device type and settings, together with the start-up step. start marks the process as
 * started and updates the first-run flags; requireStarted ends the director when that has not
 * happened. The click times, device type and started flag are static and unlocked, and resetState
 * clears them.
 */
#include "toolkit/ZyUtils.h"

#include <cmath>
#include <ctime>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random48.h"
#include "engine/TransitionFade.h"
#include "engine/UserDefault.h"
#include "host/HostRequest.h"

namespace {

constexpr const char* kDefaultClickKey = "_default_";
constexpr const char* kFirstRunKey = "_firstRun";
constexpr const char* kFirstRunSecondKey = "_firstRun2";

std::string localTime(const char* format) {
    const std::time_t seconds = static_cast<std::time_t>(ZyUtils::millisecond() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof(text), format, &local);
    return std::string(text, length);
}

}  // namespace

bool ZyUtils::s_isCaptureScreen = false;
bool ZyUtils::s_started = false;
std::map<std::string, std::int64_t> ZyUtils::s_lastclickTime;
std::string ZyUtils::s_deviceType;

std::int64_t ZyUtils::millisecond() {
    return engine::Clock::millisecond();
}

void ZyUtils::randomize() {
    engine::random48().seedFromClock(static_cast<long>(millisecond() / 1000));
}

int ZyUtils::randomInt(int n) {
    if (n == 0)
        return 0;
    return engine::random48().nextInt() % n;
}

std::string ZyUtils::getSystemYMDHMS() {
    return localTime("%Y%m%d%H%M%S");
}

std::string ZyUtils::getSystemYMD() {
    return localTime("%Y%m%d");
}

bool ZyUtils::canClick(const std::string& key, std::int64_t intervalMs) {
    const std::int64_t now = millisecond();
    auto found = s_lastclickTime.find(key);
    if (found == s_lastclickTime.end()) {
        s_lastclickTime.emplace(key, now);
        return true;
    }
    // With an interval of 500 and a click accepted at 1000, calls at 1400 and 1500 are refused and
    // one at 1501 passes.
    if (now - found->second <= intervalMs)
        return false;
    found->second = now;
    return true;
}

// Callers without a key share one timer, so a click accepted for one blocks the others too.
bool ZyUtils::canClick(std::int64_t intervalMs) {
    return canClick(kDefaultClickKey, intervalMs);
}

void ZyUtils::showScene(engine::Scene* scene, float fadeSeconds) {
    if (!scene)
        return;
    if (fadeSeconds == 0) {
        engine::Director::getInstance().replaceScene(scene);
        return;
    }
    showScene(engine::TransitionFade::create(fadeSeconds, scene, engine::Color3B::white()));
}

void ZyUtils::showScene(engine::TransitionFade* transition) {
    if (transition)
        engine::Director::getInstance().replaceScene(transition);
}

float ZyUtils::radianToDegree(float radian) {
    return radian * 57.295776f;
}

float ZyUtils::degreeToRadian(float degree) {
    return degree * 0.017453292f;
}

// The atan of a ratio cannot tell opposite directions apart, so the result stays within a quarter
// turn either way. Vertical pairs give pi/2 whether up or down; equal points give 0.
float ZyUtils::twoPointRadian(const engine::Point& p1, const engine::Point& p2) {
    const float dx = p1.x - p2.x;
    const float dy = p1.y - p2.y;
    if (dx != 0 && dy != 0)
        return std::atan(dy / dx);
    if (dx == 0 && dy != 0)
        return 1.5707964f;
    return 0;
}

float ZyUtils::twoPointRadianNormal(const engine::Point& p1, const engine::Point& p2) {
    constexpr float kPi = 3.1415927f;
    // Restores the quadrant that twoPointRadian loses. With p2 at (0, 0), p1 at (1, -1) has a =
    // -pi/4 and gives 7pi/4, while (-1, 1) has the same a and gives 3pi/4. Equal points give pi.
    const float a = twoPointRadian(p1, p2);
    if (p1.x > p2.x)
        return (p1.y > p2.y || a >= 0) ? a : a + 2 * kPi;
    return (p1.y > p2.y && a >= 0) ? a : a + kPi;
}

float ZyUtils::subDegree(float a, float b) {
    // 350 and 10 differ by 340, which becomes 20; 10 and 350 give -340 and also 20. Only one turn
    // is taken off, so the inputs must be at most 360 apart.
    const float d = a - b;
    if (d < -180)
        return d + 360;
    if (d < 0)
        return -d;
    if (d > 180)
        return 360 - d;
    return d;
}

std::string ZyUtils::getDeviceType() {
    if (s_deviceType.empty())
        s_deviceType = callaction_retstr(HostRequest::kDeviceType, "");
    return s_deviceType;
}

bool ZyUtils::isSmallScreen() {
    return startWith(getDeviceType(), "iPhone");
}

// The caller owns the array and each colour in it, and hands them to deleteColorArray with the
// same n, since the length is not stored.
engine::Color3B** ZyUtils::cloneColorArray(const engine::Color3B* colours, int n) {
    if (!colours || n <= 0)
        return nullptr;
    auto** copies = new engine::Color3B*[n];
    for (int i = 0; i < n; ++i)
        copies[i] = new engine::Color3B(colours[i]);
    return copies;
}

void ZyUtils::deleteColorArray(engine::Color3B** array, int n) {
    if (!array)
        return;
    for (int i = 0; i < n; ++i)
        delete array[i];
    delete[] array;
}

void ZyUtils::start(const std::string& packageIdentifier) {
    s_started = true;
    engine::logDebug(engine::kLogTag, "%s: %s", "ZyUtils::start", packageIdentifier.c_str());
    engine::UserDefault& settings = engine::UserDefault::getInstance();
    // The first start only clears the second key, so isFirstRunAfterInstall stays true for that
    // whole run. The next start finds it cleared and sets kFirstRunKey to false. Calling start
    // twice in one run would therefore end the first-run state early.
    if (settings.getBoolForKey(kFirstRunSecondKey, true))
        settings.setBoolForKey(kFirstRunSecondKey, false);
    else
        settings.setBoolForKey(kFirstRunKey, false);
    settings.flush();
    startHostCallbackDelivery();
}

void ZyUtils::saveIntegerForKey(const char* key, int value) {
    engine::UserDefault& settings = engine::UserDefault::getInstance();
    settings.setIntegerForKey(key, value);
    settings.flush();
}

void ZyUtils::saveBoolForKey(const char* key, bool value) {
    engine::UserDefault& settings = engine::UserDefault::getInstance();
    settings.setBoolForKey(key, value);
    settings.flush();
}

void ZyUtils::saveStringForKey(const char* key, const std::string& value) {
    engine::UserDefault& settings = engine::UserDefault::getInstance();
    settings.setStringForKey(key, value);
    settings.flush();
}

bool ZyUtils::isFirstRunAfterInstall() {
    return engine::UserDefault::getInstance().getBoolForKey(kFirstRunKey, true);
}

// Ending the director does not leave the calling function, so callers have to act on the false
// result.
bool ZyUtils::requireStarted(const char* operation) {
    if (s_started)
        return true;
    engine::logError(engine::kLogTag, "%s: %s", operation, "call ZyUtils::start first");
    engine::Director::getInstance().end();
    return false;
}

// start has to run again afterwards for requireStarted to pass.
void ZyUtils::resetState() {
    s_started = false;
    s_isCaptureScreen = false;
    s_lastclickTime.clear();
    s_deviceType.clear();
    resetCaptureState();
    resetAudioState();
    resetHostCallbacks();
}
