/*
 * Checks the content that the tree scene relies on: the layout with its pictures, the drawing of
 * the tree, and the skeletal rigs. The layout tests share a fixture that parses the layout anew
 * before each test; a test finds a node by its key, takes the picture path from it and decodes
 * that picture. The drawing is sampled against the geometry that the scene's own header gives, and
 * each rig runs as a separate parameterised case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeneratedAssets.h"
#include "GeneratedLayouts.h"
#include "GeneratedRigs.h"
#include "scenes/p004/TreeGeometry.h"

namespace {

namespace p004 = content::scenes::p004;
using Json = nlohmann::json;

class TreeLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        layout = readLayout(p004::kTreeLayout);
        // A fatal failure in SetUp keeps the test body from running, so node() does not look up
        // "widgetTree" in a layout that failed to parse.
        ASSERT_FALSE(layout.is_discarded());
    }
    const Json* node(const std::string& key) const {
        return findNode(layout.at("widgetTree"), key).node;
    }
    // The node's rectangle in the layer, from its picture and centre.
    engine::Rect pictureRect(const std::string& key) const {
        const Json* found = node(key);
        // A missing node gives a default rectangle, not a failure. The keys measured below are
        // among those the first test requires.
        if (!found)
            return {};
        const Decoded picture = decodeAsset(picturePath(*found));
        const Json& o = options(*found);
        // Only x and y are read from the options. A picture 100 wide centred at x 300 spans 250 to
        // 350.
        return {o.at("x").get<float>() - picture.width / 2.0f,
                o.at("y").get<float>() - picture.height / 2.0f, static_cast<float>(picture.width),
                static_cast<float>(picture.height)};
    }
    Json layout;
};

TEST_F(TreeLayoutTest, EveryKeyTheGameLooksUpIsThereWithItsPicture) {
    std::vector<std::string> keys = {"tree", "ashbinF", "ashbinB", "ashbinCorver", "arrow"};
    for (int n = 1; n <= 5; ++n) {
        keys.push_back(p004::boxKey(n));
        keys.push_back(p004::boxKey(n) + "s");
    }
    for (int kind = 1; kind <= 4; ++kind)
        keys.push_back(p004::thingKey(kind));
    for (const std::string& key : keys) {
        const Json* found = node(key);
        // This stops the test at a missing key, because the next line dereferences the node.
        ASSERT_NE(found, nullptr) << key;
        EXPECT_GT(decodeAsset(picturePath(*found)).width, 0) << key;
    }
    ASSERT_NE(node("thing005"), nullptr);
    // A node without a "visible" entry counts as visible here, so the arrow must say false
    // outright.
    EXPECT_EQ(options(*node("arrow")).value("visible", true), false);
}

TEST_F(TreeLayoutTest, EveryDesignAndTheDrapedGarlandsExist) {
    // Kinds count from 1 and the array from 0, so kind 1 reads kDesignCounts[0].
    for (int kind = 1; kind <= p004::kKindCount; ++kind)
        for (int design = 1; design <= p004::kDesignCounts[kind - 1]; ++design)
            EXPECT_GT(decodeAsset(p004::designPath(kind, design)).width, 0) << kind << design;
    for (int design = 1; design <= 3; ++design)
        EXPECT_GT(decodeAsset(p004::drapedGarlandPath(design)).width, 0) << design;
}

TEST_F(TreeLayoutTest, WaitingDecorationsStayOffTheTreeAndOutOfTheBinZone) {
    const engine::Rect tree = pictureRect("tree");
    const engine::Rect bin = pictureRect("ashbinF");
    // The zone is 80 narrower than the bin picture and shares its middle. A bin 200 wide centred
    // at 600 gives (200 - 80) / 2 = 60, so the zone starts at 540.
    const float zoneLeft = bin.getMidX() - (bin.size.width - 80) / 2;
    for (int kind = 1; kind <= 4; ++kind) {
        const engine::Rect thing = pictureRect(p004::thingKey(kind));
        EXPECT_FALSE(thing.intersectsRect(tree)) << kind;
        EXPECT_LT(thing.getMaxX(), zoneLeft) << kind;
    }
}

TEST(TreePictureTest, OpaqueExactlyOverTheDrawnShape) {
    const Decoded tree = decodeAsset(p004::kTreePath);
    ASSERT_EQ(tree.width, p004::kTreeWidth);
    ASSERT_EQ(tree.height, p004::kTreeHeight);
    int opaque = 0;
    // Every third pixel in both directions is enough, and cuts the work to about a ninth.
    for (int y = 0; y < tree.height; y += 3)
        for (int x = 0; x < tree.width; x += 3) {
            // The half moves the sample to the pixel's centre. Depth is positive inside the shape
            // and negative outside; within 4 of the outline nothing is checked, which leaves room
            // for softened edges.
            const double depth = p004::treeDepth(x + 0.5, y + 0.5);
            if (depth > 4) {
                EXPECT_EQ(tree.alpha(x, y), 255) << x << "," << y;
                ++opaque;
            } else if (depth < -4) {
                EXPECT_EQ(tree.alpha(x, y), 0) << x << "," << y;
            }
        }
    // Without this count the loop would also pass if the geometry put no sample inside the shape.
    EXPECT_GT(opaque, 5000);
    // Only the pot and the trunk's foot lie in the rows that never count.
    const int uncountedTop = tree.height - p004::kUncountedRows;
    for (const p004::Tier& tier : p004::kTiers)
        EXPECT_LT(tier.baseY + 4, uncountedTop);
    EXPECT_GT(p004::kPot.top, uncountedTop);
}

struct RigCase {
    std::string path;
    std::string animation;
};

class TreeRigTest : public ::testing::TestWithParam<RigCase> {};

TEST_P(TreeRigTest, ReadsBackWithItsAnimation) {
    GeneratedRig rig(GetParam().path);
    ASSERT_NE(rig.data, nullptr) << GetParam().path;
    EXPECT_TRUE(rig.errors.empty());
    const skeletal::Animation* animation = rig.data->findAnimation(GetParam().animation);
    ASSERT_NE(animation, nullptr);
    EXPECT_GT(animation->getDuration(), 0.5f);
}

std::vector<RigCase> treeRigs() {
    std::vector<RigCase> rigs;
    for (int design = 1; design <= p004::kBellDesigns; ++design)
        rigs.push_back({p004::bellRig(design), p004::kBellAnimation});
    for (int design = 1; design <= 3; ++design)
        rigs.push_back({p004::lightRig(design), p004::kLightAnimation});
    return rigs;
}

// Each rig becomes its own test, so one that fails to load does not hide the others.
INSTANTIATE_TEST_SUITE_P(Rigs, TreeRigTest, ::testing::ValuesIn(treeRigs()));

}  // namespace
