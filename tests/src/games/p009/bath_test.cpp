/*
 * Opens the bath game and checks its starting page, the sizes of its prop lists, the hidden drops
 * and the timing of the story.
 */
#include <gtest/gtest.h>

#include "BathTestKit.h"
#include "engine/ParticleSystem.h"
#include "engine/RecordingAudioEngine.h"
#include "ui/MqSnapshotLayer.h"

namespace {

TEST_F(BathTest, TheBathOpensWithSantasStoryOverADirtyReindeer) {
    P009* game = openGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(runningPage(), 1014);
    EXPECT_EQ(game->getLeaves().size(), 5u);
    EXPECT_EQ(game->getStains().size(), 5u);
    EXPECT_EQ(game->getDrops().size(), 12u);
    EXPECT_EQ(game->getZones().size(), 10u);
    for (const P009::_thing& drop : game->getDrops())
        EXPECT_FALSE(drop.sprite->isVisible());
    EXPECT_TRUE(game->isStoryOpen());
    EXPECT_TRUE(played("Common:santa_02"));
    time_.seconds(7);
    EXPECT_FALSE(game->isStoryOpen());
    // Counted on top of the seven seconds above, so the girl's line is due by 10.5 s.
    time_.seconds(3.5f);
    EXPECT_TRUE(played("Common:girl_06"));
}

}  // namespace
