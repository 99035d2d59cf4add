/*
 * Tests the street scene's layout, pictures and house rig, and the choice dialog's layout. The
 * layout tests parse JSON, find nodes by key and compare their options with the geometry
 * constants, decoding the pictures that nodes name to check real sizes and pixels. The house rig
 * tests load the rig through the skeletal runtime and compare poses taken at the start or end of
 * animations. Their fixture swaps the global asset root for the length of a test and puts it back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GeneratedAssets.h"
#include "GeneratedLayouts.h"
#include "engine/FileUtils.h"
#include "engine/TextureCache.h"
#include "scenes/street/StreetGeometry.h"
#include "skeletal/Atlas.h"
#include "skeletal/Bone.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonData.h"
#include "skeletal/Slot.h"

namespace {

namespace street = content::scenes::street;
using Json = nlohmann::json;

const char* const kStreet = "game/json/street.json";
const char* const kDialog = "game/json/chooseDialog.json";

// Looks at direct children only and returns the first match, or null. A child without a tag counts
// as tag 0. The pointer leads into node, so it is good only while that JSON lives.
const Json* childWithTag(const Json& node, int tag) {
    for (const Json& child : node.at("children"))
        if (child.at("options").value("tag", 0) == tag)
            return &child;
    return nullptr;
}

// Appends the node's own pictures, then those of its children, depth first. A picture used twice
// is listed twice.
void collectPictures(const Json& node, std::vector<std::string>& paths) {
    for (const char* role : {"fileNameData", "normalData", "pressedData", "disabledData"})
        if (options(node).contains(role))
            paths.push_back(options(node).at(role).at("path"));
    for (const Json& child : node.at("children"))
        collectPictures(child, paths);
}

// The tile's pictures, left to right, as the layout lays them in the tile.
std::vector<const Json*> tilePictures(const Json& tile) {
    // Houses are ImageViews in the same tile, so names starting with house_ are kept out; giving
    // rfind the position 0 makes it a prefix test. The order is that of the children.
    std::vector<const Json*> pictures;
    for (const Json& child : tile.at("children"))
        if (child.at("classname") == "ImageView" &&
            options(child).value("name", "").rfind("house_", 0) != 0)
            pictures.push_back(&child);
    return pictures;
}

class StreetLayoutTest : public ::testing::Test {
  protected:
    // A layout that cannot be parsed is discarded; failing here keeps the test bodies from reading
    // it.
    void SetUp() override {
        layout = readLayout(kStreet);
        ASSERT_FALSE(layout.is_discarded());
    }
    const Json& root() const { return layout.at("widgetTree"); }

    Json layout;
};

TEST_F(StreetLayoutTest, EveryKeyTheSceneLooksUpIsThereWithItsKindAndParent) {
    struct Case {
        std::string key;
        const char* kind;
        std::string parent;
        int z;
    };
    std::vector<Case> cases = {
        {"street_1", "Panel", "root", 10},
        {"street_2", "Panel", "root", 10},
        {"sky_1", "", "root", 1},
        {"sky_2", "", "root", 1},
        {"cloud_1", "", "root", 2},
        {"cloud_2", "", "root", 2},
        {"mountain1_1", "", "root", 3},
        {"mountain1_2", "", "root", 3},
        {"mountain2_1", "", "root", 4},
        {"mountain2_2", "", "root", 4},
        {"model", "ImageView", "root", 20},
        {"deerAni", "MqSpineView", "root", 15},
        {"xueqiao", "MqSpineView", "root", 5},
        {"balloon", "Button", "street_1", 2},
        {"streeAni", "MqSpineView", "street_2", 2},
    };
    // Houses 1 to 4 belong to the first street tile and 5 to 8 to the second, so house_5 must hang
    // from street_2 and Button_5 from house_5.
    for (int house = 1; house <= 8; ++house) {
        const std::string n = std::to_string(house);
        cases.push_back({"house_" + n, "ImageView", house <= 4 ? "street_1" : "street_2", 1});
        cases.push_back({"Button_" + n, "Button", "house_" + n, -1});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const FoundNode found = findNode(root(), c.key);
        ASSERT_NE(found.node, nullptr);
        const std::string kind = found.node->at("classname");
        // A case without a kind may be either a Panel built from pieces or a single picture; the
        // tile test below handles both.
        if (*c.kind)
            EXPECT_EQ(kind, c.kind);
        else
            EXPECT_TRUE(kind == "Panel" || kind == "ImageView") << kind;
        // The parent is checked by name, so a node moved elsewhere in the tree fails even if its
        // key is still found.
        EXPECT_EQ(options(*found.parent).value("name", ""), c.parent);
        EXPECT_EQ(options(*found.node).at("ZOrder"), c.z);
    }
}

TEST_F(StreetLayoutTest, TilesArePairsSideBySideAsWideAsTheirStep) {
    struct Pair {
        const char* key;
        double width;
    };
    const Pair pairs[] = {{"street", street::kStreetTileWidth},
                          {"sky", street::kBackTileWidth},
                          {"cloud", street::kBackTileWidth},
                          {"mountain1", street::kBackTileWidth},
                          {"mountain2", street::kBackTileWidth}};
    for (const Pair& pair : pairs) {
        double firstY = 0;
        for (int tile = 1; tile <= 2; ++tile) {
            const std::string key = std::string(pair.key) + "_" + std::to_string(tile);
            SCOPED_TRACE(key);
            const FoundNode found = findNode(root(), key);
            ASSERT_NE(found.node, nullptr);
            const Json& o = options(*found.node);
            EXPECT_EQ(o.at("anchorPointX"), 0);
            EXPECT_EQ(o.at("anchorPointY"), 0);
            // With the anchor in the lower left corner, x is the left edge: 0 for tile 1 and one
            // full width for tile 2, so the two meet without gap or overlap.
            EXPECT_DOUBLE_EQ(o.at("x"), (tile - 1) * pair.width);
            if (tile == 1)
                firstY = o.at("y");
            EXPECT_DOUBLE_EQ(o.at("y"), firstY);
            if (std::string(pair.key) == "street") {
                EXPECT_DOUBLE_EQ(o.at("y"), street::kStreetTileY);
            }
            // Running total of the picture widths, which is also where the next picture must
            // begin: after pieces of 1000 and 800, a third belongs at x 1800.
            double width = 0;
            if (found.node->at("classname") == "Panel") {
                EXPECT_DOUBLE_EQ(o.at("width"), pair.width);
                // Its pictures cover the tile from edge to edge, one after the other.
                for (const Json* piece : tilePictures(*found.node)) {
                    EXPECT_DOUBLE_EQ(options(*piece).at("x"), width);
                    EXPECT_EQ(options(*piece).at("anchorPointX"), 0);
                    width += decodeAsset(picturePath(*piece)).width;
                }
            } else {
                width = decodeAsset(picturePath(*found.node)).width;
            }
            EXPECT_DOUBLE_EQ(width, pair.width);
        }
    }
}

TEST_F(StreetLayoutTest, HousesStandOnThePavementWithBodyRigAndClearButton) {
    for (int house = 1; house <= 8; ++house) {
        SCOPED_TRACE(house);
        const FoundNode found = findNode(root(), "house_" + std::to_string(house));
        ASSERT_NE(found.node, nullptr);
        const Json& node = *found.node;
        const Json& o = options(node);
        // Positions repeat in each tile: houses 1 and 5 both use index 0, houses 4 and 8 index 3.
        EXPECT_DOUBLE_EQ(o.at("x"), street::kHouseCentresX[(house - 1) % 4]);
        EXPECT_DOUBLE_EQ(o.at("y"), street::kPavementY);
        // Anchored at the middle of the base, so x is the house's centre and y its foot on the
        // pavement.
        EXPECT_EQ(o.at("anchorPointX"), 0.5);
        EXPECT_EQ(o.at("anchorPointY"), 0);
        EXPECT_LE(o.at("ZOrder"), 4);
        const Decoded front = decodeAsset(picturePath(node));
        EXPECT_EQ(front.width, street::kHouseWidth);
        EXPECT_EQ(front.height, street::kHouseHeight);
        // The overlay is mostly clear, so the body and the rig show through it.
        EXPECT_LT(front.inkPixels(), front.width * front.height / 2);

        // Body and rig are found by tag and the first match is taken, so 33 and 34 must stay
        // unique among a house's children.
        const Json* body = childWithTag(node, 33);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->at("classname"), "ImageView");
        EXPECT_DOUBLE_EQ(options(*body).at("y"), street::kHouseHeight / 2);
        const Decoded picture = decodeAsset(picturePath(*body));
        EXPECT_EQ(picture.width, street::kHouseWidth);
        EXPECT_EQ(picture.height, street::kHouseHeight);

        const Json* rig = childWithTag(node, 34);
        ASSERT_NE(rig, nullptr);
        EXPECT_EQ(rig->at("classname"), "MqSpineView");
        EXPECT_DOUBLE_EQ(options(*rig).at("x"), 0);
        EXPECT_DOUBLE_EQ(options(*rig).at("y"), 0);
        // customProperty is a string that itself holds JSON, so it needs a second parse. The
        // explicit std::string fixes the type that the option converts to.
        const Json property = Json::parse(std::string(options(*rig).at("customProperty")));
        EXPECT_EQ(property.at("JsonFile"), std::string(street::kHouseRig) + ".json");

        // Searching from the house rather than the root shows that the button belongs to this
        // house.
        const FoundNode button = findNode(node, "Button_" + std::to_string(house));
        ASSERT_NE(button.node, nullptr);
        const Decoded clear = decodeAsset(picturePath(*button.node));
        EXPECT_EQ(clear.width, street::kHouseWidth);
        EXPECT_EQ(clear.height, street::kHouseHeight);
        // No ink at full house size: the button covers the whole front yet shows nothing of its
        // own.
        EXPECT_EQ(clear.inkPixels(), 0);
    }
}

TEST_F(StreetLayoutTest, PlaceholdersHaveTheirSizes) {
    const Json& model = *findNode(root(), "model").node;
    EXPECT_DOUBLE_EQ(options(model).at("width"), street::kPetPlaceWidth);
    EXPECT_DOUBLE_EQ(options(model).at("height"), street::kPetPlaceHeight);
    EXPECT_DOUBLE_EQ(options(model).at("x"), street::kPetPlaceX);
    EXPECT_DOUBLE_EQ(options(model).at("y"), street::kPetPlaceY);
    const Json& balloon = *findNode(root(), "balloon").node;
    EXPECT_DOUBLE_EQ(options(balloon).at("width"), street::kBalloonWidth);
    EXPECT_DOUBLE_EQ(options(balloon).at("height"), street::kBalloonHeight);
    EXPECT_DOUBLE_EQ(options(balloon).at("x"), street::kBalloonX);
    // The anchor may sit anywhere up the button, so the lower edge is worked out: y 300 with
    // height 420 and anchor 0.5 gives 300 - 210 = 90.
    const double bottom = double(options(balloon).at("y")) -
                          street::kBalloonHeight * double(options(balloon).at("anchorPointY"));
    EXPECT_DOUBLE_EQ(bottom, street::kPavementY);
}

TEST(StreetPicturesTest, EveryPictureLoadsNoWiderThanDevicesTakeAndIsNamedAsTheGameLooksItUp) {
    for (const char* path : {kStreet, kDialog}) {
        const Json layout = readLayout(path);
        ASSERT_FALSE(layout.is_discarded()) << path;
        std::vector<std::string> pictures;
        collectPictures(layout.at("widgetTree"), pictures);
        // Without this, an empty list would pass the loop unchecked.
        ASSERT_FALSE(pictures.empty());
        for (const std::string& picture : pictures) {
            SCOPED_TRACE(picture);
            const Decoded decoded = decodeAsset(picture);
            EXPECT_GT(decoded.width, 0);
            EXPECT_LE(decoded.width, street::kMaxTextureWidth);
            // Keeps the name after the last slash; with no slash, npos + 1 wraps to 0 and the
            // whole path is kept.
            std::string file = picture.substr(picture.rfind('/') + 1);
            const std::string pressed = "_selected.png";
            if (file.size() > pressed.size() &&
                file.compare(file.size() - pressed.size(), pressed.size(), pressed) == 0)
                file.erase(file.size() - pressed.size());
            // Once the pressed suffix is cut, no underscore may be left: lamp_selected.png becomes
            // lamp and passes, while red_lamp.png fails.
            EXPECT_EQ(file.find('_'), std::string::npos);
        }
    }
}

// How far apart two columns of pixels are: the mean difference of their channels.
double columnDistance(const Decoded& a, int ax, const Decoded& b, int bx) {
    // This check is not fatal, so the loop goes by the shorter height and stays within both
    // pictures.
    EXPECT_EQ(a.height, b.height);
    double sum = 0;
    for (int y = 0; y < std::min(a.height, b.height); ++y)
        for (int c = 0; c < 4; ++c)
            sum += std::abs(a.at(ax, y)[c] - b.at(bx, y)[c]);
    // Four channels a pixel: two rows that differ by 3 in each channel sum to 24, and 24 / 8 gives
    // 3. The max with 1 avoids dividing by zero when a picture has no rows.
    return sum / (4.0 * std::max(1, std::min(a.height, b.height)));
}

TEST_F(StreetLayoutTest, EveryPairJoinsSeamlesslyBothWays) {
    for (const char* pair : {"street", "sky", "cloud", "mountain1", "mountain2"}) {
        std::vector<Decoded> firsts;
        std::vector<Decoded> lasts;
        for (int tile = 1; tile <= 2; ++tile) {
            const Json& node =
                *findNode(root(), std::string(pair) + "_" + std::to_string(tile)).node;
            std::vector<const Json*> pieces = tilePictures(node);
            // A tile without picture children is itself the picture.
            if (pieces.empty())
                pieces.push_back(&node);
            firsts.push_back(decodeAsset(picturePath(*pieces.front())));
            lasts.push_back(decodeAsset(picturePath(*pieces.back())));
        }
        // Pass 0 joins the last picture of tile 1 to the first of tile 2; pass 1 joins the last of
        // tile 2 to the first of tile 1.
        for (int from = 0; from < 2; ++from) {
            SCOPED_TRACE(std::string(pair) + " " + std::to_string(from + 1) + " to " +
                         std::to_string(2 - from));
            const Decoded& left = lasts[from];
            const Decoded& right = firsts[1 - from];
            ASSERT_GT(left.width, 1);
            // Neighbouring columns across the join differ no more than neighbours within a tile.
            const double across = columnDistance(left, left.width - 1, right, 0);
            const double within = columnDistance(right, 0, right, 1);
            // The allowance of 2 lets a flat picture, where within is 0, have a slight step at the
            // join: 1.5 passes and 2 does not.
            EXPECT_LT(across, within + 2.0);
        }
    }
}

// Reads the house rig the way the game does.
class HouseRigTest : public ::testing::Test {
  protected:
    // The old root is saved before the first check that can fail, because TearDown still runs
    // after a failed SetUp and puts it back.
    void SetUp() override {
        savedRoot = engine::FileUtils::getInstance().getAssetRoot();
        engine::FileUtils::getInstance().setAssetRoot(SNOWPAW_ASSET_ROOT);
        const std::string rig = street::kHouseRig;
        skeletal::Atlas* atlas = skeletal::Atlas::createFromFile(rig + ".atlas");
        ASSERT_NE(atlas, nullptr);
        data = skeletal::SkeletonData::createFromFile(rig + ".json", atlas);
        ASSERT_NE(data, nullptr);
    }
    void TearDown() override {
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().setAssetRoot(savedRoot);
    }

    // Holds copies of local values, so they outlive the skeleton that pose() makes and drops.
    struct Pose {
        std::vector<skeletal::BoneTransform> bones;
        std::vector<engine::Color4F> colours;
    };
    // Applies the animation to a fresh setup pose, so values it does not key are those at rest. A
    // null name gives the setup pose itself, and an unknown name records a failure and gives it
    // too. World transforms are not updated, as only local values are read.
    Pose pose(const char* animation, bool atEnd) const {
        skeletal::Skeleton skeleton(data);
        skeleton.setToSetupPose();
        if (animation) {
            const auto* found = data->findAnimation(animation);
            EXPECT_NE(found, nullptr) << animation;
            if (found)
                found->apply(skeleton, atEnd ? found->getDuration() : 0, false);
        }
        Pose out;
        for (const auto& bone : skeleton.getBones())
            out.bones.push_back(bone.local());
        for (const auto& slot : skeleton.getSlots())
            out.colours.push_back(slot.getColor());
        return out;
    }
    // The door's x scale tells how far it is shut: 1 is closed, and smaller is wider open.
    double doorOpening(const Pose& pose) const {
        return pose.bones[data->findBoneIndex("door")].scaleX;
    }

    std::string savedRoot;
    skeletal::SkeletonData* data = nullptr;
};

TEST_F(HouseRigTest, EachAnimationBeginsWhereTheOneBeforeEnds) {
    ASSERT_GE(data->findBoneIndex("root"), 0);
    ASSERT_GE(data->findBoneIndex("door"), 0);
    struct Handover {
        const char* from;  // null: the setup pose
        bool fromEnd;
        const char* to;
    };
    const Handover handovers[] = {
        {nullptr, false, "aniHouse04"},      // set-up plays the rest pose
        {"aniHouse01", true, "aniHouse02"},  // the greeting hands over to the loop
        {"aniHouse02", true, "aniHouse02"},  // the loop joins up
    };
    for (const Handover& h : handovers) {
        SCOPED_TRACE(std::string(h.from ? h.from : "setup") + " to " + h.to);
        const Pose a = pose(h.from, h.fromEnd);
        const Pose b = pose(h.to, false);
        for (std::size_t i = 0; i < a.bones.size(); ++i) {
            SCOPED_TRACE(data->getBones()[i].name);
            EXPECT_NEAR(a.bones[i].x, b.bones[i].x, 0.5);
            EXPECT_NEAR(a.bones[i].y, b.bones[i].y, 0.5);
            // Compared without wrapping, so an animation that ends a full turn round, at 360
            // against 0, fails.
            EXPECT_NEAR(a.bones[i].rotation, b.bones[i].rotation, 0.5);
            EXPECT_NEAR(a.bones[i].scaleX, b.bones[i].scaleX, 0.01);
            EXPECT_NEAR(a.bones[i].scaleY, b.bones[i].scaleY, 0.01);
        }
        for (std::size_t i = 0; i < a.colours.size(); ++i) {
            SCOPED_TRACE(data->getSlots()[i].name);
            // Only opacity is compared; a change of tint alone would pass.
            EXPECT_NEAR(a.colours[i].a, b.colours[i].a, 0.02);
        }
    }
}

TEST_F(HouseRigTest, TheDoorIsShutAtRestAjarWhenGreetingAndWideOpenWhenEntered) {
    EXPECT_DOUBLE_EQ(doorOpening(pose("aniHouse04", true)), 1.0);
    // The greeting must leave the door between 0.5 and 0.95 of its width, so 0.8 passes; entering
    // must take it below 0.3.
    const double ajar = doorOpening(pose("aniHouse01", true));
    EXPECT_GT(ajar, 0.5);
    EXPECT_LT(ajar, 0.95);
    EXPECT_LT(doorOpening(pose("aniHouse03", true)), 0.3);
}

TEST(ChooseDialogTest, IsACardWithThreeButtonsThatEachHaveAPressedLook) {
    const Json layout = readLayout(kDialog);
    ASSERT_FALSE(layout.is_discarded());
    const Json& root = layout.at("widgetTree");
    EXPECT_EQ(root.at("classname"), "Panel");
    // The panel's size limits the button positions below. It is each button's position point that
    // must lie inside, not its whole area.
    const double width = options(root).at("width");
    const double height = options(root).at("height");
    EXPECT_LT(width, 1000);
    EXPECT_LT(height, 600);
    for (const char* key : {"button_1", "button_2", "button_3"}) {
        SCOPED_TRACE(key);
        const FoundNode found = findNode(root, key);
        ASSERT_NE(found.node, nullptr);
        EXPECT_EQ(found.node->at("classname"), "Button");
        const Json& o = options(*found.node);
        EXPECT_GT(o.at("x"), 0);
        EXPECT_LT(o.at("x"), width);
        EXPECT_GT(o.at("y"), 0);
        EXPECT_LT(o.at("y"), height);
        ASSERT_TRUE(o.contains("pressedData"));
        EXPECT_GT(decodeAsset(o.at("pressedData").at("path")).width, 0);
    }
}

}  // namespace
