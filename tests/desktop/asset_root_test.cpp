/*
 * Checks where the program looks for its content. The search functions are tried on a temporary
 * tree, where the installed share folder must win over the assets folder beside bin. The other
 * tests run the real program in a scratch folder, once as a copy with content linked in beside it
 * and once with a folder given by --assets, and judge it by its exit status, error text and trace.
 */
#include "AssetRoot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramRunTest.h"

namespace {

namespace fs = std::filesystem;

TEST(AssetRoot, TheInstalledTreeComesBeforeTheBuildTree) {
    EXPECT_EQ(desktop::assetRootCandidates("/opt/games/bin/snowpaw"),
              (std::vector<std::string>{"/opt/games/share/snowpaw", "/opt/games/assets"}));

    // The process id keeps test runs that overlap from sharing a folder.
    const fs::path root = fs::temp_directory_path() / ("asset_root_" + std::to_string(getpid()));
    fs::remove_all(root);
    const std::string program = (root / "bin" / "snowpaw").string();
    EXPECT_EQ(desktop::findAssetRoot(program), std::nullopt);
    // The folders are made in reverse order of preference, so each new one has to change the
    // answer.
    fs::create_directories(root / "assets");
    EXPECT_EQ(desktop::findAssetRoot(program), (root / "assets").string());
    fs::create_directories(root / "share" / "snowpaw");
    EXPECT_EQ(desktop::findAssetRoot(program), (root / "share" / "snowpaw").string());
    fs::remove_all(root);
}

class AssetRootRunTest : public ProgramRunTest {
  protected:
    AssetRootRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}

    // A copy of the program at PREFIX/bin/snowpaw: a link would lead back to the build tree.
    std::string copyProgramTo(const fs::path& prefix) {
        fs::create_directories(folder_ / prefix / "bin");
        fs::copy_file(binary_, folder_ / prefix / "bin" / "snowpaw");
        return (folder_ / prefix / "bin" / "snowpaw").string();
    }
};

TEST_F(AssetRootRunTest, AMovedProgramPlaysFromTheContentBesideItAndSaysWhenThereIsNone) {
    // run() starts whatever binary_ names, so from here on the copy is run.
    binary_ = copyProgramTo("games");
    // Status 3 means that there is no content to start with.
    EXPECT_EQ(run("--headless --seconds 1 --data-dir data"), 3);
    EXPECT_NE(err_.find("no game content was found beside the program"), std::string::npos) << err_;

    fs::create_directories(folder_ / "games" / "share");
    fs::create_directory_symlink(SNOWPAW_ASSET_ROOT, folder_ / "games" / "share" / "snowpaw");
    // The script can be named without a folder because run() changes into folder_ first.
    std::ofstream(folder_ / "run.txt") << "wait 3.3\ntap-key start\nwait 2.5\nexpect-page 1004\n";
    EXPECT_EQ(run("--headless --script run.txt --data-dir data"), 0) << err_;
}

TEST_F(AssetRootRunTest, ARelativeContentFolderFindsEveryFileAndAMissingOneCannotStart) {
    fs::create_directory_symlink(SNOWPAW_ASSET_ROOT, folder_ / "content");
    // The opening's snow is a particle system whose texture lies beside its file.
    ASSERT_EQ(run("--headless --seconds 4 --assets content --data-dir data --trace trace.txt"), 0)
        << err_;
    const std::string trace = readFile(folder_ / "trace.txt");
    EXPECT_EQ(trace.find("\"ev\":\"error\""), std::string::npos) << trace;

    EXPECT_EQ(run("--headless --seconds 1 --assets elsewhere --data-dir data"), 3);
    EXPECT_NE(err_.find("--assets elsewhere is not a folder"), std::string::npos) << err_;
}

}  // namespace
