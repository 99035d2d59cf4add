/*
 * Checks text rendering from the bottom up: UTF-8 decoding, line breaking with made-up glyph
 * widths, the mapping of font names to files, and then whole labels. The label tests hold no
 * reference pictures; they measure coverage in the rendered image through inkOf and compare one
 * label with another or with the box it was given. The drawing test goes further, running a label
 * through a scene and the Director and probing the GL frame. The font name test expects absolute
 * paths, so results depend on the fonts installed on the machine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HeadlessGL.h"
#include "engine/Director.h"
#include "engine/FontNames.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TextLayout.h"
#include "engine/Texture2D.h"
#include "engine/Utf8.h"

namespace {

using namespace engine;

const std::string kComfortaa = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Where a rendered picture has any coverage, in image pixels (rows top-down).
struct Ink {
    // The extremes start inverted so that the first covered pixel sets all four. A picture without
    // ink keeps maxX below minX and pixels at 0.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    int pixels = 0;
};

// Null gives a blank Ink, so a label without a picture fails a pixel-count check instead of
// crashing the test. Any nonzero alpha counts, so faint edge pixels weigh as much as solid ones.
Ink inkOf(const Image* image) {
    Ink ink;
    if (!image)
        return ink;
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); ++x) {
            if (image->getPixel(x, y).a == 0)
                continue;
            ++ink.pixels;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    }
    return ink;
}

// --- UTF-8 and line breaking ---

TEST(Utf8Test, DecodesAndReplacesMalformedSequences) {
    struct Case {
        std::string text;
        std::u32string codes;
    };
    // A malformed sequence collapses into one U+FFFD: the two overlong bytes give one, and so do
    // the three surrogate bytes. A byte that cannot continue a sequence is not swallowed with it:
    // E2 9D followed by z gives U+FFFD and then z.
    const Case cases[] = {
        {"Ab", U"Ab"},
        {"\xC3\xBC", {0xFC}},              // ü
        {"\xE2\x9D\x84", {0x2744}},        // snowflake
        {"\xF0\x9F\x98\x80", {0x1F600}},   // four bytes
        {"a\xFFz", {U'a', 0xFFFD, U'z'}},  // not a lead byte
        {"\xC3", {0xFFFD}},                // cut short
        {"\xC0\xAF", {0xFFFD}},            // overlong
        {"\xED\xA0\x80", {0xFFFD}},        // surrogate
        {"\xE2\x9Dz", {0xFFFD, U'z'}},     // continuation missing
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeUtf8(c.text), c.codes) << c.text;
}

TEST(TextLayoutTest, BreaksAtNewlinesAndWrapsWords) {
    // Every character is 10 units wide.
    const GlyphAdvance advance = [](char32_t, char32_t) { return 10.0f; };
    struct Case {
        std::u32string text;
        float maxWidth;
        std::vector<std::u32string> lines;
    };
    // A width of 0 turns wrapping off. The limit is inclusive: at 50 the five characters of "aa
    // bb" just fit. Spaces at a wrap vanish, a word wider than the line is cut (seven characters
    // at 30 give 3, 3 and 1), a carriage return plus newline counts as one break, and empty text
    // still yields one empty line.
    const Case cases[] = {
        {U"aa bb cc", 0, {U"aa bb cc"}},
        {U"aa bb cc", 50, {U"aa bb", U"cc"}},
        {U"aa   bb", 30, {U"aa", U"bb"}},
        {U"aaaaaaa", 30, {U"aaa", U"aaa", U"a"}},
        {U"a\n\nb", 0, {U"a", U"", U"b"}},
        {U"ab cd\r\nef", 30, {U"ab", U"cd", U"ef"}},
        {U"", 0, {U""}},
    };
    for (const Case& c : cases) {
        const std::vector<TextLine> lines = breakLines(c.text, c.maxWidth, advance);
        std::vector<std::u32string> texts;
        for (const TextLine& line : lines) {
            texts.push_back(line.text);
            EXPECT_EQ(line.width, 10.0f * static_cast<float>(line.text.size()));
        }
        EXPECT_EQ(texts, c.lines) << "width " << c.maxWidth;
    }
}

TEST(TextLayoutTest, KerningCountsTowardsTheWidth) {
    // "AV" pulls together by 3.
    const GlyphAdvance advance = [](char32_t previous, char32_t current) {
        // The kerning comes off the second glyph of the pair, so "AVA" adds up to 10 + 7 + 10 =
        // 27.
        return 10.0f - (previous == U'A' && current == U'V' ? 3.0f : 0.0f);
    };
    EXPECT_EQ(measureLine(U"AVA", advance), 27.0f);
    // "AV" measures 17 and just fits. Without kerning it would be 20, and the words would be split
    // into letters, giving more than two lines.
    const std::vector<TextLine> lines = breakLines(U"AV AV", 17, advance);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].width, 17.0f);
}

// --- font names ---

TEST(FontNamesTest, MapsNamesToInstalledFiles) {
    struct Case {
        std::string name;
        std::string file;
    };
    // Matching covers a lower-case family name and a -Bold suffix. A path to an existing file
    // comes back unchanged, while a missing file is treated like an unknown family and gives the
    // default.
    const Case cases[] = {
        {"", kComfortaa},           {"Comfortaa", kComfortaa},    {"Arial", kDejaVu},
        {"helvetica", kDejaVu},     {"Marker Felt", kDejaVu},     {"Helvetica-Bold", kDejaVuBold},
        {kDejaVuBold, kDejaVuBold}, {"NoSuchFamily", kComfortaa}, {"fonts/missing.ttf", kComfortaa},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fontFileForName(c.name), c.file) << c.name;
}

TEST(FontNamesTest, UnknownNameIsReportedOnce) {
    std::vector<std::string> lines;
    // The sink writes to a local vector, so it is removed before the assertions: ASSERT_EQ returns
    // from the test on failure and would otherwise leave a sink holding a dangling reference.
    setLogSink([&](LogLevel level, const std::string&, const std::string& message) {
        if (level == LogLevel::Debug)
            lines.push_back(message);
    });
    Label* first = Label::create("Hi", "Unheard Of Sans", 20);
    Label* second = Label::create("Hi", "Unheard Of Sans", 20);
    setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Unheard Of Sans"), std::string::npos);
    // The fallback draws exactly like the default font.
    Label* byDefault = Label::create("Hi", "", 20);
    EXPECT_EQ(first->getContentSize(), byDefault->getContentSize());
    EXPECT_EQ(second->getContentSize(), byDefault->getContentSize());
    EXPECT_EQ(inkOf(first->getRenderedImage()).pixels, inkOf(byDefault->getRenderedImage()).pixels);
}

// --- labels ---

TEST(LabelTest, SizeFollowsTextAndFontSize) {
    float previousHeight = 0;
    for (float fontSize : {16.0f, 32.0f, 64.0f}) {
        Label* label = Label::create("Hello", "Arial", fontSize);
        ASSERT_NE(label, nullptr);
        const Size size = label->getContentSize();
        EXPECT_GT(size.width, 0) << fontSize;
        EXPECT_GT(size.height, previousHeight) << fontSize;
        previousHeight = size.height;
        // The texture is exactly the rendered picture, and it has ink.
        ASSERT_NE(label->getTexture(), nullptr);
        EXPECT_EQ(label->getTexture()->getPixelsWide(), label->getRenderedImage()->getWidth());
        EXPECT_GT(inkOf(label->getRenderedImage()).pixels, 0);
    }
    Label* longer = Label::create("Hello, world", "Arial", 64);
    EXPECT_GT(longer->getContentSize().width,
              Label::create("Hello", "Arial", 64)->getContentSize().width);
}

TEST(LabelTest, NewlinesAddLines) {
    Label* one = Label::create("Hello", "", 32);
    Label* two = Label::create("Hello\nHello", "", 32);
    EXPECT_EQ(one->getLineCount(), 1u);
    EXPECT_EQ(two->getLineCount(), 2u);
    EXPECT_NEAR(two->getContentSize().height, 2 * one->getContentSize().height, 1);
    EXPECT_EQ(two->getContentSize().width, one->getContentSize().width);
    // Ink on both lines: the second line's ink starts below the first's.
    const Ink oneInk = inkOf(one->getRenderedImage());
    const Ink twoInk = inkOf(two->getRenderedImage());
    // An exact doubling requires both lines to rasterise to the same pixels, so a line offset that
    // falls between pixels could break it.
    EXPECT_EQ(twoInk.pixels, 2 * oneInk.pixels);
    EXPECT_GT(twoInk.maxY, oneInk.maxY + one->getContentSize().height / 2);
}

TEST(LabelTest, WrapsWordsInsideTheDimensions) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    // A height of 0 leaves the height to follow the line count, while the width stays at 160
    // however short the lines turn out.
    Label* label = Label::create(text, "", 24, Size(160, 0), TextHAlignment::Left);
    EXPECT_GT(label->getLineCount(), 2u);
    EXPECT_EQ(label->getContentSize().width, 160);
    Label* unwrapped = Label::create(text, "", 24);
    EXPECT_EQ(unwrapped->getLineCount(), 1u);
    EXPECT_NEAR(label->getContentSize().height,
                unwrapped->getContentSize().height * static_cast<float>(label->getLineCount()), 1);
    // Nothing was lost at the wraps: the same words, the same amount of ink.
    EXPECT_NEAR(inkOf(label->getRenderedImage()).pixels,
                inkOf(unwrapped->getRenderedImage()).pixels,
                inkOf(unwrapped->getRenderedImage()).pixels / 50);

    Label* boxed = Label::create(text, "", 24, Size(160, 300), TextHAlignment::Left);
    EXPECT_EQ(boxed->getContentSize(), Size(160, 300));
}

TEST(LabelTest, AlignmentMovesInkInsideTheBox) {
    const Size box(300, 120);
    // Same word, font and box each time, so only the alignment can move the ink. The check inside
    // is EXPECT because a fatal ASSERT returns void, which a lambda returning Ink does not allow.
    auto inkFor = [&](TextHAlignment h, TextVAlignment v) {
        Label* label = Label::create("Hi", "", 32, box, h, v);
        EXPECT_EQ(label->getContentSize(), box);
        return inkOf(label->getRenderedImage());
    };
    const Ink left = inkFor(TextHAlignment::Left, TextVAlignment::Top);
    const Ink center = inkFor(TextHAlignment::Center, TextVAlignment::Center);
    const Ink right = inkFor(TextHAlignment::Right, TextVAlignment::Bottom);
    ASSERT_GT(left.pixels, 0);
    EXPECT_LT(left.minX, 10);
    EXPECT_GT(right.maxX, box.width - 10);
    EXPECT_NEAR((center.minX + center.maxX) / 2.0f, box.width / 2, 4);
    // Rows run top-down in the picture.
    EXPECT_LT(left.minY, center.minY);
    EXPECT_LT(center.minY, right.minY);
    EXPECT_GT(right.maxY, box.height - 20);
    // "Hi" has no descender, so its ink need not sit in the middle of its line; the vertical
    // tolerance is twice the horizontal one.
    EXPECT_NEAR((center.minY + center.maxY) / 2.0f, box.height / 2, 8);
    EXPECT_EQ(left.pixels, right.pixels);
}

TEST(LabelTest, RendersUtf8WithFallbackGlyphs) {
    Label* label = Label::create("Grüße ❄", "", 32);
    ASSERT_NE(label, nullptr);
    EXPECT_GT(inkOf(label->getRenderedImage()).pixels, 0);
    // Each accented letter is one glyph, as wide as its plain form.
    EXPECT_EQ(Label::create("ü", "", 32)->getContentSize().width,
              Label::create("u", "", 32)->getContentSize().width);
    // The snowflake, missing from the default font, still draws.
    const Ink flake = inkOf(Label::create("❄", "", 32)->getRenderedImage());
    EXPECT_GT(flake.pixels, 50);
    // Malformed bytes draw a stand-in instead of failing.
    EXPECT_GT(Label::create("bad \xFF bytes", "", 32)->getContentSize().width, 0);
}

TEST(LabelTest, EmptyTextHasNoPicture) {
    Label* label = Label::create();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(label->getRenderedImage(), nullptr);

    label->setString("Snow");
    EXPECT_GT(label->getContentSize().width, 0);
    // Going back to empty has to drop the texture as well as the size, or the old word could still
    // be drawn.
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(label->getTexture(), nullptr);

    label->setDimensions(Size(80, 20));
    EXPECT_EQ(label->getContentSize(), Size(80, 20));
}

TEST(LabelTest, SettersRerenderTheText) {
    Label* label = Label::create("Hello", "", 20);
    const Size small = label->getContentSize();
    label->setFontSize(40);
    EXPECT_EQ(label->getFontSize(), 40);
    EXPECT_GT(label->getContentSize().height, small.height);
    label->setFontName("Arial");
    EXPECT_EQ(label->getFontName(), "Arial");
    EXPECT_EQ(label->getContentSize(), Label::create("Hello", "Arial", 40)->getContentSize());
    label->setString("Hello\nthere");
    EXPECT_EQ(label->getString(), "Hello\nthere");
    EXPECT_EQ(label->getLineCount(), 2u);
}

TEST(LabelTest, TextIsWhiteUnderTheNodeTint) {
    Label* label = Label::create("Tint", "", 32);
    label->setColor(Color3B{255, 0, 0});
    label->setOpacity(128);
    // Colours are premultiplied: red 255 at opacity 128 becomes 128, with 128 as alpha.
    EXPECT_EQ(label->getQuad().topLeft.color, Color4B(128, 0, 0, 128));
    const Image* image = label->getRenderedImage();
    bool sawInk = false;
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); ++x) {
            const Color4B p = image->getPixel(x, y);
            // A fully transparent pixel also passes the white check, so without this flag an empty
            // picture would go unnoticed.
            sawInk = sawInk || p.a > 0;
            // Premultiplied white has all channels equal to alpha, so a half-covered edge pixel is
            // (128, 128, 128, 128). Any trace of the red tint in the picture would break this.
            ASSERT_EQ(p, Color4B(p.a, p.a, p.a, p.a)) << x << "," << y;
        }
    }
    EXPECT_TRUE(sawInk);

    label->setFontFillColor(Color3B{0, 255, 0});
    // Asked for again because the fill colour goes into the pixels themselves, unlike the tint,
    // and the earlier pointer may refer to a replaced picture.
    const Image* green = label->getRenderedImage();
    for (int y = 0; y < green->getHeight(); ++y) {
        for (int x = 0; x < green->getWidth(); ++x) {
            const Color4B p = green->getPixel(x, y);
            ASSERT_EQ(p, Color4B(0, p.a, 0, p.a)) << x << "," << y;
        }
    }
    // The tint survives re-rendering.
    EXPECT_EQ(label->getQuad().topLeft.color, Color4B(128, 0, 0, 128));
}

class LabelDrawingTest : public testsupport::HeadlessGLTest {};

TEST_F(LabelDrawingTest, DrawsTheTextInTheNodeTint) {
    // Full blocks, from the fallback font, fill the middle of the line.
    Label* label = Label::create("\u2588\u2588", "", 64);
    label->setColor(Color3B{255, 0, 0});
    label->setPosition(Point(400, 300));
    Scene* scene = Scene::create();
    scene->addChild(label);
    Director& director = Director::getInstance();
    director.runWithScene(scene);
    director.mainLoop(0);
    director.drawScene();
    const Image* frame = gl().readFrame();
    ASSERT_NE(frame, nullptr);

    EXPECT_EQ(testsupport::probe(frame, 400, 300), Color4B(255, 0, 0, 255));
    // One full content width past the label's position lies outside the text whether the anchor is
    // at its left edge or its middle, so the background must show there.
    const float beyond = 400 + label->getContentSize().width;
    EXPECT_EQ(testsupport::probe(frame, beyond, 300), Color4B(0, 0, 0, 255));
}

}  // namespace

// Label and Size resolve here although the unnamed namespace has ended: it is implicitly used by
// the enclosing scope, and its using-directive carries over.
TEST(LabelTest, BoxBeyondTheTextureLimitDrawsNothing) {
    // The last two boxes hold floats that no int can represent, and converting those is undefined
    // behaviour, so the limit has to be tested before any conversion.
    for (const Size box : {Size(60000, 60000), Size(1e30f, 40), Size(40, INFINITY)}) {
        Label* label = Label::create("Hello", "", 24, box, TextHAlignment::Left);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getRenderedImage(), nullptr) << box.width << " x " << box.height;
    }
    Label* largest = Label::create("Hello", "", 24, Size(4096, 16), TextHAlignment::Left);
    EXPECT_NE(largest->getRenderedImage(), nullptr);
}
