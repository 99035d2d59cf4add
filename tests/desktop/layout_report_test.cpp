/*
 * Checks the layout report and the picture drawn from a layout. One layout text, kLayout, and its
 * expected report, kReport, serve both fixtures: LayoutReportTest builds the layout in this
 * process, and LayoutReportProgram runs the built program on files in its folder. Both supply a
 * red picture of 200x100 as pics/red.png, and the sizes in the report and the pixels checked in
 * the shot depend on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LayoutReport.h"
#include "ProgramRunTest.h"
#include "TestPictures.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/TextureCache.h"
#include "engine/View.h"

namespace {

namespace fs = std::filesystem;

// A root panel with a scaled panel holding a button and an unnamed hidden
// picture, a vertical page view, a kind the reader skips, and two animations
// of which one loops.
constexpr const char* kLayout = R"({
  "widgetTree": {"classname": "Panel",
    "options": {"classname": "Panel", "width": 1363, "height": 768,
                "anchorPointX": 0, "anchorPointY": 0},
    "children": [
      {"classname": "Panel",
       "options": {"classname": "Panel", "name": "panel", "width": 400, "height": 200,
                   "x": 300, "y": 200, "scaleX": 0.5, "ZOrder": 2, "tag": 5},
       "children": [
         {"classname": "Button",
          "options": {"classname": "Button", "name": "btnGo", "x": 10,
                      "normalData": {"path": "pics/red.png"}},
          "children": [
            {"classname": "ImageView",
             "options": {"classname": "ImageView", "visible": false, "tag": -3,
                         "fileNameData": {"path": "pics/red.png"}}}]}]},
      {"classname": "PageView",
       "options": {"classname": "PageView", "name": "pages", "direction": 1,
                   "width": 100, "height": 50, "x": 1200, "y": 700}},
      {"classname": "Sticker", "options": {"classname": "Sticker", "name": "skipped"}},
      {"classname": "ImageView",
       "options": {"classname": "ImageView", "name": "bg", "x": 1000, "y": 600, "ZOrder": -1,
                   "fileNameData": {"path": "pics/red.png"}}}
    ]},
  "animation": {"actionlist": [
    {"name": "intro", "unittime": 0.1, "actionnodelist": [
      {"name": "bg", "actionframelist": [{"frameid": 0}, {"frameid": 15}]}]},
    {"name": "bob", "loop": true, "unittime": 0.5, "actionnodelist": [
      {"name": "panel", "actionframelist": [{"frameid": 4}]}]}]}
})";

// Positions of children count from the parent's lower left corner, while the layout gives them
// from its centre when the parent is not the root: btnGo has x 10 in a panel of 400x200, so it
// stands at 10 + 200 = 210 and 0 + 100 = 100. Sizes are printed without the scale, so the panel
// stays 400 wide. Nodes keep the order of the file whatever their z, and the root is the layer
// line, not one of the five. An animation lasts its highest frameid times its unittime: 4 * 0.5 =
// 2 s and 15 * 0.1 = 1.5 s.
constexpr const char* kReport =
    "layer: at 0, 0, size 1363x768, anchor 0, 0\n"
    "nodes (5):\n"
    "  Panel \"panel\" tag 5 z 2 at 300, 200, size 400x200\n"
    "    Button \"btnGo\" tag 0 z 0 at 210, 100, size 200x100\n"
    "      ImageView (no name) tag -3 z 0 at 100, 50, size 200x100 hidden\n"
    "  PageView (vertical) \"pages\" tag 0 z 0 at 1200, 700, size 100x50\n"
    "  ImageView \"bg\" tag 0 z -1 at 1000, 600, size 200x100\n"
    "animations (2):\n"
    "  bob: 2 s, loop\n"
    "  intro: 1.5 s\n";

const engine::Color4B kRed(255, 0, 0, 255);

// Accepts a grey near half of 255, with a little room on both sides for rounding. Alpha is not
// looked at.
bool isBackground(const engine::Color4B& pixel) {
    return pixel.r == pixel.g && pixel.g == pixel.b && pixel.r >= 126 && pixel.r <= 129;
}

// Gives null when the bytes are not a picture that can be decoded, so callers check the result
// before they use it.
engine::Image* readPicture(const fs::path& path) {
    const std::string bytes = readFile(path);
    engine::Image* image = engine::Image::create();
    if (!image->initWithImageData(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                  bytes.size()))
        return nullptr;
    return image;
}

class LayoutReportTest : public ::testing::Test {
  protected:
    // The director is shared by the whole process, so whatever an earlier test left in it is
    // cleared first. The frame and the design then get the same size as the root panel in kLayout.
    void SetUp() override {
        engine::Director::getInstance().reset();
        engine::Director::getInstance().getView()->setFrameSize(1363, 768);
        engine::Director::getInstance().getView()->setDesignResolutionSize(
            1363, 768, engine::ResolutionPolicy::NoBorder);
        pictures.write("pics/red.png", 200, 100, kRed);
    }
    // The pool goes first, so that objects left in it are released before the textures they may
    // use are dropped from the cache.
    void TearDown() override {
        engine::AutoreleasePool::getInstance().clear();
        engine::TextureCache::getInstance().removeAllTextures();
    }

    testsupport::TestPictures pictures;
};

class LayoutReportProgram : public ProgramRunTest {
  protected:
    LayoutReportProgram() : ProgramRunTest("SNOWPAW_INSPECT_BINARY") {}

    // The program has its own process, but the pictures that writeRed and readPicture create live
    // in this one, so the pool is cleared here too.
    void TearDown() override {
        ProgramRunTest::TearDown();
        engine::AutoreleasePool::getInstance().clear();
    }

    // An output stream does not create folders, so the parents are made first. An existing file is
    // replaced.
    void write(const fs::path& relative, const std::string& text) {
        fs::create_directories((folder_ / relative).parent_path());
        std::ofstream(folder_ / relative) << text;
    }
    // The size must stay 200x100: kReport prints it for the button and for the pictures.
    void writeRed(const fs::path& relative) {
        fs::create_directories((folder_ / relative).parent_path());
        engine::Image* image = engine::Image::create();
        ASSERT_TRUE(image->initWithSize(200, 100));
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                image->setPixel(x, y, kRed);
        ASSERT_TRUE(image->saveToFile((folder_ / relative).string()));
    }
};

}  // namespace

TEST_F(LayoutReportTest, ListsRegisteredNodesByDepthAndTheAnimations) {
    const std::string path = pictures.folder() + "/scene.json";
    std::ofstream(path) << kLayout;
    inspect::InspectedLayout* layout = inspect::InspectedLayout::create(path);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(inspect::describeLayout(*layout), kReport);
}

// An object without any entries is still a layout. Its layer takes the size set on the view and an
// anchor in the middle, where the root of kLayout sets 0, 0 itself.
TEST_F(LayoutReportTest, AnEmptyLayoutListsNothing) {
    const std::string path = pictures.folder() + "/empty.json";
    std::ofstream(path) << "{}";
    inspect::InspectedLayout* layout = inspect::InspectedLayout::create(path);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(inspect::describeLayout(*layout),
              "layer: at 0, 0, size 1363x768, anchor 0.5, 0.5\nnodes (0):\nanimations (0):\n");
}

// The pictures resolve from the asset root: the folder above game/json, the one
// given, or the layout's own folder.
TEST_F(LayoutReportProgram, ShotDrawsTheLayoutWithPicturesFromTheAssetRoot) {
    struct Case {
        const char* layout;
        const char* picture;
        const char* options;
    } cases[] = {
        {"assets/game/json/p001/scene.json", "assets/pics/red.png", ""},
        {"loose/scene.json", "assets/pics/red.png", "--assets assets"},
        {"loose/scene.json", "loose/pics/red.png", ""},
    };
    for (const Case& c : cases) {
        // Both folders go before each case, so a picture from the case before cannot be found by
        // mistake and hide a wrong asset root.
        fs::remove_all(folder_ / "assets");
        fs::remove_all(folder_ / "loose");
        write(c.layout, kLayout);
        writeRed(c.picture);
        ASSERT_EQ(run(std::string("layout ") + c.layout + " --shot out.png " + c.options), 0)
            << c.layout << " " << c.options << "\n"
            << err_;
        // The report must be the same for each asset root, which also shows that the picture was
        // found, since its 200x100 comes from the file.
        EXPECT_EQ(out_, kReport) << c.layout << " " << c.options;
        engine::Image* shot = readPicture(folder_ / "out.png");
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->getWidth(), 1363);
        EXPECT_EQ(shot->getHeight(), 768);
        // Frame pixels, top-down. The panel's corner sits at (300, 200) and it
        // is squeezed to half its width about its centre (500, 300), so the
        // button, 10 right of that centre, shows 100 wide around (505, 300);
        // the picture "bg" is centred on (1000, 600).
        for (const auto& [x, y] : {std::pair{505, 768 - 300}, {1000, 768 - 600}, {951, 768 - 640}})
            EXPECT_EQ(shot->getPixel(x, y), kRed) << c.layout << " at " << x << "," << y;
        // The button shows from x 455 to 555, so 445 and 565 lie 10 beyond its sides. Without the
        // panel's scale it would be 200 wide and cover both points. The other two points are far
        // from any picture.
        for (const auto& [x, y] : {std::pair{5, 5}, {681, 100}, {445, 768 - 300}, {565, 768 - 300}})
            EXPECT_TRUE(isBackground(shot->getPixel(x, y))) << c.layout << " at " << x << "," << y;
    }
}

TEST_F(LayoutReportProgram, WithoutAShotOnlyTheReportIsPrinted) {
    write("assets/game/json/scene.json", kLayout);
    writeRed("assets/pics/red.png");
    ASSERT_EQ(run("layout assets/game/json/scene.json"), 0) << err_;
    EXPECT_EQ(out_, kReport);
    EXPECT_FALSE(fs::exists(folder_ / "out.png"));
}

// Two kinds of failure are kept apart. Input that cannot be used ends with 1 and an error line,
// and nothing goes to the standard output; a command line that cannot be understood ends with 2
// and the usage.
TEST_F(LayoutReportProgram, RejectsUnreadableLayoutsMissingFoldersAndBadOptions) {
    write("scene.json", kLayout);
    write("broken.json", "{\"widgetTree\": [");
    write("empty.json", "");
    // The last case names a path that exists but is a file, not a folder. The file empty.json has
    // no bytes at all, unlike the "{}" that counts as an empty layout.
    for (const char* arguments :
         {"layout missing.json", "layout broken.json", "layout empty.json",
          "layout scene.json --assets nowhere", "layout scene.json --assets scene.json"}) {
        EXPECT_EQ(run(arguments), 1) << arguments;
        EXPECT_TRUE(out_.empty()) << arguments;
        EXPECT_NE(err_.find("snowpaw-inspect: "), std::string::npos) << arguments;
    }
    // The layout named here is a good one, so the options are what is refused. The shell passes ''
    // on as an empty argument, which is refused as a value.
    for (const char* arguments :
         {"layout", "layout scene.json --shot", "layout scene.json --zoom 2",
          "layout scene.json --shot out.png extra", "layout scene.json --assets ''"}) {
        EXPECT_EQ(run(arguments), 2) << arguments;
        EXPECT_NE(err_.find("usage: snowpaw-inspect"), std::string::npos) << arguments;
    }
}
