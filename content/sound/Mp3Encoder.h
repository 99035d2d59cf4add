#pragma once

#include <cstdint>
#include <vector>

#include "sound/Signal.h"

namespace content::sound {

// Encodes mono samples as a constant-bit-rate MP3 at kSampleRate. The first frame is LAME's
// info frame, which tells players the encoder delay and padding so loops stay gapless; there
// is no ID3 tag, so the bytes depend on the samples alone.
std::vector<std::uint8_t> encodeMp3(const Signal& signal, int kbps = 64);

}  // namespace content::sound
