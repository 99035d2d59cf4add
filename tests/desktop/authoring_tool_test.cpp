/*
 * Checks the inspection tool from two sides. The report functions are called on small objects
 * built in memory and their whole text is compared; the built program is run in a scratch folder
 * and judged by its exit status, its output and the pictures it saves. Tests of the program write
 * their input files into that folder first, because run() starts there. In these tests status 0 is
 * success, 1 means a file or name that cannot be used, and 2 a wrong command line, which is
 * answered with the usage.
 */
#include <gtest/gtest.h>

#include "ProgramRunTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ImageReport.h"
#include "PlistReport.h"
#include "ShapesReport.h"
#include "SkeletonReport.h"
#include "engine/AutoreleasePool.h"
#include "engine/Image.h"
#include "engine/PropertyList.h"
#include "shapes/ShapeCache.h"
#include "skeletal/SkeletonData.h"

namespace {

namespace fs = std::filesystem;

// Builds a picture one pixel high, with the colours from left to right in the order given.
engine::Image* picture(std::initializer_list<engine::Color4B> pixels) {
    engine::Image* image = engine::Image::create();
    image->initWithSize(static_cast<int>(pixels.size()), 1);
    int x = 0;
    for (const engine::Color4B& p : pixels)
        image->setPixel(x++, 0, p);
    return image;
}

// A square on one bone that a named skin recolours and an animation slides
// far to the right and keys an event on.
constexpr const char* kSquareSkeleton = R"({
  "skeleton": { "spine": "3.8.99" },
  "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "y": 30 } ],
  "slots": [
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "glow", "bone": "root", "blend": "additive" }
  ],
  "skins": [
    { "name": "default", "attachments": {
      "body": { "body": { "path": "red", "width": 40, "height": 40 } } } },
    { "name": "blue", "attachments": {
      "body": { "body": { "path": "blue", "width": 40, "height": 40 } } } }
  ],
  "events": { "step": { "int": 2, "float": 0.5, "string": "left" } },
  "animations": {
    "slide": {
      "bones": { "body": { "translate": [ {}, { "time": 1.5, "x": 3000 } ] } },
      "events": [ { "time": 0.5, "name": "step" } ]
    },
    "still": {}
  }
})";

// One 16 x 8 page: a red square on the left, a blue one on the right.
constexpr const char* kSquareAtlas = R"(
squares.png
size: 16,8
format: RGBA8888
filter: Nearest,Nearest
repeat: none
red
  rotate: false
  xy: 0, 0
  size: 8, 8
  orig: 8, 8
  offset: 0, 0
  index: -1
blue
  rotate: false
  xy: 8, 0
  size: 8, 8
  orig: 8, 8
  offset: 0, 0
  index: -1
)";

// Decodes the bytes itself instead of passing the path to the engine, so the engine's file lookup
// plays no part. The result is null when the bytes are not a picture.
engine::Image* readPicture(const fs::path& path) {
    const std::string bytes = readFile(path);
    engine::Image* image = engine::Image::create();
    if (!image->initWithImageData(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                  bytes.size()))
        return nullptr;
    return image;
}

bool isBackground(const engine::Color4B& pixel) {
    // The backdrop of a skeleton shot is mid-grey, with a little room for rounding: (127, 127,
    // 127) counts, (127, 128, 127) does not. Artwork in that same grey would count as background
    // too.
    return pixel.r == pixel.g && pixel.g == pixel.b && pixel.r >= 126 && pixel.r <= 129;
}

// The reports read autoreleased objects; each test lets them go, as a frame end would.
class ReleasesPooledObjects : public ::testing::Test {
  protected:
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};
using InspectImage = ReleasesPooledObjects;
using InspectSkeleton = ReleasesPooledObjects;

}  // namespace

TEST_F(InspectImage, ReportsSizeAlphaConsistencyAndTransparency) {
    // With premultiplied alpha no colour channel can exceed the alpha. Green 200 over alpha 128
    // breaks that, and so does blue 1 over alpha 0; the second case, with no channel above its
    // alpha, is consistent. One pixel below full alpha is enough to report transparency.
    struct Case {
        std::initializer_list<engine::Color4B> pixels;
        const char* consistent;
        const char* transparent;
    } cases[] = {
        {{{10, 20, 30, 255}, {0, 0, 0, 255}}, "yes", "no"},
        {{{10, 20, 30, 128}, {0, 0, 0, 0}}, "yes", "yes"},
        {{{10, 200, 30, 128}}, "no", "yes"},
        {{{0, 0, 1, 0}}, "no", "yes"},
    };
    for (const Case& c : cases) {
        engine::Image* image = picture(c.pixels);
        EXPECT_EQ(inspect::describeImage(*image),
                  "size: " + std::to_string(c.pixels.size()) + "x1\npremultiplied-consistent: " +
                      c.consistent + "\ntransparency: " + c.transparent + "\n");
    }
}

TEST(InspectPlist, PrintsTheTreeIndentedWithTypes) {
    engine::ValueMap root;
    root["name"] = "snow \"flake\"";
    root["count"] = 3;
    root["speed"] = 1.5;
    root["on"] = true;
    root["bytes"] = engine::ValueBytes{1, 2, 3};
    root["list"] =
        engine::ValueVector{engine::Value(1), engine::Value(engine::ValueMap{{"k", "v"}})};
    // The keys come out in alphabetical order, not in the order they were set. Each level is
    // indented by two more spaces, byte values are shown only by their count, and quotes inside a
    // string are escaped.
    EXPECT_EQ(inspect::describeValueTree(engine::Value(root)),
              "dict (6)\n"
              "  bytes: <3 bytes>\n"
              "  count: 3\n"
              "  list: array (2)\n"
              "    [0]: 1\n"
              "    [1]: dict (1)\n"
              "      k: \"v\"\n"
              "  name: \"snow \\\"flake\\\"\"\n"
              "  on: true\n"
              "  speed: 1.5\n");
}

TEST_F(InspectSkeleton, ListsBonesSlotsSkinsAnimationsAndEvents) {
    skeletal::SkeletonData* data = skeletal::SkeletonData::createFromJson(kSquareSkeleton, nullptr);
    ASSERT_NE(data, nullptr);
    // What the JSON leaves out shows as a default: the body slot has no blend entry and reads
    // normal, and the glow slot has no attachment and reads none. An animation lasts until its
    // last key, so slide takes 1.5 seconds and the empty one 0.
    EXPECT_EQ(inspect::describeSkeleton(*data),
              "version: 3.8.99\n"
              "bones (2):\n"
              "  root\n"
              "  body: parent root\n"
              "slots (2):\n"
              "  body: bone body, attachment \"body\", blend normal\n"
              "  glow: bone root, attachment none, blend additive\n"
              "skins (2):\n"
              "  default: 1 attachments\n"
              "  blue: 1 attachments\n"
              "animations (2):\n"
              "  slide: 1.5 s\n"
              "  still: 0 s\n"
              "events (1):\n"
              "  step: int 2, float 0.5, string \"left\"\n");
}

TEST(InspectShapes, ListsAnchorsMaterialsFiltersAndConvexPieces) {
    // Friction, category and group are left out here to show their defaults in the report.
    const engine::ValueMap fixtureL = {
        {"density", 2},
        {"restitution", 0.5},
        {"maskBits", 6},
        // An L: concave, so it becomes two convex pieces.
        {"polygons",
         engine::ValueVector{engine::Value(engine::ValueVector{
             engine::Value("{0,0}"), engine::Value("{64,0}"), engine::Value("{64,32}"),
             engine::Value("{32,32}"), engine::Value("{32,64}"), engine::Value("{0,64}")})}},
    };
    const engine::ValueMap circle = {{"type", "circle"}, {"center", "{32,32}"}, {"radius", 16},
                                     {"isSensor", true}, {"categoryBits", 4},   {"groupIndex", -2}};
    const engine::ValueMap root = {
        {"bodies",
         engine::ValueMap{
             {"crate", engine::ValueMap{{"anchorPoint", "{0.5,0.25}"},
                                        {"size", "{64,64}"},
                                        {"fixtures", engine::ValueVector{engine::Value(fixtureL),
                                                                         engine::Value(circle)}}}},
             {"empty", engine::ValueMap{{"size", "{8,8}"}, {"fixtures", engine::ValueVector{}}}},
         }},
    };
    // The ratio turns points into metres: the radius of 16 points is reported as 0.5 m, so 32
    // points make a metre. Positions are measured from the anchor, which for crate lies at (0.5 *
    // 64, 0.25 * 64) = (32, 16). The circle's centre at (32, 32) is therefore (0, 16) points away,
    // or 0 and 0.5 m.
    const shapes::ShapeFileContents contents =
        shapes::readShapeFile(root, "test", {1, 1}, shapes::ShapeCache::kPtmRatio);
    // The six corners of the L are split into two pieces of four vertices each. A shape without
    // fixtures is still listed.
    EXPECT_EQ(inspect::describeShapes(contents),
              "shapes (2):\n"
              "  crate: anchor 0.5, 0.25, 2 fixtures\n"
              "    fixture 0: density 2, friction 0.2, restitution 0.5, sensor no, category 1, "
              "mask 6, group 0\n"
              "      polygon: 4 vertices\n"
              "      polygon: 4 vertices\n"
              "    fixture 1: density 0, friction 0.2, restitution 0, sensor yes, category 4, "
              "mask 65535, group -2\n"
              "      circle: radius 0.5 m, centre 0, 0.5 m\n"
              "  empty: anchor 0, 0, 0 fixtures\n");
}

class InspectProgramTest : public ProgramRunTest {
  protected:
    InspectProgramTest() : ProgramRunTest("SNOWPAW_INSPECT_BINARY") {}

    void TearDown() override {
        // The base class removes the scratch folder, so an override has to call it. The pool is
        // cleared as well, because these tests create engine images of their own.
        ProgramRunTest::TearDown();
        engine::AutoreleasePool::getInstance().clear();
    }

    // A white 8x8 dot and a particle file that emits it upwards from the centre.
    void writeParticleFile() {
        engine::Image* dot = engine::Image::create();
        dot->initWithSize(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                dot->setPixel(x, y, engine::Color4B(255, 255, 255, 255));
        ASSERT_TRUE(dot->saveToFile((folder_ / "dot.png").string()));
        // At 50 particles a second, each living 2 seconds, none has died after one second. The
        // oldest have then risen about 60 units, which is what the shot test relies on.
        const engine::ValueMap config = {
            {"maxParticles", 50},          {"emissionRate", 50},    {"duration", -1},
            {"particleLifespan", 2.0},     {"angle", 90},           {"speed", 60},
            {"startParticleSize", 16},     {"emitterType", 0},      {"textureFileName", "dot.png"},
            {"startColorRed", 1},          {"startColorGreen", 1},  {"startColorBlue", 1},
            {"startColorAlpha", 1},        {"finishColorRed", 1},   {"finishColorGreen", 1},
            {"finishColorBlue", 1},        {"finishColorAlpha", 1}, {"blendFuncSource", 1},
            {"blendFuncDestination", 771},
        };
        // The temporary stream closes at the end of the statement, so the program started next
        // reads a complete file.
        std::ofstream(folder_ / "fx.plist") << engine::writePropertyList(engine::Value(config));
    }

    void writeSquareSkeleton() {
        engine::Image* page = engine::Image::create();
        page->initWithSize(16, 8);
        // The colours must match the atlas regions: red covers columns 0 to 7 and blue columns 8
        // to 15.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                page->setPixel(
                    x, y,
                    x < 8 ? engine::Color4B(255, 0, 0, 255) : engine::Color4B(0, 0, 255, 255));
        // The file name has to be the page name in kSquareAtlas, since the atlas finds its picture
        // by that name.
        ASSERT_TRUE(page->saveToFile((folder_ / "squares.png").string()));
        std::ofstream(folder_ / "square.json") << kSquareSkeleton;
        std::ofstream(folder_ / "square.atlas") << kSquareAtlas;
    }
};

TEST_F(InspectProgramTest, ImageAndPlistCommandsPrintTheirReports) {
    writeParticleFile();
    ASSERT_EQ(run("image dot.png"), 0) << err_;
    EXPECT_EQ(out_, "size: 8x8\npremultiplied-consistent: yes\ntransparency: no\n");
    ASSERT_EQ(run("plist fx.plist"), 0) << err_;
    EXPECT_NE(out_.find("  textureFileName: \"dot.png\"\n"), std::string::npos) << out_;
    // Each command is given the other's file: it exists, but is of the wrong kind, so the status
    // is 1 and not 2.
    EXPECT_EQ(run("image fx.plist"), 1);
    EXPECT_EQ(run("plist dot.png"), 1);
}

TEST_F(InspectProgramTest, ParticlesCommandSavesAShotWithParticlesAboveTheCentre) {
    writeParticleFile();
    ASSERT_EQ(run("particles fx.plist --seconds 1 --shot out.png"), 0) << err_;
    engine::Image* shot = engine::Image::create();
    const std::string bytes = readFile(folder_ / "out.png");
    ASSERT_TRUE(
        shot->initWithImageData(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    // The centre is column 681, which is 1363 / 2 rounded down, and row 384. Rows count downwards,
    // so row 384 - 30 = 354 lies above the centre, about half way along the path of the oldest
    // particles.
    EXPECT_EQ(shot->getWidth(), 1363);
    EXPECT_EQ(shot->getHeight(), 768);
    // Particles rise at 60 units a second from the centre; the corners stay clear.
    EXPECT_EQ(shot->getPixel(681, 384 - 30).r, 255);
    EXPECT_EQ(shot->getPixel(5, 5).r, 0);
}

TEST_F(InspectProgramTest, BadArgumentsExitWithTwoAndTheUsage) {
    // In order: no command, a missing file, one file too many, plist without a file, an unknown
    // command, a missing shot, a time that is not a number, and an unknown option in place of
    // --shot.
    for (const char* arguments :
         {"", "image", "image a b", "plist", "sound x", "particles fx.plist",
          "particles fx.plist --seconds x --shot o.png",
          "particles fx.plist --seconds 1 --out o"}) {
        EXPECT_EQ(run(arguments), 2) << arguments;
        EXPECT_NE(err_.find("usage: snowpaw-inspect"), std::string::npos) << arguments;
    }
}

TEST_F(InspectProgramTest, ShapesCommandPrintsTheShapesAndRejectsOtherFiles) {
    // Used here only for files to reject: fx.plist is a valid property list without shapes, and
    // dot.png is not a property list.
    writeParticleFile();
    const engine::ValueMap box = {
        {"size", "{32,32}"},
        {"fixtures", engine::ValueVector{engine::Value(engine::ValueMap{
                         {"polygons", engine::ValueVector{engine::Value(engine::ValueVector{
                                          engine::Value("{0,0}"), engine::Value("{32,0}"),
                                          engine::Value("{32,32}"), engine::Value("{0,32}")})}}})}},
    };
    std::ofstream(folder_ / "shapes.plist") << engine::writePropertyList(
        engine::Value(engine::ValueMap{{"bodies", engine::ValueMap{{"box", box}}}}));
    ASSERT_EQ(run("shapes shapes.plist"), 0) << err_;
    // The box sets no density, friction or filter, so the report shows the defaults. A square is
    // already convex and stays one polygon.
    EXPECT_EQ(out_,
              "shapes (1):\n"
              "  box: anchor 0, 0, 1 fixtures\n"
              "    fixture 0: density 0, friction 0.2, restitution 0, sensor no, category 1, "
              "mask 65535, group 0\n"
              "      polygon: 4 vertices\n");
    EXPECT_EQ(run("shapes fx.plist"), 1);
    EXPECT_EQ(run("shapes dot.png"), 1);
    EXPECT_EQ(run("shapes missing.plist"), 1);
}

TEST_F(InspectProgramTest, SkeletonCommandPrintsTheReportAndFitsThePoseIntoTheShot) {
    writeSquareSkeleton();
    ASSERT_EQ(run("skeleton square.json square.atlas"), 0) << err_;
    EXPECT_NE(out_.find("bones (2):\n  root\n  body: parent root\n"), std::string::npos) << out_;
    EXPECT_NE(out_.find("animations (2):\n  slide: 1.5 s\n"), std::string::npos) << out_;
    // Without --shot the command only prints. This has to be checked before the loop below writes
    // out.png.
    EXPECT_FALSE(fs::exists(folder_ / "out.png"));

    // However far the animation moves the square, the shot centres it and scales
    // it to fill most of the frame's height.
    struct Case {
        const char* options;
        engine::Color4B colour;
    } cases[] = {
        {"", {255, 0, 0, 255}},
        {"--skin blue", {0, 0, 255, 255}},
        {"--animation slide --time 1", {255, 0, 0, 255}},
        {"--skin blue --animation slide --time 3.75", {0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run(std::string("skeleton square.json square.atlas --shot out.png ") + c.options),
                  0)
            << c.options << "\n"
            << err_;
        engine::Image* shot = readPicture(folder_ / "out.png");
        ASSERT_NE(shot, nullptr) << c.options;
        EXPECT_EQ(shot->getWidth(), 1363);
        EXPECT_EQ(shot->getHeight(), 768);
        // These points lie at the centre, 300 above it and 300 to its right, so the square must
        // reach at least that far.
        for (const auto& [x, y] : {std::pair{681, 384}, {681, 384 - 300}, {681 + 300, 384}})
            EXPECT_EQ(shot->getPixel(x, y), c.colour) << c.options << " at " << x << "," << y;
        // Row 10 is 374 above the centre and must be clear. Together with the points above, this
        // holds the square's half side between 300 and 374 pixels.
        for (const auto& [x, y] : {std::pair{681, 10}, {681 - 400, 384}, {5, 5}})
            EXPECT_TRUE(isBackground(shot->getPixel(x, y))) << c.options << " at " << x << "," << y;
    }
}

TEST_F(InspectProgramTest, SkeletonCommandRejectsUnknownSkinsAnimationsFilesAndBadOptions) {
    writeSquareSkeleton();
    // These command lines are well formed but name something that cannot be loaded: "red" is a
    // picture and not a skin, there is no animation "run", the two files are swapped, or the file
    // is missing.
    for (const char* arguments :
         {"skeleton square.json square.atlas --skin red",
          "skeleton square.json square.atlas --animation run --time 0",
          "skeleton square.atlas square.json", "skeleton missing.json square.atlas"}) {
        EXPECT_EQ(run(arguments), 1) << arguments;
        // The names are checked before the report is printed, so a failed run leaves no partial
        // output.
        EXPECT_TRUE(out_.empty()) << arguments;
    }
    // Here the command line itself is wrong: a file or value is missing, --animation and --time
    // appear without each other, the time is negative, an option is unknown, or the number of
    // files does not fit.
    for (const char* arguments :
         {"skeleton square.json", "skeleton square.json square.atlas --skin",
          "skeleton square.json square.atlas --animation slide",
          "skeleton square.json square.atlas --time 1",
          "skeleton square.json square.atlas --animation slide --time -1",
          "skeleton square.json square.atlas --pose x", "shapes", "shapes a b"}) {
        EXPECT_EQ(run(arguments), 2) << arguments;
        EXPECT_NE(err_.find("usage: snowpaw-inspect"), std::string::npos) << arguments;
    }
}

// Real exports: each loads, lists what it has, and every pose asked for lies
// wholly inside the shot, clear of its edges, and fills a good part of it.
TEST_F(InspectProgramTest, SkeletonCommandShowsRealExportsWhole) {
    const fs::path testdata = SNOWPAW_SHARED_TESTDATA;
    // The exports come from a shared folder that may not be there, so its absence skips the test
    // instead of failing it.
    if (!fs::exists(testdata))
        GTEST_SKIP() << testdata << " is absent";
    struct Case {
        const char* json;
        const char* atlas;
        // A part of the report that must appear word for word; the rest of the report is not
        // compared.
        const char* listed;
        // Each entry holds the options for one shot. The empty one asks for the skeleton without a
        // skin or animation named.
        std::vector<const char*> poses;
    } cases[] = {
        {"spine-3.6/goblins-ess.json",
         "spine-3.6/goblins.atlas",
         "skins (3):\n  default: 4 attachments\n  goblin: 19 attachments\n"
         "  goblingirl: 19 attachments\nanimations (1):\n  walk: 1 s\n",
         {"--skin goblin", "--skin goblingirl --animation walk --time 0.3",
          "--skin goblin --animation walk --time 7.85"}},
        {"spine-3.8/goblins-ess.json",
         "spine-3.8/goblins-pma.atlas",
         "bones (18):\n  root\n",
         {"--skin goblingirl --animation walk --time 0.6",
          "--skin goblin --animation walk --time 1"}},
        {"spine-3.8/spineboy-ess.json",
         "spine-3.8/spineboy-pma.atlas",
         "animations (7):\n  death: 4.9333 s\n",
         {"", "--animation death --time 2.5", "--animation jump --time 0.55",
          "--animation shoot --time 0.1", "--animation run --time 0.4"}},
    };
    for (const Case& c : cases) {
        // run() passes the command to a shell, so the quotes keep a path with spaces in one piece.
        const std::string loaded = "skeleton '" + (testdata / c.json).string() + "' '" +
                                   (testdata / c.atlas).string() + "'";
        ASSERT_EQ(run(loaded), 0) << c.json << "\n" << err_;
        EXPECT_NE(out_.find(c.listed), std::string::npos) << c.json << "\n" << out_;
        for (const char* pose : c.poses) {
            ASSERT_EQ(run(loaded + " --shot out.png " + pose), 0) << pose << "\n" << err_;
            engine::Image* shot = readPicture(folder_ / "out.png");
            ASSERT_NE(shot, nullptr) << pose;
            // A pose that is cut off by the frame would leave drawn pixels in this 20-pixel
            // border.
            constexpr int kEdge = 20;
            const int width = shot->getWidth();
            const int height = shot->getHeight();
            int drawn = 0;
            int drawnNearEdge = 0;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    if (isBackground(shot->getPixel(x, y)))
                        continue;
                    ++drawn;
                    if (x < kEdge || y < kEdge || x >= width - kEdge || y >= height - kEdge)
                        ++drawnNearEdge;
                }
            }
            EXPECT_EQ(drawnNearEdge, 0) << c.json << " " << pose;
            // A shot of 1363 by 768 has 1046784 pixels, so more than 52339 of them must be drawn.
            // This catches an empty shot or a figure scaled far too small, which the border check
            // alone would let through.
            EXPECT_GT(drawn, width * height / 20) << c.json << " " << pose;
            // Each shot is a full-size picture, so it is released here and not kept until TearDown
            // with all the others. The pointer must not be used after this.
            engine::AutoreleasePool::getInstance().clear();
        }
    }
}

TEST_F(InspectProgramTest, PetsCommandDrawsEveryPetTwice) {
    ASSERT_EQ(run(std::string("pets --assets ") + SNOWPAW_ASSET_ROOT + " --shot out.png"), 0)
        << err_;
    engine::Image* shot = readPicture(folder_ / "out.png");
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->getWidth(), 1363);
    // A corner pixel serves as the reference for the sky, so the test does not depend on its exact
    // colour.
    const engine::Color4B sky = shot->getPixel(3, 3);
    // Each pet's tummy, in its column on both rows; the gaps between rows stay sky.
    for (int pet = 0; pet < 6; ++pet) {
        // The width is divided into six equal columns and the middle of each is taken: pet 0 gives
        // 1363 * 0.5 / 6 = 113 and pet 5 gives 1249, both rounded down.
        const int x = static_cast<int>(1363 * (pet + 0.5) / 6);
        for (int y : {291, 674})
            EXPECT_NE(shot->getPixel(x, y), sky) << pet << " at " << y;
    }
    // A folder that does not exist is a failure to load, while leaving out --assets altogether is
    // a wrong command line.
    EXPECT_EQ(run("pets --assets missing --shot out.png"), 1);
    EXPECT_EQ(run("pets --shot out.png"), 2);
}
