#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "GeneratedRigs.h"
#include "scenes/p008/GiftGeometry.h"
#include "skeletal/Bone.h"

namespace {

namespace p008 = content::scenes::p008;

struct GiftRigCase {
    const char* label;
    std::string path;
    std::vector<std::string> animations;
};

const GiftRigCase kRigs[] = {
    {"musicBox", p008::toyRig(p008::kMusicBox), {"aniIdle"}},
    {"xylophone", p008::toyRig(p008::kXylophone), {"aniIdle"}},
    {"rockingHorse", p008::toyRig(p008::kRockingHorse), {"aniIdle", "aniIdle2"}},
    {"squeakyDuck", p008::toyRig(p008::kSqueakyDuck), {"aniIdle"}},
    {"smoke", p008::kSmokeRig, {"aniMagic"}},
};

void PrintTo(const GiftRigCase& rig, std::ostream* out) {
    *out << rig.label;
}

class GiftRigTest : public ::testing::TestWithParam<GiftRigCase> {
  protected:
    void SetUp() override {
        ASSERT_NE(rig.data, nullptr) << GetParam().path;
        ASSERT_TRUE(rig.errors.empty()) << rig.errors.front();
    }
    GeneratedRig rig{GetParam().path};
};

// The game plays these by name, and a performance ends where the toy rests, so the toy
// does not jump when it stops.
TEST_P(GiftRigTest, HasItsAnimationsWhichStartAndEndAtRest) {
    skeletal::SkeletonData* data = rig.data;
    for (const std::string& name : GetParam().animations)
        EXPECT_NE(data->findAnimation(name), nullptr) << name;
    EXPECT_EQ(data->getAnimations().size(), GetParam().animations.size());
    ASSERT_EQ(data->getSkins().size(), 1u);
    const PosedRig setup(data, nullptr, 0);
    for (const auto& animation : data->getAnimations()) {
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
}

INSTANTIATE_TEST_SUITE_P(GiftRigs, GiftRigTest, ::testing::ValuesIn(kRigs),
                         [](const ::testing::TestParamInfo<GiftRigCase>& info) {
                             return std::string(info.param.label);
                         });

// Toys stand on their root, which the layout puts at the bottom of the picture.
TEST(GiftToyRigTest, EachToyStandsOnItsFeetAtRest) {
    for (const int toy :
         {p008::kMusicBox, p008::kXylophone, p008::kRockingHorse, p008::kSqueakyDuck}) {
        SCOPED_TRACE(toy);
        GeneratedRig rig(p008::toyRig(toy));
        ASSERT_NE(rig.data, nullptr);
        const engine::Rect shown = PosedRig(rig.data, nullptr, 0).visibleBounds();
        EXPECT_NEAR(shown.getMinY(), 0, 1);
        EXPECT_NEAR(shown.getMidX(), 0, 12);
    }
}

// Nothing shows before or after the puff; while the game takes the box away (half a
// second in) the cloud hides the biggest box, and it has thinned when the toy comes out.
TEST(GiftSmokeRigTest, PuffsUpOverTheBoxAndVanishes) {
    GeneratedRig rig(p008::kSmokeRig);
    ASSERT_NE(rig.data, nullptr);
    const skeletal::Animation* magic = rig.data->findAnimation("aniMagic");
    ASSERT_NE(magic, nullptr);
    EXPECT_NEAR(magic->getDuration(), 1.0f, 0.2f);
    EXPECT_EQ(PosedRig(rig.data, nullptr, 0).visibleBounds().size.width, 0);
    for (const float time : {0.35f, 0.5f, 0.65f}) {
        SCOPED_TRACE(time);
        const engine::Rect cloud = PosedRig(rig.data, magic, time).visibleBounds(0.9f);
        const float half = p008::kBoxCanvas / 2.0f;
        EXPECT_LE(cloud.getMinX(), -half);
        EXPECT_GE(cloud.getMaxX(), half);
        EXPECT_LE(cloud.getMinY(), -half);
        EXPECT_GE(cloud.getMaxY(), half);
    }
    const PosedRig end(rig.data, magic, magic->getDuration() - 0.05f);
    EXPECT_EQ(end.visibleBounds(0.5f).size.width, 0);
}

// The horse only turns about the centre of its rockers' arc, so the arc keeps touching
// the floor as it rocks, gently while the finger circles and high at its finale.
TEST(GiftHorseRigTest, RocksAboutItsRockersCentre) {
    GeneratedRig rig(p008::toyRig(p008::kRockingHorse));
    ASSERT_NE(rig.data, nullptr);
    const PosedRig rest(rig.data, nullptr, 0);
    const engine::Point centre = rest.skeleton.getBones()[1].getWorldPosition();
    ASSERT_EQ(rig.data->getBones()[1].name, "rock");
    for (const char* name : {"aniIdle", "aniIdle2"}) {
        SCOPED_TRACE(name);
        const skeletal::Animation* animation = rig.data->findAnimation(name);
        ASSERT_NE(animation, nullptr);
        float most = 0;
        for (float time = 0; time <= animation->getDuration(); time += 0.02f) {
            const PosedRig posed(rig.data, animation, time);
            const skeletal::Bone& rock = posed.skeleton.getBones()[1];
            EXPECT_NEAR(rock.getWorldX(), centre.x, 1e-3) << time;
            EXPECT_NEAR(rock.getWorldY(), centre.y, 1e-3) << time;
            most = std::max(most, std::abs(std::remainder(rock.getWorldRotationX(), 360.0f)));
        }
        if (std::string(name) == "aniIdle2") {
            EXPECT_GE(most, 15);
        } else {
            EXPECT_LE(most, 10);
        }
        // Well inside the rockers' reach, so the turned arc still stands on its middle.
        EXPECT_LE(most, 25);
    }
}

// The dancer waits hidden in the box and comes out above it to dance.
TEST(GiftMusicBoxRigTest, TheDancerRisesOutOfTheBoxWhileTheLidIsOpen) {
    GeneratedRig rig(p008::toyRig(p008::kMusicBox));
    ASSERT_NE(rig.data, nullptr);
    const skeletal::Animation* play = rig.data->findAnimation("aniIdle");
    ASSERT_NE(play, nullptr);
    const PosedRig rest(rig.data, nullptr, 0);
    const float closedTop = rest.visibleBounds().getMaxY();
    PosedRig dancing(rig.data, play, play->getDuration() / 2);
    const skeletal::Bone* dancer = dancing.skeleton.findBone("dancer");
    const skeletal::Bone* lid = dancing.skeleton.findBone("lid");
    ASSERT_NE(dancer, nullptr);
    ASSERT_NE(lid, nullptr);
    EXPECT_GT(dancing.visibleBounds().getMaxY(), closedTop + 30);
    EXPECT_GT(std::remainder(lid->getWorldRotationX(), 360.0f), 45);
}

}  // namespace
