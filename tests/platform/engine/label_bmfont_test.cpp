/*
 * Checks labels drawn with bitmap fonts: glyph placement, line layout, tint, broken font files and
 * caching. A small font description and a matching page image are written to a scratch folder, so
 * layout can be checked against known glyph sizes. Most tests look at the quads a label builds.
 * The last one draws a label with headless GL and reads pixels back. The loaded font data is
 * shared through a cache keyed by file, which tests must purge after rewriting a font.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "HeadlessGL.h"
#include "ScratchFolder.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// A 64 x 64 page with glyphs A, B and V; a space that only advances; "AV" kerned by -3.
const char* const kFont =
    "info face=\"Test\" size=16 bold=0 italic=0 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1 packed=0\n"
    "page id=0 file=\"glyphs.png\"\n"
    "chars count=4\n"
    "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=2 xadvance=12 page=0 chnl=15\n"
    "char id=66 x=10 y=0 width=10 height=12 xoffset=0 yoffset=2 xadvance=11 page=0 chnl=15\n"
    "char id=86 x=20 y=16 width=10 height=12 xoffset=0 yoffset=4 xadvance=12 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=86 amount=-3\n";

// Writes the page image and the .fnt into `folder` and returns the .fnt path.
// On the page A is red over yellow, B green and V blue.
std::string writeTestFont(const fs::path& folder) {
    fs::create_directories(folder);
    Image* page = Image::create();
    EXPECT_TRUE(page->initWithSize(64, 64));
    // Fills a rectangle given in page pixels with row 0 at the top, the same coordinates as the
    // `char` lines use. A gets two colours, so that a glyph drawn upside down can be told from a
    // correct one.
    auto fill = [page](int left, int top, int width, int height, Color4B color) {
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x)
                page->setPixel(x, y, color);
        }
    };
    fill(0, 0, 10, 6, Color4B(255, 0, 0, 255));
    fill(0, 6, 10, 6, Color4B(255, 255, 0, 255));
    fill(10, 0, 10, 12, Color4B(0, 255, 0, 255));
    fill(20, 16, 10, 12, Color4B(0, 0, 255, 255));
    EXPECT_TRUE(page->saveToFile((folder / "glyphs.png").string()));
    const fs::path font = folder / "test.fnt";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // its path is returned.
    std::ofstream(font) << kFont;
    return font.string();
}

class LabelBMFontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = testsupport::makeScratchFolder("bmfont");
        fontPath_ = writeTestFont(folder_);
    }
    void TearDown() override {
        // Drops the cached font data before its files go, so that no later test is given a font
        // from this folder.
        Director::getInstance().purgeCachedData();
        fs::remove_all(folder_);
    }

    // Writing to a name that already exists replaces the old contents; the tests on truncation and
    // caching depend on that.
    std::string write(const std::string& name, const std::string& contents) {
        const fs::path path = folder_ / name;
        std::ofstream(path) << contents;
        return path.string();
    }

    // Lower-left corners of the glyph quads.
    static std::vector<Point> corners(const LabelBMFont* label) {
        std::vector<Point> points;
        for (const Quad& quad : label->getQuads())
            points.push_back(quad.bottomLeft.position);
        return points;
    }

    fs::path folder_;
    std::string fontPath_;
};

TEST_F(LabelBMFontTest, PlacesOneQuadPerGlyph) {
    LabelBMFont* label = LabelBMFont::create("AB", fontPath_);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->getQuads().size(), 2u);
    // The width is the sum of the advances, 12 + 11, and not the right edge of the last glyph. The
    // height is one line of 20.
    EXPECT_EQ(label->getContentSize(), Size(23, 20));
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    // A sits xoffset right of the pen and yoffset below the line top.
    const Quad& a = label->getQuads()[0];
    // The bottom edge is line height minus yoffset minus glyph height: 20 - 2 - 12 = 6. The top
    // edge is 20 - 2 = 18. B starts where the advance of A ends, at 12.
    EXPECT_EQ(a.bottomLeft.position, Point(1, 6));
    EXPECT_EQ(a.topRight.position, Point(11, 18));
    EXPECT_EQ(label->getQuads()[1].bottomLeft.position, Point(12, 6));
    // Texture coordinates: v = 0 is the page's top row.
    EXPECT_FLOAT_EQ(a.topLeft.u, 0);
    EXPECT_FLOAT_EQ(a.topLeft.v, 0);
    EXPECT_FLOAT_EQ(a.bottomRight.u, 10.0f / 64);
    EXPECT_FLOAT_EQ(a.bottomRight.v, 12.0f / 64);
    // V lies 16 rows down the page, so both its v values differ from 0 and an offset that was left
    // out would show.
    const Quad& v = LabelBMFont::create("V", fontPath_)->getQuads()[0];
    EXPECT_FLOAT_EQ(v.topLeft.v, 16.0f / 64);
    EXPECT_FLOAT_EQ(v.bottomLeft.v, 28.0f / 64);
}

TEST_F(LabelBMFontTest, AdvancesKerningSpacesAndMissingGlyphs) {
    struct Case {
        const char* text;
        std::vector<Point> corners;
        float width;
    };
    // Kerning moves the pen before the second glyph of a pair: V starts at 12 - 3 = 9, and the
    // width is 12 - 3 + 12 = 21. In "A B" the space adds 6, so B starts at 18. A character missing
    // from the font gives neither a quad nor an advance, so "AxB" measures the same as "AB".
    const Case cases[] = {
        {"AV", {Point(1, 6), Point(9, 4)}, 21},    // kerned together
        {"VA", {Point(0, 4), Point(13, 6)}, 24},   // no pair this way round
        {"A B", {Point(1, 6), Point(18, 6)}, 29},  // the space advances, draws nothing
        {"AxB", {Point(1, 6), Point(12, 6)}, 23},  // x is not in the font
        {"AüB", {Point(1, 6), Point(12, 6)}, 23},  // nor is ü
    };
    for (const Case& c : cases) {
        LabelBMFont* label = LabelBMFont::create(c.text, fontPath_);
        EXPECT_EQ(corners(label), c.corners) << c.text;
        EXPECT_EQ(label->getContentSize().width, c.width) << c.text;
    }
}

TEST_F(LabelBMFontTest, BreaksAlignsAndWrapsLines) {
    LabelBMFont* label = LabelBMFont::create("AB\nA", fontPath_);
    EXPECT_EQ(label->getLineCount(), 2u);
    // The second line of text lies at the bottom, so the first one is raised by a line height,
    // from y = 6 to 26.
    EXPECT_EQ(label->getContentSize(), Size(23, 40));
    EXPECT_EQ(corners(label), (std::vector<Point>{Point(1, 26), Point(12, 26), Point(1, 6)}));

    label->setAlignment(TextHAlignment::Right);
    // The second line is 12 wide in a block of 23. Right alignment moves it by the spare 11, so A
    // goes from 1 to 12; centring moves it by half of that, to 6.5.
    EXPECT_EQ(corners(label).back(), Point(12, 6));
    label->setAlignment(TextHAlignment::Center);
    EXPECT_EQ(corners(label).back(), Point(6.5f, 6));

    // Unwrapped, the text is 23 + 6 + 23 = 52 wide, so a limit of 30 breaks it at the space. That
    // space does not indent the second line. The content width is then the limit itself, not the
    // 23 of the longest line.
    LabelBMFont* wrapped = LabelBMFont::create("AB AB", fontPath_, 30, TextHAlignment::Left);
    EXPECT_EQ(wrapped->getLineCount(), 2u);
    EXPECT_EQ(wrapped->getContentSize(), Size(30, 40));
    EXPECT_EQ(corners(wrapped),
              (std::vector<Point>{Point(1, 26), Point(12, 26), Point(1, 6), Point(12, 6)}));
    // A width of 0 turns wrapping off again and the label goes back to its natural width.
    wrapped->setWidth(0);
    EXPECT_EQ(wrapped->getLineCount(), 1u);
    EXPECT_EQ(wrapped->getContentSize().width, 52);
}

TEST_F(LabelBMFontTest, TintsEveryGlyph) {
    LabelBMFont* label = LabelBMFont::create("ABA", fontPath_);
    label->setColor(Color3B{255, 128, 0});
    label->setOpacity(128);
    for (const Quad& quad : label->getQuads()) {
        for (const Vertex* vertex :
             {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
            // The colour is multiplied by the opacity: 255 * 128 / 255 = 128 and 128 * 128 / 255
            // is about 64. Blending a vertex colour of this form must not multiply by alpha a
            // second time.
            EXPECT_EQ(vertex->color, Color4B(128, 64, 0, 128));
        }
    }
    // New glyphs take the current tint.
    label->setString("BB");
    EXPECT_EQ(label->getQuads()[1].topRight.color, Color4B(128, 64, 0, 128));
}

TEST_F(LabelBMFontTest, EmptyTextHasNoGlyphs) {
    LabelBMFont* label = LabelBMFont::create("", fontPath_);
    // Empty text is valid and gives a label of zero size, unlike an unusable font, which gives
    // null.
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->getQuads().empty());
    EXPECT_EQ(label->getContentSize(), Size());
    label->setString("A");
    EXPECT_EQ(label->getQuads().size(), 1u);
    label->setString("");
    EXPECT_TRUE(label->getQuads().empty());
}

TEST_F(LabelBMFontTest, UnusableFontsGiveNoLabel) {
    const std::string noCommon = write("nocommon.fnt", "page id=0 file=\"glyphs.png\"\n");
    const std::string noPage = write("nopage.fnt", "common lineHeight=20 base=16\n");
    const std::string noImage =
        write("noimage.fnt", "common lineHeight=20 base=16\npage id=0 file=\"absent.png\"\n");
    // The length is passed explicitly because the data contains zero bytes, and a plain C string
    // would end at the first of them.
    const std::string binary = write("binary.fnt", std::string("BMF\x03\x01\x00\x00", 7));
    for (const std::string& file :
         {(folder_ / "absent.fnt").string(), noCommon, noPage, noImage, binary}) {
        EXPECT_EQ(LabelBMFont::create("AB", file), nullptr) << file;
    }
    // A label keeps its font when asked to switch to a broken one.
    LabelBMFont* label = LabelBMFont::create("AB", fontPath_);
    // The switch fails as a whole: the file name and the existing quads both stay as they were.
    label->setFntFile(noPage);
    EXPECT_EQ(label->getFntFile(), fontPath_);
    EXPECT_EQ(label->getQuads().size(), 2u);
}

// A font file cut short still gives labels with the glyphs it holds, and says
// so in a line naming the file; a whole one says nothing.
TEST_F(LabelBMFontTest, TruncatedFontsAreReportedAndKeepTheirGlyphs) {
    std::vector<std::string> errors;
    // Collects only messages of level `Error`, so other log output cannot upset the count. The
    // sink refers to the local list and is taken out again at the end of the test.
    setLogSink([&](LogLevel level, const std::string&, const std::string& message) {
        if (level == LogLevel::Error)
            errors.push_back(message);
    });
    const std::string whole(kFont);
    // Returns the text before the first occurrence of the marker, which imitates a file that stops
    // at that point.
    const auto upTo = [&](const char* marker) { return whole.substr(0, whole.find(marker)); };
    struct Case {
        const char* name;
        std::string text;
        std::size_t glyphs;
        bool cut;
    };
    // The counts declared in the file reveal the cut: two `char` lines under `chars count=4`, or
    // no kerning under `kernings count=1`. A `char` line that breaks off after its id still counts
    // as a glyph, hence 4. Changing `pages=1` to `pages=2` promises a page that never comes; the
    // new text has the same length. A missing final newline alone is not a cut.
    const std::vector<Case> cases = {
        {"whole", whole, 4, false},
        {"whole without its last newline", whole.substr(0, whole.size() - 1), 4, false},
        {"two of four chars", upTo("char id=86"), 2, true},
        {"last char line cut", upTo("char id=32") + "char id=32 x=0 y=0 wid", 4, true},
        {"kerning line missing", upTo("kerning first"), 4, true},
        {"kerning line cut", upTo("kerning first") + "kerning first=65 sec", 4, true},
        {"second page missing", upTo("chars count").replace(whole.find("pages=1"), 7, "pages=2"), 0,
         true},
        {"page name cut", upTo("page id=0") + "page id=0 file=\"glyphs.png", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        // Every case writes to the same path, so without the purge the lookup would return the
        // font of the case before.
        Director::getInstance().purgeCachedData();
        const std::string file = write("cut.fnt", c.text);
        BMFontConfiguration* font = BMFontConfiguration::forFile(file);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->getGlyphCount(), c.glyphs);
        if (!c.cut) {
            // The message is evaluated only if the check fails, so `front` is not called on an
            // empty list.
            EXPECT_TRUE(errors.empty()) << errors.front();
            continue;
        }
        // One line per file is expected even if more than one section is missing, as when the text
        // stops before the third glyph and so has lost its kernings too.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("cut short"), std::string::npos) << errors[0];
        // Cases that keep any glyphs still have both A and B and a usable page, so a label must
        // come out of them.
        if (c.glyphs > 0) {
            EXPECT_NE(LabelBMFont::create("AB", file), nullptr);
        }
    }
    setLogSink(nullptr);
}

TEST_F(LabelBMFontTest, ConfigurationIsCachedUntilPurged) {
    BMFontConfiguration* first = BMFontConfiguration::forFile(fontPath_);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(BMFontConfiguration::forFile(fontPath_), first);
    EXPECT_EQ(first->getLineHeight(), 20);
    EXPECT_EQ(first->getBase(), 16);
    EXPECT_EQ(first->getPageSize(), Size(64, 64));
    // The page name in the font file is relative and is resolved against the folder of that file.
    EXPECT_EQ(first->getPages().at(0), (folder_ / "glyphs.png").string());
    EXPECT_EQ(first->getGlyphCount(), 4u);
    EXPECT_EQ(first->kerning(U'A', U'V'), -3);

    // A label keeps its configuration alive through a purge.
    LabelBMFont* label = LabelBMFont::create("A", fontPath_);
    // Rewrites the font on disk with a glyph for C. Until the purge the cached data is still
    // served, so the lookup right after this does not find it.
    write("test.fnt", std::string(kFont) + "char id=67 x=0 y=0 width=4 height=4 xadvance=5\n");
    EXPECT_EQ(BMFontConfiguration::forFile(fontPath_)->glyph(U'C'), nullptr);
    Director::getInstance().purgeCachedData();
    EXPECT_NE(BMFontConfiguration::forFile(fontPath_)->glyph(U'C'), nullptr);
    // The label builds new quads from the configuration it already holds, although the cache has
    // dropped that one and loaded another.
    label->setString("AB");
    EXPECT_EQ(label->getQuads().size(), 2u);
}

class LabelBMFontDrawingTest : public testsupport::HeadlessGLTest {};

TEST_F(LabelBMFontDrawingTest, DrawsGlyphsFromTheirPageRegions) {
    const testsupport::ScratchFolder folder("bmfont-drawing");
    LabelBMFont* label = LabelBMFont::create("AB", writeTestFont(folder.path()));
    ASSERT_NE(label, nullptr);
    // Scaled up from the lower-left corner: A covers x 204-244, y 224-272; B x 248-288.
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(Point(200, 200));
    label->setScale(4);
    Scene* scene = Scene::create();
    scene->addChild(label);
    Director& director = Director::getInstance();
    director.runWithScene(scene);
    // The scene has to go through a frame and be drawn before the pixels are read back.
    director.mainLoop(0);
    director.drawScene();
    const Image* frame = gl().readFrame();
    ASSERT_NE(frame, nullptr);

    struct Probe {
        Point at;
        Color4B expected;
    };
    // The points lie well inside each region, where filtering at the edges does not reach. A is
    // split at y = 248, so 264 hits its red upper half and 232 its yellow lower half. The text
    // ends at x = 200 + 23 * 4 = 292, so 320 shows the background.
    const Probe probes[] = {
        {Point(224, 264), Color4B(255, 0, 0, 255)},    // the top of A's region
        {Point(224, 232), Color4B(255, 255, 0, 255)},  // the bottom of A's region
        {Point(268, 248), Color4B(0, 255, 0, 255)},    // B
        {Point(320, 248), Color4B(0, 0, 0, 255)},      // past the text
    };
    for (const Probe& p : probes) {
        const Color4B got = testsupport::probe(frame, p.at);
        // The tolerance of 8 leaves room for rounding in rendering, while the expected colours
        // differ by 255 in at least one channel.
        EXPECT_NEAR(got.r, p.expected.r, 8) << p.at.x << "," << p.at.y;
        EXPECT_NEAR(got.g, p.expected.g, 8) << p.at.x << "," << p.at.y;
        EXPECT_NEAR(got.b, p.expected.b, 8) << p.at.x << "," << p.at.y;
    }
}

}  // namespace
