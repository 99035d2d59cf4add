#pragma once

#include <vector>

#include "sound/Signal.h"

namespace content::sound {

// 16-bit samples, rounded and clamped to full scale.
std::vector<short> toPcm16(const Signal& signal);

}  // namespace content::sound
