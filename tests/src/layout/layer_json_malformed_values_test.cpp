/*
 * Feeds the layout loader and the animation builder values of the wrong type or at the ends of the
 * int range, and checks that the result stays well defined. The name test loads whole layouts from
 * a file, while the frame test passes a parsed JSON entry straight to
 * ZyJsonAnimation::createNodeAction.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../toolkit/ToolkitTest.h"
#include "engine/Action.h"
#include "layout/MqJson.h"
#include "layout/ZyJsonAnimation.h"
#include "layout/ZyLayerJson.h"

namespace {

class LayerJsonMalformedValuesTest : public ToolkitTest {
  protected:
    std::string writeLayout(const std::string& text) {
        std::string path = pictures->folder() + "/odd.json";
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(LayerJsonMalformedValuesTest, ANameThatIsNoStringRegistersTheNodeWithoutAKey) {
    // The values are pasted in without added quotes, so the parser meets a number, a literal, an
    // object or an array.
    for (const char* name : {"00", "7.5", "null", "true", "{}", "[\"btn\"]"}) {
        const std::string text =
            R"({"widgetTree": {"classname": "Panel", "options": {"classname": "Panel"},
              "children": [
                {"classname": "Panel", "options": {"classname": "Panel", "name": )" +
            std::string(name) + R"(}},
                {"classname": "Panel", "options": {"classname": "Panel", "name": "after"}}]}})";
        ZyLayerJson* layer = ZyLayerJson::create(writeLayout(text));
        ASSERT_NE(layer, nullptr) << name;
        ASSERT_EQ(layer->getSubNodeCount(), 2) << name;
        EXPECT_EQ(layer->getSubKeyByIndex(0), "") << name;
        // The unnamed node is still counted and keeps its index, and the empty key finds it.
        EXPECT_EQ(layer->getSubNodeByKey(""), layer->getSubNodeByIndex(0)) << name;
        EXPECT_EQ(layer->getSubNodeIndexByKey("after"), 1) << name;
    }
}

// Frame numbers far apart, or going backwards, still give each segment the
// time between them; a backward step is an empty segment.
TEST_F(LayerJsonMalformedValuesTest, FrameNumbersAtTheEndsOfTheIntRangeTimeTheirSegments) {
    // endTime is the last frame's number times unitTime, so it can be negative. Duration adds up
    // the segments: from 2 s to -2 s adds nothing and leaves 2, while from -2 s to 2 s adds 4.
    // That step is 4000000000 frames, more than a 32-bit int holds.
    struct Case {
        const char* frames;
        float unitTime;
        float duration;
        float endTime;
    } cases[] = {
        {R"([{"frameid": 2000000000}, {"frameid": -2000000000}])", 1e-9f, 2, -2},
        {R"([{"frameid": -2000000000}, {"frameid": 2000000000}])", 1e-9f, 4, 2},
        {R"([{"frameid": 10}, {"frameid": 30}])", 0.1f, 3, 3},
    };
    engine::Node* node = engine::Node::create();
    for (const Case& c : cases) {
        const std::string text = std::string(R"({"actionframelist": )") + c.frames + "}";
        mq::Json* entry = mq::Json_create(text.c_str());
        ASSERT_NE(entry, nullptr) << c.frames;
        float endTime = 0;
        auto* action = dynamic_cast<engine::ActionInterval*>(
            ZyJsonAnimation::createNodeAction(node, entry, c.unitTime, false, &endTime));
        // Disposed before the assertion, which would leave the function on failure. The action
        // must therefore not depend on the JSON entry.
        mq::Json_dispose(entry);
        ASSERT_NE(action, nullptr) << c.frames;
        EXPECT_NEAR(action->getDuration(), c.duration, 1e-4) << c.frames;
        EXPECT_NEAR(endTime, c.endTime, 1e-4) << c.frames;
    }
}

}  // namespace
