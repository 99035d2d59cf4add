/*
 * Checks the shared pictures, both as the list describes them and as they decode from the asset
 * tree. The first tests walk sharedPictures and filesOf to compare names, sizes and variants with
 * the files on disk. The later ones decode single pictures by path and probe their pixels for the
 * shape and position that their use depends on. The tests share no state, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "GeneratedAssets.h"
#include "engine/Image.h"
#include "pictures/SharedPictureList.h"

namespace {

namespace fs = std::filesystem;
using content::pictures::filesOf;
using content::pictures::PictureFile;
using content::pictures::sharedPictures;

// Flattens the list, keeping its order, so a picture with variants contributes several files.
std::vector<PictureFile> allFiles() {
    std::vector<PictureFile> files;
    for (const auto& picture : sharedPictures())
        for (const PictureFile& file : filesOf(picture))
            files.push_back(file);
    return files;
}

// A name must be both in the list and on disk, which catches a file left over from an entry since
// removed as well as an entry that was not generated. Listed files that are not named here do not
// fail the test.
TEST(SharedPicturesTest, EveryNameTheGameLoadsIsGenerated) {
    const std::vector<std::string> expected = {
        "button/menu.png",
        "button/menu_opened.png",
        "button/home.png",
        "button/back.png",
        "button/music_on.png",
        "button/music_off.png",
        "button/music_def_on.png",
        "button/music_def_off.png",
        "button/camera.png",
        "button/rate.png",
        "button/moregame.png",
        "button/snapshot/close.png",
        "button/snapshot/facebook.png",
        "button/snapshot/facebook_selected.png",
        "button/snapshot/email.png",
        "button/snapshot/email_selected.png",
        "button/snapshot/photos.png",
        "button/snapshot/photos_selected.png",
        "button/forParents.png",
        "button/uiButton014.png",
        "button/uiButton015.png",
        "button/uiButton016.png",
        "game/common/back.png",
        "game/common/arrow001.png",
        "game/common/hand02.png",
        "game/MainScene/tips1/tip-1.png",
        "base/none.png",
        "base/frameleft.png",
        "snapshotBg.png",
        "snapshotEffect.png",
        "appIcon.png",
        "dotWhite.png",
    };
    std::set<std::string> listed;
    for (const PictureFile& file : allFiles())
        listed.insert(file.path);
    // The checks are not fatal, so one run reports all the missing names.
    for (const std::string& name : expected) {
        EXPECT_TRUE(listed.count(name)) << name << " is not in the picture list";
        EXPECT_TRUE(fs::is_regular_file(fs::path(SNOWPAW_ASSET_ROOT) / name))
            << name << " is not under the asset root";
    }
}

TEST(SharedPicturesTest, EveryFileDecodesAtItsSizeWithStraightAlpha) {
    for (const auto& picture : sharedPictures()) {
        for (const PictureFile& file : filesOf(picture)) {
            SCOPED_TRACE(file.path);
            const Decoded decoded = decodeAsset(file.path);
            // The size belongs to the picture, so its variants must share it too.
            ASSERT_EQ(decoded.width, picture.width);
            ASSERT_EQ(decoded.height, picture.height);
            int transparentWithColour = 0;
            int visible = 0;
            for (int y = 0; y < decoded.height; ++y) {
                for (int x = 0; x < decoded.width; ++x) {
                    const std::uint8_t* p = decoded.at(x, y);
                    // Only fully transparent pixels are tested; one with alpha 1 may have any
                    // colour.
                    if (p[3] == 0 && (p[0] || p[1] || p[2]))
                        ++transparentWithColour;
                    visible += p[3] > 0;
                }
            }
            EXPECT_EQ(transparentWithColour, 0);
            // The placeholder is meant to be empty, so it is excused from the minimum. For the
            // others, a 100 x 100 picture needs more than 500 visible pixels.
            if (file.path != "base/none.png") {
                EXPECT_GT(visible, decoded.width * decoded.height / 20) << "nearly empty";
            }
        }
    }
}

TEST(SharedPicturesTest, VariantsLookDifferentAtTheSameSize) {
    for (const auto& picture : sharedPictures()) {
        const std::vector<PictureFile> files = filesOf(picture);
        // Entry 0 is the reference, so a picture with a single file has nothing to compare.
        // Variants are not compared with one another.
        for (std::size_t i = 1; i < files.size(); ++i) {
            SCOPED_TRACE(files[i].path);
            const Decoded normal = decodeAsset(files[0].path);
            const Decoded variant = decodeAsset(files[i].path);
            ASSERT_EQ(variant.width, normal.width);
            ASSERT_EQ(variant.height, normal.height);
            // Compares whole buffers, so one differing byte is enough. The sizes are asserted
            // first so that a difference must lie in the pixels.
            EXPECT_NE(variant.rgba, normal.rgba);
        }
    }
}

// Average brightness of the visible pixels, and the mean row they sit on.
struct Weight {
    double brightness;
    // Rows count down from the top, so a larger value means lower in the picture.
    double meanRow;
};

// Sums over the pixels that count and divides at the end. If none reach the alpha limit the result
// is 0 / 0, a NaN, and the comparisons made with it fail.
Weight weigh(const Decoded& picture) {
    double sum = 0, rows = 0, count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.at(x, y);
            // Leaves out soft edges and faint shadows, which would otherwise pull both averages.
            if (p[3] < 128)
                continue;
            // Dividing by 3.0 keeps the fraction: (10, 10, 11) gives 10.33 and not 10.
            sum += (p[0] + p[1] + p[2]) / 3.0;
            rows += y;
            ++count;
        }
    }
    return {sum / count, rows / count};
}

TEST(SharedPicturesTest, PressedButtonsAreDarkerAndLower) {
    for (const std::string name : {"button/snapshot/facebook", "button/snapshot/email",
                                   "button/snapshot/photos", "button/snapshot/close"}) {
        SCOPED_TRACE(name);
        const Weight normal = weigh(decodeAsset(name + ".png"));
        const Weight pressed = weigh(decodeAsset(name + "_selected.png"));
        // The margins rule out differences too small to see: against a normal 120, a pressed 114
        // passes and 115 fails.
        EXPECT_LT(pressed.brightness, normal.brightness - 5);
        // The drawing must sit more than one whole row lower, on average.
        EXPECT_GT(pressed.meanRow, normal.meanRow + 1);
    }
}

TEST(SharedPicturesTest, PlaceholderIsFullyTransparent) {
    const Decoded none = decodeAsset("base/none.png");
    // all_of is true for an empty range, so an empty decode has to be ruled out first.
    ASSERT_FALSE(none.rgba.empty());
    EXPECT_TRUE(std::all_of(none.rgba.begin(), none.rgba.end(), [](auto v) { return v == 0; }));
}

TEST(SharedPicturesTest, FlashFrameAndBrushCoverWhatTheyMust) {
    const Decoded flash = decodeAsset("snapshotEffect.png");
    // Goes byte by byte, so colour and alpha are both held to 255.
    for (std::size_t i = 0; i < flash.rgba.size(); ++i)
        ASSERT_EQ(flash.rgba[i], 255) << "the flash is opaque white everywhere";

    const Decoded frame = decodeAsset("snapshotBg.png");
    EXPECT_EQ(frame.width, 1363);
    EXPECT_EQ(frame.height, 768);
    // ASSERT stops at the first bad pixel; with EXPECT, a frame of over a million pixels could
    // flood the log.
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            ASSERT_EQ(frame.alpha(x, y), 255) << "the frame hides the scene at " << x << "," << y;

    const Decoded dot = decodeAsset("dotWhite.png");
    const std::uint8_t* centre = dot.at(dot.width / 2, dot.height / 2);
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 255);
    EXPECT_EQ(centre[2], 255);
    EXPECT_EQ(centre[3], 255);
    EXPECT_EQ(dot.alpha(0, 0), 0) << "round, so the corners are empty";
}

// The four selection corners are one picture mirrored: its centre is the corner point and
// its arms run right and down, so nothing lies up or left of the centre.
TEST(SharedPicturesTest, FrameCornerHasItsVertexAtTheCentre) {
    const Decoded corner = decodeAsset("base/frameleft.png");
    // Half the width serves for both axes, so the picture is taken to be square.
    const int c = corner.width / 2;
    EXPECT_EQ(corner.alpha(c, c), 255);
    // Eight pixels in from the right and bottom edges, the arms must still be nearly opaque, so
    // they run almost the full way.
    EXPECT_GT(corner.alpha(corner.width - 8, c), 200);
    EXPECT_GT(corner.alpha(c, corner.height - 8), 200);
    // The first point lies up and left of the vertex, the second in the open area between the two
    // arms.
    EXPECT_EQ(corner.alpha(4, 4), 0);
    EXPECT_EQ(corner.alpha(corner.width - 4, corner.height - 4), 0);
}

// The hint arrow is anchored at (1, 0.5): its tip must be at the middle of its right edge.
TEST(SharedPicturesTest, ArrowTipIsAtTheMiddleOfTheRightEdge) {
    const Decoded arrow = decodeAsset("game/common/arrow001.png");
    // Each row is scanned from the right and only as far as the best column so far, so a row must
    // reach further to replace it. If rows 3, 4 and 5 reach columns 40, 42 and 42, the tip is row
    // 4.
    int rightmost = -1, tipRow = -1;
    for (int y = 0; y < arrow.height; ++y)
        for (int x = arrow.width - 1; x > rightmost; --x)
            if (arrow.alpha(x, y) > 128) {
                rightmost = x;
                tipRow = y;
            }
    // The tip must lie in the last three columns; an arrow with no pixel above the limit keeps -1
    // and fails here.
    EXPECT_GE(rightmost, arrow.width - 3);
    // For a height of 50, the tip may be 5 rows either side of row 25.
    EXPECT_NEAR(tipRow, arrow.height / 2, arrow.height / 10);
}

// The hint hand is placed by its centre on the spot it shows: the fingertip is there and the
// hand lies below and right of it.
TEST(SharedPicturesTest, HandFingertipIsAtTheCentre) {
    const Decoded hand = decodeAsset("game/common/hand02.png");
    const int c = hand.width / 2;
    // Counts any ink in the upper left block, stopping 8 pixels short of the centre to leave room
    // for the fingertip's outline. With a width of 64, that is rows and columns 0 to 23.
    int topLeft = 0;
    for (int y = 0; y < c - 8; ++y)
        for (int x = 0; x < c - 8; ++x)
            topLeft += hand.alpha(x, y) > 0;
    EXPECT_EQ(topLeft, 0);
    // Looks at 16 rows by 24 columns from the centre down, 384 pixels in all, of which more than
    // 50 must be fully opaque.
    int nearTip = 0;
    for (int y = c; y < c + 16; ++y)
        for (int x = c - 8; x < c + 16; ++x)
            nearTip += hand.alpha(x, y) == 255;
    EXPECT_GT(nearTip, 50);
}

}  // namespace
