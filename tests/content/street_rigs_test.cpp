/*
 * Loads the street's skeletal rigs from the built assets and checks them in chosen poses. A reader
 * loads one rig while capturing logged errors, and a skeleton is then posed by one animation at
 * one time, so that bones, slots and bounding boxes can be measured. Parameterised tests hold what
 * the rigs share, such as names and a return to rest; single tests cover the balloons, the
 * sleigh's flight and the deer's walk. The reader changes the global asset root and log sink, and
 * its destructor puts the root back and clears the sink.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "scenes/street/StreetGeometry.h"
#include "skeletal/Animation.h"
#include "skeletal/Atlas.h"
#include "skeletal/Bone.h"
#include "skeletal/BoneTimeline.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonData.h"

namespace {

namespace street = content::scenes::street;

struct StreetRigCase {
    const char* label;
    const char* path;
    std::vector<std::string> bones;
    std::vector<std::string> animations;
    // The setup pose's height above the root.
    float minHeight;
    // The balloon's limit is 8/9 of its button height because the root sits 1/9 of the way up: of
    // 420, about 373 lies above it.
    float maxHeight;
};

const StreetRigCase kRigs[] = {
    {"balloon",
     street::kBalloonRig,
     {"bone", "bone8", "bone9"},
     {"aniIdle", "anir", "aniy", "anib"},
     340,
     street::kBalloonHeight * 8 / 9},
    {"deer", street::kDeerRig, {}, {"aniIdle", "aniWalk"}, 270, 330},
    {"sleigh", street::kSleighRig, {}, {"aniSleigh"}, 0, 400},
    {"decoration", street::kDecorationRig, {}, {"aniIdle"}, 300, 390},
};

// The one animation that does not come back to rest: it flies across the screen.
const char* const kJourney = "aniSleigh";

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
// instead of the struct's raw bytes.
void PrintTo(const StreetRigCase& rig, std::ostream* out) {
    *out << rig.label;
}

// Reads a generated rig the way the game does, from the build's asset tree.
class RigReader {
  public:
    // The old root is saved before it is replaced, and the sink is set before anything loads, so
    // errors from the atlas and the skeleton both land in errors. If the atlas fails, the skeleton
    // is not tried and data stays null.
    explicit RigReader(const std::string& path) {
        savedRoot_ = engine::FileUtils::getInstance().getAssetRoot();
        engine::FileUtils::getInstance().setAssetRoot(SNOWPAW_ASSET_ROOT);
        engine::setLogSink(
            [this](engine::LogLevel level, const std::string&, const std::string& message) {
                if (level == engine::LogLevel::Error)
                    errors.push_back(message);
            });
        if (skeletal::Atlas* atlas = skeletal::Atlas::createFromFile(path + ".atlas"))
            data = skeletal::SkeletonData::createFromFile(path + ".json", atlas);
    }
    // The sink goes first, since its lambda points into this object. Emptying the texture cache
    // keeps one rig's textures from carrying over to the next reader.
    ~RigReader() {
        engine::setLogSink(nullptr);
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().setAssetRoot(savedRoot_);
    }

    std::vector<std::string> errors;
    skeletal::SkeletonData* data = nullptr;

  private:
    std::string savedRoot_;
};

// A skeleton posed by one animation at one time, world transforms updated.
struct Posed {
    // The order matters: the setup pose gives a value to whatever the animation does not key, the
    // animation is applied over it, and world transforms are worked out last from the result. A
    // null animation leaves the setup pose.
    Posed(skeletal::SkeletonData* data, const skeletal::Animation* animation, float time)
        : skeleton(data) {
        skeleton.setToSetupPose();
        if (animation)
            animation->apply(skeleton, time, false);
        skeleton.updateWorldTransform();
    }
    engine::Point at(const std::string& bone) {
        return skeleton.findBone(bone)->getWorldPosition();
    }

    skeletal::Skeleton skeleton;
};

std::set<std::string> keyedBones(const skeletal::SkeletonData& data,
                                 const skeletal::Animation& animation) {
    std::set<std::string> bones;
    // Timelines of other types fail the cast and are passed over; a bone keyed by several
    // timelines counts once.
    for (const auto& timeline : animation.getTimelines())
        if (const auto* bone = dynamic_cast<const skeletal::BoneTimeline*>(timeline.get()))
            bones.insert(data.getBones()[bone->getBoneIndex()].name);
    return bones;
}

// True when `bone` is `ancestor` or hangs from it.
bool hangsFrom(const skeletal::SkeletonData& data, int bone, int ancestor) {
    // Climbs parent by parent until a negative index, which marks the end above a root. A negative
    // bone therefore gives false at once.
    for (; bone >= 0; bone = data.getBones()[bone].parent)
        if (bone == ancestor)
            return true;
    return false;
}

class StreetRigTest : public ::testing::TestWithParam<StreetRigCase> {
  protected:
    // A fatal failure here keeps the test body from running, so the bodies use reader.data without
    // checking it again.
    void SetUp() override {
        ASSERT_NE(reader.data, nullptr) << GetParam().path;
        ASSERT_TRUE(reader.errors.empty()) << reader.errors.front();
    }
    RigReader reader{GetParam().path};
};

TEST_P(StreetRigTest, HasTheGamesNamesAndStandsOnItsRoot) {
    skeletal::SkeletonData* data = reader.data;
    for (const std::string& bone : GetParam().bones)
        EXPECT_GE(data->findBoneIndex(bone), 0) << bone;
    for (const std::string& animation : GetParam().animations)
        EXPECT_NE(data->findAnimation(animation), nullptr) << animation;
    ASSERT_EQ(data->getSkins().size(), 1u);
    EXPECT_EQ(data->getSkins()[0]->getName(), "default");

    Posed setup(data, nullptr, 0);
    EXPECT_EQ(setup.skeleton.getBones()[0].getParent(), nullptr);
    // Comparing as std::string tests the text, not the pointers. The sleigh flies, so its box is
    // not held to the ground.
    if (GetParam().path == std::string(street::kSleighRig))
        return;
    const engine::Rect box = setup.skeleton.getBoundingBox();
    // With the root's level at y 0, the box may reach 20 below it or start up to 10 above.
    EXPECT_GE(box.origin.y, -20);
    EXPECT_LE(box.origin.y, 10);
    EXPECT_GE(box.origin.y + box.size.height, GetParam().minHeight);
    EXPECT_LE(box.origin.y + box.size.height, GetParam().maxHeight);
}

TEST_P(StreetRigTest, AnimationsStartAndEndAtRest) {
    skeletal::SkeletonData* data = reader.data;
    const Posed setup(data, nullptr, 0);
    for (const auto& animation : data->getAnimations()) {
        if (animation->getName() == kJourney)
            continue;
        SCOPED_TRACE(animation->getName());
        // Both ends must match rest, so an animation can loop or give way to another without a
        // jump.
        for (const float time : {0.0f, animation->getDuration()}) {
            const Posed posed(data, animation.get(), time);
            for (std::size_t i = 0; i < posed.skeleton.getBones().size(); ++i) {
                const skeletal::BoneTransform& got = posed.skeleton.getBones()[i].local();
                const skeletal::BoneTransform& rest = setup.skeleton.getBones()[i].local();
                SCOPED_TRACE(data->getBones()[i].name + " at " + std::to_string(time));
                EXPECT_NEAR(got.x, rest.x, 1e-3);
                EXPECT_NEAR(got.y, rest.y, 1e-3);
                // Angles a full turn apart are the same pose: 360 against 0 has a remainder of 0,
                // where a plain difference would be 360.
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

// The label becomes the end of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(StreetRigs, StreetRigTest, ::testing::ValuesIn(kRigs),
                         [](const ::testing::TestParamInfo<StreetRigCase>& info) {
                             return std::string(info.param.label);
                         });

struct BalloonTrack {
    const char* animation;
    const char* bone;
};
const BalloonTrack kTracks[] = {{"anir", "bone"}, {"aniy", "bone8"}, {"anib", "bone9"}};

// Each track plays over the others and over the idle sway, so none may move another's
// balloon, and the sway may not key what a track keys.
TEST(StreetBalloonTest, EachTrackMovesOnlyItsOwnBalloon) {
    RigReader reader(street::kBalloonRig);
    ASSERT_NE(reader.data, nullptr);
    const skeletal::SkeletonData& data = *reader.data;
    const std::set<std::string> idle = keyedBones(data, *data.findAnimation("aniIdle"));
    for (const BalloonTrack& track : kTracks) {
        SCOPED_TRACE(track.animation);
        const std::set<std::string> keyed = keyedBones(data, *data.findAnimation(track.animation));
        EXPECT_EQ(keyed.count(track.bone), 1u);
        for (const std::string& bone : keyed) {
            EXPECT_EQ(idle.count(bone), 0u) << bone;
            for (const BalloonTrack& other : kTracks) {
                // Both pointers are read from kTracks, so the same address means the same row;
                // names from elsewhere would need a text comparison.
                if (other.bone == track.bone)
                    continue;
                // Moving an ancestor moves what hangs from it, so a key on a parent shared with
                // another balloon fails here.
                EXPECT_FALSE(
                    hangsFrom(data, data.findBoneIndex(other.bone), data.findBoneIndex(bone)))
                    << bone << " moves " << other.bone;
            }
        }
    }
}

// The game taps each balloon through an 80 x 160 box on its bone: the bones keep well
// inside the bunch's 240 x 420 button, whose root sits at (width / 2, height / 9), and
// far enough apart that one tap finds one balloon.
TEST(StreetBalloonTest, BalloonsStayApartInsideTheirButton) {
    RigReader reader(street::kBalloonRig);
    ASSERT_NE(reader.data, nullptr);
    // Edges of the button with the rig's root as origin: for 240 x 420, x runs from -120 to 120
    // and y from about -47 to 373.
    const float left = -street::kBalloonWidth / 2;
    const float bottom = -street::kBalloonHeight / 9;
    for (const char* name : {"aniIdle", "anir", "aniy", "anib"}) {
        const skeletal::Animation* animation = reader.data->findAnimation(name);
        for (float time = 0; time <= animation->getDuration(); time += 0.05f) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(time));
            Posed posed(reader.data, animation, time);
            std::vector<engine::Point> centres;
            for (const BalloonTrack& track : kTracks)
                centres.push_back(posed.at(track.bone));
            for (std::size_t i = 0; i < centres.size(); ++i) {
                // The margins keep each bone within about -100 to 100 across and 33 to 323 up.
                EXPECT_GE(centres[i].x, left + 20);
                EXPECT_LE(centres[i].x, -left - 20);
                EXPECT_GE(centres[i].y, bottom + 80);
                EXPECT_LE(centres[i].y, bottom + street::kBalloonHeight - 50);
                // Starting at i + 1 visits each pair once, three distances for three balloons. The
                // least distance allowed, 80, is the width of a tap box.
                for (std::size_t j = i + 1; j < centres.size(); ++j)
                    EXPECT_GE(std::hypot(centres[i].x - centres[j].x, centres[i].y - centres[j].y),
                              80);
            }
        }
    }
}

// Shown at about x 681 of a 1363-wide screen and hidden after: it must come in from
// beyond one edge, cross the middle, leave beyond the other, head first.
TEST(StreetSleighTest, FliesHeadFirstFromOffScreenToOffScreen) {
    RigReader reader(street::kSleighRig);
    ASSERT_NE(reader.data, nullptr);
    const skeletal::Animation* flight = reader.data->findAnimation(kJourney);
    ASSERT_NE(flight, nullptr);
    EXPECT_GE(flight->getDuration(), 5);
    Posed first(reader.data, flight, 0);
    Posed middle(reader.data, flight, flight->getDuration() / 2);
    Posed last(reader.data, flight, flight->getDuration());
    // Half of a 1363-wide screen is about 681, so 900 leaves more than 200 units to spare beyond
    // either edge.
    EXPECT_GT(first.skeleton.getBoundingBox().getMinX(), 900);
    EXPECT_LT(last.skeleton.getBoundingBox().getMaxX(), -900);
    EXPECT_LT(std::abs(middle.skeleton.getBoundingBox().getMidX()), 300);
    // Flying towards -x, the reindeer lead the way.
    EXPECT_LT(middle.at("lead_head").x, middle.at("wheel_head").x);
    EXPECT_LT(middle.at("wheel_head").x, middle.at("santa").x);
}

// The reindeer faces right, and while it walks some hoof is always on the ground and
// none sinks into it.
TEST(StreetDeerTest, FacesRightAndWalksOnTheGround) {
    RigReader reader(street::kDeerRig);
    ASSERT_NE(reader.data, nullptr);
    Posed setup(reader.data, nullptr, 0);
    EXPECT_GT(setup.at("head").x, setup.at("body").x);
    const skeletal::Animation* walk = reader.data->findAnimation("aniWalk");
    ASSERT_NE(walk, nullptr);
    for (float time = 0; time <= walk->getDuration(); time += 0.05f) {
        SCOPED_TRACE(time);
        Posed posed(reader.data, walk, time);
        // Takes the lowest of the four hooves at each sampled time, leaving the others free to be
        // in the air. At least -1 means that none sinks, and at most 8 means that one still
        // touches.
        float lowest = 1e9f;
        for (const char* leg : {"leg_fn", "leg_ff", "leg_bn", "leg_bf"}) {
            const skeletal::Bone* bone = posed.skeleton.findBone(leg);
            ASSERT_NE(bone, nullptr) << leg;
            // At rest the bone is this far above y 0, so the point this far below it is where the
            // hoof meets the ground. For an unrotated bone at 120, a turn of 20 degrees lifts that
            // point to about 7, as 120 x cos 20 is about 113.
            const float drop = setup.at(leg).y;
            lowest = std::min(lowest, bone->localToWorld({0, -drop}).y);
        }
        EXPECT_GE(lowest, -1);
        EXPECT_LE(lowest, 8);
    }
}

}  // namespace
