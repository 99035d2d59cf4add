/*
 * Plays table keys through the sound controller and compares what a recording audio engine logged.
 * A key selects a row whose files, play mode, play time, delay and loop flag decide what reaches
 * the engine and when. Delayed starts and timed stops happen as frames pass, so the tests step the
 * manual clock between a call and its check. The log runs from the last clear(), so where a test
 * clears it decides what it measures.
 */
#include <set>
#include <string>
#include <vector>

#include "SoundTest.h"
#include "engine/Director.h"
#include "engine/Handler.h"
#include "engine/RecordingAudioEngine.h"
#include "engine/Scheduler.h"
#include "toolkit/ZyUtils.h"

namespace {

using Kind = engine::AudioCall::Kind;

class AudioControllerTest : public SoundTest {
  protected:
    MqAudioControllerT<SoundTemplate>& sound = Common::sound;
};

// isPlaying() stays false for these rows even while the engine reports the effect as playing, so
// an unlimited play has to be followed through the id that play() returned.
TEST_F(AudioControllerTest, PlainRowsStartAtOnceWithTheirLoopFlag) {
    struct Case {
        const char* key;
        const char* file;
        bool loop;
    };
    const Case cases[] = {
        {"Menu:0001", "sound/button.mp3", false},
        {"Menu:0002", "sound/camera.wav", false},
        {"Street:0003", "sound/sfx_street_003.mp3", true},
        {"P002:0010", "sound/sfx_p002_0010.mp3", true},
    };
    for (const Case& c : cases) {
        audio().clear();
        const unsigned int id = sound.play(c.key);
        ASSERT_NE(id, kNoEffect) << c.key;
        EXPECT_TRUE(audio().isEffectPlaying(id)) << c.key;
        EXPECT_EQ(played(), std::vector<std::string>{c.file}) << c.key;
        EXPECT_EQ(audio().calls().back().loop, c.loop) << c.key;
        EXPECT_FALSE(sound.isPlaying(c.key)) << c.key;
        // Nothing times an unlimited play out.
        time.seconds(5);
        EXPECT_TRUE(audio().isEffectPlaying(id)) << c.key;
    }
}

// There is no effect id to return during the wait, so the first play() of a delayed key answers
// kNoEffect, the same value a missing key gives.
TEST_F(AudioControllerTest, DelayedRowsStartLaterAndNeverCountAsPlaying) {
    struct Case {
        const char* key;
        float delay;
        const char* file;
    };
    const Case cases[] = {
        {"welcome:happy", 4.0f, "sound/common1.mp3"},
        {"welcome:christmas", 2.0f, "sound/V_girl_mary_christmas.mp3"},
        {"Common:elf_04", 2.0f, "sound/V_elf_04.mp3"},
        {"P010:0006", 0.3f, "sound/sfx_p010_006.mp3"},
    };
    for (const Case& c : cases) {
        audio().clear();
        EXPECT_EQ(sound.play(c.key), kNoEffect) << c.key;
        // Allows 0.15 seconds either side of the delay at 60 frames a second. A delay of 2 seconds
        // gives 1.85 * 60 = 111 silent frames, and the 18 frames after them end at about 2.15
        // seconds.
        const int framesBefore = static_cast<int>((c.delay - 0.15f) * 60);
        for (int i = 0; i < framesBefore; ++i) {
            time.frames(1);
            ASSERT_TRUE(played().empty()) << c.key << " after frame " << i;
            ASSERT_FALSE(sound.isPlaying(c.key)) << c.key;
        }
        for (int i = 0; i < 18; ++i) {
            time.frames(1);
            ASSERT_FALSE(sound.isPlaying(c.key)) << c.key;
        }
        EXPECT_EQ(played(), std::vector<std::string>{c.file}) << c.key;
    }
}

// For a delayed key, a returned id other than kNoEffect does not show that a new sound has begun:
// it belongs to the start that already happened.
TEST_F(AudioControllerTest, ADelayedReplayAnswersWithThePreviousPlaysId) {
    sound.play("welcome:happy");
    time.seconds(4.3f);
    ASSERT_EQ(played().size(), 1u);
    const unsigned int first = audio().calls().back().id;
    EXPECT_EQ(sound.play("welcome:happy"), first);
}

TEST_F(AudioControllerTest, TimedRowsPlayForTheirPlayTimeThenStop) {
    struct Case {
        const char* key;
        float playTime;
    };
    const Case cases[] = {{"P009:0005", 2.0f}, {"P009:0009", 0.8f}, {"Common:boy_07street", 3.0f}};
    for (const Case& c : cases) {
        const unsigned int id = sound.play(c.key);
        ASSERT_NE(id, kNoEffect) << c.key;
        // A play time of 2 seconds must hold for 1.85 * 60 = 111 frames. The 24 frames after the
        // loop reach about 2.25 seconds, when both the controller's state and the engine's effect
        // must be gone.
        const int framesBefore = static_cast<int>((c.playTime - 0.15f) * 60);
        for (int i = 0; i < framesBefore; ++i) {
            ASSERT_TRUE(sound.isPlaying(c.key)) << c.key << " at frame " << i;
            ASSERT_TRUE(audio().isEffectPlaying(id)) << c.key;
            time.frames(1);
        }
        time.frames(24);
        EXPECT_FALSE(sound.isPlaying(c.key)) << c.key;
        EXPECT_FALSE(audio().isEffectPlaying(id)) << c.key;
    }
}

TEST_F(AudioControllerTest, StoppingCancelsADelayedStartAndCutsATimedPlay) {
    sound.play("welcome:happy");
    sound.play("welcome:christmas");
    time.seconds(1);
    // welcome:happy is due at 4 seconds and withdrawn at 1, while welcome:christmas, due at 2, is
    // left alone. The clock then runs to 6 seconds, past both, so stopping the wrong key would
    // show.
    sound.stop("welcome:happy");
    time.seconds(5);
    EXPECT_EQ(played(), std::vector<std::string>{"sound/V_girl_mary_christmas.mp3"});

    const unsigned int id = sound.play("P009:0005");
    time.seconds(0.5f);
    sound.stop("P009:0005");
    EXPECT_FALSE(sound.isPlaying("P009:0005"));
    EXPECT_FALSE(audio().isEffectPlaying(id));
}

TEST_F(AudioControllerTest, StopAllCancelsEveryPendingAndTimedPlay) {
    sound.play("welcome:happy");
    sound.play("Common:elf_04");
    const unsigned int timed = sound.play("P009:0005");
    const unsigned int looping = sound.play("Street:0003");
    time.seconds(0.5f);
    // Drops the starts made so far, so that played() can show just a delayed start that outlived
    // stopAll(). The 5 seconds below cover both delays, 4 and 2 seconds.
    audio().clear();
    sound.stopAll();
    EXPECT_FALSE(sound.isPlaying("P009:0005"));
    EXPECT_FALSE(audio().isEffectPlaying(timed));
    EXPECT_FALSE(audio().isEffectPlaying(looping));
    time.seconds(5);
    EXPECT_TRUE(played().empty());
}

// The controller has to remember its place between calls: plays 1 to 3 give a, b, c, and play 4
// starts over at a.
TEST_F(AudioControllerTest, OrderModeWalksTheFilesAndWrapsAround) {
    addRow({"Test:order", "sound/a.mp3:sound/b.mp3:sound/c.mp3", "Order", 0, 0, false});
    for (int i = 0; i < 5; ++i) {
        sound.play("Test:order");
        time.frames(1);
    }
    EXPECT_EQ(played(), (std::vector<std::string>{"sound/a.mp3", "sound/b.mp3", "sound/c.mp3",
                                                  "sound/a.mp3", "sound/b.mp3"}));
}

// No file may follow itself while the row has another to offer. A row with a single file has no
// alternative and must repeat it rather than fall silent.
TEST_F(AudioControllerTest, NoRepetitionRandomNeverRepeatsAndReachesEveryFile) {
    addRow(
        {"Test:shuffle", "sound/a.mp3:sound/b.mp3:sound/c.mp3", "NoRepetitionRandom", 0, 0, false});
    addRow({"Test:single", "sound/only.mp3", "NoRepetitionRandom", 0, 0, false});
    for (int i = 0; i < 60; ++i) {
        sound.play("Test:shuffle");
        time.frames(1);
    }
    const std::vector<std::string> files = played();
    ASSERT_EQ(files.size(), 60u);
    for (std::size_t i = 1; i < files.size(); ++i)
        ASSERT_NE(files[i], files[i - 1]) << "play " << i;
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), 3u);

    audio().clear();
    for (int i = 0; i < 3; ++i)
        sound.play("Test:single");
    EXPECT_EQ(played(), std::vector<std::string>(3, "sound/only.mp3"));
}

TEST_F(AudioControllerTest, RandomModePicksAmongAllTheRowsFiles) {
    const std::set<std::string> six = {"sound/V_boy_07.mp3",   "sound/V_boy_10.mp3",
                                       "sound/V_boy_08.mp3",   "sound/V_boy_05.mp3",
                                       "sound/haha_boy_1.mp3", "sound/haha_boy_2.mp3"};
    for (int i = 0; i < 40; ++i) {
        sound.play("Common:boy_07street");
        time.frames(1);
    }
    const std::vector<std::string> files = played();
    ASSERT_EQ(files.size(), 40u);
    const std::set<std::string> distinct(files.begin(), files.end());
    for (const std::string& file : distinct)
        EXPECT_EQ(six.count(file), 1u) << file;
    // With even odds, 40 picks would miss at least one of the six files in about 0.4 percent of
    // runs, so demanding the full set would fail now and then.
    EXPECT_GT(distinct.size(), 1u);
}

// A missing key must not reach the engine at all, not even as a stop or a preload. Values passed
// to the four-argument play() do not make up for a missing row.
TEST_F(AudioControllerTest, KeysMissingFromTheTablePlayNothing) {
    const char* keys[] = {"P003:0006boy",
                          "P003:0006girl",
                          "P006:0014boy",
                          "P006:0014girl",
                          "P007:0006boy",
                          "P007:0006girl",
                          ""};
    for (const char* key : keys) {
        EXPECT_EQ(sound.play(key), kNoEffect) << key;
        EXPECT_EQ(sound.play(key, 2.0f, 0.0f, true), kNoEffect) << key;
        EXPECT_FALSE(sound.isPlaying(key)) << key;
        sound.stop(key);
        sound.preloadOne(key);
        EXPECT_EQ(sound.getSoundFilePath(key), "") << key;
    }
    time.seconds(1);
    EXPECT_TRUE(audio().calls().empty());
}

// An empty file list splits into one empty name, which must be neither loaded nor played.
TEST_F(AudioControllerTest, RowsWithoutFilesExistButPlayNothing) {
    for (const char* key : {"P002:0011", "P004:0005boy", "P009:0012deer", "P010:0001"}) {
        EXPECT_EQ(sound.play(key), kNoEffect) << key;
        EXPECT_EQ(sound.getSoundFilePath(key), "") << key;
    }
    time.seconds(1);
    EXPECT_TRUE(audio().calls().empty());
}

// Muting takes away the sound but not the bookkeeping: the timed key counts as playing until its 2
// seconds are over, checked at 1.8 and 2.3. The delayed key falls due while muted, and that start
// is not made up for later.
TEST_F(AudioControllerTest, MutedEffectsStayQuietWhileTheirStatesRunAsUsual) {
    ZyUtils::setVolume0ToMute(false);
    ZyUtils::setIsEffectMute(true);
    audio().clear();
    sound.play("P009:0005");
    sound.play("welcome:christmas");
    EXPECT_TRUE(sound.isPlaying("P009:0005"));
    time.seconds(1.8f);
    EXPECT_TRUE(sound.isPlaying("P009:0005"));
    time.seconds(0.5f);
    EXPECT_FALSE(sound.isPlaying("P009:0005"));
    EXPECT_FALSE(sound.isPlaying("welcome:christmas"));
    EXPECT_TRUE(played().empty());

    // Unmuted, the same key sounds again.
    ZyUtils::setIsEffectMute(false);
    sound.play("welcome:christmas");
    time.seconds(2.3f);
    EXPECT_EQ(played(), std::vector<std::string>{"sound/V_girl_mary_christmas.mp3"});
}

// The first play of a row loads its whole file list, four files here for one sound. Street:0009boy
// needs nothing beyond those, so its play adds no load.
TEST_F(AudioControllerTest, FilesLoadOnceOnTheFirstPlayOfAnyKeyNamingThem) {
    sound.play("P001:0009boy");
    EXPECT_EQ(count(Kind::PreloadEffect), 4);
    audio().clear();
    sound.play("P001:0009boy");
    sound.play("Street:0009boy");
    EXPECT_EQ(count(Kind::PreloadEffect), 0);
    EXPECT_EQ(played().size(), 2u);

    std::set<std::string> menuFiles;
    for (const SoundTemplate& row : Table::Lis("Menu")) {
        std::vector<std::string> files;
        MqAudioControllerT<SoundTemplate>::split(row.files, ":", files);
        menuFiles.insert(files.begin(), files.end());
    }
    audio().clear();
    // Rows may share files, so the count is checked besides the names: loading a file twice would
    // leave the set equal but raise the count. This also relies on the plays above having loaded
    // none of Menu's files.
    sound.preload("Menu");
    std::set<std::string> preloaded;
    for (const engine::AudioCall& call : audio().calls()) {
        if (call.kind == Kind::PreloadEffect)
            preloaded.insert(call.file);
    }
    EXPECT_EQ(preloaded, menuFiles);
    EXPECT_EQ(count(Kind::PreloadEffect), static_cast<int>(menuFiles.size()));
    audio().clear();
    sound.preload("Menu:0004boy");
    sound.play("Menu:0001");
    EXPECT_EQ(count(Kind::PreloadEffect), 0);
}

// split() appends, so the entry already in the output must survive. Empty pieces count: a::b: has
// three separators and gives four pieces. An empty separator yields the text whole.
TEST_F(AudioControllerTest, SplitKeepsEveryPieceInOrder) {
    struct Case {
        std::string text;
        std::string separator;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"sound/a.mp3:sound/b.mp3", ":", {"sound/a.mp3", "sound/b.mp3"}},
        {"", ":", {""}},
        {"a::b:", ":", {"a", "", "b", ""}},
        {":a", ":", {"", "a"}},
        {"a--b-c", "--", {"a", "b-c"}},
        {"abc", "", {"abc"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> out = {"kept"};
        MqAudioControllerT<SoundTemplate>::split(c.text, c.separator, out);
        std::vector<std::string> expected = {"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << c.text;
    }
}

TEST_F(AudioControllerTest, DestroyingAControllerSilencesAndUnloadsEverything) {
    auto* controller = new MqAudioControllerT<SoundTemplate>();
    const unsigned int id = controller->play("P009:0005");
    controller->play("welcome:happy");
    // Effects are looked up by bare file name, without folder or extension; -1 means not loaded.
    ASSERT_GE(ZyUtils::getEffectIndexByKey("sfx_p009_005"), 0);
    engine::Scheduler* scheduler = engine::Director::getInstance().getScheduler();
    const engine::Handler<void(float)> tick(controller, &MqAudioControllerT<SoundTemplate>::tick);
    ASSERT_TRUE(scheduler->isScheduled(tick, controller));
    audio().clear();
    controller->release();
    EXPECT_FALSE(scheduler->isScheduled(tick, controller));
    EXPECT_FALSE(audio().isEffectPlaying(id));
    EXPECT_EQ(ZyUtils::getEffectIndexByKey("sfx_p009_005"), -1);
    // One file for each of the two keys. The file of welcome:happy was loaded by play() itself, so
    // it has to be unloaded although its start never came.
    EXPECT_EQ(count(Kind::UnloadEffect), 2);
    // Its tick is gone with it: the delayed play never starts.
    time.seconds(5);
    EXPECT_TRUE(played().empty());
}

}  // namespace
