/*
 * Checks the layer that scales the game's volumes before they reach the real audio output. A
 * recording engine takes the place of that output, so each test can compare what the game set with
 * what was passed on.
 */
#include "MixedAudio.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/RecordingAudioEngine.h"

namespace {

// The mixer owns the engine that output refers to, so the reference holds as long as the Mix does.
struct Mix {
    desktop::MixedAudio audio;
    engine::RecordingAudioEngine& output;
};

std::unique_ptr<Mix> mixWith(bool muted) {
    auto recording = std::make_unique<engine::RecordingAudioEngine>();
    // Taken before the pointer is moved away. The move hands over ownership but leaves the engine
    // at its address.
    engine::RecordingAudioEngine& output = *recording;
    return std::unique_ptr<Mix>(new Mix{desktop::MixedAudio(std::move(recording), muted), output});
}

}  // namespace

TEST(MixedAudioTest, FullMusicUnderAFullVoiceStaysBelowFullScale) {
    auto mix = mixWith(false);
    mix->audio.setBackgroundMusicVolume(1);
    mix->audio.setEffectsVolume(1);
    EXPECT_LE(mix->output.getBackgroundMusicVolume() + mix->output.getEffectsVolume(), 1.0f);
    EXPECT_GT(mix->output.getBackgroundMusicVolume(), 0.3f) << "the music is still heard";
    // The game reads back what it set.
    EXPECT_EQ(mix->audio.getBackgroundMusicVolume(), 1.0f);
    mix->audio.setEffectsVolume(0.5f);
    EXPECT_EQ(mix->audio.getEffectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(mix->output.getEffectsVolume(), 0.5f * desktop::MixedAudio::kEffectsShare);
}

TEST(MixedAudioTest, AMutedRunStaysSilentWhateverTheGameSets) {
    auto mix = mixWith(true);
    // Checked before any volume is set, as a muted run must be silent from the start.
    EXPECT_EQ(mix->output.getBackgroundMusicVolume(), 0.0f);
    mix->audio.setBackgroundMusicVolume(1);
    mix->audio.setEffectsVolume(1);
    mix->audio.playEffect("sound/x.mp3", false);
    EXPECT_EQ(mix->output.getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(mix->output.getEffectsVolume(), 0.0f);
    EXPECT_EQ(mix->audio.getBackgroundMusicVolume(), 1.0f);
}
