/*
 * Checks the welcome, info and loading layouts and the splash picture against what the opening
 * scenes need: named nodes of the right kind, pictures that load, and placements that stay on the
 * screen or card and clear of other controls. A test parses a layout, searches below its
 * widgetTree by name, and gets a node's rectangle from its options together with the size of its
 * decoded picture. The helpers don't fail a test themselves; they answer with a discarded value, a
 * null pointer or a zero size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GeneratedAssets.h"
#include "engine/Image.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const char* const kWelcome = "game/json/welcome.json";
const char* const kInfo = "game/json/info.json";
const char* const kLoading = "game/json/loading.json";

// The file read back by a strict parser; null when it is missing or broken.
Json readLayout(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readAsset(path);
    // The last argument turns exceptions off. Text that does not parse, empty text included, gives
    // a discarded value, which is not the same as a JSON null. The tests ask is_discarded() before
    // they call at() on the result.
    return Json::parse(bytes.begin(), bytes.end(), nullptr, false);
}

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Through the engine's decoder, as the game loads it; zero size when it does not load.
PictureSize pictureSize(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readAsset(path);
    engine::Image image;
    // Emptiness is tested first, because data() of an empty vector may be a null pointer.
    if (bytes.empty() || !image.initWithImageData(bytes.data(), bytes.size()))
        return {};
    return {image.getWidth(), image.getHeight()};
}

// The first node with that name in depth-first pre-order below the root, as the game's
// look-up finds it.
const Json* findNode(const Json& node, const std::string& name) {
    // The root handed in is never matched itself, only what lies below it. The result points into
    // the caller's tree, which has to outlive it.
    if (!node.contains("children"))
        return nullptr;
    for (const Json& child : node.at("children")) {
        // A child with no name counts as having an empty one and is passed over. A child with no
        // options at all makes at() throw.
        if (child.at("options").value("name", "") == name)
            return &child;
        if (const Json* found = findNode(child, name))
            return found;
    }
    return nullptr;
}

// Adds to the caller's vector, so one list goes through the whole recursion, a node's own pictures
// before those of its children. A button can add up to three paths, and a picture used by two
// nodes is listed twice.
void collectPictures(const Json& node, std::vector<std::string>& paths) {
    const Json& options = node.at("options");
    for (const char* role : {"fileNameData", "normalData", "pressedData", "disabledData"})
        if (options.contains(role))
            paths.push_back(options.at(role).at("path"));
    if (node.contains("children"))
        for (const Json& child : node.at("children"))
            collectPictures(child, paths);
}

struct Rect {
    double left;
    double bottom;
    double right;
    double top;

    // Strict comparisons, so rectangles that share only an edge count as clear of each other.
    bool overlaps(const Rect& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// Where a top-level image or button of a layout lies, from its placement and its picture.
Rect boundsOf(const Json& node) {
    // Options that are absent take the defaults used below: scale 1, anchor 0.5 and position 0. A
    // picture 200 wide with scaleX 1.5 and x 600 is 300 wide and runs from 450 to 750. No parent's
    // offset is added, so the result is in layout coordinates only for a direct child of the root.
    const Json& options = node.at("options");
    const std::string path = options.contains("normalData") ? options.at("normalData").at("path")
                                                            : options.at("fileNameData").at("path");
    const PictureSize size = pictureSize(path);
    const double width = size.width * options.value("scaleX", 1.0);
    const double height = size.height * options.value("scaleY", 1.0);
    const double left = options.value("x", 0.0) - width * options.value("anchorPointX", 0.5);
    const double bottom = options.value("y", 0.0) - height * options.value("anchorPointY", 0.5);
    return {left, bottom, left + width, bottom + height};
}

TEST(OpeningScenesTest, LayoutsHaveEveryKeyTheScenesLookUpWithItsKind) {
    struct Case {
        const char* layout;
        const char* key;
        const char* kind;
    };
    const Case cases[] = {
        {kWelcome, "start", "Button"},     {kWelcome, "app_title", "ImageView"},
        {kWelcome, "deng_1", "ImageView"}, {kWelcome, "deng_2", "ImageView"},
        {kWelcome, "deng_3", "ImageView"}, {kWelcome, "stree_deng_2", "ImageView"},
        {kInfo, "btnClose", "Button"},     {kInfo, "likeUs", "Button"},
        {kInfo, "contactUs", "Button"},    {kInfo, "rateForUs", "Button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.key);
        const Json layout = readLayout(c.layout);
        ASSERT_FALSE(layout.is_discarded());
        const Json* node = findNode(layout.at("widgetTree"), c.key);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->at("classname"), c.kind);
        EXPECT_EQ(node->at("options").at("classname"), c.kind);
        // A node that does not state its visibility counts as visible.
        EXPECT_TRUE(node->at("options").value("visible", true));
    }
}

TEST(OpeningScenesTest, EveryPictureALayoutNamesLoads) {
    for (const char* path : {kWelcome, kInfo, kLoading}) {
        SCOPED_TRACE(path);
        const Json layout = readLayout(path);
        ASSERT_FALSE(layout.is_discarded());
        ASSERT_TRUE(layout.contains("widgetTree"));
        EXPECT_EQ(layout.at("widgetTree").at("classname"), "Panel");
        std::vector<std::string> pictures;
        collectPictures(layout.at("widgetTree"), pictures);
        // Without this, a layout that names no pictures would skip the loop below and pass.
        EXPECT_FALSE(pictures.empty());
        for (const std::string& picture : pictures) {
            const PictureSize size = pictureSize(picture);
            EXPECT_GT(size.width, 0) << picture;
            EXPECT_GT(size.height, 0) << picture;
        }
    }
}

TEST(OpeningScenesTest, SplashFillsTheDesignSpace) {
    const PictureSize size = pictureSize("game/splash/splash.png");
    EXPECT_EQ(size.width, 1363);
    EXPECT_EQ(size.height, 768);
}

TEST(OpeningScenesTest, WelcomeNodesAreOnScreenAndClearOfTheControlsTheGameAdds) {
    const Json layout = readLayout(kWelcome);
    ASSERT_FALSE(layout.is_discarded());
    const Json& root = layout.at("widgetTree");
    const Rect screen{0, 0, 1363, 768};
    // The parents' button, the info button and the music switch, as the scene places them.
    const Rect controls[] = {{2, 692, 198, 764}, {20, 20, 130, 135}, {1098, 25, 1248, 113}};
    for (const char* key : {"start", "app_title", "deng_1", "deng_2", "deng_3", "stree_deng_2"}) {
        SCOPED_TRACE(key);
        const Json* node = findNode(root, key);
        ASSERT_NE(node, nullptr);
        const Rect bounds = boundsOf(*node);
        // Touching the screen's edge is allowed, crossing it is not.
        EXPECT_GE(bounds.left, screen.left);
        EXPECT_GE(bounds.bottom, screen.bottom);
        EXPECT_LE(bounds.right, screen.right);
        EXPECT_LE(bounds.top, screen.top);
        for (const Rect& control : controls)
            EXPECT_FALSE(bounds.overlaps(control));
    }
}

TEST(OpeningScenesTest, InfoButtonsSitOnTheCardInARowBelowTheCloseButton) {
    const Json layout = readLayout(kInfo);
    ASSERT_FALSE(layout.is_discarded());
    const Json& root = layout.at("widgetTree");
    // Positions are judged against the card's own size, not the screen's. On a card 600 wide the
    // close button has to lie to the right of 480.
    const double width = root.at("options").at("width");
    const double height = root.at("options").at("height");
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    // Reads the point by which the options place the node. A lambda that returns a value can't use
    // ASSERT, so a missing node is recorded and (-1, -1) is returned, which then fails the checks
    // against the card's left edge or its upper right part.
    auto centre = [&](const char* key) {
        const Json* node = findNode(root, key);
        EXPECT_NE(node, nullptr) << key;
        return node ? std::pair<double, double>{node->at("options").at("x"),
                                                node->at("options").at("y")}
                    : std::pair<double, double>{-1, -1};
    };
    const auto close = centre("btnClose");
    EXPECT_GT(close.first, width * 0.8);
    EXPECT_GT(close.second, height * 0.8);
    std::vector<Rect> row;
    for (const char* key : {"likeUs", "contactUs", "rateForUs"}) {
        SCOPED_TRACE(key);
        const auto at = centre(key);
        EXPECT_GT(at.first, 0);
        EXPECT_LT(at.first, width);
        EXPECT_LT(at.second, height / 2);
        // Each button is held to the height of likeUs, which is what makes the three a row.
        EXPECT_DOUBLE_EQ(at.second, centre("likeUs").second);
        const Json* node = findNode(root, key);
        ASSERT_NE(node, nullptr);
        // The rectangles are stored in the order of the keys above, which the indexes below rely
        // on.
        row.push_back(boundsOf(*node));
    }
    EXPECT_FALSE(row[0].overlaps(row[1]));
    EXPECT_FALSE(row[1].overlaps(row[2]));
    // Being clear of each other says nothing about the order, so the left edges have to rise from
    // likeUs to rateForUs.
    EXPECT_LT(row[0].left, row[1].left);
    EXPECT_LT(row[1].left, row[2].left);
}

}  // namespace
