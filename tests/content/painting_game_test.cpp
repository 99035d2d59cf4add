/*
 * Checks the painting game's layout and pictures, and the restart dialog, by turning nodes into
 * boxes and comparing them. The fixture reads P007.json for each test; node finds a key, and box
 * joins its position in the layout with the size of its decoded picture. From these boxes the
 * tests decide what may overlap, what must lie inside what, and where bar items land. Other tests
 * look at pixels: the white paper under the page, the crayons' colours and the stickers' ink.
 * Boxes have their origin at the lower left, while decoded pictures count rows from the top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "GeneratedAssets.h"
#include "GeneratedLayouts.h"

namespace {

using Json = nlohmann::json;

const std::string kFolder = "game/P007/";

// Builds paths such as game/P007/penItems/003.png from "penItems/" and 3. The buffer has room for
// seven digits; a longer number would be cut short.
std::string numbered(const std::string& prefix, int n) {
    char text[8];
    std::snprintf(text, sizeof(text), "%03d", n);
    return kFolder + prefix + text + ".png";
}

// A rectangle given by its lower left corner, with y growing upwards. The name in what is there
// for failure messages and for recognising the tab pair in the overlap test.
struct Box {
    std::string what;
    double left;
    double bottom;
    double width;
    double height;

    // Strict comparisons let neighbours share an edge: a box from 0 to 100 and one starting at 100
    // do not overlap.
    bool overlaps(const Box& other) const {
        return left < other.left + other.width && other.left < left + width &&
               bottom < other.bottom + other.height && other.bottom < bottom + height;
    }
    // Edges may coincide, so a box contains itself and an item flush with the border still counts
    // as inside.
    bool contains(const Box& other) const {
        return left <= other.left && other.left + other.width <= left + width &&
               bottom <= other.bottom && other.bottom + other.height <= bottom + height;
    }
};

class PaintingLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        layout = readLayout("game/json/P007.json");
        ASSERT_FALSE(layout.is_discarded());
    }
    const Json& root() const { return layout.at("widgetTree"); }
    // An ASSERT cannot be used in a function that returns a value, so a missing key records a
    // failure and hands back the root, which keeps the reference valid for the caller.
    const Json& node(const std::string& key) const {
        const FoundNode found = findNode(root(), key);
        EXPECT_NE(found.node, nullptr) << key;
        return found.node ? *found.node : root();
    }
    // A centred node's box, its size its picture's.
    Box box(const std::string& key) const {
        // Takes x and y as the middle and one picture pixel as one layout unit, so it holds for
        // unscaled nodes with a centred anchor. A picture of 100 by 80 at (200, 50) gives left 150
        // and bottom 10.
        const Json& o = options(node(key));
        const Decoded picture = decodeAsset(picturePath(node(key)));
        return {key, double(o.at("x")) - picture.width / 2.0,
                double(o.at("y")) - picture.height / 2.0, double(picture.width),
                double(picture.height)};
    }
    // The bar's window, as the game opens it over its strip.
    Box barWindow() const {
        // The window is inset by 20 on each side and reaches half a strip's height below and above
        // it. A strip 100 high with its bottom at 40 gives a window from -10 to 190.
        const Box strip = box("popup03");
        return {"bar", strip.left + 20, strip.bottom - strip.height / 2, strip.width - 40,
                2 * strip.height};
    }

    Json layout;
};

TEST_F(PaintingLayoutTest, EveryKeyTheGameReadsIsATopLevelNodeOfItsKindShowingItsFirstLook) {
    struct Case {
        std::string key;
        std::vector<std::string> kinds;
        std::string picture;
    };
    // For these keys either class will do; the others must be an ImageView.
    const std::vector<std::string> sprite = {"ImageView", "Button"};
    // An empty picture means that any picture is accepted, though it still has to decode to
    // something with a width.
    const std::vector<Case> cases = {
        {"picture", {"ImageView"}, kFolder + "picture01_c.png"},
        {"popup03", {"ImageView"}, ""},
        {"popup01", {"ImageView"}, ""},
        {"btnPen", sprite, kFolder + "paintKettle.png"},
        {"btnBeautify", sprite, ""},
        {"btnSave", sprite, ""},
        {"btnReplay", sprite, ""},
        {"backPen", {"ImageView"}, kFolder + "btn_adornment_s.png"},
        {"backBeautiful", {"ImageView"}, kFolder + "btn_paintBucket.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const FoundNode found = findNode(root(), c.key);
        ASSERT_NE(found.node, nullptr);
        EXPECT_NE(std::find(c.kinds.begin(), c.kinds.end(), found.node->at("classname")),
                  c.kinds.end());
        // The game places its canvases and the bar by these nodes' positions in the layout.
        EXPECT_EQ(options(*found.parent).value("name", ""), "root");
        const std::string path = picturePath(*found.node);
        if (!c.picture.empty()) {
            EXPECT_EQ(path, c.picture);
        }
        EXPECT_GT(decodeAsset(path).width, 0) << path;
    }
    // The quit button only has to exist; its place in the tree, kind and picture are left open.
    EXPECT_NE(findNode(root(), "btnQuit").node, nullptr);
}

TEST_F(PaintingLayoutTest, ThePageIsCentredUnscaledAtAWholePositionWithTheColouringPagesSize) {
    const Json& o = options(node("picture"));
    EXPECT_EQ(o.at("anchorPointX"), 0.5);
    EXPECT_EQ(o.at("anchorPointY"), 0.5);
    EXPECT_EQ(o.at("scaleX"), 1.0);
    EXPECT_EQ(o.at("scaleY"), 1.0);
    EXPECT_EQ(o.at("rotation"), 0.0);
    EXPECT_TRUE(o.at("ignoreSize"));
    // A whole middle and an even size together put the page's edges on whole pixels: 700 wide at x
    // 500 starts at 150, while 701 would start at 149.5.
    for (const char* axis : {"x", "y"}) {
        const double at = o.at(axis);
        EXPECT_EQ(at, std::round(at)) << axis;
    }
    const Decoded shown = decodeAsset(picturePath(node("picture")));
    EXPECT_EQ(shown.width % 2, 0);
    EXPECT_EQ(shown.height % 2, 0);
    // The four pages come in two versions each, and all eight must have the size of the one in the
    // layout, so that swapping the picture leaves the page's box as it is.
    for (int page = 1; page <= 4; ++page) {
        for (const char* suffix : {"", "_c"}) {
            const std::string path = kFolder + "picture0" + std::to_string(page) + suffix + ".png";
            SCOPED_TRACE(path);
            const Decoded picture = decodeAsset(path);
            EXPECT_EQ(picture.width, shown.width);
            EXPECT_EQ(picture.height, shown.height);
        }
    }
}

TEST_F(PaintingLayoutTest, ThePaperUnderThePageIsWhite) {
    // The fill canvas stays empty until the first fill: the paper shows through the page.
    const Decoded room = decodeAsset(picturePath(node("bg")));
    const Box page = box("picture");
    // The room has to match the window's size exactly, because layout positions are used below as
    // pixel indices.
    ASSERT_EQ(room.width, 1363);
    ASSERT_EQ(room.height, 768);
    int notWhite = 0;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            // Turns a height above the bottom into a row from the top. With the page's bottom at
            // 100, y 0 reads row 768 - 100 - 1 = 667, just above the 100 rows below the page. The
            // casts lose nothing as long as the page's edges are whole.
            const std::uint8_t* p = room.at(static_cast<int>(page.left) + x,
                                            room.height - static_cast<int>(page.bottom) - 1 - y);
            // Alpha is compared too, so a white but partly transparent pixel counts as wrong.
            notWhite += p[0] != 255 || p[1] != 255 || p[2] != 255 || p[3] != 255;
        }
    EXPECT_EQ(notWhite, 0);
}

TEST_F(PaintingLayoutTest, NothingThatTakesTouchesLiesOnThePageAndThePetHasItsPlace) {
    // The pet stands with its feet at (300, 30), mirrored; the back button is the scene
    // base's, at the top left.
    const Box pet{"pet", 300 - 125, 30, 250, 350};
    // Spans 5 to 115 across and 655.5 to 770.5 upwards.
    const Box back{"back button", 60 - 55, 713 - 57.5, 110, 115};
    // The order matters: btnPen must come before backPen, since the exception below knows the pair
    // only that way round. The bar counts with its opened window, which is taller than its strip.
    const std::vector<Box> boxes = {box("picture"),
                                    barWindow(),
                                    box("btnPen"),
                                    box("backPen"),
                                    box("backBeautiful"),
                                    box("btnSave"),
                                    box("btnReplay"),
                                    pet,
                                    back};
    // Starting j after i meets each pair once, 36 for these nine boxes, and never compares a box
    // with itself.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            // A tab's face sits on its back.
            const bool tab = (boxes[i].what == "btnPen" && boxes[j].what == "backPen");
            EXPECT_TRUE(tab || !boxes[i].overlaps(boxes[j]))
                << boxes[i].what << " and " << boxes[j].what;
        }
    const Box room{"room", 0, 0, 1363, 768};
    for (const char* key : {"picture", "popup03", "popup01", "btnPen", "btnBeautify", "btnSave",
                            "btnReplay", "backPen", "backBeautiful"})
        EXPECT_TRUE(room.contains(box(key))) << key;
    // btnBeautify is missing from the list above; lying inside backBeautiful, it is kept off the
    // other boxes along with it.
    EXPECT_TRUE(box("backBeautiful").contains(box("btnBeautify")));
    EXPECT_TRUE(box("backPen").contains(box("btnPen")));
}

TEST_F(PaintingLayoutTest, EveryBarItemSitsInsideTheStripWhereTheGameStandsIt) {
    const Box strip = box("popup03");
    // Item k's picture is centred 42.5 above the strip's bottom, 100 apart from 20 in.
    const double itemY = strip.bottom + 42.5;
    std::vector<std::string> items;
    for (int n = 1; n <= 20; ++n)
        items.push_back(numbered("penItems/", n));
    items.push_back(kFolder + "penItems/choose.png");
    for (int n = 1; n <= 7; ++n)
        items.push_back(numbered("icon/", n));
    for (const std::string& path : items) {
        SCOPED_TRACE(path);
        const Decoded item = decodeAsset(path);
        ASSERT_GT(item.width, 0);
        // At 100 apart, items up to 90 wide keep a gap of at least 10 between them.
        EXPECT_LE(item.width, 90);
        EXPECT_LE(item.height, 80);
        // Tries each picture in the first place, whose middle is 20 + 50 = 70 from the strip's
        // left edge.
        EXPECT_TRUE(
            strip.contains({path, strip.left + 20 + 50 - item.width / 2.0,
                            itemY - item.height / 2.0, double(item.width), double(item.height)}));
    }
}

TEST_F(PaintingLayoutTest, StickersFitWhollyOnThePageAndEachMatchesItsIcon) {
    const Box page = box("picture");
    // Begins at 2, so icon 001 is not compared with a sticker.
    for (int n = 2; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const Decoded sticker = decodeAsset(numbered("beautifyItems/", n));
        const Decoded icon = decodeAsset(numbered("icon/", n));
        ASSERT_GT(sticker.width, 0);
        EXPECT_LE(sticker.width, 160);
        EXPECT_LE(sticker.height, 160);
        // Besides the fixed limit of 160, a sticker must stay under a third of the page in both
        // directions: under 200 on a page 600 wide.
        EXPECT_LT(sticker.width, page.width / 3);
        EXPECT_LT(sticker.height, page.height / 3);
        EXPECT_GT(sticker.width, icon.width);
        EXPECT_GT(sticker.inkPixels(), icon.inkPixels());
    }
}

TEST(PaintingPicturesTest, EachCrayonShowsItsPenColourAndEveryToolFaceAndTabBackLoads) {
    // The game's pen colours: crayon n + 2 paints colour n.
    const std::uint32_t colours[19] = {0xfcf0d9, 0xffe09e, 0xffd541, 0xecaa56, 0xf45d35,
                                       0x933b23, 0x5a1a10, 0xaf0e16, 0xf02525, 0xff8a95,
                                       0xc04198, 0xcfeffc, 0x8addff, 0x3d7bd8, 0x1b2259,
                                       0xe2faca, 0x27cf7d, 0x176d43, 0x918989};
    // Colour 0 belongs to 002.png and colour 18 to 020.png; 001.png is not held to a colour here.
    for (int n = 0; n < 19; ++n) {
        SCOPED_TRACE(n);
        const Decoded crayon = decodeAsset(numbered("penItems/", n + 2));
        ASSERT_GT(crayon.width, 0);
        // Its body's middle, between the wrapper's bands.
        int close = 0;
        // Four bytes make a pixel, so i steps over whole pixels and i + 3 is alpha.
        for (std::size_t i = 0; i < crayon.rgba.size(); i += 4) {
            const int r = crayon.rgba[i];
            const int g = crayon.rgba[i + 1];
            const int b = crayon.rgba[i + 2];
            // Adds up the differences of the three channels. The casts to int keep the subtraction
            // signed, as colours is unsigned. Being off by 4 in each channel gives 12 and still
            // counts; 5 in each gives 15 and does not.
            const int distance = std::abs(r - int(colours[n] >> 16 & 0xff)) +
                                 std::abs(g - int(colours[n] >> 8 & 0xff)) +
                                 std::abs(b - int(colours[n] & 0xff));
            close += crayon.rgba[i + 3] == 255 && distance <= 12;
        }
        EXPECT_GT(close, 60);
    }
    const Decoded active = decodeAsset(kFolder + "btn_adornment_s.png");
    const Decoded idle = decodeAsset(kFolder + "btn_paintBucket.png");
    EXPECT_GT(active.width, 0);
    // With equal sizes one back can take the other's place without anything shifting, and the byte
    // comparison below makes sure they are not the same drawing.
    EXPECT_EQ(active.width, idle.width);
    EXPECT_EQ(active.height, idle.height);
    EXPECT_NE(active.rgba, idle.rgba);
    for (const char* face : {"paintKettle", "pen_002", "pen_001", "little"})
        EXPECT_GT(decodeAsset(kFolder + face + ".png").width, 0) << face;
}

TEST(RestartDialogTest, ItsThreeButtonsCarryTheGamesTagsAndLieOnThePanel) {
    const Json layout = readLayout("game/json/reDraw.json");
    ASSERT_FALSE(layout.is_discarded());
    const Json& root = layout.at("widgetTree");
    const double width = options(root).at("width");
    const double height = options(root).at("height");
    for (const auto& [key, tag] :
         {std::pair{"btnNo", 1}, std::pair{"btnYes", 2}, std::pair{"btnClose", 3}}) {
        SCOPED_TRACE(key);
        const FoundNode found = findNode(root, key);
        ASSERT_NE(found.node, nullptr);
        EXPECT_EQ(found.node->at("classname"), "Button");
        const Json& o = options(*found.node);
        // at throws when the tag is missing, so a button without one fails too.
        EXPECT_EQ(o.at("tag"), tag);
        const Decoded face = decodeAsset(picturePath(*found.node));
        ASSERT_GT(face.width, 0);
        EXPECT_GT(decodeAsset(o.at("pressedData").at("path")).width, 0);
        // The buttons' positions are measured from the panel's lower left corner, so the panel
        // itself starts at 0, 0.
        const Box panel{"panel", 0, 0, width, height};
        EXPECT_TRUE(panel.contains({key, double(o.at("x")) - face.width / 2.0,
                                    double(o.at("y")) - face.height / 2.0, double(face.width),
                                    double(face.height)}));
    }
}

}  // namespace
