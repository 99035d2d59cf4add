/*
 * Tests how the settings, album and temporary folders are chosen and then put to use. Resolving
 * takes a data folder and a lookup function, so the tests feed it a made-up environment and
 * compare strings, without touching the real one. Applying is tested on real scratch folders,
 * because it creates directories and redirects the engine's shared FileUtils and UserDefault
 * objects.
 */
#include "DesktopPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "ScratchFolder.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

namespace {

// The map is captured by value, so the lookup stays usable after the argument is gone. An empty
// variable is reported as missing, just like one that was never set.
desktop::EnvironmentLookup fakeEnvironment(std::map<std::string, std::string> values) {
    return [values](const std::string& name) -> std::optional<std::string> {
        auto found = values.find(name);
        if (found == values.end() || found->second.empty())
            return std::nullopt;
        return found->second;
    };
}

}  // namespace

TEST(DesktopPaths, ADataFolderHoldsAllThree) {
    // A trailing slash must not lead to a double one. HOME and XDG_DATA_HOME are set to show that
    // a given data folder wins over both.
    for (const std::string dataDir : {"/srv/run", "/srv/run/"}) {
        const desktop::DesktopPaths paths = desktop::resolveDesktopPaths(
            dataDir, fakeEnvironment({{"HOME", "/home/kid"}, {"XDG_DATA_HOME", "/x"}}));
        EXPECT_EQ(paths.settingsDir, "/srv/run/settings");
        EXPECT_EQ(paths.albumDir, "/srv/run/album");
        EXPECT_EQ(paths.tempDir, "/srv/run/tmp");
    }
}

TEST(DesktopPaths, DefaultsLieUnderHome) {
    const testsupport::ScratchFolder scratch("desktop-paths");
    // An empty folder serves as the config home, so no user-dirs file is found and the album falls
    // back to Pictures under HOME.
    const std::string config = scratch.string();
    const desktop::DesktopPaths paths = desktop::resolveDesktopPaths(
        "", fakeEnvironment({{"HOME", "/home/kid"}, {"XDG_CONFIG_HOME", config}}));
    EXPECT_EQ(paths.settingsDir, "/home/kid/.local/share/snowpaw");
    EXPECT_EQ(paths.albumDir, "/home/kid/Pictures/Snowpaw");
    EXPECT_EQ(paths.tempDir, "/tmp/snowpaw");
}

TEST(DesktopPaths, XdgVariablesMoveEachFolder) {
    // XDG_RUNTIME_DIR and TMPDIR are both set, and the runtime folder wins. The second lookup
    // below drops it, and TMPDIR takes over. The slash at the end of /data/ is not doubled.
    const desktop::DesktopPaths paths =
        desktop::resolveDesktopPaths("", fakeEnvironment({{"HOME", "/home/kid"},
                                                          {"XDG_DATA_HOME", "/data/"},
                                                          {"XDG_PICTURES_DIR", "/photos"},
                                                          {"XDG_RUNTIME_DIR", "/run/user/1000"},
                                                          {"TMPDIR", "/scratch"}}));
    EXPECT_EQ(paths.settingsDir, "/data/snowpaw");
    EXPECT_EQ(paths.albumDir, "/photos/Snowpaw");
    EXPECT_EQ(paths.tempDir, "/run/user/1000/snowpaw");

    const desktop::DesktopPaths withoutRuntime = desktop::resolveDesktopPaths(
        "", fakeEnvironment({{"HOME", "/home/kid"}, {"TMPDIR", "/scratch"}}));
    EXPECT_EQ(withoutRuntime.tempDir, "/scratch/snowpaw");
}

TEST(DesktopPaths, PicturesComeFromTheUserDirsFile) {
    const testsupport::ScratchFolder scratch("desktop-paths");
    const std::string config = scratch.string();
    // The desktop line comes first, so the reader has to pick its line by name; $HOME is then
    // replaced by the HOME of the lookup, giving /home/kid/Bilder.
    std::ofstream(config + "/user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
           "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    const desktop::DesktopPaths paths = desktop::resolveDesktopPaths(
        "", fakeEnvironment({{"HOME", "/home/kid"}, {"XDG_CONFIG_HOME", config}}));
    EXPECT_EQ(paths.albumDir, "/home/kid/Bilder/Snowpaw");
}

TEST(DesktopPaths, UserDirsLinesAreReadAsTheFileDescribesThem) {
    // Each row pairs a file's text with the folder it should yield, or nullopt. Surrounding
    // blanks, a carriage return and missing quotes are tolerated; a commented line, a relative
    // path, another variable or an empty file gives no folder.
    struct Case {
        std::string text;
        std::optional<std::string> pictures;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/kid/Pictures"},
        {"  XDG_PICTURES_DIR=\"/media/photos\"  \r\n", "/media/photos"},
        {"XDG_PICTURES_DIR=$HOME/Fotos\n", "/home/kid/Fotos"},
        {"#XDG_PICTURES_DIR=\"/nope\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"relative/path\"\n", std::nullopt},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktop::picturesDirFromUserDirs(c.text, "/home/kid"), c.pictures) << c.text;
}

TEST(DesktopPaths, ApplyingMakesTheFoldersAndMovesTheSettingsStore) {
    const testsupport::ScratchFolder scratch("desktop-paths");
    const std::string root = scratch.string();
    // No variable is needed, not even HOME, when a data folder is given.
    const desktop::DesktopPaths paths = desktop::resolveDesktopPaths(root, fakeEnvironment({}));
    // Stops here on failure, because the settings written further down would otherwise go to
    // whatever path the store used before.
    ASSERT_TRUE(desktop::applyDesktopPaths(paths));
    EXPECT_TRUE(std::filesystem::is_directory(paths.settingsDir));
    EXPECT_TRUE(std::filesystem::is_directory(paths.tempDir));
    EXPECT_EQ(engine::FileUtils::getInstance().getWritablePath(), paths.settingsDir + "/");
    EXPECT_EQ(engine::UserDefault::getInstance().getFilePath(),
              paths.settingsDir + "/settings.txt");
    engine::UserDefault::getInstance().setIntegerForKey("runs", 3);
    // Flushing writes the store to disk, so the file's presence shows that the new path is really
    // used and not just reported.
    ASSERT_TRUE(engine::UserDefault::getInstance().flush());
    EXPECT_TRUE(std::filesystem::exists(paths.settingsDir + "/settings.txt"));
}

TEST(DesktopPaths, ApplyingFailsWhenAFolderCannotBeMade) {
    const testsupport::ScratchFolder scratch("desktop-paths");
    const std::string root = scratch.string();
    // A plain file stands where a parent folder is needed, so creating anything below it fails
    // whatever the user's permissions are.
    std::ofstream(root + "/file") << "x";
    EXPECT_FALSE(desktop::applyDesktopPaths(
        desktop::resolveDesktopPaths(root + "/file", fakeEnvironment({}))));
}
