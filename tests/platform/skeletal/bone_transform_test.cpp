/*
 * Checks the world matrices that a skeleton computes for its bones from parent, local pose and
 * transform mode. Each test reads a small skeleton from JSON, builds a Skeleton, whose world
 * values can be read right after construction, and compares them with results worked out by hand.
 * Covered are the modes, shear, the older rule for inherited scale, and the placement of the whole
 * skeleton.
 */
#include <gtest/gtest.h>

#include <string>

#include "SkeletonSamples.h"
#include "skeletal/Skeleton.h"

namespace {

using namespace skeletal;

class BoneTransformTest : public samples::SkeletalTest {};

// Negative when the bone's axes are mirrored. The world scales can't show this, because they come
// out positive even under a parent with scaleY -2.
float determinant(const Bone& bone) {
    return bone.getA() * bone.getD() - bone.getB() * bone.getC();
}

struct ModeCase {
    const char* mode;
    float rotation;  // world, degrees
    float scaleX;
    float scaleY;
    bool reflected;
};

// The parent is turned 90°, scaled 2 and mirrored along its y axis; the child
// sits 10 along the parent's x axis and takes over only what its mode allows.
TEST_F(BoneTransformTest, ModesTakeOverOnlyWhatTheyName) {
    const ModeCase cases[] = {
        {"normal", 90, 2, 2, true},
        {"onlyTranslation", 0, 1, 1, false},
        {"noRotationOrReflection", 0, 2, 2, false},
        {"noScale", 90, 1, 1, true},
        {"noScaleOrReflection", 90, 1, 1, false},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        SkeletonData* data = samples::read(std::string(R"({ "bones": [
          { "name": "parent", "x": 3, "y": 4, "rotation": 90, "scaleX": 2, "scaleY": -2 },
          { "name": "child", "parent": "parent", "x": 10, "transform": ")") +
                                           c.mode + R"(" } ] })");
        ASSERT_NE(data, nullptr);
        Skeleton skeleton(data);
        const Bone& child = *skeleton.findBone("child");
        // The position is the same in each mode, since a mode limits only the axes. The parent's x
        // axis points up with length 2, so 10 along it gives (3, 4 + 2 * 10).
        EXPECT_NEAR(child.getWorldX(), 3, 1e-4);
        EXPECT_NEAR(child.getWorldY(), 24, 1e-4);
        EXPECT_NEAR(child.getWorldRotationX(), c.rotation, 1e-3);
        EXPECT_NEAR(child.getWorldScaleX(), c.scaleX, 1e-4);
        EXPECT_NEAR(child.getWorldScaleY(), c.scaleY, 1e-4);
        EXPECT_EQ(determinant(child) < 0, c.reflected);
    }
}

TEST_F(BoneTransformTest, ShearTurnsEachAxisOnItsOwn) {
    SkeletonData* data = samples::read(R"({ "bones": [
      { "name": "x", "shearX": 30 }, { "name": "y", "shearY": 30, "rotation": 10 } ] })");
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    const Bone& x = *skeleton.findBone("x");
    // Shear along x turns the x axis alone, to (cos 30°, sin 30°), while the y axis stays at (0,
    // 1).
    EXPECT_NEAR(x.getA(), std::cos(engine::degreesToRadians(30)), 1e-5);
    EXPECT_NEAR(x.getC(), 0.5f, 1e-5);
    EXPECT_NEAR(x.getB(), 0, 1e-5);
    EXPECT_NEAR(x.getD(), 1, 1e-5);
    const Bone& y = *skeleton.findBone("y");
    EXPECT_NEAR(y.getWorldRotationX(), 10, 1e-4);
    // The y axis normally stands 90° ahead of the x axis; rotation and shear add to that: 10 + 90
    // + 30.
    EXPECT_NEAR(engine::radiansToDegrees(std::atan2(y.getD(), y.getB())), 130, 1e-3);
}

// A parent stretched along x with a child turned 90°: newer exports skew the
// child (it inherits the stretch along the parent's x), older ones stretch the
// child along its own x axis.
TEST_F(BoneTransformTest, ExportsBeforeThreeDoNotSkew) {
    // Starts with a comma because it continues the object opened by each header below. The two
    // documents therefore differ only in their version, which alone must switch the rule.
    const char* bones = R"(, "bones": [
      { "name": "parent", "scaleX": 2 },
      { "name": "child", "parent": "parent", "x": 5, "rotation": 90 } ] })";
    SkeletonData* skewing =
        samples::read(std::string(R"({ "skeleton": { "spine": "3.0.10" })") + bones);
    SkeletonData* older =
        samples::read(std::string(R"({ "skeleton": { "spine": "2.1.27" })") + bones);
    ASSERT_NE(skewing, nullptr);
    ASSERT_NE(older, nullptr);
    ASSERT_TRUE(older->usesNonSkewingScale());

    Skeleton threeX(skewing);
    const Bone& skewed = *threeX.findBone("child");
    // The child's y axis lies along the parent's stretched x axis, so it gets the factor 2 and the
    // child's x axis keeps length 1.
    EXPECT_NEAR(skewed.getWorldScaleX(), 1, 1e-5);
    EXPECT_NEAR(skewed.getWorldScaleY(), 2, 1e-5);

    Skeleton twoX(older);
    const Bone& stretched = *twoX.findBone("child");
    EXPECT_NEAR(stretched.getWorldRotationX(), 90, 1e-4);
    EXPECT_NEAR(stretched.getWorldScaleX(), 2, 1e-5);
    EXPECT_NEAR(stretched.getWorldScaleY(), 1, 1e-5);
    // Positions still go through the parent's matrix.
    EXPECT_NEAR(stretched.getWorldX(), 10, 1e-5);
}

TEST_F(BoneTransformTest, PlacementMovesAndMirrorsTheSkeleton) {
    SkeletonData* data = samples::read(R"({ "bones": [
      { "name": "root", "x": 1 }, { "name": "arm", "parent": "root", "x": 10, "rotation": 30 } ] })");
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    skeleton.setPosition(100, 50);
    skeleton.setScale(-1, 1);
    // The world values were computed at construction, so they must be computed again after the
    // placement changes.
    skeleton.updateWorldTransform();
    const Bone& arm = *skeleton.findBone("arm");
    // The arm sits at 1 + 10 = 11 before placement; mirrored that is 100 - 11. Mirroring x also
    // turns its 30° into 180 - 30.
    EXPECT_NEAR(arm.getWorldX(), 89, 1e-4);
    EXPECT_NEAR(arm.getWorldY(), 50, 1e-4);
    EXPECT_NEAR(arm.getWorldRotationX(), 150, 1e-3);
}

}  // namespace
