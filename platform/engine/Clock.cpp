/*
 * Serves the time from the system clock or from a stored value, as an atomic flag decides.
 */
#include "engine/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

std::atomic<bool> manualMode{false};
std::atomic<int64_t> manualMs{0};

int64_t wallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int64_t Clock::millisecond() {
    return manualMode.load() ? manualMs.load() : wallClockMs();
}

void Clock::useManualTime(int64_t startMs) {
    // The time is stored before the flag, so a thread that sees manual mode does not read an older
    // manual time.
    manualMs.store(startMs);
    manualMode.store(true);
}

void Clock::useRealTime() {
    manualMode.store(false);
}

bool Clock::isManual() {
    return manualMode.load();
}

void Clock::advance(int64_t ms) {
    manualMs.fetch_add(ms);
}

void Clock::setManualTime(int64_t ms) {
    manualMs.store(ms);
}

}  // namespace engine
