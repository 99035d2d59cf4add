#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "GeneratedRigs.h"
#include "scenes/p009/BathGeometry.h"
#include "scenes/p009/ReindeerRig.h"
#include "scenes/santa/SantaRig.h"
#include "skeletal/Atlas.h"
#include "skeletal/Bone.h"

namespace {

namespace p009 = content::scenes::p009;

struct BathRigCase {
    const char* label;
    std::string path;
    std::vector<std::string> animations;
};

const BathRigCase kRigs[] = {
    {"reindeer", p009::kReindeerRig, {"aniNormal", "aniEnjoy", "aniWind"}},
    {"gel", p009::kGelRig, {"aniIdle"}},
    {"santa", content::scenes::santa::kSantaRig, {"aniIdle", "aniHappy", "aniTalk", "aniSad"}},
};

void PrintTo(const BathRigCase& rig, std::ostream* out) {
    *out << rig.label;
}

class BathRigTest : public ::testing::TestWithParam<BathRigCase> {
  protected:
    void SetUp() override {
        ASSERT_NE(rig.data, nullptr) << GetParam().path;
        ASSERT_TRUE(rig.errors.empty()) << rig.errors.front();
    }
    GeneratedRig rig{GetParam().path};
};

// The games play these by name and mix from one into the next, or loop them, so each
// starts and ends in the setup pose; the root stays at the node's place throughout.
TEST_P(BathRigTest, HasItsAnimationsStartingAndEndingAtRest) {
    skeletal::SkeletonData* data = rig.data;
    for (const std::string& name : GetParam().animations)
        EXPECT_NE(data->findAnimation(name), nullptr) << name;
    EXPECT_EQ(data->getAnimations().size(), GetParam().animations.size());
    const PosedRig setup(data, nullptr, 0);
    for (const auto& animation : data->getAnimations()) {
        for (float time = 0; time <= animation->getDuration(); time += 0.1f) {
            const PosedRig posed(data, animation.get(), time);
            EXPECT_NEAR(posed.skeleton.getBones()[0].getWorldX(), 0, 1e-4) << time;
            EXPECT_NEAR(posed.skeleton.getBones()[0].getWorldY(), 0, 1e-4) << time;
        }
        for (const float time : {0.0f, animation->getDuration()}) {
            SCOPED_TRACE(animation->getName() + " at " + std::to_string(time));
            const PosedRig posed(data, animation.get(), time);
            for (std::size_t i = 0; i < posed.skeleton.getBones().size(); ++i) {
                const skeletal::BoneTransform& got = posed.skeleton.getBones()[i].local();
                const skeletal::BoneTransform& rest = setup.skeleton.getBones()[i].local();
                SCOPED_TRACE(data->getBones()[i].name);
                EXPECT_NEAR(got.x, rest.x, 1e-3);
                EXPECT_NEAR(got.y, rest.y, 1e-3);
                EXPECT_NEAR(std::remainder(got.rotation - rest.rotation, 360.0f), 0, 1e-3);
                EXPECT_NEAR(got.scaleX, rest.scaleX, 1e-4);
                EXPECT_NEAR(got.scaleY, rest.scaleY, 1e-4);
            }
            for (std::size_t i = 0; i < posed.skeleton.getSlots().size(); ++i) {
                const skeletal::Slot& got = posed.skeleton.getSlots()[i];
                const skeletal::Slot& rest = setup.skeleton.getSlots()[i];
                EXPECT_EQ(got.getAttachment(), rest.getAttachment()) << got.getData().name;
                EXPECT_NEAR(got.getColor().a, rest.getColor().a, 1e-3) << got.getData().name;
            }
        }
    }
    EXPECT_EQ(data->getBones()[0].name, "root");
}

INSTANTIATE_TEST_SUITE_P(BathRigs, BathRigTest, ::testing::ValuesIn(kRigs),
                         [](const ::testing::TestParamInfo<BathRigCase>& info) {
                             return std::string(info.param.label);
                         });

// Every soap zone is a slot showing a picture at rest (its size is the zone's), every
// leaf, stain and drop has its bone on a body part, and the wind lasts longer than the
// game waits between two blows.
TEST(ReindeerRigTest, HasTheZonesAndBonesTheGameNames) {
    GeneratedRig rig(p009::kReindeerRig);
    ASSERT_NE(rig.data, nullptr);
    PosedRig setup(rig.data, nullptr, 0);
    skeletal::Skeleton& skeleton = setup.skeleton;
    for (const char* name : p009::kZoneSlots) {
        SCOPED_TRACE(name);
        const skeletal::Slot* slot = skeleton.findSlot(name);
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->getAttachment(), nullptr);
        ASSERT_EQ(slot->getAttachment()->getType(), skeletal::AttachmentType::Region);
        const auto* region = static_cast<const skeletal::RegionAttachment*>(slot->getAttachment());
        ASSERT_NE(region->getRegion(), nullptr);
        EXPECT_GE(region->getRegion()->width, 40);
        EXPECT_GE(region->getRegion()->height, 40);
    }
    for (const p009::ThingSpot& thing : p009::kThingSpots) {
        const std::string name = p009::thingBone(thing.kind, thing.number);
        SCOPED_TRACE(name);
        const skeletal::Bone* bone = skeleton.findBone(name);
        ASSERT_NE(bone, nullptr);
        ASSERT_NE(bone->getParent(), nullptr);
        EXPECT_NE(bone->getParent()->getData().name, "root");
        EXPECT_NEAR(bone->getWorldX(), thing.x, 0.01);
        EXPECT_NEAR(bone->getWorldY(), thing.y, 0.01);
    }
    const skeletal::Animation* wind = rig.data->findAnimation("aniWind");
    ASSERT_NE(wind, nullptr);
    EXPECT_GE(wind->getDuration(), 2.8f);
    // It stands on its feet.
    EXPECT_NEAR(setup.visibleBounds().getMinY(), 0, 25);
}

// The game puts the lather 80 below and 40 right of the bottle and scrubs 45 lower, so
// the gel falls from the rig's root into foam there.
TEST(GelRigTest, PoursFromItsRootIntoFoamWhereTheGameScrubs) {
    GeneratedRig rig(p009::kGelRig);
    ASSERT_NE(rig.data, nullptr);
    const skeletal::Animation* idle = rig.data->findAnimation("aniIdle");
    ASSERT_NE(idle, nullptr);
    for (float time = 0; time < idle->getDuration(); time += 0.1f) {
        const engine::Rect shown = PosedRig(rig.data, idle, time).visibleBounds(0.5f);
        EXPECT_TRUE(shown.containsPoint(engine::Point(0, -45))) << time;
        EXPECT_NEAR(shown.getMaxY(), 0, 12) << time;
        EXPECT_LE(shown.size.width, 140) << time;
    }
}

// Games put Santa by his feet at 0.95 beside a pet about 360 tall, a head above it.
TEST(SantaRigTest, StandsOnHisFeetALittleTallerThanThePets) {
    GeneratedRig rig(content::scenes::santa::kSantaRig);
    ASSERT_NE(rig.data, nullptr);
    const engine::Rect shown = PosedRig(rig.data, nullptr, 0).visibleBounds();
    EXPECT_NEAR(shown.getMinY(), 0, 16);
    EXPECT_GE(shown.size.height, 380);
    EXPECT_LE(shown.size.height, 470);
    EXPECT_LE(shown.size.width, 300);
    EXPECT_NEAR(shown.getMidX(), 0, 30);
}

}  // namespace
