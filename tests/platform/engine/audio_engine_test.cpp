/*
 * Tests two engines behind the AudioEngine interface: one that only records the calls it gets, and
 * one that plays through SDL_mixer on SDL's dummy driver. The shared fixture gives each test a
 * temporary folder as the sole search path and collects log lines, and short tones are written
 * there as WAV files. Commands go in through an AudioEngine reference, while results are read from
 * the concrete engine, from the mixer, from the log or from the trace. A rule checked on both is
 * that a play id belongs to one play and is not handed out again.
 */
#include "engine/AudioEngine.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TraceCapture.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/RecordingAudioEngine.h"
#include "engine/SdlAudioEngine.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

using Kind = AudioCall::Kind;

// Appends the low size bytes of value, lowest byte first, as WAV needs. 44100 is 0xAC44, so with
// size 4 it becomes 44 AC 00 00.
void put(std::vector<char>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit PCM sine tone.
void writeToneWav(const fs::path& path, int milliseconds) {
    constexpr std::uint32_t kRate = 44100;
    constexpr double kPi = 3.14159265358979323846;
    // Whole frames only: 300 ms gives 13230, and 5 ms gives 220 from 220.5. The product is 32 bits
    // wide, which limits a tone to about 97 seconds.
    const std::uint32_t frames = kRate * milliseconds / 1000;
    std::vector<char> bytes;
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, and each sample adds 2. A tone of 300 ms gives 26496.
    put(bytes, 36 + frames * 2, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    put(bytes, 16, 4);
    put(bytes, 1, 2);  // PCM
    put(bytes, 1, 2);  // channels
    put(bytes, kRate, 4);
    put(bytes, kRate * 2, 4);
    put(bytes, 2, 2);  // bytes per frame
    put(bytes, 16, 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    put(bytes, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double sample = 8000.0 * std::sin(2.0 * kPi * 440.0 * i / kRate);
        // Going through int16_t first gives negative samples their two's complement form: -1 is
        // written as FF FF.
        put(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample)), 2);
    }
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // function returns.
    std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A temporary asset folder on the search path and log capture.
class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "audio_engine_test_XXXXXX").string();
        // mkdtemp writes the folder's real name over the X characters in the string itself, so
        // dir_ can only be set afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // FileUtils is shared by the whole process, so the old paths are kept for TearDown to put
        // back.
        savedPaths_ = FileUtils::getInstance().getSearchPaths();
        FileUtils::getInstance().setSearchPaths({dir_.string()});
        setLogSink([this](LogLevel level, const std::string&, const std::string& message) {
            logs_.push_back({level, message});
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture and must be gone before the fixture is.
        setLogSink(nullptr);
        FileUtils::getInstance().setSearchPaths(savedPaths_);
        std::error_code error;
        // With an error code, remove_all reports a failure instead of throwing out of TearDown.
        fs::remove_all(dir_, error);
    }

    // Counts lines, not matches: a line that holds the text twice adds one.
    int logLinesContaining(const std::string& part) const {
        int count = 0;
        for (const Line& line : logs_)
            count += contains(line.message, part) ? 1 : 0;
        return count;
    }

    struct Line {
        LogLevel level;
        std::string message;
    };

    fs::path dir_;
    std::vector<std::string> savedPaths_;
    std::vector<Line> logs_;
};

// --- the recording engine ---

class RecordingAudioTest : public AudioTest {
  protected:
    RecordingAudioEngine recorder_;
    // Commands go through the base class, as a game would send them; recorder_ is used to look at
    // the outcome.
    AudioEngine& audio_ = recorder_;
};

TEST_F(RecordingAudioTest, EveryPlayGetsItsOwnNonZeroId) {
    std::set<unsigned int> ids;
    for (const char* file : {"a.wav", "b.wav", "a.wav", "a.wav", "c.mp3"}) {
        const unsigned int id = audio_.playEffect(file);
        EXPECT_NE(id, 0u) << file;
        ids.insert(id);
    }
    // A set drops duplicates, so five entries mean that even the three plays of a.wav got
    // different ids.
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(recorder_.playingEffectCount(), 5);
    EXPECT_EQ(recorder_.playedEffectFiles(),
              (std::vector<std::string>{"a.wav", "b.wav", "a.wav", "a.wav", "c.mp3"}));
    EXPECT_EQ(recorder_.lastEffectFile(), "c.mp3");
}

TEST_F(RecordingAudioTest, RecordsEveryCommandInOrder) {
    const unsigned int id = audio_.playEffect("jump.wav", true);
    audio_.pauseEffect(id);
    audio_.resumeEffect(id);
    audio_.stopEffect(id);
    audio_.preloadEffect("hit.wav");
    audio_.unloadEffect("hit.wav");
    audio_.setEffectsVolume(0.25f);
    audio_.pauseAllEffects();
    audio_.resumeAllEffects();
    audio_.stopAllEffects();
    audio_.preloadBackgroundMusic("theme.mp3");
    audio_.playBackgroundMusic("theme.mp3", true);
    audio_.pauseBackgroundMusic();
    audio_.resumeBackgroundMusic();
    audio_.rewindBackgroundMusic();
    audio_.setBackgroundMusicVolume(3.0f);
    // The record has no field for the release flag, so it shows up in loop: the StopMusic row
    // below expects true there.
    audio_.stopBackgroundMusic(true);
    audio_.end();
    // Queries are not commands.
    audio_.isBackgroundMusicPlaying();
    audio_.getEffectsVolume();

    const std::vector<AudioCall> expected = {
        {Kind::PlayEffect, "jump.wav", true, id, 0.0f},
        {Kind::PauseEffect, "", false, id, 0.0f},
        {Kind::ResumeEffect, "", false, id, 0.0f},
        {Kind::StopEffect, "", false, id, 0.0f},
        {Kind::PreloadEffect, "hit.wav", false, 0, 0.0f},
        {Kind::UnloadEffect, "hit.wav", false, 0, 0.0f},
        {Kind::SetEffectsVolume, "", false, 0, 0.25f},
        {Kind::PauseAllEffects, "", false, 0, 0.0f},
        {Kind::ResumeAllEffects, "", false, 0, 0.0f},
        {Kind::StopAllEffects, "", false, 0, 0.0f},
        {Kind::PreloadMusic, "theme.mp3", false, 0, 0.0f},
        {Kind::PlayMusic, "theme.mp3", true, 0, 0.0f},
        {Kind::PauseMusic, "", false, 0, 0.0f},
        {Kind::ResumeMusic, "", false, 0, 0.0f},
        {Kind::RewindMusic, "", false, 0, 0.0f},
        {Kind::SetMusicVolume, "", false, 0, 3.0f},
        {Kind::StopMusic, "", true, 0, 0.0f},
        {Kind::End, "", false, 0, 0.0f},
    };
    const std::vector<AudioCall>& calls = recorder_.calls();
    // Has to be an ASSERT, since the loop below indexes both lists by the same i.
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].kind, expected[i].kind);
        EXPECT_EQ(calls[i].file, expected[i].file);
        EXPECT_EQ(calls[i].loop, expected[i].loop);
        EXPECT_EQ(calls[i].id, expected[i].id);
        EXPECT_EQ(calls[i].volume, expected[i].volume);
    }

    recorder_.clear();
    EXPECT_TRUE(recorder_.calls().empty());
    EXPECT_EQ(recorder_.lastEffectFile(), "");
}

TEST_F(RecordingAudioTest, TracksEffectStateAcrossStopsAndPauses) {
    const unsigned int a = audio_.playEffect("a.wav", true);
    const unsigned int b = audio_.playEffect("b.wav");
    const unsigned int c = audio_.playEffect("a.wav");

    audio_.pauseEffect(b);
    EXPECT_TRUE(recorder_.isEffectPaused(b));
    EXPECT_FALSE(recorder_.isEffectPaused(a));
    // Unloading works by file, so it ends both a and c, while b keeps its place although it is
    // paused.
    audio_.unloadEffect("a.wav");
    EXPECT_FALSE(recorder_.isEffectPlaying(a));
    EXPECT_FALSE(recorder_.isEffectPlaying(c));
    EXPECT_TRUE(recorder_.isEffectPlaying(b));

    const unsigned int d = audio_.playEffect("d.wav", true);
    audio_.pauseAllEffects();
    EXPECT_TRUE(recorder_.isEffectPaused(d));
    // Resuming all also wakes b, which had been paused on its own earlier.
    audio_.resumeAllEffects();
    EXPECT_FALSE(recorder_.isEffectPaused(b));
    audio_.stopAllEffects();
    EXPECT_EQ(recorder_.playingEffectCount(), 0);

    const unsigned int e = audio_.playEffect("e.wav");
    EXPECT_EQ(std::set<unsigned int>({a, b, c, d, e}).size(), 5u);
    EXPECT_TRUE(recorder_.isEffectPlaying(e));
}

TEST_F(RecordingAudioTest, TracksMusicState) {
    audio_.playBackgroundMusic("theme.mp3", true);
    EXPECT_TRUE(audio_.isBackgroundMusicPlaying());
    EXPECT_TRUE(recorder_.isBackgroundMusicLooping());
    audio_.pauseBackgroundMusic();
    EXPECT_FALSE(audio_.isBackgroundMusicPlaying());
    EXPECT_TRUE(recorder_.isBackgroundMusicPaused());
    audio_.resumeBackgroundMusic();
    EXPECT_TRUE(audio_.isBackgroundMusicPlaying());

    // A new track takes over without a stop in between, and brings its own loop setting.
    audio_.playBackgroundMusic("boss.mp3", false);
    EXPECT_EQ(recorder_.currentMusicFile(), "boss.mp3");
    EXPECT_FALSE(recorder_.isBackgroundMusicLooping());
    audio_.stopBackgroundMusic();
    EXPECT_FALSE(audio_.isBackgroundMusicPlaying());
    EXPECT_EQ(recorder_.currentMusicFile(), "");
    // Resuming a stopped track does not start it again.
    audio_.resumeBackgroundMusic();
    EXPECT_FALSE(audio_.isBackgroundMusicPlaying());
}

TEST_F(RecordingAudioTest, VolumesAreClampedButRecordedAsAsked) {
    const struct Case {
        float asked;
        float kept;
    } cases[] = {
        {0.5f, 0.5f},  {0.0f, 0.0f}, {1.0f, 1.0f},
        {-0.5f, 0.0f}, {7.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    EXPECT_EQ(audio_.getEffectsVolume(), 1.0f);
    EXPECT_EQ(audio_.getBackgroundMusicVolume(), 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        audio_.setEffectsVolume(c.asked);
        audio_.setBackgroundMusicVolume(c.asked);
        EXPECT_EQ(audio_.getEffectsVolume(), c.kept);
        EXPECT_EQ(audio_.getBackgroundMusicVolume(), c.kept);
        // NaN is not equal to itself, so its record cannot be compared. For the others, the last
        // call is the music volume, since reading a volume is not recorded.
        if (!std::isnan(c.asked)) {
            EXPECT_EQ(recorder_.calls().back().volume, c.asked);
        }
    }
}

TEST_F(RecordingAudioTest, MissingFilesFailOnlyWhenAsked) {
    writeToneWav(dir_ / "here.wav", 10);
    EXPECT_NE(audio_.playEffect("absent.wav"), 0u);
    EXPECT_TRUE(logs_.empty());

    recorder_.setMissingFilesFail(true);
    EXPECT_NE(audio_.playEffect("here.wav"), 0u);
    EXPECT_EQ(audio_.playEffect("absent.wav"), 0u);
    audio_.playBackgroundMusic("absent.mp3", true);
    EXPECT_FALSE(audio_.isBackgroundMusicPlaying());
    EXPECT_EQ(logLinesContaining("absent.wav"), 1);
    EXPECT_EQ(logLinesContaining("absent.mp3"), 1);
    // Failed plays are still recorded, with id 0.
    EXPECT_EQ(recorder_.calls()[2].kind, Kind::PlayEffect);
    // Index 2 is the third play: absent.wav was accepted at index 0, before missing files were
    // made to fail, and here.wav is at index 1.
    EXPECT_EQ(recorder_.calls()[2].id, 0u);
    // The failed play is left out of this list, so absent.wav appears only once.
    EXPECT_EQ(recorder_.playedEffectFiles(), (std::vector<std::string>{"absent.wav", "here.wav"}));
}

TEST_F(RecordingAudioTest, StartsAreTracedWithTheGivenNames) {
    testsupport::TraceCapture trace;
    audio_.playEffect("sfx/coin.wav");
    audio_.playBackgroundMusic("bgm/title.mp3", true);
    audio_.stopAllEffects();
    // The whole list is compared, which also shows that stopping leaves no event.
    EXPECT_EQ(trace.events(), (std::vector<std::string>{
                                  R"("ev":"effect","file":"sfx/coin.wav"})",
                                  R"("ev":"music","file":"bgm/title.mp3"})",
                              }));
}

TEST(AudioEngineInstance, InstalledEngineIsTheProcessWideOne) {
    auto owned = std::make_unique<RecordingAudioEngine>();
    // Taken before the move empties owned. The pointer is good only while this engine stays
    // installed.
    RecordingAudioEngine* recorder = owned.get();
    AudioEngine::setInstance(std::move(owned));
    EXPECT_EQ(&AudioEngine::getInstance(), recorder);
    AudioEngine::getInstance().playEffect("x.wav");
    EXPECT_EQ(recorder->lastEffectFile(), "x.wav");

    // With nothing installed, the next getInstance supplies an SDL engine.
    AudioEngine::setInstance(nullptr);
    EXPECT_NE(dynamic_cast<SdlAudioEngine*>(&AudioEngine::getInstance()), nullptr);
    // Leaves no engine behind for the tests that run later in this process.
    AudioEngine::setInstance(nullptr);
}

// --- the SDL engine, on SDL's dummy driver ---

class SdlAudioTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        // Must come before the first sound, because the device opens on first use. The variable
        // outlives a test, so setting it each time also replaces the bad driver name used further
        // down.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeToneWav(dir_ / "tone.wav", 300);
        writeToneWav(dir_ / "other.wav", 300);
        writeToneWav(dir_ / "blip.wav", 5);
    }
    void TearDown() override {
        // The engine shuts down while the sound files and the log sink are still there.
        sdl_.end();
        AudioTest::TearDown();
    }

    SdlAudioEngine sdl_;
    AudioEngine& audio_ = sdl_;
};

TEST_F(SdlAudioTest, BusyScenesGrowTheChannelPoolAndStopAllSilencesEverything) {
    std::set<unsigned int> ids;
    // SDL_mixer starts with 8 channels, so 40 sounds at once force the pool to grow. They loop so
    // that none ends before it is counted.
    for (int i = 0; i < 40; ++i) {
        const unsigned int id = audio_.playEffect(i % 2 ? "tone.wav" : "other.wav", true);
        ASSERT_NE(id, 0u) << i;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(sdl_.playingEffectCount(), 40);
    // An argument of -1 asks for the number of channels without changing it.
    EXPECT_GE(Mix_AllocateChannels(-1), 40);

    audio_.stopAllEffects();
    EXPECT_EQ(sdl_.playingEffectCount(), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);

    // Ids of the stopped plays do not reach the plays that reuse their channels.
    const unsigned int fresh = audio_.playEffect("tone.wav", true);
    EXPECT_EQ(ids.count(fresh), 0u);
    // Only the fresh play may be left after this, even if it took over the channel of one of the
    // old ids.
    for (unsigned int id : ids)
        audio_.stopEffect(id);
    EXPECT_EQ(sdl_.playingEffectCount(), 1);
}

TEST_F(SdlAudioTest, StaleIdsNoLongerControlTheirChannel) {
    const unsigned int stopped = audio_.playEffect("tone.wav", true);
    audio_.stopEffect(stopped);
    const unsigned int finished = audio_.playEffect("blip.wav");
    ASSERT_NE(finished, 0u);
    // The short sound ends on the audio thread within a buffer or two.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls until the sound has ended, but gives up after 5 seconds so that a stuck sound fails
    // the test instead of hanging it.
    while (sdl_.playingEffectCount() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(sdl_.playingEffectCount(), 0);

    const unsigned int current = audio_.playEffect("tone.wav", true);
    // One id ended by a stop and the other by running out; neither may pause or stop the new play.
    for (unsigned int stale : {stopped, finished}) {
        audio_.pauseEffect(stale);
        audio_.stopEffect(stale);
    }
    EXPECT_EQ(sdl_.playingEffectCount(), 1);
    EXPECT_EQ(Mix_Paused(-1), 0);
    audio_.stopEffect(current);
    EXPECT_EQ(sdl_.playingEffectCount(), 0);
}

TEST_F(SdlAudioTest, PausesAndResumesOneOrAllEffects) {
    const unsigned int a = audio_.playEffect("tone.wav", true);
    const unsigned int b = audio_.playEffect("other.wav", true);
    audio_.pauseEffect(a);
    // With -1 the mixer returns how many channels are paused, so these checks do not rely on the
    // engine's own count.
    EXPECT_EQ(Mix_Paused(-1), 1);
    audio_.resumeEffect(a);
    EXPECT_EQ(Mix_Paused(-1), 0);

    audio_.pauseAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 2);
    // A paused effect still holds its id.
    EXPECT_EQ(sdl_.playingEffectCount(), 2);
    audio_.resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);

    audio_.pauseEffect(b);
    audio_.stopEffect(b);
    EXPECT_EQ(sdl_.playingEffectCount(), 1);
    // Stopping a paused effect must clear the pause too, or the next sound on that channel could
    // start silent.
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(SdlAudioTest, FilesThatCannotPlayLogTheirNameAndPlayNothing) {
    // A file that exists but cannot be decoded, to set beside one that is not there at all.
    std::ofstream(dir_ / "noise.wav") << "not a sound at all";
    const struct Case {
        const char* file;
        const char* logged;
    } cases[] = {
        {"missing.wav", "missing.wav"},
        {"noise.wav", "noise.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        logs_.clear();
        EXPECT_EQ(audio_.playEffect(c.file), 0u);
        audio_.playBackgroundMusic(c.file, true);
        EXPECT_FALSE(audio_.isBackgroundMusicPlaying());
        // One line from the effect and one from the music; the log is cleared for each case.
        EXPECT_EQ(logLinesContaining(c.logged), 2);
    }
    EXPECT_EQ(sdl_.playingEffectCount(), 0);
    // Nothing is left broken for the files that do exist.
    EXPECT_NE(audio_.playEffect("tone.wav"), 0u);
}

TEST_F(SdlAudioTest, MusicPlaysPausesResumesAndStops) {
    audio_.preloadBackgroundMusic("tone.wav");
    EXPECT_FALSE(audio_.isBackgroundMusicPlaying());
    audio_.playBackgroundMusic("tone.wav", true);
    EXPECT_TRUE(audio_.isBackgroundMusicPlaying());
    audio_.pauseBackgroundMusic();
    EXPECT_FALSE(audio_.isBackgroundMusicPlaying());
    audio_.resumeBackgroundMusic();
    EXPECT_TRUE(audio_.isBackgroundMusicPlaying());
    audio_.rewindBackgroundMusic();
    EXPECT_TRUE(audio_.isBackgroundMusicPlaying());

    audio_.playBackgroundMusic("other.wav", false);
    EXPECT_TRUE(audio_.isBackgroundMusicPlaying());
    audio_.stopBackgroundMusic(true);
    EXPECT_FALSE(audio_.isBackgroundMusicPlaying());
    // The mixer counts paused music as playing, so 0 here means the track has really stopped.
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // A released track loads again when asked for.
    audio_.playBackgroundMusic("other.wav", true);
    EXPECT_TRUE(audio_.isBackgroundMusicPlaying());
}

TEST_F(SdlAudioTest, VolumesReachTheMixerForPlayingAndLaterSounds) {
    // Set before the device opens.
    audio_.setBackgroundMusicVolume(0.25f);
    audio_.setEffectsVolume(0.5f);
    audio_.playBackgroundMusic("tone.wav", true);
    audio_.playEffect("tone.wav", true);
    // The mixer's scale ends at 128, so 0.25 becomes 32 for music and 0.5 becomes 64 for effects.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    // With -1 for the channel this is the average over all channels, so idle ones must have been
    // set as well.
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME / 2);

    audio_.setEffectsVolume(1.0f);
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME);
    audio_.setEffectsVolume(0.0f);
    // Enough plays to need channels that did not exist when the volume was set. One of them at
    // full volume would lift the average above 0.
    for (int i = 0; i < 20; ++i)
        audio_.playEffect("other.wav", true);
    EXPECT_EQ(Mix_Volume(-1, -1), 0);
    audio_.setBackgroundMusicVolume(9.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    EXPECT_EQ(audio_.getBackgroundMusicVolume(), 1.0f);
}

TEST_F(SdlAudioTest, UnloadingStopsThePlaysOfThatFileOnly) {
    audio_.preloadEffect("tone.wav");
    audio_.playEffect("tone.wav", true);
    audio_.playEffect("tone.wav", true);
    const unsigned int other = audio_.playEffect("other.wav", true);
    audio_.unloadEffect("tone.wav");
    EXPECT_EQ(sdl_.playingEffectCount(), 1);
    audio_.stopEffect(other);
    EXPECT_EQ(sdl_.playingEffectCount(), 0);
    // The file is loaded again on demand after being unloaded.
    EXPECT_NE(audio_.playEffect("tone.wav"), 0u);
}

TEST_F(SdlAudioTest, StartsAreTracedWithTheGivenNames) {
    testsupport::TraceCapture trace;
    audio_.playEffect("tone.wav");
    audio_.playEffect("missing.wav");
    audio_.playBackgroundMusic("other.wav", true);
    // The play of missing.wav failed, so it leaves no event between the other two.
    EXPECT_EQ(trace.events(), (std::vector<std::string>{
                                  R"("ev":"effect","file":"tone.wav"})",
                                  R"("ev":"music","file":"other.wav"})",
                              }));
}

TEST_F(SdlAudioTest, EndStopsEverythingAndLaterUseStartsOver) {
    audio_.playBackgroundMusic("tone.wav", true);
    const unsigned int before = audio_.playEffect("tone.wav", true);
    audio_.end();
    EXPECT_FALSE(audio_.isBackgroundMusicPlaying());
    EXPECT_EQ(sdl_.playingEffectCount(), 0);

    const unsigned int after = audio_.playEffect("tone.wav", true);
    EXPECT_NE(after, 0u);
    // Ids carry on across end, so one kept from before cannot reach a sound started after it.
    EXPECT_NE(after, before);
    EXPECT_EQ(sdl_.playingEffectCount(), 1);
}

TEST_F(SdlAudioTest, WithoutADeviceSoundGoesToTheDummyDriverWithOneLogLine) {
    // Nothing has played yet in this test, so the device has not been opened and the first play
    // meets this name.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_NE(audio_.playEffect("tone.wav"), 0u);
    EXPECT_NE(audio_.playEffect("other.wav"), 0u);
    audio_.playBackgroundMusic("tone.wav", true);
    EXPECT_TRUE(audio_.isBackgroundMusicPlaying());

    // Three sounds were started but only one line is logged: the fallback happens once, and later
    // plays use the device it opened.
    EXPECT_EQ(logLinesContaining("dummy driver"), 1);
    // Running without sound hardware is not treated as an error, so no line may have that level.
    for (const Line& line : logs_)
        EXPECT_NE(line.level, LogLevel::Error) << line.message;
}

}  // namespace
}  // namespace engine
