/*
 * This test runs the built content generator twice and demands two identical trees. It compares
 * the sorted lists of relative paths first, then the bytes of each file, so a file that is extra,
 * missing or different in either run fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Directory iteration has no fixed order, so the list is sorted. Paths are relative to the root,
// which lets trees in different folders compare equal.
std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), root).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

// The generator is built beside the asset root it fills: BUILD/content and BUILD/assets.
fs::path generatorProgram() {
    return fs::path(SNOWPAW_ASSET_ROOT).parent_path() / "content" / "snowpaw-content";
}

// Clears the target first, so files left from before can't pass as output. True means the program
// exited with status 0.
bool generateInto(const fs::path& root) {
    fs::remove_all(root);
    const std::string command =
        "\"" + generatorProgram().string() + "\" \"" + root.string() + "\" > /dev/null";
    return std::system(command.c_str()) == 0;
}

// Two runs of the whole generator into fresh folders give the same files, byte for byte.
TEST(ContentDeterminismTest, TwoRunsWriteIdenticalTrees) {
    ASSERT_TRUE(fs::is_regular_file(generatorProgram())) << generatorProgram();
    const testsupport::ScratchFolder base("determinism");
    const fs::path first = base / "first";
    const fs::path second = base / "second";
    ASSERT_TRUE(generateInto(first));
    ASSERT_TRUE(generateInto(second));
    const std::vector<std::string> files = filesUnder(first);
    ASSERT_FALSE(files.empty());
    // Once the lists match, walking the first tree covers the second too.
    ASSERT_EQ(files, filesUnder(second));
    for (const std::string& file : files)
        EXPECT_TRUE(readFile(first / file) == readFile(second / file)) << file << " differs";
}

}  // namespace
