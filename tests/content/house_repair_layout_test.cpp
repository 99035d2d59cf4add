/*
 * Checks the house repair scene's generated layouts and pictures, and the geometry constants
 * behind them, against what the game relies on. The layout tests parse a JSON file and look nodes
 * up by key below its widgetTree, then compare tags, opacity and positions. The test of the drags
 * opens no layout: it works from the constants alone, rebuilding with boxes where a tool, a
 * carried leaf or the water ends up for a given finger position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "GeneratedAssets.h"
#include "GeneratedLayouts.h"
#include "scenes/p002/RepairGeometry.h"

namespace {

namespace p002 = content::scenes::p002;
using Json = nlohmann::json;

struct Box {
    double left;
    double bottom;
    double right;
    double top;

    // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x
    // 10 and one starting at x 10 are apart.
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    // Here the edges count as inside, unlike in overlaps.
    bool contains(double x, double y) const {
        return x >= left && x <= right && y >= bottom && y <= top;
    }
};

// Centre (100, 50) with size 40 by 20 gives left 80, bottom 40, right 120 and top 60.
Box boxAround(double x, double y, double width, double height) {
    return {x - width / 2, y - height / 2, x + width / 2, y + height / 2};
}

class RepairLayoutTest : public ::testing::Test {
  protected:
    // ASSERT macros can't be used in a function that returns a value, so a layout that does not
    // parse is recorded as a failure and handed back discarded. Calling at() on such a value
    // throws.
    Json read(const std::string& path) {
        Json json = readLayout(path);
        EXPECT_FALSE(json.is_discarded()) << path;
        return json;
    }
    // The node found belongs to the layout passed in, so the layout has to be kept alive for as
    // long as the pointer is used.
    static const Json* find(const Json& layout, const std::string& key) {
        return findNode(layout.at("widgetTree"), key).node;
    }
};

TEST_F(RepairLayoutTest, YardHasEveryKeyTheGameLooksUpWithItsTag) {
    const Json yard = read(p002::kRepairLayout);
    ASSERT_FALSE(yard.is_discarded());
    std::vector<std::string> keys = {"animal01", "animal02", "dustbin", "dust", "bg"};
    for (int i = 1; i <= 5; ++i) {
        keys.push_back("leaves0" + std::to_string(i));
        keys.push_back("mud00" + std::to_string(i));
    }
    // The number is padded to two digits: water01 to water09, then water10 and water11.
    for (int i = 1; i <= 11; ++i)
        keys.push_back(std::string(i < 10 ? "water0" : "water") + std::to_string(i));
    for (const std::string& key : keys)
        EXPECT_NE(find(yard, key), nullptr) << key;
    for (const p002::Tool& tool : p002::kTools) {
        const Json* node = find(yard, tool.key);
        ASSERT_NE(node, nullptr) << tool.key;
        EXPECT_EQ(options(*node).at("tag").get<int>(), tool.tag) << tool.key;
    }
    for (int i = 1; i <= 2; ++i) {
        const FoundNode hole = findNode(yard.at("widgetTree"), "hole0" + std::to_string(i));
        ASSERT_NE(hole.node, nullptr);
        // The parent is compared by address, so a hole nested deeper fails even if its parent has
        // the same contents as the layer.
        EXPECT_EQ(hole.parent, &yard.at("widgetTree")) << "a hole is a child of the layer";
        EXPECT_EQ(options(*hole.node).at("tag").get<int>(), i);
    }
    const Json* hose = find(yard, "tool04");
    ASSERT_NE(hose, nullptr);
    ASSERT_EQ(hose->at("children").size(), 1u);
    EXPECT_EQ(options(hose->at("children")[0]).at("tag").get<int>(), 100);
    // All eleven puddles have to be in the layout from the start, but fully transparent.
    for (int i = 1; i <= 11; ++i) {
        const Json* puddle =
            find(yard, std::string(i < 10 ? "water0" : "water") + std::to_string(i));
        ASSERT_NE(puddle, nullptr);
        EXPECT_EQ(options(*puddle).at("opacity").get<int>(), 0);
    }
}

TEST_F(RepairLayoutTest, DialogAndStoryKeys) {
    const Json dialog = read(p002::kDialogLayout);
    for (const char* key : {"close", "hammer", "crowbar", "brokenBorad", "RightBoard"})
        EXPECT_NE(find(dialog, key), nullptr) << key;
    const Json* board = find(dialog, "RightBoard");
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->at("children").size(), 4u);
    // The tags follow the order of the children, 1 to 4, so reordering the rivets in the layout
    // breaks this even if none of them moves.
    for (int i = 0; i < 4; ++i) {
        const Json& rivet = options(board->at("children")[i]);
        EXPECT_EQ(rivet.at("tag").get<int>(), i + 1);
        // Placed from the board's centre, on the board.
        EXPECT_LT(std::abs(rivet.at("x").get<double>()), p002::kBoardWidth / 2.0);
        EXPECT_LT(std::abs(rivet.at("y").get<double>()), p002::kBoardHeight / 2.0);
    }
    // The temporary layout lives until the end of this statement, which is long enough to compare
    // the pointer with null.
    EXPECT_NE(find(read(p002::kStoryLayout), "close"), nullptr);
}

TEST_F(RepairLayoutTest, EverySuffixSwapFindsAPictureOfTheSameSize) {
    const std::string folder = p002::kRepairFolder;
    // The suffix goes between the name and the extension, so board.png is compared with
    // board_001.png and with board_002.png.
    const std::pair<std::string, std::string> swaps[] = {
        {"rake", "_001"}, {"mop", "_s"}, {"rivet", "_in"}, {"board", "_001"}, {"board", "_002"}};
    for (const auto& [name, suffix] : swaps) {
        const Decoded base = decodeAsset(folder + name + ".png");
        const Decoded swapped = decodeAsset(folder + name + suffix + ".png");
        // Two empty pictures would pass the equality checks below, so the base must first be shown
        // to have a width.
        EXPECT_GT(base.width, 0) << name;
        EXPECT_EQ(base.width, swapped.width) << name << suffix;
        EXPECT_EQ(base.height, swapped.height) << name << suffix;
    }
}

// Each job is done by straight drags: what the game's rules reach from a finger.
TEST_F(RepairLayoutTest, JobsReachableByStraightDrags) {
    // The carried leaf lands in the slid-in bin.
    const Box bin = boxAround(p002::kBinHome.x + p002::kBinSlide, p002::kBinHome.y, p002::kBinWidth,
                              p002::kBinHeight);
    // The leaf hangs at a fixed offset from the finger, so it is the leaf's point, not the
    // finger's, that must lie in the bin.
    EXPECT_TRUE(bin.contains(p002::kBinDropFinger.x + p002::kCarryFromFingerX,
                             p002::kBinDropFinger.y + p002::kCarryFromFingerY));
    // Leaves lie between the rake and the bin, clear of the bin.
    for (const p002::Spot& leaf : p002::kLeaves) {
        EXPECT_GT(leaf.x, bin.right);
        EXPECT_LT(leaf.x, p002::kTools[0].x);
    }
    // The hammer tool's corner square, with the finger on a hole's centre.
    const p002::Tool& hammer = p002::kTools[2];
    for (const p002::Spot& hole : p002::kHoles) {
        const double x = hole.x;
        const double y = hole.y + 30;
        // The tool's centre is 30 above the finger, and the square is the 30 by 30 one at its
        // bottom right. For a tool 100 by 80 and a finger at (200, 300), the centre is (200, 330)
        // and the square runs from (220, 290) to (250, 320).
        const Box corner{x + hammer.width / 2.0 - 30, y - hammer.height / 2.0,
                         x + hammer.width / 2.0, y - hammer.height / 2.0 + 30};
        EXPECT_TRUE(
            corner.overlaps(boxAround(hole.x, hole.y, p002::kHoleWidth, p002::kHoleHeight)));
    }
    // The hose held at one spot covers every mud patch.
    const p002::Tool& hose = p002::kTools[3];
    const Box water = boxAround(p002::kHoseFinger.x,
                                p002::kHoseFinger.y - hose.height / 2.0 - p002::kWaterAreaBelow,
                                p002::kWaterAreaWidth, p002::kWaterAreaHeight);
    // Overlap is enough here: each patch needs some part in the water, not its whole area.
    for (const p002::Spot& mud : p002::kMud)
        EXPECT_TRUE(water.overlaps(boxAround(mud.x, mud.y, p002::kMudWidth, p002::kMudHeight)));
    // Rivets further apart than the hammer's 90-wide head.
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(p002::kRivets[i].x - p002::kRivets[i - 1].x - p002::kRivetSize, 90);
}

}  // namespace
