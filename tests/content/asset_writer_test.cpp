/*
 * Checks that the asset writer creates missing folders, leaves a file with the same content
 * untouched and replaces one whose content differs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AssetWriter.h"
#include "ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(AssetWriterTest, WritesNestedFilesAndLeavesUnchangedOnesAlone) {
    const testsupport::ScratchFolder scratch("asset-writer");
    const fs::path root = scratch / "assets";
    content::AssetWriter writer(root.string());
    ASSERT_TRUE(writer.writeText("a/b/c.txt", "hello"));
    fs::path file = root / "a/b/c.txt";
    auto stamp = fs::last_write_time(file);
    // Set back an hour, so that a rewrite shows even where file times are coarse.
    fs::last_write_time(file, stamp - std::chrono::hours(1));
    // Read back, since the file system may round the time it was given.
    auto backdated = fs::last_write_time(file);
    ASSERT_TRUE(writer.writeText("a/b/c.txt", "hello"));
    EXPECT_EQ(fs::last_write_time(file), backdated);
    ASSERT_TRUE(writer.writeText("a/b/c.txt", "changed"));
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "changed");
    // Each write is listed, the unchanged one included.
    EXPECT_EQ(writer.writtenPaths().size(), 3u);
}

}  // namespace
