#pragma once

#include <cstdint>
#include <string>

// What the audio controller knows about one key's latest play.
struct ConParam {
    // The states of a play.
    static constexpr std::uint8_t kStartNow = 0;  // only inside play
    static constexpr std::uint8_t kWaiting = 1;   // for its delay
    static constexpr std::uint8_t kTimed = 2;     // sounding until its play time runs out
    static constexpr std::uint8_t kIdle = 3;      // unlimited, finished or stopped

    // All bits set: nothing started yet.
    std::uint32_t effectId = 0xFFFFFFFFu;
    float playTime = 0.0f;
    float delay = 0.0f;
    std::string effectName = "none";
    bool loop = false;
    std::uint8_t state = kStartNow;
};
