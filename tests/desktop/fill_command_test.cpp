/*
 * Runs the inspection program's fill command on a tiny generated page and checks its exit status,
 * its output and the picture it writes. The page is small enough for the expected result to be
 * computed pixel by pixel from the same square geometry that drew it. Exit status 1 stands for
 * work that failed and 2 for arguments that can't be understood. Images are autoreleased, so they
 * live until the fixture clears the pool after a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "ProgramRunTest.h"
#include "engine/AutoreleasePool.h"
#include "engine/Image.h"

namespace {

namespace fs = std::filesystem;

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
// The colour expected when the command is given no --colour.
const engine::Color4B kPaletteFirst(252, 240, 217, 255);

// A 10 x 10 white page with a closed black square in its upper half: columns 2 to 7,
// rows 1 to 4 from the top, so 4 x 2 pixels inside.
constexpr int kSquareLeft = 2;
constexpr int kSquareTop = 1;
constexpr int kSquareRight = 7;
constexpr int kSquareBottom = 4;

// True only for the one-pixel outline; a pixel inside the square or outside it gives false.
bool onSquare(int x, int y) {
    const bool across = x >= kSquareLeft && x <= kSquareRight;
    const bool down = y >= kSquareTop && y <= kSquareBottom;
    return (across && (y == kSquareTop || y == kSquareBottom)) ||
           (down && (x == kSquareLeft || x == kSquareRight));
}

// Strict comparisons leave columns 3 to 6 and rows 2 to 3, the 8 pixels that the report must name.
bool insideSquare(int x, int y) {
    return x > kSquareLeft && x < kSquareRight && y > kSquareTop && y < kSquareBottom;
}

class FillCommandTest : public ProgramRunTest {
  protected:
    FillCommandTest() : ProgramRunTest("SNOWPAW_INSPECT_BINARY") {}

    void SetUp() override {
        ProgramRunTest::SetUp();
        // A skip in the base's SetUp only returns from that function, so it has to be asked about
        // here before any more is prepared.
        if (IsSkipped())
            return;
        engine::Image* page = engine::Image::create();
        ASSERT_TRUE(page->initWithSize(10, 10));
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                page->setPixel(x, y, onSquare(x, y) ? kBlack : kWhite);
        ASSERT_TRUE(page->saveToFile((folder_ / "page.png").string()));
        std::ofstream(folder_ / "notes.txt") << "not a picture";
    }

    void TearDown() override {
        ProgramRunTest::TearDown();
        // Releases the images made by SetUp and readPicture; pointers to them are invalid from
        // here on.
        engine::AutoreleasePool::getInstance().clear();
    }

    // Gives null if the bytes can't be decoded, so callers assert on the result before they read
    // pixels. The image belongs to the autorelease pool and must not be deleted by the caller.
    engine::Image* readPicture(const fs::path& path) {
        const std::string bytes = readFile(path);
        engine::Image* image = engine::Image::create();
        if (!image->initWithImageData(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                      bytes.size()))
            return nullptr;
        return image;
    }
};

// Compares the whole page, so a fill that leaks through the outline, misses a corner or recolours
// the outline itself is caught.
void expectSquareFilledWith(const engine::Image* picture, const engine::Color4B& colour) {
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const engine::Color4B expected = insideSquare(x, y) ? colour
                                             : onSquare(x, y)   ? kBlack
                                                                : kWhite;
            EXPECT_EQ(picture->getPixel(x, y), expected) << x << ", " << y;
        }
    }
}

// The count is exact but the time may be any number with two decimals. The match covers the whole
// output, so extra text fails it too.
const std::regex kReport("painted 8 pixels in [0-9]+\\.[0-9]{2} ms\n");

TEST_F(FillCommandTest, FillsTheSquareFromAPointCountedFromTheTopAndWritesThePicture) {
    // Counting from the bottom would put row 2 at row 7 from the top, outside the square, where 76
    // white pixels are connected instead of 8.
    ASSERT_EQ(run("fill page.png 4 2 --out filled.png"), 0) << err_;
    EXPECT_TRUE(std::regex_match(out_, kReport)) << out_;
    engine::Image* filled = readPicture(folder_ / "filled.png");
    ASSERT_NE(filled, nullptr);
    expectSquareFilledWith(filled, kPaletteFirst);
}

TEST_F(FillCommandTest, TakesTheColourAndLeavesThePageAloneWithoutOut) {
    const std::string page = readFile(folder_ / "page.png");
    // Pixel (6, 3) is the inside corner at the lower right; the later run starts from (3, 2), the
    // opposite one. Both must fill the same area.
    ASSERT_EQ(run("fill page.png 6 3 --colour 10,20,30"), 0) << err_;
    EXPECT_TRUE(std::regex_match(out_, kReport)) << out_;
    EXPECT_EQ(readFile(folder_ / "page.png"), page);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
        EXPECT_TRUE(entry.path().extension() != ".png" || entry.path().filename() == "page.png")
            << entry.path() << " was written";
    ASSERT_EQ(run("fill page.png 3 2 --colour 10,20,30 --out filled.png"), 0) << err_;
    engine::Image* filled = readPicture(folder_ / "filled.png");
    ASSERT_NE(filled, nullptr);
    expectSquareFilledWith(filled, engine::Color4B(10, 20, 30, 255));
}

TEST_F(FillCommandTest, UnreadablePicturesPointsOutsideAndUnwritableOutputsFail) {
    // Columns and rows run from 0 to 9, so 10 is just outside. Negative numbers are read as valid
    // numbers that miss the page, which is why they give 1 and not 2.
    for (const char* arguments :
         {"fill missing.png 1 1", "fill notes.txt 1 1", "fill page.png 10 2", "fill page.png 4 10",
          "fill page.png -1 2", "fill page.png 4 -1", "fill page.png 4 2 --out nowhere/out.png"}) {
        EXPECT_EQ(run(arguments), 1) << arguments;
        EXPECT_NE(err_.find("snowpaw-inspect: "), std::string::npos) << arguments;
    }
    EXPECT_FALSE(fs::exists(folder_ / "nowhere"));
}

TEST_F(FillCommandTest, BadArgumentsExitWithTwoAndTheUsage) {
    // The last entry has both a missing file and a bad number. It must give 2, so arguments are
    // checked before the picture is opened.
    for (const char* arguments :
         {"fill", "fill page.png", "fill page.png 4", "fill page.png x 2", "fill page.png 4 2.5",
          "fill page.png 4 2 extra", "fill page.png 4 2 --colour", "fill page.png 4 2 --colour 1,2",
          "fill page.png 4 2 --colour 1,2,3,4", "fill page.png 4 2 --colour 1,2,256",
          "fill page.png 4 2 --colour a,b,c", "fill page.png 4 2 --colour 1,,3",
          "fill page.png 4 2 --out", "fill page.png 4 2 --out ''", "fill page.png 4 2 --zoom 2",
          "fill missing.png x 2"}) {
        EXPECT_EQ(run(arguments), 2) << arguments;
        EXPECT_TRUE(out_.empty()) << arguments;
        EXPECT_NE(err_.find("usage: snowpaw-inspect"), std::string::npos) << arguments;
    }
}

}  // namespace
