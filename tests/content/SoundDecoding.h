/*
 * Decodes MP3 data with LAME and reads WAVE headers, so that tests can compare rate, channels and
 * length with what was meant to be written. Both readers work on bytes already in memory, which
 * readFile can supply, and report failure through the ok flag instead of throwing.
 */
#pragma once

#include <lame/lame.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Decodes what the content generator wrote, so tests check files the way a player reads them.
namespace sound_decoding {

struct DecodedMp3 {
    bool ok = false;
    int sampleRate = 0;
    int channels = 0;
    int frames = 0;
    std::vector<short> samples;  // first channel

    // samples holds one channel only, so its size over the rate is the playing time whatever the
    // channel count.
    double seconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

inline std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
}

// Feeds the bytes to LAME's decoder a frame at a time and collects the first channel.
inline DecodedMp3 decodeMp3(std::vector<std::uint8_t> bytes) {
    DecodedMp3 out;
    hip_t hip = hip_decode_init();
    if (hip == nullptr)
        return out;
    // An MP3 frame has at most 1152 samples per channel; the buffers have room for four times
    // that.
    std::vector<short> left(1152 * 4), right(1152 * 4);
    const auto collect = [&](int count, const mp3data_struct& header) {
        if (count <= 0)
            return;
        // A call may give samples without a parsed header, so the last known rate and channel
        // count are kept.
        if (header.header_parsed) {
            out.sampleRate = header.samplerate;
            out.channels = header.stereo;
        }
        ++out.frames;
        out.samples.insert(out.samples.end(), left.begin(), left.begin() + count);
    };
    bool failed = false;
    constexpr std::size_t kChunk = 512;
    for (std::size_t offset = 0; offset < bytes.size() && !failed; offset += kChunk) {
        const std::size_t length = std::min(kChunk, bytes.size() - offset);
        mp3data_struct header{};
        int count = hip_decode1_headers(hip, bytes.data() + offset, length, left.data(),
                                        right.data(), &header);
        // One chunk can complete several frames, and each call returns one at most. Calls without
        // input drain the rest until 0 asks for more data; a negative count is an error and ends
        // the outer loop too.
        while (count > 0) {
            collect(count, header);
            header = mp3data_struct{};
            count = hip_decode1_headers(hip, nullptr, 0, left.data(), right.data(), &header);
        }
        failed = count < 0;
    }
    hip_decode_exit(hip);
    // Input that raises no error but holds no frame, such as an empty file, is not ok either.
    out.ok = !failed && out.frames > 0;
    return out;
}

struct WavInfo {
    bool ok = false;
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::size_t dataBytes = 0;
};

// Reads size bytes, at most 4, starting from the highest: 0x44 0xAC gives 0xAC44, which is 44100.
// The caller must make sure that they exist.
inline std::uint32_t littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at,
                                  int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + i];
    return value;
}

// Reads the header of a canonical 44-byte-header WAVE file.
inline WavInfo readWavHeader(const std::vector<std::uint8_t>& bytes) {
    WavInfo info;
    if (bytes.size() < 44)
        return info;
    const std::string riff(bytes.begin(), bytes.begin() + 4);
    const std::string wave(bytes.begin() + 8, bytes.begin() + 12);
    const std::string fmt(bytes.begin() + 12, bytes.begin() + 16);
    const std::string data(bytes.begin() + 36, bytes.begin() + 40);
    if (riff != "RIFF" || wave != "WAVE" || fmt != "fmt " || data != "data")
        return info;
    info.format = static_cast<int>(littleEndian(bytes, 20, 2));
    info.channels = static_cast<int>(littleEndian(bytes, 22, 2));
    info.sampleRate = static_cast<int>(littleEndian(bytes, 24, 4));
    info.bitsPerSample = static_cast<int>(littleEndian(bytes, 34, 2));
    info.dataBytes = littleEndian(bytes, 40, 4);
    // The RIFF size leaves out the first 8 bytes and the data size the whole header. For 1000
    // bytes of sound the file has 1044, with 1036 and 1000 in the two fields; a cut-off file or an
    // extra chunk fails.
    info.ok = littleEndian(bytes, 4, 4) + 8 == bytes.size() && info.dataBytes + 44 == bytes.size();
    return info;
}

}  // namespace sound_decoding
