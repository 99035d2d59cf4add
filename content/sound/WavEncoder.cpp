/*
 * Turns a signal into a complete WAV file in memory: the samples become 16-bit PCM first, because
 * the header written ahead of them must state their size in bytes.
 */
#include "sound/WavEncoder.h"

#include "sound/Pcm.h"

namespace content::sound {

namespace {

// Writes exactly four characters, the length of a RIFF chunk name; "fmt " therefore needs its
// trailing space.
void putText(std::vector<std::uint8_t>& out, const char* text) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(text[i]));
}

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Signal& signal) {
    const std::vector<short> pcm = toPcm16(signal);
    const auto dataSize = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    putText(out, "RIFF");
    // The RIFF size leaves out its own eight bytes: 44 of header less 8 is 36.
    putLittleEndian(out, 36 + dataSize, 4);
    putText(out, "WAVE");
    putText(out, "fmt ");
    putLittleEndian(out, 16, 4);               // format chunk size
    putLittleEndian(out, 1, 2);                // PCM
    putLittleEndian(out, 1, 2);                // mono
    putLittleEndian(out, kSampleRate, 4);      // frames per second
    putLittleEndian(out, kSampleRate * 2, 4);  // bytes per second
    putLittleEndian(out, 2, 2);                // bytes per frame
    putLittleEndian(out, 16, 2);               // bits per sample
    putText(out, "data");
    putLittleEndian(out, dataSize, 4);
    // Going through the unsigned type keeps the bit pattern of negative samples: -2 is written as
    // FE FF.
    for (short sample : pcm)
        putLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

}  // namespace content::sound
