/*
 * Exercises FileUtils against real files in a temporary folder: name lookup, reading, writing,
 * listing and the writable path. The fixture makes the folder, uses it as the asset root and
 * gathers Error log lines into a vector; after the test it removes both sink and folder. Input
 * files mostly come from make, which writes through std::ofstream, so lookups and reads are judged
 * against contents FileUtils did not write itself.
 */
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer;
        // afterwards pattern holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "file_utils_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        files.setAssetRoot(root);
        // The sink captures this, so it must be removed before the fixture is destroyed; TearDown
        // does that.
        setLogSink([this](LogLevel level, const std::string&, const std::string& message) {
            if (level == LogLevel::Error)
                errors.push_back(message);
        });
    }
    void TearDown() override {
        setLogSink(nullptr);
        // With an error_code, a failed deletion does not throw out of TearDown.
        std::error_code error;
        fs::remove_all(root, error);
    }

    std::string make(const std::string& relative, const std::string& contents) {
        const fs::path path = fs::path(root) / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test reads it. Binary mode keeps the bytes unchanged.
        std::ofstream(path, std::ios::binary) << contents;
        return path.string();
    }

    std::string root;
    FileUtils files;
    std::vector<std::string> errors;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderBeforeTheAssetRoot) {
    // Folders are relative to the asset root; "" is the root itself.
    struct Case {
        const char* name;
        std::vector<std::string> present;
        const char* winner;  // nullptr when nothing should match
    };
    // Every case has its own file name, so leftovers from one cannot satisfy another. For d.png
    // the folders are created as sd then hd, yet hd wins: the search order decides, not the order
    // of creation.
    const std::vector<Case> cases = {
        {"a.png", {"hd", "sd", ""}, "hd"}, {"b.png", {"sd", ""}, "sd"}, {"c.png", {""}, ""},
        {"d.png", {"sd", "hd"}, "hd"},     {"e.png", {}, nullptr},
    };
    files.setSearchPaths({"hd", "sd"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& folder : c.present) {
            make((fs::path(folder) / c.name).string(), folder);
        }
        // A null winner becomes an empty path, matching the empty string expected from a failed
        // lookup.
        const fs::path expected = c.winner ? fs::path(root) / c.winner / c.name : fs::path();
        EXPECT_EQ(fs::path(files.fullPathForFilename(c.name)).lexically_normal(),
                  expected.lexically_normal());
    }
    EXPECT_TRUE(errors.empty()) << "lookups log nothing";
}

TEST_F(FileUtilsTest, AddSearchPathAppendsOrPrepends) {
    // Both files share a name and differ in contents, so the string read back tells which folder
    // won.
    make("first/x.txt", "first");
    make("second/x.txt", "second");
    files.addSearchPath("second");
    EXPECT_EQ(files.getStringFromFile("x.txt"), "second");

    files.addSearchPath("first", true);
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(files.getStringFromFile("x.txt"), "first");
}

TEST_F(FileUtilsTest, AbsoluteSearchPathsAndNamesAreUsedAsTheyAre) {
    const std::string elsewhere = make("outside/y.txt", "abs");
    // This asset root is never created, so a match for y.txt can only come from the absolute
    // search path.
    files.setAssetRoot(root + "/assets");
    files.setSearchPaths({(fs::path(root) / "outside").string()});
    EXPECT_EQ(files.fullPathForFilename("y.txt"), elsewhere);

    EXPECT_EQ(files.fullPathForFilename(elsewhere), elsewhere);
    EXPECT_EQ(files.fullPathForFilename(root + "/outside/missing.txt"), "");
    EXPECT_TRUE(files.isFileExist(elsewhere));
}

TEST_F(FileUtilsTest, FileDataCarriesBytesAndATerminatingZero) {
    // The explicit length keeps the embedded zero; built from the literal alone, the string would
    // stop after "ab".
    const std::string bytes("ab\0c\xff", 5);
    make("bin.dat", bytes);
    make("empty.txt", "");

    const std::vector<unsigned char> data = files.getFileData("bin.dat");
    // Five bytes and the terminator make six.
    ASSERT_EQ(data.size(), bytes.size() + 1);
    EXPECT_EQ(std::string(data.begin(), data.end() - 1), bytes);
    EXPECT_EQ(data.back(), 0);

    // An empty file gives one zero byte, which sets it apart from a failed read, whose vector has
    // no elements.
    EXPECT_EQ(files.getFileData("empty.txt"), std::vector<unsigned char>{0});
    EXPECT_EQ(files.getStringFromFile("bin.dat"), bytes);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FileUtilsTest, MissingOrUnreadableFilesGiveEmptyDataAndOneErrorNamingThem) {
    // A folder named like an image exists but cannot be read as a file.
    fs::create_directories(fs::path(root) / "folder.png");
    for (const std::string name : {"nope.txt", "folder.png"}) {
        errors.clear();
        EXPECT_TRUE(files.getFileData(name).empty()) << name;
        EXPECT_EQ(files.getStringFromFile(name), "") << name;
        // Two reads, one Error line each. The assertion is fatal because errors[0] is used next.
        ASSERT_EQ(errors.size(), 2u) << name;
        EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];
    }
}

TEST_F(FileUtilsTest, FileAndDirectoryChecksTellKindsApart) {
    make("sub/file.txt", "x");
    // file.txt is reachable only through this search path, while "sub" itself is found under the
    // asset root.
    files.setSearchPaths({"sub"});
    EXPECT_TRUE(files.isFileExist("file.txt"));
    EXPECT_FALSE(files.isFileExist("sub"));
    EXPECT_TRUE(files.isDirectoryExist("sub"));
    EXPECT_TRUE(files.isDirectoryExist(root));
    EXPECT_FALSE(files.isDirectoryExist("file.txt"));
    EXPECT_FALSE(files.isFileExist(""));
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreatedWithParents) {
    const std::string wanted = root + "/data/deep/saves";
    files.setWritablePath(wanted);
    // Setting the path creates nothing; the folder appears when getWritablePath is called.
    EXPECT_FALSE(fs::exists(wanted));

    EXPECT_EQ(files.getWritablePath(), wanted + "/");
    EXPECT_TRUE(fs::is_directory(wanted));

    // A slash already present is not doubled.
    files.setWritablePath(wanted + "/");
    EXPECT_EQ(files.getWritablePath(), wanted + "/");
}

TEST_F(FileUtilsTest, DirectoryHelpers) {
    const std::string folder = root + "/w/x";
    ASSERT_TRUE(files.createDirectory(folder));
    EXPECT_TRUE(files.createDirectory(folder)) << "already there is fine";

    ASSERT_TRUE(files.writeFile(folder + "/b.bin", {1, 2, 3}));
    ASSERT_TRUE(files.writeFile(folder + "/a.txt", {}));
    ASSERT_TRUE(files.createDirectory(folder + "/c"));
    // Names come back sorted and without the folder, although b.bin was written before a.txt;
    // subfolders are listed too.
    EXPECT_EQ(files.listDirectory(folder), (std::vector<std::string>{"a.txt", "b.bin", "c"}));
    EXPECT_EQ(files.getFileData(folder + "/b.bin"), (std::vector<unsigned char>{1, 2, 3, 0}));

    EXPECT_TRUE(files.removeFile(folder + "/a.txt"));
    EXPECT_FALSE(files.removeFile(folder + "/a.txt"));
    EXPECT_FALSE(files.removeFile(folder + "/c")) << "folders are not files";
    EXPECT_EQ(files.listDirectory(folder), (std::vector<std::string>{"b.bin", "c"}));

    EXPECT_TRUE(files.listDirectory(root + "/missing").empty());
}

TEST_F(FileUtilsTest, WriteFailuresAreReportedNotThrown) {
    // A plain file stands where a folder would be needed, so nothing can be created below it.
    make("plain", "x");
    EXPECT_FALSE(files.createDirectory(root + "/plain/sub"));
    EXPECT_FALSE(files.writeFile(root + "/plain/sub/f", {1}));
    // Only the failed write adds an Error line; the failed createDirectory just returns false.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("plain/sub/f"), std::string::npos);
}

}  // namespace
}  // namespace engine
