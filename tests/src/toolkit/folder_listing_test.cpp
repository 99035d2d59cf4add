#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSandbox.h"
#include "RecordingHost.h"
#include "engine/FileUtils.h"
#include "host/HostRequest.h"
#include "toolkit/ZyUtils.h"

namespace {

using Paths = std::vector<std::string>;

class FolderListingTest : public ::testing::Test {
  protected:
    testsupport::GameSandbox sandbox_;
    testsupport::RecordingHost host_;
};

TEST_F(FolderListingTest, PackagedFoldersAreListedByTheHost) {
    // A name counts once a bar follows it, so c.png, the last one without a bar, is not in the
    // result. Entries already in the list are kept, and new ones get the folder in front.
    host_.setAnswer(HostRequest::kFolderListing, "b.png|a.png|c.png");
    Paths files = {"kept"};
    ZyUtils::getFolderFiles("game/stickers", files, ".png", 0);
    EXPECT_EQ(host_.textsFor(HostRequest::kFolderListing),
              std::vector<std::string>{"game/stickers|.png"});
    EXPECT_EQ(files, (Paths{"kept", "game/stickers/b.png", "game/stickers/a.png"}));
}

TEST_F(FolderListingTest, TheOrderSortsOrReversesTheWholeList) {
    host_.setAnswer(HostRequest::kFolderListing, "b.png|a.png|");
    Paths sorted = {"a"};
    ZyUtils::getFolderFiles("f", sorted, ".png", 1);
    EXPECT_EQ(sorted, (Paths{"a", "f/a.png", "f/b.png"}));
    // Order 2 reverses the list as it was received and does not sort it downwards: a, f/b.png,
    // f/a.png turns into f/a.png, f/b.png, a.
    Paths reversed = {"a"};
    ZyUtils::getFolderFiles("f", reversed, ".png", 2);
    EXPECT_EQ(reversed, (Paths{"f/a.png", "f/b.png", "a"}));
}

TEST_F(FolderListingTest, WithoutAHostThereIsNothingToList) {
    // Takes the fixture's recording host away again, leaving nobody to answer.
    installHostBridge(nullptr);
    Paths files;
    ZyUtils::getFolderFiles("game", files, ".png", 1);
    EXPECT_TRUE(files.empty());
}

TEST_F(FolderListingTest, WritableSubFoldersAreMadeAndFilesCopiedAndDeleted) {
    const std::string photos = ZyUtils::getWritableFolderPath("photos");
    EXPECT_EQ(photos, sandbox_.folder() + "/photos");
    EXPECT_TRUE(engine::FileUtils::getInstance().isDirectoryExist(photos));

    const std::string original = photos + "/a.bin";
    const std::string copy = photos + "/b.bin";
    ASSERT_TRUE(engine::FileUtils::getInstance().writeFile(original, {1, 0, 2}));
    ASSERT_TRUE(ZyUtils::copyFile(original, copy));
    // The read returns the three bytes with one zero added at the end. The zero in the middle
    // shows that copying does not stop at it, as text handling would.
    EXPECT_EQ(engine::FileUtils::getInstance().getFileData(copy),
              (std::vector<unsigned char>{1, 0, 2, 0}));
    EXPECT_TRUE(ZyUtils::deleteFile(copy));
    EXPECT_FALSE(ZyUtils::fileExists(copy));
    EXPECT_TRUE(ZyUtils::fileExists(original));
}

}  // namespace
