#pragma once

#include <cstdint>
#include <vector>

#include "sound/Signal.h"

namespace content::sound {

// A RIFF WAVE file of 16-bit mono PCM at kSampleRate.
std::vector<std::uint8_t> encodeWav(const Signal& signal);

}  // namespace content::sound
