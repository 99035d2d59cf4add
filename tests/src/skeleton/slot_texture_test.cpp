/*
 * Checks how a slot's picture is swapped for an image file or a texture, and cleared again. A new
 * picture is described by a small atlas text with one region, its texture is looked up in the
 * registry before the file is tried, and the result takes over the geometry of the setup picture.
 * The tests read the attachment back from the slot. They also count texture references, to show
 * that a replaced, cleared or destroyed picture lets go of its texture.
 */
#include <string>

#include "SkeletonTestKit.h"
#include "engine/AutoreleasePool.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "skeletal/Atlas.h"
#include "skeletal/AtlasTextureRegistry.h"
#include "skeletal/Attachment.h"

namespace {

class SlotTextureTest : public SkeletonTest {
  protected:
    void SetUp() override {
        SkeletonTest::SetUp();
        node = makeSkeleton();
        ASSERT_NE(node, nullptr);
        scene->addChild(node);
        pictures->write("pics/star.png", 30, 20);
        pictures->write("pics/moon.png", 16, 8);
    }
    void TearDown() override {
        // The registry is a single shared instance, so a name left registered would still be found
        // by the next test.
        skeletal::AtlasTextureRegistry::getInstance().unregisterAll();
        SkeletonTest::TearDown();
    }

    // Returns null for an empty slot or for an attachment that is not a region; the cast below
    // relies on that type check. The slot itself must exist, as its pointer is used unchecked.
    const skeletal::RegionAttachment* shown(const std::string& slot) {
        const skeletal::Attachment* attachment =
            node->getSkeleton().findSlot(slot)->getAttachment();
        if (!attachment || attachment->getType() != skeletal::AttachmentType::Region)
            return nullptr;
        return static_cast<const skeletal::RegionAttachment*>(attachment);
    }
    // References to a texture besides the cache's, once the frame's pool is emptied.
    static unsigned int holders(engine::Texture2D* texture) {
        engine::AutoreleasePool::getInstance().clear();
        return texture->getReferenceCount() - 1;
    }
    static engine::Texture2D* cached(const std::string& file) {
        return engine::TextureCache::getInstance().addImage(file);
    }

    ZySkeletonAnimation* node = nullptr;
};

TEST_F(SlotTextureTest, TheSlotAtlasTextIsOneRegionCoveringTheWholeImage) {
    // The comparison is exact, including the empty first line and the two-space indents. Sizes are
    // printed with six decimals, so 20.5 becomes 20.500000.
    EXPECT_EQ(ZySkeletonAnimation::slotAtlasText("pics/star.png", "RGBA8888", 30, 20.5f),
              "\n"
              "pics/star.png\n"
              "format: RGBA8888\n"
              "filter: Nearest,Nearest\n"
              "repeat: none\n"
              "zyattachment\n"
              "  rotate: false\n"
              "  xy: 0, 0\n"
              "  size: 30.000000, 20.500000\n"
              "  orig: 30.000000, 20.500000\n"
              "  offset: 0, 0\n"
              "  index: -1\n");
}

TEST_F(SlotTextureTest, AnImageTakesThePlaceAndSizeOfTheSetupPicture) {
    // Taken by value, so the numbers stay available after the setup picture has been replaced.
    const skeletal::RegionGeometry setup = shown("hat")->getGeometry();

    node->setSlotTexture("hat", "pics/star.png", "RGBA4444");

    const skeletal::RegionAttachment* made = shown("hat");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getName(), "zyattachment");
    const skeletal::RegionGeometry& g = made->getGeometry();
    EXPECT_FLOAT_EQ(g.x, setup.x);
    EXPECT_FLOAT_EQ(g.y, setup.y);
    EXPECT_FLOAT_EQ(g.rotation, setup.rotation);
    EXPECT_FLOAT_EQ(g.scaleX, setup.scaleX);
    EXPECT_FLOAT_EQ(g.scaleY, setup.scaleY);
    EXPECT_FLOAT_EQ(g.width, setup.width);
    EXPECT_FLOAT_EQ(g.height, setup.height);
    const skeletal::AtlasRegion* region = made->getRegion();
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->name, "zyattachment");
    // The region keeps the image's own 30 x 20 while the geometry above keeps the setup size, so
    // the image is stretched to fill the old picture's place.
    EXPECT_EQ(region->width, 30);
    EXPECT_EQ(region->height, 20);
    EXPECT_EQ(region->page->name, "pics/star.png");
    EXPECT_EQ(region->page->format, "RGBA4444");
    EXPECT_EQ(region->page->texture, cached("pics/star.png"));
    // The whole image.
    EXPECT_FLOAT_EQ(region->u0, 0);
    EXPECT_FLOAT_EQ(region->v0, 0);
    EXPECT_FLOAT_EQ(region->u1, 1);
    EXPECT_FLOAT_EQ(region->v1, 1);
    // The body keeps its own picture.
    EXPECT_EQ(shown("body")->getName(), "body");
}

TEST_F(SlotTextureTest, ARegisteredTextureIsUsedBeforeAnyFile) {
    engine::Texture2D* named = cached("pics/moon.png");
    // No file is written under this name, so the texture can come only from the registry. The
    // width of 16 checked below shows that the region's size is read from the texture found.
    skeletal::AtlasTextureRegistry::getInstance().registerTexture("no/such/file.png", named);

    node->setSlotTexture("hat", "no/such/file.png", "RGBA8888");

    ASSERT_NE(shown("hat"), nullptr);
    EXPECT_EQ(shown("hat")->getRegion()->page->texture, named);
    EXPECT_EQ(shown("hat")->getRegion()->width, 16);
}

TEST_F(SlotTextureTest, ATextureInMemoryGoesThroughTheRegistryAndLeavesNoKeyBehind) {
    engine::Texture2D* texture = cached("pics/moon.png");

    node->setSlotTexture("hat", texture);

    ASSERT_NE(shown("hat"), nullptr);
    EXPECT_EQ(shown("hat")->getRegion()->page->texture, texture);
    // The texture is registered under this key just long enough for the page to find it: the page
    // keeps the key as its name, while the registry no longer knows it afterwards.
    EXPECT_EQ(shown("hat")->getRegion()->page->name, ZySkeletonAnimation::kSlotTextureKey);
    EXPECT_EQ(shown("hat")->getRegion()->page->format, "RGBA8888");
    EXPECT_EQ(
        skeletal::AtlasTextureRegistry::getInstance().find(ZySkeletonAnimation::kSlotTextureKey),
        nullptr);
}

TEST_F(SlotTextureTest, ReplacingAgainFreesTheFirstPictureAndClearingFreesTheSecond) {
    engine::Texture2D* star = cached("pics/star.png");
    engine::Texture2D* moon = cached("pics/moon.png");
    // Baselines are measured instead of assumed, so the checks below count only what the slot's
    // picture adds or gives back.
    const unsigned int starBefore = holders(star), moonBefore = holders(moon);

    node->setSlotTexture("hat", "pics/star.png", "RGBA8888");
    EXPECT_EQ(holders(star), starBefore + 1);

    node->setSlotTexture("hat", "pics/moon.png", "RGBA8888");
    // The first picture has to be freed by the replacement itself, not kept until the slot is
    // cleared or the node goes.
    EXPECT_EQ(holders(star), starBefore);
    EXPECT_EQ(holders(moon), moonBefore + 1);
    EXPECT_EQ(shown("hat")->getRegion()->page->texture, moon);

    node->clearSlotTexture("hat");
    EXPECT_EQ(node->getSkeleton().findSlot("hat")->getAttachment(), nullptr);
    EXPECT_EQ(holders(moon), moonBefore);
    // Nothing is drawn there any more, so the hat no longer counts in the bounds.
    const engine::Rect bounds = node->getBoundingBox();
    // Only the body is left, from -20 to 20. With the hat, which reaches x 45, the width would be
    // 65.
    EXPECT_NEAR(bounds.origin.x, -20, 1e-3f);
    EXPECT_NEAR(bounds.origin.y, 0, 1e-3f);
    EXPECT_NEAR(bounds.size.width, 40, 1e-3f);
    EXPECT_NEAR(bounds.size.height, 100, 1e-3f);
}

TEST_F(SlotTextureTest, ThePicturesGoWithTheNode) {
    engine::Texture2D* star = cached("pics/star.png");
    const unsigned int before = holders(star);
    node->setSlotTexture("hat", "pics/star.png", "RGBA8888");
    node->setSlotTexture("body", "pics/star.png", "RGBA8888");
    // Both slots use the same file, yet each made picture holds a reference of its own.
    EXPECT_EQ(holders(star), before + 2);

    scene->removeChild(node);
    // Counting empties the pool, so references that were pending after the removal are released
    // first. The node pointer is not used after this point.
    EXPECT_EQ(holders(star), before);
}

TEST_F(SlotTextureTest, UnknownSlotsAndMissingImagesChangeNothing) {
    // The pointer is compared at the end, so the slot must still hold the very same attachment,
    // not an equal copy.
    const skeletal::Attachment* setup = shown("hat");
    node->setSlotTexture("nothing", "pics/star.png", "RGBA8888");
    node->setSlotTexture("hat", "pics/missing.png", "RGBA8888");
    node->setSlotTexture("hat", static_cast<engine::Texture2D*>(nullptr));
    node->clearSlotTexture("nothing");
    EXPECT_EQ(shown("hat"), setup);
}

TEST_F(SlotTextureTest, ClearingASlotOfTheSetupPictureLeavesItEmpty) {
    node->clearSlotTexture("hat");
    EXPECT_EQ(node->getSkeleton().findSlot("hat")->getAttachment(), nullptr);
    // Setting it again still copies the setup picture's geometry.
    node->setSlotTexture("hat", "pics/star.png", "RGBA8888");
    // The slot was empty when the image was set, so the 90 degrees come from the setup picture and
    // not from what the slot showed last.
    EXPECT_FLOAT_EQ(shown("hat")->getGeometry().rotation, 90);
}

}  // namespace
