#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameSandbox.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "games/common/RvUtils.h"
#include "layout/ZyLayerJson.h"
#include "scenes/p009/BathGeometry.h"
#include "scenes/p009/ReindeerRig.h"
#include "skeletal/Animation.h"
#include "skeletal/Attachment.h"
#include "skeletal/Bone.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonData.h"
#include "skeletal/Slot.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

namespace p009 = content::scenes::p009;
using engine::Point;
using engine::Rect;

// Where the sprinkler's water falls, below and left of its nozzle (the game's bands:
// how far below, then how far left, both bounds included).
struct Band {
    float belowFrom;
    float belowTo;
    float leftFrom;
    float leftTo;
};
constexpr Band kSprayBands[] = {{0, 50, 30, 160},     {50, 100, 80, 165},   {100, 150, 90, 170},
                                {150, 200, 100, 175}, {200, 250, 120, 180}, {250, 300, 130, 185}};
// The nozzle is 25 left of and 5 above the sprinkler's own place.
const Point kNozzle(-25, 5);
// The gloves grip 60 left of and 30 above the finger.
const Point kGrip(-60, 30);

struct Zone {
    std::string slot;
    ZyLayer* layer = nullptr;
    skeletal::Bone* bone = nullptr;
    float startAngle = 0;
};

// The bath's layout with the soap zones the game lays over the reindeer, posed by hand
// through its animations and placed each time as the game's every-frame step does.
class BathReachTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sandbox.useGeneratedContent();
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        layout = ZyLayerJson::create(p009::kBathLayout);
        ASSERT_NE(layout, nullptr);
        scene->addChild(layout);
        reindeer = layout->getSubSkeletonByKey("reindeer");
        ASSERT_NE(reindeer, nullptr);
        for (const char* slot : p009::kZoneSlots) {
            Zone zone{slot};
            zone.layer = RvUtils::createSlotLayer(reindeer, slot, zone.startAngle, 25);
            ASSERT_NE(zone.layer, nullptr) << slot;
            zone.bone = &reindeer->getSkeleton().findSlot(slot)->getBone();
            zones.push_back(zone);
        }
        const engine::Size visible = engine::Director::getInstance().getVisibleSize();
        screen = Rect(engine::Director::getInstance().getVisibleOrigin(), visible);
    }

    void pose(const skeletal::Animation* animation, float time) {
        skeletal::Skeleton& skeleton = reindeer->getSkeleton();
        skeleton.setToSetupPose();
        if (animation)
            animation->apply(skeleton, time, false);
        skeleton.updateWorldTransform();
        const Point root = skeleton.findBone("root")->getWorldPosition();
        for (Zone& zone : zones) {
            zone.layer->setPosition(reindeer->getPosition() + root + zone.bone->getWorldPosition());
            zone.layer->setRotation(-(zone.bone->local().rotation - zone.startAngle));
            zone.layer->setScaleX(zone.bone->local().scaleX);
            zone.layer->setScaleY(zone.bone->local().scaleY);
        }
        for (const p009::ThingSpot& thing : p009::kThingSpots)
            RvUtils::moveByBone(sprite(thing), reindeer, p009::thingBone(thing.kind, thing.number));
    }
    // Every pose the reindeer takes, a tenth of a second apart, and its rest.
    template <typename Check>
    void forEachPose(const Check& check) {
        pose(nullptr, 0);
        check("setup", 0.0f);
        for (const auto& animation : reindeer->getSkeleton().getData()->getAnimations())
            for (float time = 0; time <= animation->getDuration(); time += 0.1f) {
                pose(animation.get(), time);
                check(animation->getName(), time);
            }
    }

    ZySprite* sprite(const p009::ThingSpot& thing) const {
        return layout->getSubSpriteByKey(p009::thingKey(thing.kind, thing.number));
    }
    static Point worldOf(engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // The screen less `margin` all round.
    Rect inset(float margin) const {
        return Rect(screen.getMinX() + margin, screen.getMinY() + margin,
                    screen.size.width - 2 * margin, screen.size.height - 2 * margin);
    }

    testsupport::GameSandbox sandbox;
    engine::Scene* scene = nullptr;
    ZyLayerJson* layout = nullptr;
    ZySkeletonAnimation* reindeer = nullptr;
    std::vector<Zone> zones;
    Rect screen;
};

// The game's zone is the slot picture's box; laid on the reindeer at rest it covers just
// what the picture shows.
TEST_F(BathReachTest, EachSoapZoneLiesOverItsSlotPicture) {
    pose(nullptr, 0);
    for (const Zone& zone : zones) {
        SCOPED_TRACE(zone.slot);
        const skeletal::Slot* slot = reindeer->getSkeleton().findSlot(zone.slot);
        const auto* region = static_cast<const skeletal::RegionAttachment*>(slot->getAttachment());
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const Point& p : region->computeWorldVertices(slot->getBone())) {
            const Point world = layout->convertToWorldSpace(reindeer->getPosition() + p);
            minX = std::min(minX, world.x);
            minY = std::min(minY, world.y);
            maxX = std::max(maxX, world.x);
            maxY = std::max(maxY, world.y);
        }
        const Rect box = ZyUtils::calculateAABBInWorld(zone.layer);
        EXPECT_NEAR(box.getMinX(), minX, 1.5);
        EXPECT_NEAR(box.getMinY(), minY, 1.5);
        EXPECT_NEAR(box.getMaxX(), maxX, 1.5);
        EXPECT_NEAR(box.getMaxY(), maxY, 1.5);
    }
}

// A stain is only washed under lather, and lather only grows where the bottle scrubs
// inside a zone: so every stain stays well inside one whatever the reindeer is doing.
TEST_F(BathReachTest, EveryStainStaysInsideASoapZone) {
    const float margin = 10;
    forEachPose([&](const std::string& animation, float time) {
        for (const p009::ThingSpot& thing : p009::kThingSpots) {
            if (std::string(thing.kind) != "stain")
                continue;
            const Point at = worldOf(sprite(thing));
            const bool covered = std::any_of(zones.begin(), zones.end(), [&](const Zone& zone) {
                const Rect box = ZyUtils::calculateAABBInWorld(zone.layer);
                return at.x >= box.getMinX() + margin && at.x <= box.getMaxX() - margin &&
                       at.y >= box.getMinY() + margin && at.y <= box.getMaxY() - margin;
            });
            EXPECT_TRUE(covered) << p009::thingKey(thing.kind, thing.number) << " in " << animation
                                 << " at " << time;
        }
    });
}

// A drop is wetted when the sprinkler's water reaches it and then dried by the towel or
// the dryer: so for each one the sprinkler can be held on the screen with the drop in
// its water, and the drop itself is on the screen.
TEST_F(BathReachTest, EveryDropCanBeWettedAndDriedAndEveryLeafGripped) {
    const Rect holdable = inset(10);
    auto sprayable = [&](const Point& drop) {
        for (const Band& band : kSprayBands)
            for (float below = band.belowFrom; below <= band.belowTo; below += 5)
                for (float left = band.leftFrom; left <= band.leftTo; left += 5)
                    if (holdable.containsPoint(drop + Point(left, below) - kNozzle))
                        return true;
        return false;
    };
    forEachPose([&](const std::string& animation, float time) {
        for (const p009::ThingSpot& thing : p009::kThingSpots) {
            const std::string key = p009::thingKey(thing.kind, thing.number);
            const Point at = worldOf(sprite(thing));
            SCOPED_TRACE(key + " in " + animation + " at " + std::to_string(time));
            EXPECT_TRUE(inset(20).containsPoint(at));
            if (std::string(thing.kind) == "drop") {
                EXPECT_TRUE(sprayable(at));
            }
            if (std::string(thing.kind) == "leaf") {
                EXPECT_TRUE(screen.containsPoint(at - kGrip));
            }
        }
    });
}

// The layout puts each thing where its bone puts it, so nothing jumps on the first frame.
TEST_F(BathReachTest, ThingsStartOnTheirBones) {
    std::vector<Point> placed;
    for (const p009::ThingSpot& thing : p009::kThingSpots)
        placed.push_back(worldOf(sprite(thing)));
    pose(nullptr, 0);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Point now = worldOf(sprite(p009::kThingSpots[i]));
        EXPECT_NEAR(now.x, placed[i].x, 0.01) << i;
        EXPECT_NEAR(now.y, placed[i].y, 0.01) << i;
    }
}

}  // namespace
