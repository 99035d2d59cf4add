/*
 * Checks how the toolkit's mute switches, volumes and effect keys turn into calls on the audio
 * engine, which the sandbox replaces with a recorder. Muting works in two modes: by default sound
 * plays on at volume zero, and after setVolume0ToMute(false) music is held back or paused and
 * effects are refused. The switches are also stored in the settings file. Several tests clear the
 * recorder midway, so that later counts cover only the calls made after that point.
 */
#include <gtest/gtest.h>

#include "GameSandbox.h"
#include "engine/RecordingAudioEngine.h"
#include "engine/UserDefault.h"
#include "toolkit/ZyUtils.h"

namespace {

using Kind = engine::AudioCall::Kind;

class MusicMuteTest : public ::testing::Test {
  protected:
    engine::RecordingAudioEngine& audio() { return sandbox_.audio(); }

    int count(Kind kind) {
        int n = 0;
        for (const engine::AudioCall& call : audio().calls())
            n += call.kind == kind;
        return n;
    }

    // The stored switch as a new process would read it.
    int storedSetting(const char* key) const {
        // A separate object over the same file sees what was really saved, not what the shared
        // instance holds in memory. -1 means that the key was never stored.
        return engine::UserDefault(sandbox_.settingsFile()).getIntegerForKey(key, -1);
    }

    testsupport::GameSandbox sandbox_;
};

TEST_F(MusicMuteTest, MutedMusicPlaysAtVolumeZeroAndUnmutingOnlyRestoresTheVolume) {
    // Has to come before the first use of the music switch, because the setting is read just once.
    engine::UserDefault::getInstance().setIntegerForKey(ZyUtils::kBGMusicMuteKey, 1);
    // The volume asked for while muted is remembered and not applied: the engine stays at 0 until
    // unmuting brings 0.6 back.
    ZyUtils::setBackgroundMusicVolume(0.6f);
    ZyUtils::playBackgroundMusic("sound/background1.mp3");
    EXPECT_EQ(audio().currentMusicFile(), "sound/background1.mp3");
    EXPECT_TRUE(audio().isBackgroundMusicLooping());
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.0f);

    audio().clear();
    ZyUtils::setIsBGMusicMute(false);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.6f);
    // The muted music has been running all along, so unmuting must not start it from the
    // beginning.
    EXPECT_EQ(count(Kind::PlayMusic), 0);
    EXPECT_EQ(storedSetting(ZyUtils::kBGMusicMuteKey), 0);

    ZyUtils::setIsBGMusicMute(true);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(storedSetting(ZyUtils::kBGMusicMuteKey), 1);
}

TEST_F(MusicMuteTest, WithoutVolumeZeroMutedMusicWaitsAndStartsOnUnmute) {
    ZyUtils::setVolume0ToMute(false);
    ZyUtils::setIsBGMusicMute(true);
    // The file is only noted here, and unmuting plays it.
    ZyUtils::playBackgroundMusic("sound/background2.mp3");
    EXPECT_EQ(count(Kind::PlayMusic), 0);

    ZyUtils::setIsBGMusicMute(false);
    EXPECT_EQ(audio().currentMusicFile(), "sound/background2.mp3");
    EXPECT_TRUE(audio().isBackgroundMusicLooping());

    // Music that has already started is paused by muting, so the next unmute resumes it where it
    // was instead of playing it anew.
    ZyUtils::setIsBGMusicMute(true);
    EXPECT_TRUE(audio().isBackgroundMusicPaused());
    audio().clear();
    ZyUtils::setIsBGMusicMute(false);
    EXPECT_EQ(count(Kind::ResumeMusic), 1);
    EXPECT_EQ(count(Kind::PlayMusic), 0);
}

TEST_F(MusicMuteTest, MutedEffectsPlayAtVolumeZeroOrNotAtAll) {
    ZyUtils::addEffect("sound/pop.mp3");
    ZyUtils::setIsEffectMute(true);
    EXPECT_EQ(storedSetting(ZyUtils::kEffectMuteKey), 1);
    const unsigned int id = ZyUtils::playEffect("pop");
    // In the default mode a muted effect still starts and has a usable id; it is just silent.
    EXPECT_NE(id, ZyUtils::kNoEffect);
    EXPECT_TRUE(audio().isEffectPlaying(id));
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.0f);

    ZyUtils::setVolume0ToMute(false);
    EXPECT_EQ(ZyUtils::playEffect("pop"), ZyUtils::kNoEffect);
    // The forced call ignores the mute switch, even in the mode that refuses effects.
    EXPECT_NE(ZyUtils::playEffectForce("pop"), ZyUtils::kNoEffect);

    ZyUtils::setVolume0ToMute(true);
    ZyUtils::setIsEffectMute(false);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 1.0f);
}

TEST_F(MusicMuteTest, TheMuteSwitchesAreReadFromTheSettingsOnce) {
    engine::UserDefault::getInstance().setIntegerForKey(ZyUtils::kEffectMuteKey, 1);
    EXPECT_TRUE(ZyUtils::getIsEffectMute());
    // Writing the setting directly no longer matters after the first read, so changes at run time
    // have to go through setIsEffectMute.
    engine::UserDefault::getInstance().setIntegerForKey(ZyUtils::kEffectMuteKey, 0);
    EXPECT_TRUE(ZyUtils::getIsEffectMute());
    EXPECT_FALSE(ZyUtils::getIsBGMusicMute());
}

TEST_F(MusicMuteTest, GoingToTheBackgroundStopsSoundAndComingBackRestartsTheMusic) {
    ZyUtils::playBackgroundMusic("sound/background3.mp3");
    ZyUtils::addEffect("loop", "sound/loop.mp3");
    const unsigned int effect = ZyUtils::playEffect("loop", true);

    // Music and effects are stopped, not paused, which is why coming back needs a fresh PlayMusic
    // call with the remembered file. The looping effect is not part of that: the test expects the
    // music alone.
    ZyUtils::pauseMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(audio().isEffectPlaying(effect));

    audio().clear();
    ZyUtils::resumeMusic();
    ASSERT_EQ(count(Kind::PlayMusic), 1);
    EXPECT_EQ(audio().currentMusicFile(), "sound/background3.mp3");
    EXPECT_TRUE(audio().isBackgroundMusicLooping());

    // An explicit stop also ends the claim to be restarted, so resumeMusic now plays nothing.
    ZyUtils::stopBackgroundMusic();
    audio().clear();
    ZyUtils::resumeMusic();
    EXPECT_EQ(count(Kind::PlayMusic), 0);
}

TEST_F(MusicMuteTest, WithMusicMutedTheBackgroundLeavesEffectsAlone) {
    ZyUtils::setIsBGMusicMute(true);
    ZyUtils::playBackgroundMusic("sound/background1.mp3");
    ZyUtils::addEffect("loop", "sound/loop.mp3");
    const unsigned int effect = ZyUtils::playEffect("loop", true);
    audio().clear();

    // With the music switch on mute neither call reaches the audio engine, so the looping effect
    // plays on, unlike in the unmuted case above.
    ZyUtils::pauseMusic();
    ZyUtils::resumeMusic();

    EXPECT_TRUE(audio().isEffectPlaying(effect));
    EXPECT_TRUE(audio().calls().empty());
}

TEST_F(MusicMuteTest, EffectsAreRegisteredByKeyOnce) {
    ZyUtils::addEffectOnce("sound/effects/bell.mp3");
    // The key is the file name without folder and extension, so this is bell again and is ignored.
    // That leaves one entry, at index 0, which is why index 1 below gives no effect and bell still
    // plays the first file.
    ZyUtils::addEffectOnce("other/bell.wav");
    EXPECT_EQ(ZyUtils::getEffectIndexByKey("bell"), 0);
    EXPECT_EQ(ZyUtils::getEffectIndexByKey("other"), -1);
    EXPECT_EQ(ZyUtils::playEffect("missing"), ZyUtils::kNoEffect);
    EXPECT_EQ(ZyUtils::playEffectByIndex(1), ZyUtils::kNoEffect);
    ZyUtils::playEffect("bell");
    EXPECT_EQ(audio().lastEffectFile(), "sound/effects/bell.mp3");

    ZyUtils::clearEffect();
    // One registered effect means one unload, and its key is gone afterwards.
    EXPECT_EQ(count(Kind::UnloadEffect), 1);
    EXPECT_EQ(ZyUtils::getEffectIndexByKey("bell"), -1);
}

}  // namespace
