/*
 * Checks that the packing game's layout, pictures and rigs agree with the constants in
 * PackingGeometry.h. The fixture reads the layout afresh for each of its tests, which look nodes
 * up by key and compare kind, parent, tag, picture and position. The remaining tests need no
 * fixture: one decodes pictures by path and looks into the story layout, the other poses the elf
 * and magic rigs and measures what is drawn. Geometry is worked out with y growing upwards, from
 * the same constants for toy, panel and hoses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "GeneratedAssets.h"
#include "GeneratedLayouts.h"
#include "GeneratedRigs.h"
#include "scenes/p008/GiftGeometry.h"
#include "scenes/p010/PackingGeometry.h"

namespace {

namespace p010 = content::scenes::p010;
using Json = nlohmann::json;

class PackingLayoutTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so no test goes on to look for nodes
    // in a layout that did not parse.
    void SetUp() override {
        layout = readLayout(p010::kPackingLayout);
        ASSERT_FALSE(layout.is_discarded());
    }
    const Json& root() const { return layout.at("widgetTree"); }
    FoundNode find(const std::string& key) const { return findNode(root(), key); }
    // Gives an empty name for a null node as well as for a node without one, so a comparison fails
    // cleanly instead of dereferencing null.
    std::string nameOf(const Json* node) const {
        return node ? options(*node).value("name", "") : "";
    }

    // Found nodes are pointers into this tree, and parents are compared by address, so it must not
    // be changed or copied over while a test holds one.
    Json layout;
};

TEST_F(PackingLayoutTest, EveryKeyTheGameLooksUpIsThereOfItsKindAndUnderItsParent) {
    const struct {
        std::string key;
        std::string kind;
        std::string parent;  // "" for the layer itself
    } expected[] = {
        {"stuffedToy", "ImageView", ""},      {"savePoint", "Panel", ""},
        {"box", "ImageView", "stuffedToy"},   {"ribbon", "ImageView", "stuffedToy"},
        {"body_rect", "Panel", "stuffedToy"}, {"package", "ImageView", ""},
        {"next", "Button", "package"},        {"model_0", "Panel", ""},
        {"elf", "MqSpineView", ""},           {"magic", "MqSpineView", ""},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.key);
        const FoundNode found = find(e.key);
        ASSERT_NE(found.node, nullptr);
        EXPECT_EQ(found.node->value("classname", ""), e.kind);
        // The root is recognised by address and turned into the table's "", so its own name plays
        // no part.
        EXPECT_EQ(found.parent == &root() ? "" : nameOf(found.parent), e.parent);
    }
    for (int i = 0; i < p010::kChoiceCount; ++i) {
        for (const char* key : {"Button_", "selected_"}) {
            const FoundNode found = find(key + std::to_string(i));
            ASSERT_NE(found.node, nullptr) << key << i;
            EXPECT_EQ(nameOf(found.parent), "package");
        }
        // The first toy's buttons keep the layout's pictures: the boxes.
        EXPECT_EQ(picturePath(*find("Button_" + std::to_string(i)).node),
                  p010::choicePath("box", i, true));
    }
    for (int i = 0; i < p010::kHoseCount; ++i) {
        const FoundNode hose = find("hose_" + std::to_string(i));
        ASSERT_NE(hose.node, nullptr);
        EXPECT_EQ(hose.parent, &root());
        const FoundNode hint = find("toy_hint_" + std::to_string(i));
        ASSERT_NE(hint.node, nullptr);
        // Being somewhere in the layer is not enough: hint i must be a direct child of hose i, the
        // one with the same index.
        EXPECT_EQ(hint.parent, hose.node);
        // The fallback 0 makes a missing tag fail here, whereas in the loop over the root's
        // children it lets untagged nodes pass.
        EXPECT_EQ(options(*hint.node).value("tag", 0), 1);
        EXPECT_EQ(picturePath(*hint.node), p010::toyPath(i));
    }
    // The game adds its hand with tag 12 and removes the layer's child with that tag.
    for (const Json& child : root().at("children"))
        EXPECT_NE(options(child).value("tag", 0), 12) << options(child).value("name", "");
}

TEST_F(PackingLayoutTest, TheBodyCoversTheWholeToyFromItsCorner) {
    const Json& body = options(*find("body_rect").node);
    EXPECT_DOUBLE_EQ(body.at("anchorPointX").get<double>(), 0);
    EXPECT_DOUBLE_EQ(body.at("anchorPointY").get<double>(), 0);
    // The anchor is the lower left corner, so half the toy's size is taken off to centre the body
    // on the origin: for a toy 400 wide, x is -200 and the right edge is at 200.
    EXPECT_DOUBLE_EQ(body.at("x").get<double>(), -p010::kToyWidth / 2.0);
    EXPECT_DOUBLE_EQ(body.at("y").get<double>(), -p010::kToyHeight / 2.0);
    EXPECT_DOUBLE_EQ(body.at("width").get<double>(), p010::kToyWidth);
    EXPECT_DOUBLE_EQ(body.at("height").get<double>(), p010::kToyHeight);
    EXPECT_TRUE(find("body_rect").node->at("children").empty());
    for (int i = 0; i < p010::kHoseCount; ++i) {
        // One body_rect serves all the toys, so each toy's picture must have exactly its size.
        const Decoded toy = decodeAsset(p010::toyPath(i));
        EXPECT_EQ(toy.width, p010::kToyWidth) << i;
        EXPECT_EQ(toy.height, p010::kToyHeight) << i;
    }
}

TEST_F(PackingLayoutTest, ChoicesAtRestLieClearOfTheTargetsAndHosesClearOfTheToy) {
    // World boxes at design size, the panel shown at the window's top edge.
    const double panelY = p010::kPageHeight - p010::kPanelHeight / 2.0;
    const double toyBottom = p010::kToySpot.y - p010::kToyHeight / 2.0;
    const double toyTop = p010::kToySpot.y + p010::kToyHeight / 2.0;
    // The ribbon's y is counted from the toy's bottom edge, not from its middle, so it is added to
    // toyBottom.
    const double ribbonTop = toyBottom + p010::kRibbonSpot.y + p010::kRibbonHeight / 2.0;
    for (int i = 0; i < p010::kChoiceCount; ++i) {
        // A button's y is relative to the panel's middle. With that middle at 668, a button at y
        // 10 and 120 high has its bottom at 668 + 10 - 60 = 618.
        const double bottom =
            panelY + options(*find("Button_" + std::to_string(i)).node).at("y").get<double>() -
            p010::kChoiceSize / 2.0;
        EXPECT_GT(bottom, std::max(toyTop, ribbonTop)) << i;
        // "next" takes no tap meant for a choice.
        const double x = options(*find("Button_" + std::to_string(i)).node).at("x").get<double>();
        // Both x values are relative to the same parent, package, so they compare without
        // conversion.
        const double nextX = options(*find("next").node).at("x").get<double>();
        EXPECT_GT(nextX - p010::kNextSize / 2.0, x + p010::kChoiceSize / 2.0) << i;
    }
    for (int i = 0; i < p010::kHoseCount; ++i) {
        const p010::Spot hose = p010::kHoseSpots[i];
        // Compares the hose's top edge with the toy's bottom edge; merely touching fails.
        EXPECT_LT(hose.y + p010::kHoseHeight / 2.0, toyBottom) << i;
        // Two hoses each side of the toy: wrong ones to the left just return it.
        EXPECT_EQ(hose.x > p010::kToySpot.x, i >= 2) << i;
    }
}

TEST(PackingPicturesTest, EveryPictureTheGameNamesIsGenerated) {
    std::vector<std::string> paths = {p010::kFramePath, p010::kSelectedFramePath,
                                      "game/common/hand02.png"};
    for (int n = 0; n < p010::kChoiceCount; ++n)
        for (const char* folder : {"box", "ribbon", "decorate"}) {
            paths.push_back(p010::choicePath(folder, n, false));
            // Asks for the decorate pictures with the flag false only. The text is wrapped in a
            // string because comparing two char pointers would compare addresses.
            if (std::string(folder) != "decorate")
                paths.push_back(p010::choicePath(folder, n, true));
        }
    for (const std::string& path : paths) {
        const Decoded picture = decodeAsset(path);
        EXPECT_GT(picture.width, 0) << path;
    }
    const Json story = readLayout(p010::kStoryLayout);
    ASSERT_FALSE(story.is_discarded());
    const FoundNode close = findNode(story.at("widgetTree"), "close");
    ASSERT_NE(close.node, nullptr);
    EXPECT_EQ(close.node->value("classname", ""), "Button");
}

TEST(PackingRigsTest, TheElfHasItsFiveAnimationsAndTheMagicEndsWithNothingDrawn) {
    GeneratedRig elf(p010::kElfRig);
    ASSERT_NE(elf.data, nullptr);
    EXPECT_TRUE(elf.errors.empty());
    for (const char* name : {"aniIdle", "aniHappy", "aniCheer", "aniSad", "aniMagic"})
        EXPECT_NE(elf.data->findAnimation(name), nullptr) << name;
    // With no animation given, the rig is measured in its setup pose, where the elf must already
    // be visible.
    EXPECT_FALSE(PosedRig(elf.data, nullptr, 0).visibleBounds().size.width == 0);

    GeneratedRig magic(content::scenes::p008::kSmokeRig);
    ASSERT_NE(magic.data, nullptr);
    const skeletal::Animation* cast = magic.data->findAnimation("aniMagic");
    ASSERT_NE(cast, nullptr);
    // Posed at exactly its full duration, the cast must have zero width, so nothing is left on the
    // screen once it has played.
    const engine::Rect end = PosedRig(magic.data, cast, cast->getDuration()).visibleBounds();
    EXPECT_EQ(end.size.width, 0);
    // The setup pose must be empty too, so the magic shows nothing before it is cast.
    EXPECT_EQ(PosedRig(magic.data, nullptr, 0).visibleBounds().size.width, 0);
}

}  // namespace
