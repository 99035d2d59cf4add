/*
 * Checks how atlas text becomes pages and regions, and how each page gets its texture. Most tests
 * feed text straight to the parser and compare the resulting pixel rectangles and normalized
 * coordinates, including regions stored at quarter, half and three-quarter turns. The last ones
 * follow the texture lookup: a texture registered under the page name is used, otherwise the image
 * beside the atlas file is loaded through the texture cache. The registry and the cache are shared
 * by the whole process, so tests that fill them also remove their entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "SkeletonSamples.h"
#include "engine/Image.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "skeletal/Atlas.h"
#include "skeletal/AtlasTextureRegistry.h"

namespace {

using namespace skeletal;

class AtlasTest : public samples::SkeletalTest {};
using engine::Point;

void expectUV(const Point& actual, float u, float v) {
    EXPECT_FLOAT_EQ(actual.x, u) << "u";
    EXPECT_FLOAT_EQ(actual.y, v) << "v";
}

// The texture is handed to the autorelease pool, so the caller gets a pointer it doesn't own and
// must not release.
engine::Texture2D* makeTexture(int width, int height) {
    // The cast comes first so that the whole product is computed in size_t rather than int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 255);
    auto* texture = new engine::Texture2D();
    texture->initWithData(pixels.data(), width, height, true);
    texture->autorelease();
    return texture;
}

// The same regions in the newer style.
const char* kHeroBounds = R"(hero.png
size: 128, 128
filter: Linear, Linear
pma: true
arm
bounds: 2, 2, 16, 50
offsets: 2, 4, 20, 60
shield
bounds: 2, 70, 20, 60
rotate: 90
)";

TEST_F(AtlasTest, ReadsPagesAndRegionsInBothStyles) {
    // One set of expectations serves both texts, so an edit to either sample's regions has to be
    // made in the other as well.
    for (const char* text : {samples::kHeroAtlas, kHeroBounds}) {
        Atlas* atlas = Atlas::createFromText(text, "");
        ASSERT_NE(atlas, nullptr);
        ASSERT_EQ(atlas->getPages().size(), 1u);
        const AtlasPage& page = atlas->getPages()[0];
        EXPECT_EQ(page.name, "hero.png");
        EXPECT_EQ(page.width, 128);
        EXPECT_EQ(page.magFilter, TextureFilter::Linear);
        EXPECT_FALSE(page.repeatX);
        ASSERT_EQ(atlas->getRegions().size(), 2u);

        const AtlasRegion* arm = atlas->findRegion("arm");
        ASSERT_NE(arm, nullptr);
        // Compares addresses: a region points at the element inside the atlas's own page list, not
        // at a copy.
        EXPECT_EQ(arm->page, &page);
        EXPECT_FALSE(arm->isRotated());
        EXPECT_EQ(arm->width, 16);
        // The arm was trimmed before packing: 16 x 50 pixels are stored from a 20 x 60 original,
        // and the offset tells where the stored part sits in it.
        EXPECT_EQ(arm->originalHeight, 60);
        EXPECT_FLOAT_EQ(arm->offsetY, 4);
        // The edges are pixels divided by the 128 pixel page: 2/128, 2/128, (2 + 16)/128 and (2 +
        // 50)/128.
        EXPECT_FLOAT_EQ(arm->u0, 0.015625f);
        EXPECT_FLOAT_EQ(arm->v0, 0.015625f);
        EXPECT_FLOAT_EQ(arm->u1, 0.140625f);
        EXPECT_FLOAT_EQ(arm->v1, 0.40625f);
        expectUV(arm->texCoord(0, 1), arm->u0, arm->v1);  // bottom left
        expectUV(arm->texCoord(1, 0), arm->u1, arm->v0);  // top right

        const AtlasRegion* shield = atlas->findRegion("shield");
        ASSERT_NE(shield, nullptr);
        EXPECT_TRUE(shield->isRotated());
        // In the newer text the shield has no offsets line, so its original size falls back to its
        // own upright size.
        EXPECT_EQ(shield->originalWidth, 20);
    }
    // Kept out of the loop because here the two texts are expected to differ.
    EXPECT_FALSE(Atlas::createFromText(samples::kHeroAtlas, "")->getPages()[0].premultipliedAlpha);
    EXPECT_TRUE(Atlas::createFromText(kHeroBounds, "")->getPages()[0].premultipliedAlpha);
}

// Stored turned 90° counter-clockwise, the region covers 60 x 20 page pixels
// and its corners map turned.
TEST_F(AtlasTest, RotatedRegionMapsItsCornersTurned) {
    Atlas* atlas = Atlas::createFromText(samples::kHeroAtlas, "");
    ASSERT_NE(atlas, nullptr);
    const AtlasRegion& shield = *atlas->findRegion("shield");
    // Width and height are given upright as 20 x 60 but swap on the page: u runs from 2/128 to (2
    // + 60)/128, v from 70/128 to (70 + 20)/128.
    EXPECT_FLOAT_EQ(shield.u0, 0.015625f);
    EXPECT_FLOAT_EQ(shield.v0, 0.546875f);
    EXPECT_FLOAT_EQ(shield.u1, 0.484375f);
    EXPECT_FLOAT_EQ(shield.v1, 0.703125f);
    // Going down the image moves right on the page, and going right in the image moves up it.
    // Checking all four corners tells this turn apart from the opposite one, which covers the same
    // rectangle.
    expectUV(shield.texCoord(0, 1), 0.484375f, 0.703125f);  // bottom left
    expectUV(shield.texCoord(0, 0), 0.015625f, 0.703125f);  // top left
    expectUV(shield.texCoord(1, 0), 0.015625f, 0.546875f);  // top right
    expectUV(shield.texCoord(1, 1), 0.484375f, 0.546875f);  // bottom right
}

TEST_F(AtlasTest, HalfAndThreeQuarterTurns) {
    Atlas* atlas = Atlas::createFromText(R"(p.png
size: 100, 100
flipped
bounds: 10, 10, 20, 40
rotate: 180
turned
bounds: 50, 50, 20, 40
rotate: 270
)",
                                         "");
    ASSERT_NE(atlas, nullptr);
    const AtlasRegion& flipped = *atlas->findRegion("flipped");
    // A half turn keeps the 20 x 40 extent, so the far corner is (10 + 20)/100, (10 + 40)/100.
    expectUV(flipped.texCoord(0, 0), 0.3f,
             0.5f);  // the image's top left is the page's bottom right
    const AtlasRegion& turned = *atlas->findRegion("turned");
    EXPECT_FLOAT_EQ(turned.u1, 0.9f);  // covers 40 x 20 page pixels
    EXPECT_FLOAT_EQ(turned.v1, 0.7f);
    expectUV(turned.texCoord(0, 0), 0.9f, 0.5f);  // turned clockwise: top left goes top right
}

TEST_F(AtlasTest, NumberedFramesMatchByIndex) {
    // The text opens with an empty line, which the parser has to skip before the page name.
    Atlas* atlas = Atlas::createFromText(R"(
frames.png
size: 64, 64
walk
  xy: 0, 0
  size: 8, 8
  index: 1
walk
  xy: 8, 0
  size: 8, 8
  index: 2
)",
                                         "");
    ASSERT_NE(atlas, nullptr);
    // Both regions are called walk, so the index picks between them. The number may follow the
    // name with or without an underscore, and a number no frame carries finds nothing.
    ASSERT_NE(atlas->findRegion("walk_2"), nullptr);
    EXPECT_EQ(atlas->findRegion("walk_2")->x, 8);
    EXPECT_EQ(atlas->findRegion("walk1")->x, 0);
    EXPECT_EQ(atlas->findRegion("walk_3"), nullptr);
    EXPECT_EQ(atlas->findRegion("run"), nullptr);
}

TEST_F(AtlasTest, SeveralPagesAndWindowsLineEnds) {
    // The empty line between the blocks ends the first page, so the next line is read as a page
    // name and not as another region. A carriage return left on a line would spoil names and
    // numbers.
    Atlas* atlas = Atlas::createFromText(
        "\r\none.png\r\nsize: 10,10\r\na\r\n  xy: 1, 1\r\n  size: 2, 2\r\n\r\n"
        "two.png\r\nsize: 20,20\r\nrepeat: xy\r\nb\r\n  xy: 2, 2\r\n  size: 4, 4\r\n",
        "");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->getPages().size(), 2u);
    EXPECT_TRUE(atlas->getPages()[1].repeatY);
    EXPECT_EQ(atlas->findRegion("b")->page, &atlas->getPages()[1]);
    // The second page's own size counts here: (2 + 4)/20.
    EXPECT_FLOAT_EQ(atlas->findRegion("b")->u1, 0.3f);
}

TEST_F(AtlasTest, MalformedTextGivesNull) {
    // One bad line rejects the whole atlas. The cases cover text without a page, a field before
    // any page name, words in place of numbers, too few values, an angle that is no quarter turn,
    // an unknown filter, a negative size and a number too large for an int.
    const char* cases[] = {
        "",
        "\n\n",
        "size: 10, 10\npage.png\n",
        "page.png\nsize: ten, 10\n",
        "page.png\nregion\n  xy: 1\n",
        "page.png\nregion\n  rotate: 45\n",
        "page.png\nfilter: Blurry\n",
        "page.png\nregion\n  size: -4, 4\n",
        "page.png\nregion\n  bounds: 1, 2, 3\n",
        "page.png\nregion\n  xy: 1e300, 4\n",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Atlas::createFromText(text, ""), nullptr);
    }
}

TEST_F(AtlasTest, RegisteredTextureIsUsedForItsPage) {
    engine::Texture2D* texture = makeTexture(128, 128);
    AtlasTextureRegistry& registry = AtlasTextureRegistry::getInstance();
    registry.registerTexture("hero.png", texture);
    EXPECT_EQ(registry.find("hero.png"), texture);
    // The folder doesn't exist, so the registry is the only place the texture can come from.
    Atlas* atlas = Atlas::createFromText(samples::kHeroAtlas, "nowhere");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->getPages()[0].texture, texture);
    registry.unregisterTexture("hero.png");
    EXPECT_EQ(registry.find("hero.png"), nullptr);
    // The atlas keeps its page texture.
    EXPECT_EQ(atlas->getPages()[0].texture, texture);
    // Once the name is unregistered, a new atlas still parses but its page has no texture: a
    // missing image is not a parse error.
    EXPECT_EQ(Atlas::createFromText(samples::kHeroAtlas, "nowhere")->getPages()[0].texture,
              nullptr);
}

TEST_F(AtlasTest, UnregisteredPagesComeFromTheTextureCacheBesideTheAtlas) {
    // Has to outlive the loading below, since the atlas and its image are read from this folder.
    const testsupport::ScratchFolder scratch("atlas");
    const std::filesystem::path& folder = scratch.path();
    engine::Image* image = engine::Image::create();
    ASSERT_TRUE(image->initWithSize(32, 16));
    ASSERT_TRUE(image->saveToFile((folder / "tiny.png").string()));
    const std::filesystem::path atlasFile = folder / "tiny.atlas";
    {
        std::FILE* file = std::fopen(atlasFile.string().c_str(), "w");
        ASSERT_NE(file, nullptr);
        // No page size: the image's own size is used.
        std::fputs("tiny.png\nfilter: Nearest, Nearest\ndot\n  xy: 8, 4\n  size: 8, 8\n", file);
        // Closing flushes the buffered text to disk, which must happen before the atlas is read
        // back.
        std::fclose(file);
    }
    Atlas* atlas = Atlas::createFromFile(atlasFile.string());
    ASSERT_NE(atlas, nullptr);
    engine::Texture2D* texture = atlas->getPages()[0].texture;
    ASSERT_NE(texture, nullptr);
    // The cache key is the atlas file's folder joined with the page name.
    EXPECT_EQ(texture,
              engine::TextureCache::getInstance().textureForKey((folder / "tiny.png").string()));
    // The page's Nearest filter has to reach the loaded texture.
    EXPECT_FALSE(texture->isAntiAliased());
    const AtlasRegion& dot = *atlas->findRegion("dot");
    // With the size taken from the 32 x 16 image, u0 is 8/32 and v1 is (4 + 8)/16.
    EXPECT_FLOAT_EQ(dot.u0, 0.25f);
    EXPECT_FLOAT_EQ(dot.v1, 0.75f);
    // The cache outlives the test, so the entry is dropped before its file disappears.
    engine::TextureCache::getInstance().removeTexture(texture);
}

TEST_F(AtlasTest, MissingAtlasFileGivesNull) {
    EXPECT_EQ(Atlas::createFromFile("no/such/file.atlas"), nullptr);
}

}  // namespace
