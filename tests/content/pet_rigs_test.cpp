/*
 * Loads a pet's skeleton and atlas from the asset tree and checks its bones, slots, draw order,
 * animations and bounds. The fixture points the asset root and the log sink, both shared by the
 * whole process, at the test before loading, so a logged error stops the test in SetUp. Its tests
 * then read the loaded `data`, and those that need a pose build their own Skeleton from it. The
 * portrait test and the closing check of missing pieces work on the SkeletonRig that petRig
 * returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "formats/RigPose.h"
#include "scenes/pet/OutfitGeometry.h"
#include "scenes/pet/rig/PetRigCheck.h"
#include "scenes/pet/rig/PetRigs.h"
#include "skeletal/Atlas.h"
#include "skeletal/Bone.h"
#include "skeletal/BoneTimeline.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonData.h"
#include "skeletal/SlotTimelines.h"

namespace {

using content::scenes::pet::kOutfitRegions;
using content::scenes::pet::OutfitRegion;

const char* const kAnimations[] = {"aniIdle", "aniHappy", "aniWow",   "aniSad",
                                   "aniWalk", "aniEat",   "aniDrink", "aniMagic"};
const char* const kBones[] = {"root",  "drink", "body",   "head",
                              "arm_r", "arm_l", "foot_r", "foot_l"};
// Each pair: the first slot draws behind the second.
const std::pair<const char*, const char*> kDrawnBehind[] = {
    {"foot_r", "clothes_clothes11"}, {"foot_l", "clothes_clothes12"},
    {"body", "clothes_clothes2"},    {"clothes_clothes2", "arm_r"},
    {"clothes_clothes2", "arm_l"},   {"arm_r", "clothes_clothes3"},
    {"arm_r", "clothes_clothes3x"},  {"arm_l", "clothes_clothes4"},
    {"arm_l", "clothes_clothes4x"},  {"head", "clothes_clothes5"},
    {"head", "clothes_clothes6"},    {"head", "clothes_clothes1"},
    {"ear_r", "clothes_clothes1"},   {"ear_l", "clothes_clothes1"},
    {"flap_r", "clothes_clothes1"},  {"flap_l", "clothes_clothes1"},
};

// Compares by text, so a slot name taken from the loaded skeleton can be matched against the
// table.
bool isOutfitSlot(const std::string& name) {
    return std::any_of(std::begin(kOutfitRegions), std::end(kOutfitRegions),
                       [&](const OutfitRegion& outfit) { return name == outfit.slot; });
}

// Reads the generated rigs the way the game does, from the build's asset tree.
class PetRigTest : public ::testing::TestWithParam<int> {
  protected:
    // The root and the sink must be in place before the first load, or the files would be sought
    // elsewhere and errors go unrecorded. A failed ASSERT here makes gtest skip the test body but
    // still run TearDown.
    void SetUp() override {
        savedRoot = engine::FileUtils::getInstance().getAssetRoot();
        engine::FileUtils::getInstance().setAssetRoot(SNOWPAW_ASSET_ROOT);
        // The sink captures `this`, so it must be removed before the fixture is destroyed.
        engine::setLogSink(
            [this](engine::LogLevel level, const std::string&, const std::string& message) {
                // Lower levels are dropped: a warning during loading does not fail the test.
                if (level == engine::LogLevel::Error)
                    errors.push_back(message);
            });
        skeletal::Atlas* atlas =
            skeletal::Atlas::createFromFile(content::scenes::pet::petAtlasPath(GetParam()));
        ASSERT_NE(atlas, nullptr);
        data = skeletal::SkeletonData::createFromFile(
            content::scenes::pet::petSkeletonPath(GetParam()), atlas);
        ASSERT_NE(data, nullptr);
        // The message is evaluated only when the assertion fails, so front() is not called on an
        // empty vector.
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    // Clears the sink first, while the `errors` it writes to still exists, then puts back the root
    // that SetUp saved for the tests that follow.
    void TearDown() override {
        engine::setLogSink(nullptr);
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().setAssetRoot(savedRoot);
    }

    // Follows the slot's setup attachment name into the default skin. The result is null when
    // nothing is found there or when the attachment is not a region, so callers must test it;
    // `slot` must already be a valid index.
    const skeletal::RegionAttachment* setupRegion(int slot) const {
        const std::string& key = data->getSlots()[slot].attachmentName;
        return dynamic_cast<const skeletal::RegionAttachment*>(
            data->getDefaultSkin()->getAttachment(slot, key));
    }

    std::string savedRoot;
    std::vector<std::string> errors;
    // Null until SetUp has loaded it; the assertion there lets the tests use it unchecked.
    skeletal::SkeletonData* data = nullptr;
};

TEST_P(PetRigTest, HasTheBonesAnimationsAndOnlyTheDefaultSkin) {
    for (const char* bone : kBones)
        EXPECT_GE(data->findBoneIndex(bone), 0) << bone;
    for (const char* animation : kAnimations)
        EXPECT_NE(data->findAnimation(animation), nullptr) << animation;
    // Fatal, because the next line reads element 0.
    ASSERT_EQ(data->getSkins().size(), 1u);
    EXPECT_EQ(data->getSkins()[0]->getName(), "default");

    skeletal::Skeleton skeleton(data);
    skeleton.setToSetupPose();
    // World positions are derived from the local pose, so this must come before getWorldX and
    // getWorldY are read.
    skeleton.updateWorldTransform();
    const skeletal::Bone* drink = skeleton.findBone("drink");
    ASSERT_NE(drink, nullptr);
    // As a child of the head, the bone follows the head's movements and stays at the mouth.
    EXPECT_EQ(drink->getParent()->getData().name, "head");
    EXPECT_NEAR(drink->getWorldX(), content::scenes::pet::kMouthX, 1e-3);
    EXPECT_NEAR(drink->getWorldY(), content::scenes::pet::kMouthY, 1e-3);
    EXPECT_EQ(skeleton.findBone("root")->getParent(), nullptr);
    EXPECT_NEAR(skeleton.findBone("root")->getWorldY(), 0, 1e-6);
}

// Follows each outfit from its slot to the bone and region behind it, then compares size, centre
// and rotation with kOutfitRegions in world space.
TEST_P(PetRigTest, OutfitSlotsCoverTheirRegionsWithNothingShowing) {
    skeletal::Skeleton skeleton(data);
    skeleton.setToSetupPose();
    skeleton.updateWorldTransform();
    for (const OutfitRegion& outfit : kOutfitRegions) {
        SCOPED_TRACE(outfit.slot);
        const int slot = data->findSlotIndex(outfit.slot);
        ASSERT_GE(slot, 0);
        EXPECT_EQ(data->getBones()[data->getSlots()[slot].bone].name, outfit.bone);
        const skeletal::RegionAttachment* region = setupRegion(slot);
        ASSERT_NE(region, nullptr);
        const skeletal::RegionGeometry& g = region->getGeometry();
        EXPECT_FLOAT_EQ(g.width, outfit.width);
        EXPECT_FLOAT_EQ(g.height, outfit.height);
        const skeletal::Bone& bone = skeleton.getSlots()[slot].getBone();
        // The region's offset is in its bone's space while the table holds world positions, so it
        // has to be converted before comparing.
        const engine::Point centre = bone.localToWorld({g.x, g.y});
        EXPECT_NEAR(centre.x, outfit.centreX, 0.01);
        EXPECT_NEAR(centre.y, outfit.centreY, 0.01);
        // Bone and region rotations add up: a bone at 30 with a region at -30 matches an outfit at
        // 0. The sum is not wrapped, so 360 would not match 0.
        EXPECT_NEAR(bone.getWorldRotationX() + g.rotation, outfit.rotation, 0.01);
        // The picture is transparent throughout: a pet without its outfit shows nothing.
        ASSERT_NE(region->getRegion(), nullptr);
        // Checks the size only: 1 x 1 gives 1 and passes, 2 x 1 fails.
        EXPECT_LE(region->getRegion()->width * region->getRegion()->height, 1);
    }
}

TEST_P(PetRigTest, OutfitsDrawInFrontOfWhatTheyCover) {
    for (const auto& [behind, front] : kDrawnBehind) {
        const int back = data->findSlotIndex(behind);
        ASSERT_GE(back, 0) << behind;
        // A missing front slot has a negative index and fails here by itself. A missing back slot
        // would pass, which is why it is asserted first.
        EXPECT_LT(back, data->findSlotIndex(front)) << behind << " / " << front;
    }
}

// With rest poses at both ends, one animation can follow another without a jump. The setup
// skeleton is the reference and is not animated.
TEST_P(PetRigTest, AnimationsStartAndEndAtRestAndLeaveOutfitsAlone) {
    skeletal::Skeleton setup(data);
    setup.setToSetupPose();
    for (const auto& animation : data->getAnimations()) {
        SCOPED_TRACE(animation->getName());
        for (const auto& timeline : animation->getTimelines()) {
            // The casts pick out two kinds of timeline; other kinds are judged only by the poses
            // compared below.
            if (const auto* slot =
                    dynamic_cast<const skeletal::AttachmentTimeline*>(timeline.get())) {
                const std::string& name = data->getSlots()[slot->getSlotIndex()].name;
                EXPECT_FALSE(isOutfitSlot(name)) << name;
            }
            if (const auto* bone = dynamic_cast<const skeletal::BoneTimeline*>(timeline.get())) {
                // The first key must sit exactly at 0, so the track covers the animation from its
                // start.
                EXPECT_EQ(bone->getKeys().front().time, 0) << bone->getBoneIndex();
            }
        }
        for (const float time : {0.0f, animation->getDuration()}) {
            // A fresh skeleton for each time keeps changes from the first apply out of the second
            // comparison.
            skeletal::Skeleton posed(data);
            posed.setToSetupPose();
            animation->apply(posed, time, false);
            for (std::size_t i = 0; i < posed.getBones().size(); ++i) {
                // Local transforms are compared, so no world update is needed and a wrong parent
                // is not reported again through its children.
                const skeletal::BoneTransform& got = posed.getBones()[i].local();
                const skeletal::BoneTransform& rest = setup.getBones()[i].local();
                SCOPED_TRACE(posed.getBones()[i].getData().name + " at " + std::to_string(time));
                EXPECT_NEAR(got.x, rest.x, 1e-4);
                EXPECT_NEAR(got.y, rest.y, 1e-4);
                EXPECT_NEAR(got.rotation, rest.rotation, 1e-4);
                EXPECT_NEAR(got.scaleX, rest.scaleX, 1e-4);
                EXPECT_NEAR(got.scaleY, rest.scaleY, 1e-4);
            }
            // Both skeletons share `data`, so an unchanged slot holds the same attachment object
            // in both.
            for (std::size_t i = 0; i < posed.getSlots().size(); ++i)
                EXPECT_EQ(posed.getSlots()[i].getAttachment(), setup.getSlots()[i].getAttachment())
                    << posed.getSlots()[i].getData().name << " at " << time;
        }
    }
}

TEST_P(PetRigTest, FitsTheGamesPetBox) {
    // The box is given by its lower left corner and size. With x = -140 and width = 290 it reaches
    // 140 left and 150 right, which just passes; a width of 291 fails.
    const skeletal::SkeletonInfo& info = data->getInfo();
    // Ears and fronds stay under the hat's top; only the ground shadow dips below the feet.
    EXPECT_LE(std::max(-info.x, info.x + info.width), 150);
    // For example, y = -10 with height 455 puts the top at exactly 445.
    EXPECT_LE(info.y + info.height, 445);
    EXPECT_GE(info.y, -15);
}

TEST_P(PetRigTest, PortraitShowsAWornPictureAndNothingOfTheEmptyOutfit) {
    const content::formats::SkeletonRig rig = content::scenes::pet::petRig(GetParam());
    content::formats::Picture blue(8, 8);
    // Sets only blue and alpha; red and green keep the zeros the picture starts with, as countBlue
    // needs.
    for (std::size_t i = 0; i < blue.rgba.size(); i += 4)
        blue.rgba[i + 2] = blue.rgba[i + 3] = 255;
    // Counts exact matches only, so pixels blended at the picture's edge are left out. Each
    // comparison adds 0 or 1.
    const auto countBlue = [](const content::formats::Picture& picture) {
        int count = 0;
        for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
            count += picture.rgba[i] == 0 && picture.rgba[i + 1] == 0 &&
                     picture.rgba[i + 2] == 255 && picture.rgba[i + 3] == 255;
        return count;
    };
    const auto bare = content::formats::drawSetupPose(rig, 150, 220);
    // The last argument puts a picture in place of the named slot's own. The threshold below works
    // out at 33000 / 40 = 825 pixels.
    const auto dressed =
        content::formats::drawSetupPose(rig, 150, 220, {{"clothes_clothes2", blue}});
    // No blue without the outfit means that the blue counted in the other portrait comes from the
    // worn picture.
    EXPECT_EQ(countBlue(bare), 0);
    // The top covers about a quarter of the torso's share of the picture.
    EXPECT_GT(countBlue(dressed), 150 * 220 / 40);
    // Feet stand on the bottom edge in the middle, and the corners stay clear.
    EXPECT_GT(bare.pixel(75 - 20, 212)[3], 200);
    // Index 3 is alpha, and the two points are the first and last pixels of the 150 x 220
    // portrait.
    EXPECT_EQ(bare.pixel(0, 0)[3], 0);
    EXPECT_EQ(bare.pixel(149, 219)[3], 0);
}

// Range leaves out its end, so the + 1 makes the pets run from 1 to kPetCount.
INSTANTIATE_TEST_SUITE_P(AllPets, PetRigTest,
                         ::testing::Range(1, content::scenes::pet::kPetCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // gtest needs these names to be unique and made of letters, digits or
                             // underscores.
                             return content::scenes::pet::petName(info.param);
                         });

// The generator's own check names every missing piece and fails the rig.
TEST(PetRigCheckTest, NamesEachMissingPiece) {
    std::vector<std::string> errors;
    // Captures the local vector by reference, so the sink must be gone before this test returns.
    engine::setLogSink([&](engine::LogLevel level, const std::string&, const std::string& message) {
        if (level == engine::LogLevel::Error)
            errors.push_back(message);
    });
    content::formats::SkeletonRig rig = content::scenes::pet::petRig(2);
    // The whole rig has to pass silently first, so that the errors counted later come from the
    // dropped pieces alone.
    EXPECT_TRUE(content::scenes::pet::checkPetRig(rig, "cat"));
    EXPECT_TRUE(errors.empty());
    // Works on any vector whose items have a `name`; a name that is not found removes nothing.
    auto drop = [](auto& items, const std::string& name) {
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [&](const auto& item) { return item.name == name; }),
                    items.end());
    };
    drop(rig.slots, "clothes_clothes4x");
    drop(rig.bones, "drink");
    drop(rig.animations, "aniMagic");
    EXPECT_FALSE(content::scenes::pet::checkPetRig(rig, "cat"));
    // Cleared before the ASSERT, which may return early and would leave the sink pointing at a
    // dead vector.
    engine::setLogSink(nullptr);
    // Exactly one message per dropped piece: the check must go on after its first finding. This
    // also guards the indexing below.
    ASSERT_EQ(errors.size(), 3u);
    // The order is that of the reports, bone, slot, animation, and not that of the drops above.
    const std::vector<std::string> missing = {"drink", "clothes_clothes4x", "aniMagic"};
    for (std::size_t i = 0; i < missing.size(); ++i)
        EXPECT_NE(errors[i].find(missing[i]), std::string::npos) << errors[i];
}

}  // namespace
