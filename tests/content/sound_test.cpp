/*
 * Checks the sound files in the asset tree against the tables that name them. The list is the
 * table files plus the numbered background music, and the first test demands that a table file is
 * known as a voice line or as an effect, but not both. The second decodes the listed files apart
 * from the camera wave and holds their length to limits chosen by kind; the last one reads that
 * wave's header instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "SoundDecoding.h"
#include "sound/EffectCatalog.h"
#include "sound/Music.h"
#include "sound/SoundFiles.h"
#include "sound/VoiceLines.h"

namespace {

using content::sound::backgroundMusicFile;
using content::sound::findEffectRecipe;
using content::sound::findVoiceLine;
using content::sound::isLoopedInTable;
using content::sound::kBackgroundMusicCount;
using content::sound::soundTableFiles;

const std::string kAssetRoot = std::string(SNOWPAW_ASSET_ROOT) + "/";

struct Expected {
    const char* kind;
    double minSeconds;
    double maxSeconds;
};

Expected expectedFor(const std::string& file) {
    // First match wins: music is known by its path prefix, and a file that is neither music, voice
    // nor looped falls through to the plain effect limits.
    if (file.rfind("sound/background", 0) == 0)
        return {"music", 8.0, 30.0};
    if (findVoiceLine(file) != nullptr)
        return {"voice", 0.3, 4.0};
    if (isLoopedInTable(file))
        return {"looping effect", 1.0, 10.0};
    return {"effect", 0.05, 5.0};
}

std::vector<std::string> everySoundFile() {
    std::vector<std::string> files = soundTableFiles();
    for (int index = 1; index <= kBackgroundMusicCount; ++index) {
        files.push_back(backgroundMusicFile(index));
    }
    return files;
}

TEST(GeneratedSounds, EveryTableFileIsEitherAVoiceOrAnEffect) {
    for (const std::string& file : soundTableFiles()) {
        const bool voice = findVoiceLine(file) != nullptr;
        const bool effect = findEffectRecipe(file) != nullptr;
        EXPECT_NE(voice, effect) << file;
    }
}

TEST(GeneratedSounds, EveryMp3DecodesAsMono44kAtALengthFittingItsKind) {
    for (const std::string& file : everySoundFile()) {
        if (file == "sound/camera.wav")
            continue;
        const std::vector<std::uint8_t> bytes = sound_decoding::readFile(kAssetRoot + file);
        ASSERT_FALSE(bytes.empty()) << file << " is missing";
        // An ID3 tag would put metadata ahead of the first audio frame.
        EXPECT_NE(std::string(bytes.begin(), bytes.begin() + 3), "ID3") << file;
        const sound_decoding::DecodedMp3 decoded = sound_decoding::decodeMp3(bytes);
        ASSERT_TRUE(decoded.ok) << file;
        EXPECT_EQ(decoded.sampleRate, 44100) << file;
        EXPECT_EQ(decoded.channels, 1) << file;
        const Expected expected = expectedFor(file);
        EXPECT_GE(decoded.seconds(), expected.minSeconds) << expected.kind << " " << file;
        EXPECT_LE(decoded.seconds(), expected.maxSeconds) << expected.kind << " " << file;
        int peak = 0;
        for (short sample : decoded.samples)
            peak = std::max(peak, std::abs(int{sample}));
        // Full scale is 32768, so the loudest sample must pass 8192, a quarter of it.
        EXPECT_GT(peak, 32768 / 4) << file << " is nearly silent";
    }
}

TEST(GeneratedSounds, TheShutterIsAShort16BitMonoPcmWave) {
    const std::vector<std::uint8_t> bytes =
        sound_decoding::readFile(kAssetRoot + "sound/camera.wav");
    const sound_decoding::WavInfo wav = sound_decoding::readWavHeader(bytes);
    ASSERT_TRUE(wav.ok);
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_EQ(wav.bitsPerSample, 16);
    // Mono 16-bit samples take two bytes each, so 88200 data bytes make one second.
    const double seconds = static_cast<double>(wav.dataBytes) / 2.0 / 44100.0;
    EXPECT_GT(seconds, 0.1);
    EXPECT_LT(seconds, 5.0);
}

}  // namespace
