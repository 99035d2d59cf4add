/*
 * These tests check the desktop icons, both as drawn in memory and as written by the icon program.
 * Raster sizes are compared with the game's own icon through coarse colour averages, since
 * pictures of different sizes can't be compared pixel by pixel. The scalable icon is checked as
 * text for the marks of a complete vector document. The last test runs the built program twice
 * into separate folders and compares the files byte for byte.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GeneratedAssets.h"
#include "drawing/Canvas.h"
#include "icons/AppIcon.h"
#include "icons/DesktopIcons.h"

namespace {

namespace fs = std::filesystem;

// Every icon size is a multiple of four pixels, so the squares cover the same part of each.
constexpr int kBlocks = 4;

using BlockColours = std::vector<std::array<double, 4>>;

// The average colour of each of kBlocks x kBlocks squares: pictures of one drawing at two
// sizes agree on these, whatever the size.
BlockColours blockColours(const std::vector<std::uint8_t>& rgba, int size) {
    BlockColours blocks(kBlocks * kBlocks, {0, 0, 0, 0});
    std::vector<int> counts(blocks.size(), 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Multiplying before dividing keeps the integer arithmetic exact. At size 144, the
            // pixel x = 100, y = 40 falls in column 2 and row 1, which is block 6.
            const std::size_t block = (y * kBlocks / size) * kBlocks + x * kBlocks / size;
            const std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            // Premultiplied, so that the colour of a see-through pixel does not count.
            for (int c = 0; c < 3; ++c)
                blocks[block][c] += pixel[c] * pixel[3] / 255.0;
            blocks[block][3] += pixel[3];
            ++counts[block];
        }
    }
    // Each block's sum is divided by its own pixel count, for example 144 for a size of 48, which
    // makes sizes comparable. A size below kBlocks would leave blocks with a count of zero.
    for (std::size_t b = 0; b < blocks.size(); ++b)
        for (double& channel : blocks[b])
            channel /= counts[b];
    return blocks;
}

std::vector<std::uint8_t> iconPixels(int size) {
    content::drawing::Canvas canvas(size, size);
    content::icons::drawAppIcon(canvas);
    return canvas.straightRgba();
}

TEST(DesktopIcons, EverySizeIsTheGamesOwnIconScaled) {
    const Decoded gameIcon = decodeAsset("appIcon.png");
    ASSERT_EQ(gameIcon.width, 144);
    // At the design size the match must be exact, byte for byte. Only the other sizes get a
    // tolerance.
    EXPECT_EQ(iconPixels(144), gameIcon.rgba) << "the desktop and the game show one icon";

    const BlockColours design = blockColours(gameIcon.rgba, 144);
    for (int size : content::icons::desktopIconSizes()) {
        const std::vector<std::uint8_t> pixels = iconPixels(size);
        const BlockColours scaled = blockColours(pixels, size);
        // The allowance of 20 out of 255 leaves room for edges that fall differently on a coarser
        // grid.
        for (std::size_t b = 0; b < design.size(); ++b)
            for (int c = 0; c < 4; ++c)
                EXPECT_NEAR(scaled[b][c], design[b][c], 20.0)
                    << size << " pixels, block " << b << ", channel " << c;
        // Index 3 is the alpha of the top-left pixel. The next check reads the alpha of the centre
        // pixel, which must be opaque.
        EXPECT_EQ(pixels[3], 0) << size << ": the rounded tile leaves its corners clear";
        EXPECT_EQ(pixels[((size / 2) * size + size / 2) * 4 + 3], 255) << size;
        EXPECT_EQ(
            content::icons::desktopIconPath(size),
            "hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/snowpaw.png");
    }
}

TEST(DesktopIcons, TheScalableIconIsAnSvgDocumentOfVectorShapes) {
    const std::vector<std::uint8_t> bytes = content::icons::scalableIcon();
    const std::string svg(bytes.begin(), bytes.end());
    // Searching backwards from position 0 can match only at the very start, so nothing may precede
    // the declaration.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u) << svg.substr(0, 80);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("width=\"144px\""), std::string::npos) << svg.substr(0, 400);
    EXPECT_NE(svg.find("height=\"144px\""), std::string::npos);
    EXPECT_NE(svg.find("<path"), std::string::npos) << "the shapes stay vectors";
    EXPECT_NE(svg.find("</svg>"), std::string::npos) << "the document is complete";
}

// A file that can't be opened reads as empty, so callers must check for emptiness to tell a
// missing file from a good one.
std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The icon program is built beside the asset root: BUILD/content and BUILD/assets.
fs::path iconProgram() {
    return fs::path(SNOWPAW_ASSET_ROOT).parent_path() / "content" / "snowpaw-icons";
}

// The SVG names its parts by counters of the whole process, so only whole runs repeat.
TEST(DesktopIcons, TwoRunsOfTheIconProgramWriteTheSameFiles) {
    ASSERT_TRUE(fs::is_regular_file(iconProgram())) << iconProgram();
    // The process number keeps test runs going on at the same time out of each other's folders.
    const fs::path base =
        fs::temp_directory_path() / ("snowpaw-icons-test-" + std::to_string(::getpid()));
    fs::remove_all(base);
    for (const char* run : {"first", "second"}) {
        // The quotes keep paths with spaces whole when the shell splits the command.
        const std::string command =
            "\"" + iconProgram().string() + "\" \"" + (base / run).string() + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    std::vector<std::string> paths = {content::icons::kScalableIconPath};
    for (int size : content::icons::desktopIconSizes())
        paths.push_back(content::icons::desktopIconPath(size));
    for (const std::string& path : paths) {
        const std::vector<std::uint8_t> first = readFile(base / "first" / path);
        // Without this, a file missing from both runs would compare as equal.
        EXPECT_FALSE(first.empty()) << path;
        EXPECT_TRUE(first == readFile(base / "second" / path)) << path << " differs";
    }
    fs::remove_all(base);
}

}  // namespace
