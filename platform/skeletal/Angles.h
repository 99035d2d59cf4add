#pragma once

#include <cmath>

namespace skeletal {

// An angle difference in degrees turned into the equivalent one within [-180, 180).
inline float shortestTurn(float degrees) {
    return degrees - 360.0f * std::floor((degrees + 180.0f) / 360.0f);
}

}  // namespace skeletal
