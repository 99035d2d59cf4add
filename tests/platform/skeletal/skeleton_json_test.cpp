/*
 * Checks how skeleton JSON is read into bones, slots, skins, attachments and animations. Most
 * tests parse a short document and inspect the resulting data; a few go on to sample a timeline or
 * apply an animation. Together they pin down how tolerant the reader is: features it doesn't use
 * are passed over and optional fields of the wrong type take their defaults, while broken
 * structure or references to unknown names reject the whole document with a null result.
 */
#include <gtest/gtest.h>

#include <string>

#include "SkeletonSamples.h"
#include "skeletal/Attachment.h"
#include "skeletal/BoneTimeline.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonData.h"

namespace {

using namespace skeletal;

class SkeletonJsonTest : public samples::SkeletalTest {};

// Returns the first timeline of the given property, whichever bone it moves, so it suits
// animations in which a single bone keys that property. The result belongs to the animation, and
// it is null if nothing matches.
const BoneTimeline* boneTimeline(const Animation& animation, BoneProperty property) {
    for (const auto& timeline : animation.getTimelines()) {
        // Timelines of other kinds share the list; for these the cast gives null.
        const auto* bone = dynamic_cast<const BoneTimeline*>(timeline.get());
        if (bone && bone->getProperty() == property)
            return bone;
    }
    return nullptr;
}

// Both layouts of the same skeleton must read to the same data.
TEST_F(SkeletonJsonTest, MapAndArrayLayoutsReadAlike) {
    // Each expectation runs on both texts, so a difference between the two readers shows up under
    // the same check.
    for (const char* json : {samples::kSwingMapForm, samples::kSwingArrayForm}) {
        SkeletonData* data = samples::read(json);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->getBones().size(), 2u);
        EXPECT_EQ(data->getSlots().size(), 2u);
        ASSERT_NE(data->getDefaultSkin(), nullptr);
        EXPECT_EQ(data->getDefaultSkin()->getAttachmentCount(), 2u);
        EXPECT_EQ(data->getSlots()[1].blendMode, BlendMode::Additive);

        const Animation* swing = data->findAnimation("swing");
        ASSERT_NE(swing, nullptr);
        EXPECT_FLOAT_EQ(swing->getDuration(), 1);
        const BoneTimeline* rotate = boneTimeline(*swing, BoneProperty::Rotate);
        ASSERT_NE(rotate, nullptr);
        // The sample call fills two values, but a rotation has only one.
        float angle = 0, unused = 0;
        ASSERT_TRUE(rotate->sample(0.25f, angle, unused));
        // The factor is the exact value at a quarter of the time for a curve with handles (0.25,
        // 0) and (0.75, 1). The angle is then about 7.29, where a straight line would give 10.
        // This shows that the curve is read from both layouts.
        EXPECT_NEAR(angle, 40 * 0.182356f, 1e-3);
        const BoneTimeline* scale = boneTimeline(*swing, BoneProperty::Scale);
        ASSERT_NE(scale, nullptr);
        float x = 0, y = 0;
        ASSERT_TRUE(scale->sample(0.5f, x, y));
        // The two axes differ, so swapped values would be noticed.
        EXPECT_FLOAT_EQ(x, 1.25f);
        EXPECT_FLOAT_EQ(y, 1);

        ASSERT_EQ(swing->getEvents().size(), 1u);
        const Event& hit = swing->getEvents()[0];
        EXPECT_EQ(hit.intValue, 1);
        EXPECT_EQ(hit.stringValue, "metal");
        EXPECT_FLOAT_EQ(hit.floatValue, 0);
    }
}

TEST_F(SkeletonJsonTest, MetadataAndVersion) {
    SkeletonData* data = samples::read(samples::kSwingArrayForm);
    ASSERT_NE(data, nullptr);
    const SkeletonInfo& info = data->getInfo();
    EXPECT_EQ(info.version, "3.8.99");
    // The numbers are split from the version text, and the scale rule checked at the end depends
    // on that version.
    EXPECT_EQ(info.versionMajor, 3);
    EXPECT_EQ(info.versionMinor, 8);
    EXPECT_FLOAT_EQ(info.x, -20);
    EXPECT_FLOAT_EQ(info.height, 80);
    EXPECT_FLOAT_EQ(info.fps, 30);
    EXPECT_FALSE(data->usesNonSkewingScale());
}

TEST_F(SkeletonJsonTest, BoneAndSlotDefaultsAndInheritance) {
    // Bones a to c use the older pair of inherit flags, d and e the newer mode names. The slots
    // mix old and new ways to set blending and colours with and without alpha.
    SkeletonData* data = samples::read(R"({
      "skeleton": { "spine": "3.4.02" },
      "bones": [
        { "name": "root" },
        { "name": "a", "parent": "root", "inheritRotation": false },
        { "name": "b", "parent": "root", "inheritScale": false },
        { "name": "c", "parent": "root", "inheritRotation": false, "inheritScale": false },
        { "name": "d", "parent": "root", "transform": "noScaleOrReflection", "shearX": 5 },
        { "name": "e", "parent": "root", "transform": "noRotationOrReflection", "skin": true }
      ],
      "slots": [
        { "name": "plain", "bone": "root" },
        { "name": "tinted", "bone": "a", "color": "FF8000", "dark": "102030", "blend": "screen" },
        { "name": "old", "bone": "b", "additive": true },
        { "name": "mul", "bone": "c", "blend": "multiply", "color": "00ff0080" }
      ]
    })");
    ASSERT_NE(data, nullptr);
    const auto& bones = data->getBones();
    EXPECT_FLOAT_EQ(bones[0].setup.scaleX, 1);
    // A parent is stored as an index into the bone list, with -1 for a bone that has none.
    EXPECT_EQ(bones[0].parent, -1);
    // The two old flags map to modes: switching off rotation, scale or both gives
    // NoRotationOrReflection, NoScale and OnlyTranslation.
    EXPECT_EQ(bones[1].transformMode, TransformMode::NoRotationOrReflection);
    EXPECT_EQ(bones[2].transformMode, TransformMode::NoScale);
    EXPECT_EQ(bones[3].transformMode, TransformMode::OnlyTranslation);
    EXPECT_EQ(bones[4].transformMode, TransformMode::NoScaleOrReflection);
    EXPECT_FLOAT_EQ(bones[4].setup.shearX, 5);
    EXPECT_TRUE(bones[5].skinRequired);

    const auto& slots = data->getSlots();
    EXPECT_EQ(slots[0].blendMode, BlendMode::Normal);
    EXPECT_FLOAT_EQ(slots[0].color.a, 1);
    EXPECT_TRUE(slots[0].attachmentName.empty());
    // Six digits leave alpha at 1, and capital letters are accepted. The middle pair 80 is 128,
    // divided by 255 to give the channel.
    EXPECT_FLOAT_EQ(slots[1].color.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(slots[1].color.a, 1);
    EXPECT_TRUE(slots[1].hasDarkColor);
    EXPECT_EQ(slots[1].blendMode, BlendMode::Screen);
    // The old additive flag has the same effect as the blend name.
    EXPECT_EQ(slots[2].blendMode, BlendMode::Additive);
    EXPECT_EQ(slots[3].blendMode, BlendMode::Multiply);
    // With eight digits the last pair is alpha.
    EXPECT_FLOAT_EQ(slots[3].color.a, 128 / 255.0f);
}

TEST_F(SkeletonJsonTest, UnusedFeaturesAreReadPast) {
    // Holds constraints, a deform timeline and attachment kinds other than regions. None of these
    // may make the reader give up on the rest of the document.
    SkeletonData* data = samples::read(R"({
      "skeleton": { "spine": "3.8.99" },
      "bones": [ { "name": "root" }, { "name": "tip", "parent": "root", "x": 30 } ],
      "slots": [
        { "name": "body", "bone": "root", "attachment": "body" },
        { "name": "hit", "bone": "root", "attachment": "hit" },
        { "name": "clip", "bone": "root", "attachment": "clip" }
      ],
      "ik": [ { "name": "reach", "bones": [ "tip" ], "target": "root", "mix": 1 } ],
      "transform": [ { "name": "follow", "bones": [ "tip" ], "target": "root" } ],
      "skins": [ { "name": "default", "attachments": {
        "body": {
          "body": { "type": "mesh", "uvs": [0, 0, 1, 0, 1, 1], "triangles": [0, 1, 2],
                    "vertices": [0, 0, 10, 0, 10, 10], "hull": 3, "width": 10, "height": 10 },
          "pin": { "type": "point", "x": 3 },
          "curve": { "type": "path", "vertexCount": 2, "vertices": [0, 0, 1, 1], "lengths": [2] }
        },
        "hit": { "hit": { "type": "boundingbox", "vertexCount": 3, "vertices": [0, 0, 5, 0, 0, 5] } },
        "clip": { "clip": { "type": "clipping", "end": "body", "vertexCount": 3,
                            "vertices": [0, 0, 1, 0, 0, 1] } }
      } } ],
      "animations": {
        "bend": {
          "ik": { "reach": [ { "mix": 0.5 } ] },
          "deform": { "default": { "body": { "body": [ { "vertices": [1, 1] } ] } } },
          "bones": { "tip": { "translate": [ { "x": 5 }, { "time": 0.5, "x": 10 } ] } }
        }
      }
    })");
    ASSERT_NE(data, nullptr);
    const Skin* skin = data->getDefaultSkin();
    // Skins are searched by slot index and attachment key; the slots are listed as body, hit,
    // clip, hence 0, 1 and 2.
    const Attachment* body = skin->getAttachment(0, "body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getType(), AttachmentType::Mesh);
    const auto* hit = dynamic_cast<const BoundingBoxAttachment*>(skin->getAttachment(1, "hit"));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->getVertexCount(), 3);
    // Three vertices with six numbers means one plain x, y pair each, so no bone weights are
    // involved.
    EXPECT_FALSE(hit->isWeighted());
    EXPECT_EQ(skin->getAttachment(2, "clip")->getType(), AttachmentType::Clipping);
    const Animation* bend = data->findAnimation("bend");
    ASSERT_NE(bend, nullptr);
    // Neither the ik keys nor the deform keys leave a timeline behind; the bone's translate keys
    // make the only one.
    EXPECT_EQ(bend->getTimelines().size(), 1u);
    // The first translate key has no time and counts as 0, so the duration comes from the second.
    EXPECT_FLOAT_EQ(bend->getDuration(), 0.5f);
}

TEST_F(SkeletonJsonTest, RegionAttachmentFields) {
    // The first attachment has three different labels: the key it is found by, its own name and
    // the path to look up in an atlas. The second gives neither name nor path.
    SkeletonData* data = samples::read(R"({
      "bones": [ { "name": "root" } ],
      "slots": [ { "name": "s", "bone": "root" } ],
      "skins": { "default": { "s": {
        "key": { "name": "red/key", "path": "atlas/key", "x": 1, "y": 2, "rotation": 30,
                 "scaleX": 2, "scaleY": 3, "width": 4, "height": 5, "color": "ff000080" },
        "bare": { "width": 8, "height": 6 }
      } } }
    })");
    ASSERT_NE(data, nullptr);
    const auto* key =
        dynamic_cast<const RegionAttachment*>(data->getDefaultSkin()->getAttachment(0, "key"));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->getKey(), "key");
    EXPECT_EQ(key->getName(), "red/key");
    EXPECT_EQ(key->getPath(), "atlas/key");
    const RegionGeometry& g = key->getGeometry();
    EXPECT_FLOAT_EQ(g.x, 1);
    EXPECT_FLOAT_EQ(g.rotation, 30);
    EXPECT_FLOAT_EQ(g.scaleY, 3);
    EXPECT_FLOAT_EQ(g.height, 5);
    EXPECT_FLOAT_EQ(key->getColor().a, 128 / 255.0f);
    const auto* bare =
        dynamic_cast<const RegionAttachment*>(data->getDefaultSkin()->getAttachment(0, "bare"));
    ASSERT_NE(bare, nullptr);
    // Without a name or path of its own, an attachment uses its key for both.
    EXPECT_EQ(bare->getName(), "bare");
    EXPECT_EQ(bare->getPath(), "bare");
    // No atlas was passed to the reader, so there is no region to point at. The attachment is kept
    // all the same.
    EXPECT_EQ(bare->getRegion(), nullptr);
}

TEST_F(SkeletonJsonTest, DrawOrderOffsetsRebuildTheWholeOrder) {
    SkeletonData* data = samples::read(R"({
      "bones": [ { "name": "root" } ],
      "slots": [ { "name": "back", "bone": "root" }, { "name": "body", "bone": "root" },
                 { "name": "arm", "bone": "root" }, { "name": "head", "bone": "root" } ],
      "animations": { "shuffle": { "drawOrder": [
        { "time": 0, "offsets": [ { "slot": "arm", "offset": -2 } ] },
        { "time": 1, "offsets": [ { "slot": "back", "offset": 3 } ] }
      ] } }
    })");
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    const Animation* shuffle = data->findAnimation("shuffle");
    // Joins the slot names in their current order, each followed by a space, which is why the
    // expected texts end with one.
    auto order = [&skeleton] {
        std::string names;
        for (const Slot* slot : skeleton.getDrawOrder())
            names += slot->getData().name + " ";
        return names;
    };
    shuffle->apply(skeleton, 0, false);
    // The arm starts at place 2 and moves to 2 - 2 = 0; slots without an offset fill the free
    // places in their setup order.
    EXPECT_EQ(order(), "arm back body head ");
    shuffle->apply(skeleton, 1, false);
    // Offsets count from the setup order, not from the key before. The back slot goes from 0 to 3,
    // and the arm, which has no offset in this key, returns to its place after the body.
    EXPECT_EQ(order(), "body arm head back ");
}

// The description is used for the failure trace alone, since the JSON itself often doesn't show
// what is wrong with it.
struct MalformedCase {
    const char* what;
    const char* json;
};

TEST_F(SkeletonJsonTest, MalformedInputGivesNull) {
    // Each document breaks one rule, and none may yield partly read data. Parents must come before
    // their children, names of bones must be unique, and colours need six or eight hex digits. In
    // the draw order cases, offset 4 leaves a list of one slot, and in the collision s moves to 0
    // + 1 while t stays at 1 + 0, so both claim the same place.
    const MalformedCase cases[] = {
        {"not JSON", "{ \"bones\": [ "},
        {"empty text", ""},
        {"root is an array", "[1, 2]"},
        {"bones is an object", R"({ "bones": { "root": {} } })"},
        {"bone without a name", R"({ "bones": [ { "x": 1 } ] })"},
        {"bone is a number", R"({ "bones": [ 7 ] })"},
        {"unknown parent", R"({ "bones": [ { "name": "a", "parent": "b" } ] })"},
        {"child before parent",
         R"({ "bones": [ { "name": "a", "parent": "b" }, { "name": "b" } ] })"},
        {"duplicate bone", R"({ "bones": [ { "name": "a" }, { "name": "a" } ] })"},
        {"slot on unknown bone",
         R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s" } ] })"},
        {"bad colour",
         R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a", "color": "ffzz00" } ] })"},
        {"short colour",
         R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a", "color": "fff" } ] })"},
        {"skins is a string", R"({ "skins": "default" })"},
        {"skin names unknown slot", R"({ "skins": { "default": { "nowhere": { "a": {} } } } })"},
        {"attachment is a list",
         R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a" } ],
              "skins": { "default": { "s": { "k": [ 1 ] } } } })"},
        {"negative vertex count",
         R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a" } ],
              "skins": { "default": { "s": { "k": { "type": "boundingbox", "vertexCount": -2 } } } } })"},
        {"timeline for unknown bone",
         R"({ "animations": { "x": { "bones": { "ghost": { "rotate": [ {} ] } } } } })"},
        {"timeline keys not a list",
         R"({ "bones": [ { "name": "a" } ], "animations": { "x": { "bones": { "a": { "rotate": 5 } } } } })"},
        {"key is a number",
         R"({ "bones": [ { "name": "a" } ], "animations": { "x": { "bones": { "a": { "rotate": [ 5 ] } } } } })"},
        {"unknown event",
         R"({ "animations": { "x": { "events": [ { "time": 0, "name": "boom" } ] } } })"},
        {"draw order out of range",
         R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a" } ],
              "animations": { "x": { "drawOrder": [ { "offsets": [ { "slot": "s", "offset": 4 } ] } ] } } })"},
        {"draw order collision",
         R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a" }, { "name": "t", "bone": "a" } ],
              "animations": { "x": { "drawOrder": [ { "offsets": [ { "slot": "s", "offset": 1 }, { "slot": "t", "offset": 0 } ] } ] } } })"},
        {"animation is a list", R"({ "animations": { "x": [] } })"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(samples::read(c.json), nullptr);
    }
}

TEST_F(SkeletonJsonTest, OptionalFieldsOfTheWrongTypeFallBackToDefaults) {
    // Here the structure is sound and only single values have the wrong type, such as a number for
    // the version or a word for a position. Such a value is treated as if the field were absent.
    SkeletonData* data = samples::read(R"({
      "skeleton": { "spine": 38, "width": "wide" },
      "bones": [ { "name": "root", "x": "left", "rotation": null, "transform": 3 } ],
      "slots": [ { "name": "s", "bone": "root", "attachment": 12, "blend": false } ],
      "animations": { "a": { "bones": { "root": { "rotate": [ { "time": "soon", "angle": 5, "curve": [1, 2] } ] } } } }
    })");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->getInfo().version.empty());
    EXPECT_FLOAT_EQ(data->getBones()[0].setup.x, 0);
    // A transform given as a number is no mode name and falls back, so it doesn't reject the bone.
    EXPECT_EQ(data->getBones()[0].transformMode, TransformMode::Normal);
    EXPECT_TRUE(data->getSlots()[0].attachmentName.empty());
    // The unreadable time counts as 0, and with a single key that is also the duration. The curve
    // with too few numbers doesn't reject the key either.
    EXPECT_FLOAT_EQ(data->findAnimation("a")->getDuration(), 0);
}

}  // namespace
