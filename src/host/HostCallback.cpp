/*
 * Carries calls from host threads over to the main thread. hostCallback only queues an arrival
 * under the mutex; the scheduled deliverHostCallbacks empties the queue and actOn handles each
 * entry in order of arrival, either itself or through the pending callback. Nothing is delivered
 * until startHostCallbackDelivery has run or deliverHostCallbacks is called directly.
 */
#include "host/HostCallback.h"

#include <deque>
#include <mutex>
#include <utility>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "engine/Timing.h"
#include "host/HostRequest.h"
#include "host/HostText.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr const char* kDeliveryKey = "hostCallbacks";

struct Arrival {
    int tag;
    std::string text;
    int action;
};

// Hosts call in from their own threads; the main thread takes the arrivals out.
std::mutex g_arrivalsMutex;
std::deque<Arrival> g_arrivals;

// Not covered by g_arrivalsMutex, so set and reset it on the main thread, where actOn calls it.
HostCallback g_pending;

class DeliveryTarget : public engine::Ref {};

// Never deleted, so the scheduler's target stays valid even while statics are destroyed at exit.
DeliveryTarget& deliveryTarget() {
    static DeliveryTarget* target = new DeliveryTarget();
    return *target;
}

// Splits at the first comma only: "photo,a,b" posts "photo" with payload "a,b". Text without a
// comma or with an empty name is dropped, while "photo," posts an empty payload.
void postNotification(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || comma == 0)
        return;
    engine::NotificationCenter::getInstance().postNotification(
        text.substr(0, comma), HostText::create(text.substr(comma + 1)));
}

void restoreVolumes() {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    if (!ZyUtils::getVolume0ToMute()) {
        audio.resumeBackgroundMusic();
        audio.resumeAllEffects();
        return;
    }
    if (!ZyUtils::getIsBGMusicMute())
        audio.setBackgroundMusicVolume(ZyUtils::getBackgroundMusicVolume());
    if (!ZyUtils::getIsEffectMute())
        audio.setEffectsVolume(1.0f);
}

void actOn(const Arrival& arrival) {
    // Tested before the action, so this tag wins whatever action comes with it.
    if (arrival.tag == HostCallbackAction::kPurgeTexturesTag) {
        engine::TextureCache::getInstance().removeUnusedTextures();
        return;
    }
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    switch (arrival.action) {
        case HostCallbackAction::kNotification:
            postNotification(arrival.text);
            break;
        case HostCallbackAction::kEnd:
            engine::Director::getInstance().end();
            break;
        case HostCallbackAction::kPauseAudio:
            audio.pauseBackgroundMusic();
            audio.pauseAllEffects();
            break;
        case HostCallbackAction::kResumeAudio:
            audio.resumeBackgroundMusic();
            audio.resumeAllEffects();
            break;
        case HostCallbackAction::kRestoreVolumes:
            restoreVolumes();
            break;
        default:
            // The callback stays set after an answer and receives later ones too.
            if (g_pending)
                g_pending(arrival.tag, arrival.text);
            break;
    }
}

}  // namespace

void hostCallback(int tag, const std::string& text, int action) {
    std::lock_guard<std::mutex> lock(g_arrivalsMutex);
    g_arrivals.push_back(Arrival{tag, text, action});
}

void setPendingHostCallback(const HostCallback& callback) {
    g_pending = callback;
}

void startHostCallbackDelivery() {
    engine::Scheduler* scheduler = engine::Director::getInstance().getScheduler();
    if (scheduler->isScheduled(kDeliveryKey, &deliveryTarget()))
        return;
    scheduler->schedule([](float) { deliverHostCallbacks(); }, &deliveryTarget(), kDeliveryKey, 0,
                        engine::kRepeatForever, 0, false);
}

void deliverHostCallbacks() {
    std::deque<Arrival> arrived;
    {
        std::lock_guard<std::mutex> lock(g_arrivalsMutex);
        // Swapping keeps the lock short and frees it before the handlers run: one that calls
        // hostCallback would otherwise lock the mutex twice. Its arrival waits for the next
        // delivery.
        arrived.swap(g_arrivals);
    }
    for (const Arrival& arrival : arrived)
        actOn(arrival);
}

void resetHostCallbacks() {
    g_pending = HostCallback();
    std::lock_guard<std::mutex> lock(g_arrivalsMutex);
    g_arrivals.clear();
}
