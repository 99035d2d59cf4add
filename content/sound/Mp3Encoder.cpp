/*
 * Encodes a mono signal into MP3 bytes held in memory. The encoder is set up under a lock, the
 * samples are converted to 16 bits and encoded in one call, the remainder is flushed, and the info
 * frame is then written over the start of the output. If setup, encoding or flushing fails, a
 * message goes to stderr and the result is empty.
 */
#include "sound/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "sound/Pcm.h"

namespace content::sound {

namespace {

// Setting up an encoder fills tables LAME shares between all encoders.
std::mutex& setupMutex() {
    // Created on first use, which the language makes safe even when several threads arrive
    // together.
    static std::mutex mutex;
    return mutex;
}

}  // namespace

std::vector<std::uint8_t> encodeMp3(const Signal& signal, int kbps) {
    lame_t lame = nullptr;
    {
        // The lock ends with this block, so the encoding itself can run in parallel on separate
        // encoders.
        std::lock_guard<std::mutex> lock(setupMutex());
        lame = lame_init();
        if (lame != nullptr) {
            lame_set_num_channels(lame, 1);
            lame_set_in_samplerate(lame, kSampleRate);
            lame_set_out_samplerate(lame, kSampleRate);
            lame_set_mode(lame, MONO);
            lame_set_brate(lame, kbps);
            lame_set_VBR(lame, vbr_off);
            lame_set_quality(lame, 5);
            // Makes LAME reserve the first frame for the info frame, even at a constant bit rate.
            lame_set_bWriteVbrTag(lame, 1);
            if (lame_init_params(lame) < 0) {
                lame_close(lame);
                lame = nullptr;
            }
        }
    }
    if (lame == nullptr) {
        std::fprintf(stderr, "content: the MP3 encoder could not start\n");
        return {};
    }
    std::vector<short> pcm = toPcm16(signal);
    // Room for 1.25 bytes per sample plus 7200 for encoding, and 8192 more for the flush: 1000
    // samples give 16642 bytes.
    std::vector<std::uint8_t> out(pcm.size() * 5 / 4 + 7200 + 8192);
    int used = lame_encode_buffer(lame, pcm.data(), nullptr, static_cast<int>(pcm.size()),
                                  out.data(), static_cast<int>(out.size()));
    if (used >= 0) {
        const int flushed =
            lame_encode_flush(lame, out.data() + used, static_cast<int>(out.size()) - used);
        // A failed flush puts its negative code into used, so both failures leave through the
        // check below.
        used = flushed >= 0 ? used + flushed : flushed;
    }
    if (used < 0) {
        std::fprintf(stderr, "content: MP3 encoding failed (%d)\n", used);
        lame_close(lame);
        return {};
    }
    out.resize(static_cast<std::size_t>(used));
    // The info frame is only known at the end; it takes the place LAME kept for it up front.
    std::vector<std::uint8_t> tag(4096);
    // This has to come after the flush, when the totals are final, and before the encoder is
    // closed.
    const std::size_t tagSize = lame_get_lametag_frame(lame, tag.data(), tag.size());
    if (tagSize > 0 && tagSize <= out.size()) {
        std::copy(tag.begin(), tag.begin() + static_cast<long>(tagSize), out.begin());
    }
    lame_close(lame);
    return out;
}

}  // namespace content::sound
