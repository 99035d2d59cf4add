/*
 * Checks the generated outfit pictures and dress-up icons against tables of what the game can
 * show. For the outfit folders it tests the blank picture's size against kOutfitRegions, then the
 * exact list of files, then whether left pieces mirror right ones; the icons come last. File names
 * are built by itemName and pixels come from decodeAsset. The tests share nothing but constant
 * tables, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "GeneratedAssets.h"
#include "engine/Image.h"
#include "scenes/pet/OutfitGeometry.h"

namespace {

namespace fs = std::filesystem;
using content::scenes::pet::kOutfitRegions;
using content::scenes::pet::OutfitRegion;

// Relative to the asset root: decodeAsset gets it as it is, while a directory listing has to put
// SNOWPAW_ASSET_ROOT in front.
const std::string kClothes = "game/choosePage/clothes/";

// Pads to three digits, so item 7 becomes 007.png. Sixteen bytes hold even the longest int, 11
// characters, with .png and the terminator.
std::string itemName(int item) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.png", item);
    return name;
}

// The slot has a prefix the folder lacks: clothes3x is looked up as clothes_clothes3x. The result
// points into kOutfitRegions and is null for a folder without a region, so it must be checked
// before use.
const OutfitRegion* regionOf(const std::string& folder) {
    for (const OutfitRegion& region : kOutfitRegions)
        if ("clothes_" + folder == region.slot)
            return &region;
    return nullptr;
}

// Every outfit folder with the items the game can put in it.
struct FolderCase {
    const char* folder;
    std::vector<int> items;
};

// kFolders copies this during static initialisation, which follows declaration order within a
// file, so it has to stay above it.
const std::vector<int> kAllNine = {1, 2, 3, 4, 5, 6, 7, 8, 9};
const FolderCase kFolders[] = {
    {"clothes1", kAllNine},
    {"clothes2", kAllNine},
    {"clothes3", {3, 4, 5, 9}},
    {"clothes4", {3, 4, 5, 8, 9}},
    {"clothes3x", {1, 2, 7, 8}},
    {"clothes4x", {1, 2, 7}},
    {"clothes5", {1, 2, 4, 6, 7, 8, 9}},
    {"clothes6", {3, 5}},
    {"clothes9", {}},
    {"clothes10", {}},
    {"clothes11", kAllNine},
    {"clothes12", kAllNine},
};

TEST(OutfitPicturesTest, EveryFolderHasAnEmptyPictureAtAMultipleOfItsRegion) {
    for (const FolderCase& c : kFolders) {
        SCOPED_TRACE(c.folder);
        const OutfitRegion* region = regionOf(c.folder);
        ASSERT_NE(region, nullptr);
        const Decoded empty = decodeAsset(kClothes + c.folder + "/clothes00.png");
        ASSERT_GT(empty.width, 0);
        // Whole division drops a remainder and the checks below catch it: 250 over a region 100
        // wide gives scale 2, but 2 * 100 is not 250. A picture narrower than its region gives 0.
        const int scale = empty.width / static_cast<int>(region->width);
        EXPECT_GE(scale, 1);
        EXPECT_EQ(empty.width, static_cast<int>(region->width) * scale);
        EXPECT_EQ(empty.height, static_cast<int>(region->height) * scale);
        EXPECT_EQ(empty.inkPixels(), 0);
    }
}

TEST(OutfitPicturesTest, EachFolderHoldsExactlyItsItemsAtItsSizeAndNoneIsBlank) {
    int total = 0;
    for (const FolderCase& c : kFolders) {
        SCOPED_TRACE(c.folder);
        std::set<std::string> expected = {"clothes00.png"};
        for (int item : c.items)
            expected.insert(itemName(item));
        std::set<std::string> found;
        for (const auto& entry :
             fs::directory_iterator(fs::path(SNOWPAW_ASSET_ROOT) / kClothes / c.folder))
            found.insert(entry.path().filename().string());
        EXPECT_EQ(found, expected);
        // Blanks count too: 61 items and 12 blanks make the 73 expected at the end.
        total += static_cast<int>(found.size());

        const Decoded empty = decodeAsset(kClothes + c.folder + "/clothes00.png");
        for (int item : c.items) {
            SCOPED_TRACE(item);
            const Decoded picture = decodeAsset(kClothes + c.folder + "/" + itemName(item));
            EXPECT_EQ(picture.width, empty.width);
            EXPECT_EQ(picture.height, empty.height);
            // A real drawing covers a fair share of its region, not a speck.
            EXPECT_GT(picture.inkPixels(), picture.width * picture.height / 20);
        }
    }
    EXPECT_EQ(total, 73);
}

// The ink share of pixels where two pictures disagree, one of them mirrored.
double mirroredMismatch(const Decoded& right, const Decoded& left) {
    int differing = 0;
    for (int y = 0; y < right.height; ++y)
        for (int x = 0; x < right.width; ++x)
            differing += std::abs(right.alpha(x, y) - left.alpha(left.width - 1 - x, y)) > 64;
    return static_cast<double>(differing) / std::max(1, right.inkPixels());
}

TEST(OutfitPicturesTest, LeftSleevesAndShoesMirrorTheirRightPartners) {
    struct Pair {
        const char* right;
        const char* left;
        std::vector<int> items;
    };
    // Item 8 has its right piece in clothes3x but its left one in clothes4, hence a row of its
    // own.
    const Pair pairs[] = {
        {"clothes3", "clothes4", {3, 4, 5, 9}},
        {"clothes3x", "clothes4x", {1, 2, 7}},
        {"clothes3x", "clothes4", {8}},
        {"clothes11", "clothes12", kAllNine},
    };
    for (const Pair& pair : pairs)
        for (int item : pair.items) {
            SCOPED_TRACE(std::string(pair.right) + " " + pair.left + " " + itemName(item));
            const Decoded right = decodeAsset(kClothes + pair.right + "/" + itemName(item));
            const Decoded left = decodeAsset(kClothes + pair.left + "/" + itemName(item));
            ASSERT_GT(right.width, 0);
            ASSERT_EQ(right.width, left.width);
            ASSERT_EQ(right.height, left.height);
            EXPECT_LT(mirroredMismatch(right, left), 0.02);
        }
}

TEST(OutfitPicturesTest, EveryDressUpCategoryHasACentredIconForEachItem) {
    for (const char* category : {"classify002", "classify003", "classify004", "classify005"}) {
        std::set<std::string> expected;
        for (int item = 1; item <= 9; ++item)
            expected.insert(itemName(item));
        std::set<std::string> found;
        const fs::path folder =
            fs::path(SNOWPAW_ASSET_ROOT) / "game/choosePage" / category / "icon";
        for (const auto& entry : fs::directory_iterator(folder))
            found.insert(entry.path().filename().string());
        EXPECT_EQ(found, expected) << category;
        for (int item = 1; item <= 9; ++item) {
            SCOPED_TRACE(std::string(category) + " " + itemName(item));
            const Decoded icon =
                decodeAsset(std::string("game/choosePage/") + category + "/icon/" + itemName(item));
            ASSERT_EQ(icon.width, 120);
            ASSERT_EQ(icon.height, 120);
            // Starts inside out, so the first inked pixel sets all four edges. Without ink x1
            // stays -1 and the assertion after the loops fails.
            int x0 = icon.width, y0 = icon.height, x1 = -1, y1 = -1;
            for (int y = 0; y < icon.height; ++y)
                for (int x = 0; x < icon.width; ++x)
                    if (icon.alpha(x, y) > 0) {
                        x0 = std::min(x0, x);
                        x1 = std::max(x1, x);
                        y0 = std::min(y0, y);
                        y1 = std::max(y1, y);
                    }
            ASSERT_GE(x1, 0);
            // Filling the box on its longer side, centred, with transparent corners.
            EXPECT_GE(std::max(x1 - x0, y1 - y0), 90);
            // The edges are pixel indices: ink from column 10 to 109 has its middle at 59.5,
            // within the 56 to 64 allowed.
            EXPECT_NEAR((x0 + x1) / 2.0, 60, 4);
            EXPECT_NEAR((y0 + y1) / 2.0, 60, 4);
            EXPECT_EQ(icon.alpha(0, 0), 0);
            EXPECT_EQ(icon.alpha(119, 119), 0);
        }
    }
}

}  // namespace
