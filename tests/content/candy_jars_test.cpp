/*
 * These tests check the candy jar scene's generated layout and pictures against the constants in
 * JarsGeometry.h. The fixture parses the layout afresh for each test, and the tests search the
 * parsed tree by key or walk the children of its root. Layout checks cover node kinds, tags and
 * drawing order. Picture checks decode the assets and combine their pixels or sizes with the
 * scene's offsets, so moving a jar or candy in one place alone shows up here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "GeneratedAssets.h"
#include "GeneratedLayouts.h"
#include "scenes/p005/JarsGeometry.h"

namespace {

namespace p005 = content::scenes::p005;
using Json = nlohmann::json;

class JarsLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        layout = readLayout(p005::kJarsLayout);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to
        // search a discarded layout.
        ASSERT_FALSE(layout.is_discarded());
    }
    const Json& root() const { return layout.at("widgetTree"); }
    FoundNode find(const std::string& key) const { return findNode(root(), key); }

    Json layout;
};

TEST_F(JarsLayoutTest, EveryKeyTheGameLooksUpIsThereOfItsKindOnTheLayer) {
    const struct {
        std::string key;
        std::string kind;
    } expected[] = {{"jar_1", "Button"},  {"jar_2", "Button"},     {"jar_3", "Button"},
                    {"jar_4", "Button"},  {"jar_5", "Button"},     {"candy", "ImageView"},
                    {"model_0", "Panel"}, {"santa", "MqSpineView"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.key);
        const FoundNode found = find(e.key);
        ASSERT_NE(found.node, nullptr);
        EXPECT_EQ(found.node->value("classname", ""), e.kind);
        // Compares addresses: the node must hang directly from this very root, not from a nested
        // panel.
        EXPECT_EQ(found.parent, &root());
    }
    // The property is JSON kept inside a string. Parsing without exceptions turns bad text into a
    // discarded value, which the next check catches.
    const Json santa =
        Json::parse(options(*find("santa").node).value("customProperty", ""), nullptr, false);
    ASSERT_FALSE(santa.is_discarded());
    EXPECT_EQ(santa.value("JsonFile", ""), p005::kSantaRigPath + ".json");
}

TEST_F(JarsLayoutTest, TheLayersChildTaggedNIsJarNWithOneLidTaggedOne) {
    for (int n = 1; n <= p005::kJarCount; ++n) {
        SCOPED_TRACE(n);
        int tagged = 0;
        for (const Json& child : root().at("children"))
            if (options(child).value("tag", 0) == n) {
                ++tagged;
                EXPECT_EQ(options(child).value("name", ""), p005::jarKey(n));
            }
        // Two children sharing a tag fail here as surely as none.
        EXPECT_EQ(tagged, 1);
        int lids = 0;
        for (const Json& part : find(p005::jarKey(n)).node->at("children"))
            lids += options(part).value("tag", 0) == p005::kLidTag;
        EXPECT_EQ(lids, 1);
    }
}

TEST_F(JarsLayoutTest, AJarDownHidesTheCandyLaidUnderIt) {
    EXPECT_LT(options(*find("candy").node).value("ZOrder", 0), p005::kJarZ);
    const Decoded jar = decodeAsset(p005::kJarPath);
    const Decoded candy = decodeAsset(p005::kCandyPath);
    ASSERT_EQ(jar.width, p005::kJarWidth);
    ASSERT_EQ(jar.height, p005::kJarHeight);
    ASSERT_EQ(candy.width, p005::kCandyWidth);
    ASSERT_EQ(candy.height, p005::kCandyHeight);
    // Picture rows run down; the candy's centre is 40 below the jar's.
    const int left = (jar.width - candy.width) / 2;
    // With the jar 190 high its centre is row 95, so the candy's centre falls on row 135 of the
    // jar picture.
    const int top = jar.height / 2 + static_cast<int>(p005::kCandyBelowJar) - candy.height / 2;
    int seen = 0;
    for (int y = 0; y < candy.height; ++y)
        for (int x = 0; x < candy.width; ++x)
            if (candy.alpha(x, y) > 0 && jar.alpha(left + x, top + y) < 240)
                ++seen;
    EXPECT_EQ(seen, 0);
}

TEST_F(JarsLayoutTest, LiftedByNinetyAJarLeavesTheCandyInSight) {
    // The jar's mouth, 95 below its centre, comes up to 5 below it: above the candy's top.
    const double mouthLifted = -p005::kJarHeight / 2.0 + 90;
    const double candyTop = -p005::kCandyBelowJar + p005::kCandyHeight / 2.0;
    EXPECT_GT(mouthLifted, candyTop);
    EXPECT_GT(decodeAsset(p005::kLidPath).width, 0);
    EXPECT_GT(decodeAsset(p005::kBackgroundPath).width, 0);
}

}  // namespace
