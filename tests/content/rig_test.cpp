/*
 * Checks that a skeleton rig built in memory survives being written to disk and read back by the
 * runtime's own loader. One small pet rig feeds most of the tests: it is written as skeleton JSON
 * plus atlas, loaded again, and compared with the literal values it was built from. Another test
 * looks at the JSON text directly, and one adds faulty parts to see them dropped without harming
 * the rest. The atlas test skips skeletons and compares packed pixels with their source pictures.
 * Expected numbers are repeated by hand in the tests, so changing the pet rig means changing them
 * too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AssetWriter.h"
#include "ScratchAssetRoot.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "formats/AtlasWriter.h"
#include "formats/PngEncoding.h"
#include "formats/RigCheck.h"
#include "formats/SkeletonFile.h"
#include "formats/SkeletonRig.h"
#include "skeletal/Atlas.h"
#include "skeletal/BoneTimeline.h"
#include "skeletal/DrawOrderTimeline.h"
#include "skeletal/SkeletonData.h"
#include "skeletal/SlotTimelines.h"

namespace {

namespace fs = std::filesystem;
using namespace content::formats;

// Both paths are relative to the scratch asset root, and the atlas page lands beside them as
// pet.png.
constexpr const char* kJson = "game/skeleton/pet/pet.json";
constexpr const char* kAtlas = "game/skeleton/pet/pet.atlas";

// A picture whose every pixel tells where it came from, inside a transparent
// border of `border` pixels.
Picture numbered(int width, int height, std::uint8_t tag, int border = 0) {
    // The border is added on both sides, so a 20 by 50 picture with border 5 becomes 30 by 60.
    Picture p(width + 2 * border, height + 2 * border);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* px = p.pixel(x + border, y + border);
            // Coordinates count from the inner corner, not the border's, so they still match after
            // trimming. One byte holds each, so a picture wider or taller than 256 would repeat
            // values; the tallest here is 100.
            px[0] = static_cast<std::uint8_t>(x);
            px[1] = static_cast<std::uint8_t>(y);
            px[2] = tag;
            px[3] = 255;
        }
    }
    return p;
}

// Builds a fresh rig on each call, so a test may alter its copy. Bones, slots, skins and timelines
// refer to each other by name, and the tests rely on the order too: bone 2 is the arm, slot 2 is
// the hat.
SkeletonRig petRig() {
    SkeletonRig rig;
    rig.bones = {
        {"root", "", 0, 0, 0, 1, 1, 0},
        {"body", "root", 0, 50, 0, 1, 1, 80},
        {"arm", "body", 20, 60, 90, 1.2f, 1, 40},
        {"head", "body", 0, 100, -5, 1, 1, 30},
    };
    // The last field is the slot's tint in bytes; the arm's alpha of 200 reads back as 200/255.
    rig.slots = {
        {"body", "body", "body", {}},
        {"arm", "arm", "arm", {255, 255, 255, 200}},
        {"hat", "head", "hat", {255, 128, 128, 255}},
    };
    // Only the arm has a transparent border, which gives the atlas something to trim. The two hats
    // differ only in their tag, 3 or 4.
    rig.images = {
        {"body", numbered(60, 80, 1)},
        {"arm", numbered(20, 50, 2, 5)},
        {"hat/red", numbered(40, 30, 3)},
        {"hat/blue", numbered(40, 30, 4)},
    };
    // The body and arm give no picture name and a size of 0 by 0: the picture is then found by the
    // attachment's name and the size taken from it. Both skins use the attachment name "hat" for
    // different pictures, so changing skin changes the hat without touching the slot.
    rig.skins = {
        {"default",
         {{"body", "body", "", 0, 40, 0, 1, 1, 0, 0},
          {"arm", "arm", "", 25, 0, -90, 1, 1, 0, 0},
          {"hat", "hat", "hat/red", 0, 10, 0, 1, 1, 40, 30}}},
        {"winter", {{"hat", "hat", "hat/blue", 0, 15, 5, 1.1f, 1.1f, 40, 30}}},
    };
    rig.events = {{"step", 1, 0.5f, "left"}, {"bell", 0, 0, ""}};

    RigAnimation walk;
    walk.name = "aniWalk";
    RigBoneTimelines body{"body", {}, {}, {}};
    // A curve belongs to the key it starts from, so the bezier shapes the way from 10 at 0.5 back
    // to 0 at 1.
    body.rotate = {{0, 0, RigCurve::linear()},
                   {0.5f, 10, RigCurve::bezier(0.25f, 0, 0.75f, 1)},
                   {1, 0, RigCurve::linear()}};
    body.translate = {{0, 0, 0, RigCurve::stepped()}, {0.5f, 0, 5, RigCurve::linear()}};
    RigBoneTimelines arm{"arm", {}, {}, {}};
    // The key at 1.2 is the latest in this animation and so sets its duration.
    arm.scale = {{0, 1, 1, RigCurve::linear()}, {1.2f, 1.1f, 0.9f, RigCurve::linear()}};
    walk.bones = {body, arm};
    RigSlotTimelines armSlot{"arm", {{0.3f, ""}, {0.6f, "arm"}}, {}};
    RigSlotTimelines hatSlot{
        "hat", {}, {{0, {255, 255, 255, 255}, RigCurve::linear()}, {0.8f, {255, 0, 0, 255}, {}}}};
    walk.slots = {armSlot, hatSlot};
    // Listed out of time order on purpose for the test: the read-back events are expected sorted,
    // step at 0.5 before bell at 0.9. Step replaces only the integer and leaves the other values
    // to the event's definition.
    walk.events = {{0.9f, "bell", {}, {}, {}}, {0.5f, "step", 3, {}, {}}};
    // The hat is drawn two places earlier from 0.2, behind body and arm; the empty key at 0.7
    // returns to the setup order.
    walk.drawOrder = {{0.2f, {{"hat", -2}}}, {0.7f, {}}};

    RigAnimation idle;
    idle.name = "aniIdle";
    idle.bones = {{"head", {{0, 0, {}}, {2, 5, {}}}, {}, {}}};
    rig.animations = {walk, idle};
    return rig;
}

// Adds reading back to the base fixture, whose writer, root and errors the tests share.
class RigTest : public ScratchAssetRootTest {
  protected:
    RigTest() : ScratchAssetRootTest("rig") {}

    // Reads the written skeleton back as the game does; kept alive by the test.
    skeletal::SkeletonData* readBack() {
        // A failed atlas load gives null here, so callers assert on the result before using it.
        skeletal::Atlas* atlas = skeletal::Atlas::createFromFile(kAtlas);
        if (!atlas)
            return nullptr;
        return skeletal::SkeletonData::createFromFile(kJson, atlas);
    }
};

TEST_F(RigTest, BonesSlotsAndSkinsReadBack) {
    ASSERT_TRUE(writeSkeleton(*writer, kJson, kAtlas, petRig()));
    ASSERT_TRUE(fs::exists(root / "game/skeleton/pet/pet.png"));
    skeletal::SkeletonData* data = readBack();
    ASSERT_NE(data, nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(data->getInfo().version, "3.8.99");
    // The body picture alone is 60 wide and 80 tall, so passing both bounds takes more than that
    // one piece.
    EXPECT_GT(data->getInfo().width, 60);
    EXPECT_GT(data->getInfo().height, 100);

    const auto& bones = data->getBones();
    ASSERT_EQ(bones.size(), 4u);
    // Parent names come back as indexes into the bone list, with -1 for the root.
    const std::vector<std::pair<const char*, int>> parents = {
        {"root", -1}, {"body", 0}, {"arm", 1}, {"head", 1}};
    for (std::size_t i = 0; i < parents.size(); ++i) {
        EXPECT_EQ(bones[i].name, parents[i].first);
        EXPECT_EQ(bones[i].parent, parents[i].second);
    }
    EXPECT_FLOAT_EQ(bones[2].setup.x, 20);
    EXPECT_FLOAT_EQ(bones[2].setup.y, 60);
    EXPECT_FLOAT_EQ(bones[2].setup.rotation, 90);
    EXPECT_FLOAT_EQ(bones[2].setup.scaleX, 1.2f);
    EXPECT_FLOAT_EQ(bones[2].length, 40);
    EXPECT_FLOAT_EQ(bones[3].setup.rotation, -5);

    const auto& slots = data->getSlots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[1].name, "arm");
    EXPECT_EQ(slots[1].bone, 2);
    EXPECT_EQ(slots[1].attachmentName, "arm");
    EXPECT_NEAR(slots[1].color.a, 200 / 255.0f, 1e-6);
    EXPECT_NEAR(slots[2].color.g, 128 / 255.0f, 1e-6);

    const skeletal::Skin* base = data->getDefaultSkin();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->getAttachmentCount(), 3u);
    const skeletal::Skin* winter = data->findSkin("winter");
    ASSERT_NE(winter, nullptr);
    // Attachments are looked up by slot index and name; the name is the same in both skins, so the
    // path is what proves this is the winter hat.
    const auto* hat =
        dynamic_cast<const skeletal::RegionAttachment*>(winter->getAttachment(2, "hat"));
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->getPath(), "hat/blue");
    EXPECT_FLOAT_EQ(hat->getGeometry().y, 15);
    EXPECT_FLOAT_EQ(hat->getGeometry().rotation, 5);
    EXPECT_FLOAT_EQ(hat->getGeometry().scaleX, 1.1f);
    ASSERT_NE(hat->getRegion(), nullptr);

    // The arm's picture was trimmed of its 5-pixel border; the region says so.
    const auto* arm =
        dynamic_cast<const skeletal::RegionAttachment*>(base->getAttachment(1, "arm"));
    ASSERT_NE(arm, nullptr);
    // The geometry keeps the untrimmed size, 20 + 2 * 5 by 50 + 2 * 5, so trimming doesn't shrink
    // or shift the arm on screen.
    EXPECT_FLOAT_EQ(arm->getGeometry().width, 30);
    EXPECT_FLOAT_EQ(arm->getGeometry().height, 60);
    const skeletal::AtlasRegion* region = arm->getRegion();
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->width, 20);
    EXPECT_EQ(region->height, 50);
    EXPECT_EQ(region->originalWidth, 30);
    EXPECT_EQ(region->originalHeight, 60);
    EXPECT_FLOAT_EQ(region->offsetX, 5);
    EXPECT_FLOAT_EQ(region->offsetY, 5);
}

TEST_F(RigTest, AnimationsAndEventsReadBack) {
    ASSERT_TRUE(writeSkeleton(*writer, kJson, kAtlas, petRig()));
    skeletal::SkeletonData* data = readBack();
    ASSERT_NE(data, nullptr);

    const skeletal::Animation* walk = data->findAnimation("aniWalk");
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->getDuration(), 1.2f);
    ASSERT_NE(data->findAnimation("aniIdle"), nullptr);
    EXPECT_FLOAT_EQ(data->findAnimation("aniIdle")->getDuration(), 2);

    // The timelines are told apart by type and property. The body alone has rotate and translate
    // keys and the hat alone has colour keys, so each pointer can match just one timeline.
    const skeletal::BoneTimeline* rotate = nullptr;
    const skeletal::BoneTimeline* translate = nullptr;
    const skeletal::ColorTimeline* colour = nullptr;
    bool attachments = false;
    bool drawOrder = false;
    for (const auto& timeline : walk->getTimelines()) {
        if (const auto* bone = dynamic_cast<const skeletal::BoneTimeline*>(timeline.get())) {
            if (bone->getProperty() == skeletal::BoneProperty::Rotate)
                rotate = bone;
            if (bone->getProperty() == skeletal::BoneProperty::Translate)
                translate = bone;
        }
        if (const auto* c = dynamic_cast<const skeletal::ColorTimeline*>(timeline.get()))
            colour = c;
        attachments |= dynamic_cast<const skeletal::AttachmentTimeline*>(timeline.get()) != nullptr;
        drawOrder |= dynamic_cast<const skeletal::DrawOrderTimeline*>(timeline.get()) != nullptr;
    }
    EXPECT_TRUE(attachments);
    EXPECT_TRUE(drawOrder);
    ASSERT_NE(rotate, nullptr);
    ASSERT_NE(translate, nullptr);
    ASSERT_NE(colour, nullptr);
    ASSERT_EQ(rotate->getKeys().size(), 3u);
    EXPECT_EQ(rotate->getKeys()[0].curve.getType(), skeletal::Curve::Type::Linear);
    EXPECT_EQ(rotate->getKeys()[1].curve.getType(), skeletal::Curve::Type::Bezier);
    EXPECT_EQ(translate->getKeys()[0].curve.getType(), skeletal::Curve::Type::Stepped);
    // Rotation has a single value, which sample() puts in x; translation fills both.
    float x = 0;
    float y = 0;
    // A quarter into the eased segment from 10 back to 0.
    ASSERT_TRUE(rotate->sample(0.625f, x, y));
    // Time 0.625 is a quarter of the way from 0.5 to 1, where the bezier has covered about 0.182
    // of the change, giving about 8.18. A straight line would give 7.5.
    EXPECT_NEAR(x, 10 - 10 * 0.182356f, 1e-2);
    ASSERT_TRUE(translate->sample(0.25f, x, y));
    // The stepped key holds 0 until 0.5; a linear one would already be at 2.5.
    EXPECT_FLOAT_EQ(y, 0);
    engine::Color4F c;
    ASSERT_TRUE(colour->sample(0.4f, c));
    // Green runs from 1 at 0 to 0 at 0.8, so 0.4 is halfway.
    EXPECT_NEAR(c.g, 0.5f, 1e-4);

    const skeletal::EventData* step = data->findEvent("step");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->intValue, 1);
    EXPECT_FLOAT_EQ(step->floatValue, 0.5f);
    EXPECT_EQ(step->stringValue, "left");
    ASSERT_NE(data->findEvent("bell"), nullptr);
    const auto& events = walk->getEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FLOAT_EQ(events[0].time, 0.5f);
    EXPECT_EQ(events[0].data, step);
    // The 3 is the key's own value in place of the definition's 1, while the float and string
    // below fall back to the definition.
    EXPECT_EQ(events[0].intValue, 3);
    EXPECT_FLOAT_EQ(events[0].floatValue, 0.5f);
    EXPECT_EQ(events[0].stringValue, "left");
    EXPECT_EQ(events[1].data->name, "bell");
}

TEST_F(RigTest, JsonUsesTheArrayLayoutAndNumericCurves) {
    const std::string text = skeletonJsonText(checkedRig(petRig(), "pet"));
    const nlohmann::json json = nlohmann::json::parse(text);
    ASSERT_TRUE(json["skins"].is_array());
    EXPECT_EQ(json["skins"][0]["name"], "default");
    EXPECT_EQ(json["skins"][1]["attachments"]["hat"]["hat"]["path"], "hat/blue");
    const nlohmann::json& eased = json["animations"]["aniWalk"]["bones"]["body"]["rotate"][1];
    // The bezier's four numbers are spread over separate keys: "curve" holds the first, 0.25, and
    // "c3" the third, 0.75.
    EXPECT_DOUBLE_EQ(eased["curve"].get<double>(), 0.25);
    EXPECT_DOUBLE_EQ(eased["c3"].get<double>(), 0.75);
    EXPECT_EQ(json["animations"]["aniWalk"]["bones"]["body"]["translate"][0]["curve"], "stepped");
    EXPECT_TRUE(json["animations"]["aniWalk"]["slots"]["arm"]["attachment"][0]["name"].is_null());
    // The alpha of 200 is c8 in hexadecimal, written last.
    EXPECT_EQ(json["slots"][1]["color"], "ffffffc8");
    // Writing an equal rig twice must give identical text, so regenerated files don't change
    // without cause.
    EXPECT_EQ(text, skeletonJsonText(checkedRig(petRig(), "pet")));
}

TEST_F(RigTest, UnusableRigPartsAreLeftOutAndTheRestReads) {
    SkeletonRig rig = petRig();
    // Each of the eight additions below is wrong in one way: an unknown parent, a repeated bone
    // name, a slot on the dropped bone, an unknown slot, a missing picture, an undefined event, a
    // timeline for the dropped bone and an unknown attachment. Each must be reported once, hence
    // the count of 8.
    rig.bones.push_back({"ghost", "nobody", 0, 0, 0, 1, 1, 0});
    rig.bones.push_back({"body", "root", 0, 0, 0, 1, 1, 0});
    rig.slots.push_back({"lost", "ghost", "", {}});
    rig.skins[0].attachments.push_back({"missing", "x", "", 0, 0, 0, 1, 1, 0, 0});
    rig.skins[0].attachments.push_back({"body", "noimage", "nothing", 0, 0, 0, 1, 1, 0, 0});
    rig.animations[0].events.push_back({0.1f, "boom", {}, {}, {}});
    rig.animations[0].bones.push_back({"ghost", {{0, 1, {}}}, {}, {}});
    rig.animations[0].slots[0].attachment.push_back({0.4f, "nothere"});
    ASSERT_TRUE(writeSkeleton(*writer, kJson, kAtlas, rig));
    EXPECT_EQ(errors.size(), 8u);
    // Cleared so that the next check sees only what reading reports; the written file must load
    // without complaint.
    errors.clear();
    skeletal::SkeletonData* data = readBack();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The counts equal those of the untouched pet rig, so nothing faulty got through and nothing
    // good was lost with it.
    EXPECT_EQ(data->getBones().size(), 4u);
    EXPECT_EQ(data->getSlots().size(), 3u);
    EXPECT_EQ(data->getDefaultSkin()->getAttachmentCount(), 3u);
    EXPECT_EQ(data->findAnimation("aniWalk")->getEvents().size(), 2u);
}

// Samples the page through the region's texture coordinates and compares with the image.
void expectRegionShowsImage(const skeletal::AtlasRegion& region, const engine::Image& page,
                            const Picture& image) {
    // Every third pixel each way is enough to reveal a turned, mirrored or shifted region.
    for (int y = 0; y < region.height; y += 3) {
        for (int x = 0; x < region.width; x += 3) {
            // The half pixel aims at the pixel's centre, so rounding can't tip the lookup into a
            // neighbour. The texture coordinates account for turning, so x and y stay those of the
            // upright picture.
            const engine::Point uv =
                region.texCoord((x + 0.5f) / region.width, (y + 0.5f) / region.height);
            const engine::Color4B got =
                page.getPixel(static_cast<int>(std::floor(uv.x * page.getWidth())),
                              static_cast<int>(std::floor(uv.y * page.getHeight())));
            const std::uint8_t* want = image.pixel(x, y);
            // A failed assertion leaves only this helper; the caller goes on to its next picture.
            ASSERT_EQ(got.r, want[0]) << x << "," << y;
            ASSERT_EQ(got.g, want[1]) << x << "," << y;
            ASSERT_EQ(got.b, want[2]) << x << "," << y;
        }
    }
}

TEST_F(RigTest, AtlasRegionsShowTheirPicturesTurnedOrNot) {
    AtlasSettings settings;
    settings.packing.allowRotation = true;
    settings.packing.maxPageWidth = 128;
    settings.packing.maxPageHeight = 40;  // the tall strip only fits lying down
    // Turned, the strip is 100 by 12 and fits the 128 by 40 page. The wide picture would be 90
    // tall if turned, so it has to stay upright.
    const std::vector<RigImage> images = {{"strip", numbered(12, 100, 1)},
                                          {"square", numbered(20, 20, 2)},
                                          {"wide", numbered(90, 10, 3)}};
    const PackedAtlas atlas = buildAtlas(images, "parts", settings);
    ASSERT_GE(atlas.pages.size(), 1u);
    // Pages go in the atlas file's folder, since the atlas names them without one.
    for (const AtlasPagePicture& page : atlas.pages)
        ASSERT_TRUE(writer->write("atlas/" + page.fileName, encodePng(page.picture)));
    ASSERT_TRUE(writer->writeText("atlas/parts.atlas", atlas.text));

    skeletal::Atlas* read = skeletal::Atlas::createFromFile("atlas/parts.atlas");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getPages().size(), atlas.pages.size());
    for (const RigImage& image : images) {
        SCOPED_TRACE(image.name);
        const skeletal::AtlasRegion* region = read->findRegion(image.name);
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(region->isRotated(), image.name == "strip");
        // The page is decoded again from the written file, so the comparison covers the PNG
        // encoding as well as the packing.
        engine::Image page;
        ASSERT_TRUE(page.initWithImageFile("atlas/" + region->page->name));
        expectRegionShowsImage(*region, page, image.picture);
    }
}

}  // namespace
