/*
 * Plays keyframe animations that ZyLayerJson reads from a small JSON layout and checks where the
 * animated node stands after set amounts of time. A test hands its frames to load, which writes
 * the layout to a file, builds the layer from it and adds it to the scene. The test then starts
 * the animation by name, moves the clock on with time.seconds and compares the node's x with a
 * value worked out from the frames.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../toolkit/ToolkitTest.h"
#include "engine/Easing.h"
#include "engine/IntervalActions.h"
#include "layout/ZyLayerJson.h"

namespace {

// One sprite "mover" at the origin of a 400 x 300 root anchored at its corner, and
// one animation "anim" of it with the given loop flag and frames.
std::string layoutWith(bool loop, const std::string& frames) {
    // The frames text is pasted between the brackets as it stands, so callers pass comma-separated
    // JSON objects. Beside "anim" stand entries the loader has to cope with: a node name that
    // matches no widget, an animation without nodes and one without a name.
    return std::string(R"({"widgetTree": {"classname": "Panel",
        "options": {"classname": "Panel", "width": 400, "height": 300,
                    "anchorPointX": 0, "anchorPointY": 0},
        "children": [{"classname": "ImageView",
                      "options": {"classname": "ImageView", "name": "mover"}}]},
      "animation": {"actionlist": [
        {"name": "anim", "loop": )") +
           (loop ? "true" : "false") + R"(, "unittime": 0.1,
         "actionnodelist": [{"name": "mover", "ActionTag": 5, "actionframelist": [)" +
           frames +
           R"(]}, {"name": "nobody", "ActionTag": 6, "actionframelist": [{"frameid": 1}]}]},
        {"name": "empty", "actionnodelist": []},
        {"actionnodelist": [{"name": "mover", "actionframelist": [{"frameid": 1}]}]}
      ]}})";
}

class LayerJsonAnimationTest : public ToolkitTest {
  protected:
    ZyLayerJson* load(bool loop, const std::string& frames) {
        std::string path = pictures->folder() + "/anim.json";
        // The temporary stream closes at the end of this statement, so the text is written out
        // before create opens the file.
        std::ofstream(path) << layoutWith(loop, frames);
        ZyLayerJson* layer = ZyLayerJson::create(path);
        if (layer)
            scene->addChild(layer);
        return layer;
    }
    float moverX(ZyLayerJson* layer) { return layer->getSubNodeByKey("mover")->getPosition().x; }
};

TEST_F(LayerJsonAnimationTest, FrameNumbersTimesUnitTimeGiveTheSegments) {
    // At 0.1 s per frame number, frame 10 falls at 1 s and frame 30 at 3 s. The segments last 1 s
    // and 2 s, and x moves at 100 units a second in both.
    ZyLayerJson* layer = load(false, R"({"frameid": 10, "positionx": 100},
                                        {"frameid": 30, "positionx": 300})");
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("anim"), 3.0f);
    EXPECT_FALSE(layer->isAnimationLoop("anim"));
    layer->playAnimation("anim", false);
    EXPECT_TRUE(layer->isAnimationPlaying("anim"));
    time.seconds(1.0f);
    EXPECT_NEAR(moverX(layer), 100, 2);
    time.seconds(1.0f);
    EXPECT_NEAR(moverX(layer), 200, 2);
    // The extra 0.1 s carries the clock past the 3 s end, so x can be compared with the last
    // frame's value without a margin.
    time.seconds(1.1f);
    EXPECT_FLOAT_EQ(moverX(layer), 300);
    EXPECT_FALSE(layer->isAnimationPlaying("anim"));
}

TEST_F(LayerJsonAnimationTest, UnknownOrSkippedAnimationsAnswerNothing) {
    ZyLayerJson* layer = load(false, R"({"frameid": 10, "positionx": 100})");
    ASSERT_NE(layer, nullptr);
    // "missing" is not in the layout, "empty" has no nodes, and "" would match the animation that
    // has no name.
    for (const char* name : {"missing", "empty", ""}) {
        EXPECT_EQ(layer->getAnimationDuration(name), 0) << name;
        EXPECT_FALSE(layer->isAnimationLoop(name)) << name;
        EXPECT_FALSE(layer->isAnimationPlaying(name)) << name;
        layer->playAnimation(name, true);
        layer->stopAnimation(name);
    }
    EXPECT_FALSE(layer->isAnimationPlaying("anim"));
}

struct TweenCase {
    const char* name;
    const char* frame;
    float expected;  // fraction of the way to x = 100 after 0.7 s of 1 s
};

TEST_F(LayerJsonAnimationTest, TweenTypesEaseTheSegment) {
    // The single frame sits at 10, so x runs from 0 to 100 in 1 s. Of the eight bezier numbers the
    // third to sixth shape the expected curve; the 9s only fill the other places. Unusable tween
    // data falls back to linear, which gives x = 70.
    const TweenCase cases[] = {
        {"linear", R"("tweenType": 0)", 0.7f},
        {"unknown code", R"("tweenType": 99)", 0.7f},
        {"back out overshoots", R"("tweenType": 23)", engine::easeBackOut(0.7f)},
        {"elastic in", R"("tweenType": 22)", engine::easeElasticIn(0.7f)},
        {"quad in", R"("tweenType": 4)", engine::easeQuadIn(0.7f)},
        {"bounce out", R"("tweenType": 26)", engine::easeBounceOut(0.7f)},
        {"bezier", R"("tweenType": -1, "tweenParameter": [9, 9, 0, 0.1, 0.2, 1, 9, 9])",
         engine::cubicBezierTiming(0.7f, 0, 0.1f, 0.2f, 1)},
        {"bezier needs eight numbers",
         R"("tweenType": -1, "tweenParameter": [9, 9, 0, 0.1, 0.2, 1, 9])", 0.7f},
        {"bezier needs numbers, not texts",
         R"("tweenType": -1, "tweenParameter": [9, 9, 0, "0.1", 0.2, 1, 9, 9])", 0.7f},
        {"bezier needs an array",
         R"("tweenType": -1, "tweenParameter": {"a": 9, "b": 9, "c": 0, "d": 0.1, "e": 0.2,
                                                 "f": 1, "g": 9, "h": 9})",
         0.7f},
    };
    for (const TweenCase& c : cases) {
        ZyLayerJson* layer =
            load(false, std::string(R"({"frameid": 10, "positionx": 100, )") + c.frame + "}");
        ASSERT_NE(layer, nullptr) << c.name;
        layer->playAnimation("anim", true);
        time.seconds(0.7f);
        EXPECT_NEAR(moverX(layer), 100 * c.expected, 1.0f) << c.name;
        layer->removeFromParent(true);
    }
    EXPECT_GT(engine::easeBackOut(0.7f), 1.0f);
}

TEST_F(LayerJsonAnimationTest, LoopingAnimationRepeats) {
    ZyLayerJson* layer = load(true, R"({"frameid": 10, "positionx": 100},
                                       {"frameid": 20, "positionx": 200})");
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isAnimationLoop("anim"));
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("anim"), 2.0f);
    layer->playAllAnimation(true);
    time.seconds(2.5f);
    EXPECT_TRUE(layer->isAnimationPlaying("anim"));
    // One pass lasts 2 s, so the clock stands 0.5 s into the second. That pass sets out from x =
    // 200, where the first ended, towards 100, and is at 150 halfway. A restart from 0 would give
    // 50 instead.
    EXPECT_NEAR(moverX(layer), 150, 3);
}

TEST_F(LayerJsonAnimationTest, StopAnimationStopsOnlyItsTag) {
    ZyLayerJson* layer = load(true, R"({"frameid": 10, "positionx": 100})");
    ASSERT_NE(layer, nullptr);
    engine::Node* mover = layer->getSubNodeByKey("mover");
    // A second action under tag 9, while the animation uses tag 5, shows which actions each call
    // removes.
    engine::Action* other = engine::RotateTo::create(10, 90);
    other->setTag(9);
    mover->runAction(other);
    layer->playAnimation("anim", false);
    EXPECT_NE(mover->getActionByTag(9), nullptr);
    layer->stopAnimation("anim");
    EXPECT_FALSE(layer->isAnimationPlaying("anim"));
    EXPECT_NE(mover->getActionByTag(9), nullptr);

    // With true as the second argument, starting the animation also clears the node's other
    // actions, so tag 9 disappears.
    layer->playAnimation("anim", true);
    EXPECT_EQ(mover->getActionByTag(9), nullptr);
    layer->stopAllAnimation();
    EXPECT_FALSE(layer->isAnimationPlaying("anim"));
}

}  // namespace
