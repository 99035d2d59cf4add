#pragma once

#include <cstdint>

// When each rate-limited thing last happened, in milliseconds; these outlive a visit.
struct P009Clocks {
    std::int64_t enjoy = 0;
    std::int64_t wind = 0;
    std::int64_t leafVoice = 0;
    std::int64_t wetVoice = 0;
    std::int64_t towelVoice = 0;
    std::int64_t dryerVoice = 0;
    std::int64_t airBubble = 0;
    std::int64_t lather = 0;
    std::int64_t rinse = 0;

    static P009Clocks& get();
    // True, and the stamp moved on, when at least `interval` has passed since it.
    static bool passed(std::int64_t& stamp, double intervalMs);
};
