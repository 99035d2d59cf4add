/*
 * Holds the generated layout and pictures of the dress-up page to the numbers in
 * DressUpGeometry.h, without building the scene itself. For each test the fixture parses the
 * layout JSON anew, and node() then looks widgets up by key from the tree's root. The tests read
 * the widgets' options, their place in the tree and the pictures they name, decoding those
 * pictures where size or pixels matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GeneratedAssets.h"
#include "GeneratedLayouts.h"
#include "scenes/dressup/DressUpGeometry.h"

namespace {

namespace room = content::scenes::dressup;
using Json = nlohmann::json;

// Without a slash rfind gives npos, and npos + 1 wraps round to 0, so the whole string comes back.
std::string fileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

class DressUpRoomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::vector<std::uint8_t> bytes = readAsset("game/json/choosePage.json");
        // The last argument turns exceptions off: malformed JSON becomes a discarded value, which
        // the assertion below reports before a test body runs.
        layout = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
        ASSERT_FALSE(layout.is_discarded());
    }
    const Json& root() const { return layout.at("widgetTree"); }
    // A missing key is recorded as a failure but the root is returned, so the reference stays
    // usable and the test runs on. Failures that follow such a message may come from reading the
    // root's options.
    const Json& node(const std::string& key) const {
        const FoundNode found = findNode(root(), key);
        EXPECT_NE(found.node, nullptr) << key;
        return found.node ? *found.node : root();
    }

    Json layout;
};

TEST_F(DressUpRoomTest, EveryKeyTheRoomLooksUpIsThereWithItsKindAndParent) {
    struct Case {
        std::string key;
        const char* kind;
        std::string parent;
    };
    std::vector<Case> cases = {
        {"frame", "Panel", "root"},
        {"frame002", "Panel", "root"},
        {"items", "Panel", "frame002"},
        {"chooseAnimal", "ImageView", "root"},
        {"frame002_close", "Button", "frame002"},
    };
    // Categories 2 to 5 add three widgets each and 2 to 4 a mark as well, so with the five above
    // there are 20 cases.
    for (int category = 2; category <= 5; ++category) {
        const std::string key = "classify00" + std::to_string(category);
        cases.push_back({key, "Button", "frame"});
        cases.push_back({key + "_choose", "ImageView", "frame"});
        cases.push_back({key + "_choose_bg", "ImageView", "frame"});
        if (category <= 4)
            cases.push_back({"mark00" + std::to_string(category), "ImageView", "frame"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const FoundNode found = findNode(root(), c.key);
        // This must be an assertion that stops the test, since the next lines dereference the
        // node.
        ASSERT_NE(found.node, nullptr);
        EXPECT_EQ(found.node->at("classname"), c.kind);
        EXPECT_EQ(options(*found.parent).value("name", ""), c.parent);
    }
    // The category numbers start at 2, so a first tab must not exist.
    EXPECT_EQ(findNode(root(), "classify001").node, nullptr);
}

TEST_F(DressUpRoomTest, TheStripStaysAboveThePanelAndItsPictureUnderTheTabs) {
    EXPECT_GT(options(node("frame")).at("ZOrder"), options(node("frame002")).at("ZOrder"));
    // The game drops the tabs to -4: the strip's picture is a child drawn below them.
    EXPECT_FALSE(options(node("frame")).contains("fileNameData"));
    // Starting at 0 means a strip without negative children fails the next check. That check and
    // the one after it put the picture under the choose background and the background under -4:
    // with whole numbers, -5 at most for the background and -6 for the picture.
    int lowest = 0;
    for (const Json& child : node("frame").at("children"))
        lowest = std::min<int>(lowest, options(child).at("ZOrder"));
    EXPECT_LT(lowest, options(node("classify002_choose_bg")).at("ZOrder"));
    EXPECT_LT(options(node("classify002_choose_bg")).at("ZOrder"), -4);
    // The panel's picture has to be its first child, as only that one is measured.
    const Json& board = node("frame002").at("children").at(0);
    EXPECT_EQ(decodeAsset(picturePath(board)).width, room::kPanelWidth);
    EXPECT_EQ(decodeAsset(picturePath(board)).height, room::kPanelHeight);
}

TEST_F(DressUpRoomTest, TheHiddenListTemplateHoldsNineFramesTallerThanItsWindow) {
    const Json& items = node("items");
    EXPECT_FALSE(options(items).at("visible"));
    const Json& cells = items.at("children");
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(room::kCellCount));
    // Both start far outside the page so that the first cell replaces them. After the loop, top -
    // bottom is the span from the highest cell edge to the lowest, taking y as a cell's middle.
    double top = -1e9;
    double bottom = 1e9;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        const Json& o = options(cells[i]);
        EXPECT_EQ(cells[i].at("classname"), "ImageView");
        EXPECT_EQ(picturePath(cells[i]), "game/choosePage/frame002_01.png");
        EXPECT_DOUBLE_EQ(o.at("x"), double(options(items).at("width")) / 2);
        const double y = o.at("y");
        top = std::max(top, y + room::kCellSize / 2.0);
        bottom = std::min(bottom, y - room::kCellSize / 2.0);
    }
    // A panel 500 high needs cells spanning more than 490, while the highest cell edge may reach
    // 500 but not pass it.
    const double window = double(options(items).at("height")) - 10;
    EXPECT_GT(top - bottom, window);
    EXPECT_LE(top, double(options(items).at("height")));
}

TEST_F(DressUpRoomTest, EveryPictureAndChosenLookLoadsAndBaseNamesCarryNoSuffix) {
    std::vector<std::string> swapped = {"game/choosePage/frame002_01_choose.png"};
    for (int category = 2; category <= 5; ++category) {
        const std::string key = "classify00" + std::to_string(category) + "_choose";
        const std::string base = picturePath(node(key));
        SCOPED_TRACE(base);
        // Only the file name is searched, as a folder may contain an underscore. The chosen look
        // is named by adding a suffix to this base.
        EXPECT_EQ(fileName(base).find('_'), std::string::npos);
        // Cuts the four characters of ".png" before adding the suffix: "a/b.png" becomes
        // "a/b_choose.png".
        swapped.push_back(base.substr(0, base.size() - 4) + "_choose.png");
    }
    std::vector<std::string> named = swapped;
    for (const char* key : {"bg", "frame002_close", "classify002", "classify005", "mark002",
                            "classify003_choose_bg"}) {
        named.push_back(picturePath(node(key)));
        // The swapped paths already in the list carry the suffix by construction, so the
        // underscore check is made just for the names added here.
        EXPECT_EQ(fileName(named.back()).find('_'), std::string::npos) << named.back();
    }
    for (const std::string& path : named) {
        SCOPED_TRACE(path);
        EXPECT_GT(decodeAsset(path).width, 0);
    }
    const Decoded normal = decodeAsset("game/choosePage/frame002_01.png");
    const Decoded worn = decodeAsset("game/choosePage/frame002_01_choose.png");
    EXPECT_EQ(normal.width, room::kCellSize);
    // Equal sizes let one picture replace the other without shifting the cell, and the differing
    // pixels below make the change visible.
    EXPECT_EQ(worn.width, normal.width);
    EXPECT_EQ(worn.height, normal.height);
    EXPECT_NE(worn.rgba, normal.rgba);
}

TEST_F(DressUpRoomTest, ThePetPlaceIsHiddenAndItsFeetStandOnTheFloor) {
    const Json& o = options(node("chooseAnimal"));
    EXPECT_FALSE(o.at("visible"));
    EXPECT_DOUBLE_EQ(o.at("width"), room::kPetWidth);
    EXPECT_DOUBLE_EQ(o.at("height"), room::kPetHeight);
    // Takes y as the picture's middle, so half the height below it is where the feet stand: a
    // height of 300 would need y at 360.
    EXPECT_DOUBLE_EQ(double(o.at("y")) - double(o.at("height")) / 2, 210);
    EXPECT_DOUBLE_EQ(o.at("x"), 900);
}

}  // namespace
