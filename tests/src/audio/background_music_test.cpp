/*
 * Asks for a run of page music indexes and checks, from the recorded engine calls, which requests
 * really started a track.
 */
#include <string>
#include <vector>

#include "SoundTest.h"
#include "engine/RecordingAudioEngine.h"

namespace {

using Kind = engine::AudioCall::Kind;

class BackgroundMusicTest : public SoundTest {
  protected:
    std::vector<std::string> startedMusic() {
        std::vector<std::string> files;
        for (const engine::AudioCall& call : audio().calls()) {
            if (call.kind == Kind::PlayMusic)
                files.push_back(call.file);
        }
        return files;
    }
};

TEST_F(BackgroundMusicTest, StartsAPageMusicOnlyWhenItChanges) {
    EXPECT_EQ(Common::s_bgMusicIndex, -1);
    // Repeating the current index starts nothing, so six requests give four starts: 2, 3, 2, 1.
    // Going back to 2 counts as a change, because just the current index is compared.
    for (int index : {2, 2, 3, 3, 2, 1})
        Common::playBgMusic(index);
    EXPECT_EQ(startedMusic(),
              (std::vector<std::string>{"sound/background2.mp3", "sound/background3.mp3",
                                        "sound/background2.mp3", "sound/background1.mp3"}));
    EXPECT_TRUE(audio().isBackgroundMusicLooping());
    EXPECT_EQ(Common::s_bgMusicIndex, 1);
}

}  // namespace
