/*
 * Turns float samples into 16-bit integers, clamping before scaling so that 1.5 gives 32767 and
 * -1.5 gives -32767 without overflow.
 */
#include "sound/Pcm.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

std::vector<short> toPcm16(const Signal& signal) {
    std::vector<short> out(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float clamped = std::clamp(signal[i], -1.0f, 1.0f);
        out[i] = static_cast<short>(std::lround(clamped * 32767.0f));
    }
    return out;
}

}  // namespace content::sound
