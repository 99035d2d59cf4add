/*
 * Checks that a page image with straight alpha and one with premultiplied alpha look the same on
 * screen. Each page is written to a scratch folder, loaded through an atlas, drawn as a sprite and
 * probed for its red value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HeadlessGL.h"
#include "ScratchFolder.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "skeletal/Atlas.h"

namespace {

namespace fs = std::filesystem;

// Older atlases cannot mark premultiplied pages; the page's pixels decide, so a
// premultiplied export is not premultiplied a second time.
class AtlasPageAlphaTest : public testsupport::HeadlessGLTest {
  protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        folder_ = testsupport::makeScratchFolder("page-alpha");
    }
    void TearDown() override {
        engine::TextureCache::getInstance().removeAllTextures();
        fs::remove_all(folder_);
        HeadlessGLTest::TearDown();
    }

    // Red at half coverage on a page, stored straight (255, a 128) or premultiplied (128, a 128).
    std::uint8_t drawnRedOfPage(const std::string& name, std::uint8_t storedRed) {
        engine::Image* image = engine::Image::create();
        image->initWithSize(16, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x)
                image->setPixel(x, y, engine::Color4B(storedRed, 0, 0, 128));
        }
        // The image must be on disk before the atlas is created, since the atlas text only names
        // it within the folder.
        EXPECT_TRUE(image->saveToFile((folder_ / name).string()));
        skeletal::Atlas* atlas = skeletal::Atlas::createFromText(
            name + "\nregion\n  xy: 0, 0\n  size: 16, 16\n", folder_.string());
        EXPECT_NE(atlas, nullptr);
        // A fatal assertion cannot be used in a function that returns a value, so a failed load
        // returns 0, which also fails the caller's check against 128.
        if (!atlas || !atlas->getPages()[0].texture)
            return 0;
        engine::Scene* scene = engine::Scene::create();
        engine::Sprite* sprite = engine::Sprite::createWithTexture(atlas->getPages()[0].texture);
        sprite->setPosition(100, 100);
        sprite->setScale(4);
        scene->addChild(sprite);
        engine::Director::getInstance().runWithScene(scene);
        return testsupport::probe(renderFrame(), 100, 100).r;
    }

    fs::path folder_;
};

TEST_F(AtlasPageAlphaTest, StraightAndPremultipliedPagesDrawAlike) {
    std::uint8_t straight = drawnRedOfPage("straight.png", 255);
    std::uint8_t premultiplied = drawnRedOfPage("premultiplied.png", 128);
    // Straight red becomes 255 × 128 / 255 = 128 when blended, while premultiplied red is already
    // 128. Multiplying it again would give about 64, far outside the tolerance of 3.
    EXPECT_NEAR(straight, 128, 3);
    EXPECT_NEAR(premultiplied, 128, 3);
}

}  // namespace
