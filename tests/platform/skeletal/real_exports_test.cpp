/*
 * Runs the atlas reader, the JSON reader and the posing code on complete exported skeletons. The
 * parameterized tests load an atlas and its skeleton in SetUp, then check counts, region lookups,
 * finite bounds across each animation and the bounds recorded in the export. A separate test poses
 * the same walk from two exports side by side. Where the exported files are not present, the tests
 * skip instead of failing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "SkeletonSamples.h"
#include "skeletal/Animation.h"
#include "skeletal/Atlas.h"
#include "skeletal/Attachment.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonData.h"

namespace {

using namespace skeletal;

class RealExportCurvesTest : public samples::SkeletalTest {};

std::string exportPath(const std::string& relative) {
    return std::string(SNOWPAW_SHARED_TESTDATA) + "/" + relative;
}

// One exported skeleton and the counts its file is expected to hold. The counts are listed in the
// order bones, slots, skins, animations, events, and the rows of the table rely on that order.
struct ExportCase {
    const char* json;
    const char* atlas;
    const char* skin;  // worn while checking poses
    std::size_t bones, slots, skins, animations, events;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ExportCase. Without it, failures would print the parameter as raw bytes.
void PrintTo(const ExportCase& c, std::ostream* out) {
    *out << c.json;
}

const ExportCase kExports[] = {
    {"spine-3.6/goblins-ess.json", "spine-3.6/goblins.atlas", "goblin", 18, 22, 3, 1, 0},
    {"spine-3.8/goblins-ess.json", "spine-3.8/goblins-pma.atlas", "goblingirl", 18, 22, 3, 1, 0},
    {"spine-3.8/spineboy-ess.json", "spine-3.8/spineboy-pma.atlas", "default", 18, 20, 1, 7, 1},
};

class RealExportTest : public samples::SkeletalTest,
                       public ::testing::WithParamInterface<ExportCase> {
  protected:
    void SetUp() override {
        // Only the skeleton file decides about skipping. If it exists but its atlas does not, the
        // assertion below fails. After a skip or a failed assertion here, GoogleTest does not run
        // the test body.
        if (!std::filesystem::exists(exportPath(GetParam().json)))
            GTEST_SKIP() << "no exported skeletons in " << SNOWPAW_SHARED_TESTDATA;
        atlas_ = Atlas::createFromFile(exportPath(GetParam().atlas));
        ASSERT_NE(atlas_, nullptr);
        // The atlas has to be read first, because region attachments are matched to its regions
        // while the skeleton loads.
        data_ = SkeletonData::createFromFile(exportPath(GetParam().json), atlas_);
        ASSERT_NE(data_, nullptr);
    }
    Atlas* atlas_ = nullptr;
    SkeletonData* data_ = nullptr;
};

TEST_P(RealExportTest, LoadsWithItsCounts) {
    const ExportCase& c = GetParam();
    EXPECT_EQ(data_->getBones().size(), c.bones);
    EXPECT_EQ(data_->getSlots().size(), c.slots);
    EXPECT_EQ(data_->getSkins().size(), c.skins);
    EXPECT_EQ(data_->getAnimations().size(), c.animations);
    EXPECT_EQ(data_->getEvents().size(), c.events);
    // The page image has to be found and loaded too, not just the atlas text.
    ASSERT_NE(atlas_->getPages()[0].texture, nullptr);
    for (const auto& animation : data_->getAnimations())
        EXPECT_GT(animation->getDuration(), 0) << animation->getName();
}

TEST_P(RealExportTest, EveryRegionAttachmentFindsItsAtlasRegion) {
    for (const auto& skin : data_->getSkins()) {
        for (std::size_t slot = 0; slot < data_->getSlots().size(); ++slot) {
            for (const auto& entry : skin->getSlotAttachments(static_cast<int>(slot))) {
                // A slot can also hold meshes and other kinds, for which the cast gives null;
                // these are passed over.
                const auto* region = dynamic_cast<const RegionAttachment*>(entry.second.get());
                if (region) {
                    EXPECT_NE(region->getRegion(), nullptr) << region->getPath();
                }
            }
        }
    }
}

TEST_P(RealExportTest, EveryAnimationPosesToAFiniteBox) {
    Skeleton skeleton(data_);
    ASSERT_TRUE(skeleton.setSkin(GetParam().skin));
    for (const auto& animation : data_->getAnimations()) {
        // Covers both ends and two uneven points between, so that poses between keys are sampled
        // too.
        for (float fraction : {0.0f, 0.3f, 0.61f, 1.0f}) {
            SCOPED_TRACE(animation->getName() + " at " + std::to_string(fraction));
            // Each sample starts from the setup pose; otherwise whatever the animation doesn't key
            // would keep its value from the sample before.
            skeleton.setToSetupPose();
            animation->apply(skeleton, fraction * animation->getDuration(), true);
            // The box is built from world positions, so these must be refreshed after the
            // animation has changed the local pose.
            skeleton.updateWorldTransform();
            const engine::Rect box = skeleton.getBoundingBox();
            EXPECT_TRUE(std::isfinite(box.origin.x) && std::isfinite(box.origin.y));
            EXPECT_TRUE(std::isfinite(box.size.width) && std::isfinite(box.size.height));
            // Catches a skeleton that collapses to a point or loses its attachments, which could
            // still give finite numbers.
            EXPECT_GT(box.size.width, 10);
            EXPECT_GT(box.size.height, 10);
        }
    }
}

// The editor writes the setup pose's bounds into its exports; posing the
// regions from the atlas has to land on the same box. Exports before 3.8
// record only its size, not where it starts.
TEST_P(RealExportTest, SetupPoseMatchesTheEditorsBounds) {
    const SkeletonInfo& info = data_->getInfo();
    Skeleton skeleton(data_);
    // The box depends on what the slots show, so the skin has to be the one the recorded bounds
    // belong to.
    ASSERT_TRUE(skeleton.setSkin(GetParam().skin));
    skeleton.updateWorldTransform();
    const engine::Rect box = skeleton.getBoundingBox();
    EXPECT_NEAR(box.size.width, info.width, 0.5);
    EXPECT_NEAR(box.size.height, info.height, 0.5);
    // A 3.6 export stops at the size check, while 3.8 goes on to compare the lower left corner.
    if (info.versionMajor > 3 || info.versionMinor >= 8) {
        EXPECT_NEAR(box.getMinX(), info.x, 0.5);
        EXPECT_NEAR(box.getMinY(), info.y, 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Exports, RealExportTest, ::testing::ValuesIn(kExports),
                         [](const ::testing::TestParamInfo<ExportCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so spine-3.6/goblins-ess.json becomes
                             // spine_3_6_goblins_ess_json. The results must also differ from one
                             // another.
                             std::string name = info.param.json;
                             for (char& c : name) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // can hold, hence the cast.
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

// The same walk exported by two editor versions, with array curves in one and
// numeric curves in the other, must move the bones alike.
TEST_F(RealExportCurvesTest, BothCurveFormsPoseTheSameWalk) {
    const std::string older = exportPath("spine-3.6/goblins-ess.json");
    const std::string newer = exportPath("spine-3.8/goblins-ess.json");
    if (!std::filesystem::exists(older) || !std::filesystem::exists(newer))
        GTEST_SKIP() << "no exported skeletons in " << SNOWPAW_SHARED_TESTDATA;
    // No atlas is needed, since only bone positions are compared.
    SkeletonData* a = SkeletonData::createFromFile(older, nullptr);
    SkeletonData* b = SkeletonData::createFromFile(newer, nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    Skeleton first(a), second(b);
    const Animation& walkA = *a->findAnimation("walk");
    const Animation& walkB = *b->findAnimation("walk");
    // Both walks must last equally long, or the same time would mean different points of the walk.
    ASSERT_FLOAT_EQ(walkA.getDuration(), walkB.getDuration());
    for (float time = 0; time < walkA.getDuration(); time += 0.05f) {
        for (auto [skeleton, walk] : {std::pair{&first, &walkA}, std::pair{&second, &walkB}}) {
            skeleton->setToSetupPose();
            walk->apply(*skeleton, time, true);
            skeleton->updateWorldTransform();
        }
        // Pairs bones by index, which relies on both exports listing them in the same order.
        for (std::size_t i = 0; i < first.getBones().size(); ++i) {
            const Bone& boneA = first.getBones()[i];
            const Bone& boneB = second.getBones()[i];
            SCOPED_TRACE(boneA.getData().name + " at " + std::to_string(time));
            EXPECT_NEAR(boneA.getWorldX(), boneB.getWorldX(), 0.01);
            EXPECT_NEAR(boneA.getWorldY(), boneB.getWorldY(), 0.01);
        }
    }
}

}  // namespace
