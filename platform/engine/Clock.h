#pragma once

#include <cstdint>

namespace engine {

// The process-wide millisecond clock. Reads the wall clock unless switched to a
// manual clock, which headless runs and tests move explicitly. Safe to use from
// any thread.
class Clock {
  public:
    Clock() = delete;

    // Milliseconds since the epoch, or the manual time while it is in use.
    static int64_t millisecond();

    static void useManualTime(int64_t startMs);
    static void useRealTime();
    static bool isManual();

    // Move the manual clock; no effect on readings while the real clock is in use.
    static void advance(int64_t ms);
    static void setManualTime(int64_t ms);
};

}  // namespace engine
