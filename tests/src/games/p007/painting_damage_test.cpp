/*
 * Checks that the painting game survives a page whose picture files cannot be decoded, and that
 * its back button leaves once. The damaged files are written before the game opens, as it loads
 * its page while opening. After that the bucket, the restart dialog and a pen are each tried on
 * the missing picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PaintingTestKit.h"
#include "TestPictures.h"
#include "games/p007/P007ReStart.h"
#include "ui/MqModalDialog.h"

namespace {

// A file of the first colouring page that is not a picture at all.
void damage(testsupport::TestPictures& pictures, const std::string& name) {
    // The folders are made first because an output stream does not create them. The stream is a
    // temporary, so the file is closed by the end of its statement.
    const std::filesystem::path file = std::filesystem::path(pictures.folder()) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "not a picture";
}

TEST_F(PaintingTest, ADamagedPageLeavesTheBucketAndTheRestartWithNothingToDo) {
    testsupport::TestPictures pictures;
    damage(pictures, "game/P007/picture01.png");
    damage(pictures, "game/P007/picture01_c.png");
    P007* game = openGame();
    ASSERT_NE(game, nullptr);
    // The image object still exists and is merely empty, so callers can ask it without a null
    // check.
    EXPECT_TRUE(game->getFillImage()->isEmpty());
    testsupport::tap(worldCentre(key(game, "picture")));
    time_.frames(1);
    // The counter starts at 0 for each test, so 0 here means that the tap filled nothing and used
    // up no colour.
    EXPECT_EQ(P007::getBucketCounter(), 0);

    tapNode(key(game, "btnReplay"));
    time_.seconds(1);
    auto* content = dynamic_cast<P007ReStart*>(game->getRestartDialog()->getContent());
    ASSERT_NE(content, nullptr);
    tapNode(content->getLayout()->getSubNodeByKey("btnYes"));
    time_.seconds(1);
    EXPECT_FALSE(game->isDialogOpen());
    // The pens have no picture to paint on, and say nothing of it to the finger.
    tapNode(key(game, "btnPen"));
    slide(worldCentre(key(game, "picture")),
          worldCentre(key(game, "picture")) + engine::Point(80, 0));
    // No picture means no render target for the canvas, and the stroke above has to cope with
    // that.
    EXPECT_EQ(game->getDrawCanvas()->getRender(), nullptr);
}

TEST_F(PaintingTest, TheBackButtonLeavesOnceForTheStreet) {
    P007* game = openGame();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->getBackBut(), nullptr);
    tapNode(game->getBackBut());
    tapNode(game->getBackBut());
    // The game is already leaving after the first tap, so the second tap and the key add neither a
    // sound nor another change of page.
    pressBackKey();
    const std::vector<std::string> keys = soundKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), std::string("Menu:0008")), 1);
    EXPECT_TRUE(game->isLeaving());
    time_.seconds(1.1f);
    EXPECT_EQ(runningPage(), 1016);
    EXPECT_EQ(Loading::getTargetPage(), 1003);
}

}  // namespace
