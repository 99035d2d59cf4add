/*
 * Checks that spine nodes of a layout become skeleton animations: two nodes naming the same files
 * get separate animations over one shared data object, while a node lacking the atlas or holding
 * unreadable properties is not registered. The layout is assembled as text, written to the test's
 * picture folder and loaded through ZyLayerJson.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../skeleton/SkeletonTestKit.h"
#include "layout/ZyLayerJson.h"
#include "skeletal/Animation.h"

namespace {

// The property lands verbatim inside a JSON string value, so the caller must already have written
// its inner quotes as \".
std::string spineNode(const std::string& name, const std::string& property) {
    return R"({"classname": "MqSpineView", "options": {"classname": "MqSpineView", "name": ")" +
           name + R"(", "customProperty": ")" + property + R"("}})";
}

class LayerJsonSkeletonTest : public SkeletonTest {};

TEST_F(LayerJsonSkeletonTest, SkeletonNodesShareDataAndNeedBothFiles) {
    const std::string files = R"(\"JsonFile\": \"kit/kit.json\", \"AtlasFile\": \"kit/kit.atlas\")";
    std::string text =
        R"({"widgetTree": {"classname": "Panel", "options": {"classname": "Panel"}, "children": [)" +
        spineNode("first", "{" + files + R"(, \"Animation\": \"wave\", \"AniLoop\": true})") + "," +
        spineNode("second", "{" + files + "}") + "," +
        spineNode("noAtlas", R"({\"JsonFile\": \"kit/kit.json\"})") + "," +
        spineNode("broken", "{ not json") + "]}}";
    std::string path = pictures->folder() + "/spine.json";
    std::ofstream(path) << text;

    ZyLayerJson* layer = ZyLayerJson::create(path);
    ASSERT_NE(layer, nullptr);
    ZySkeletonAnimation* first = layer->getSubSkeletonByKey("first");
    ZySkeletonAnimation* second = layer->getSubSkeletonByKey("second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getData(), second->getData());
    ASSERT_NE(first->getState().getCurrent(0), nullptr);
    EXPECT_EQ(first->getState().getCurrent(0)->getName(), "wave");
    EXPECT_EQ(second->getState().getCurrent(0), nullptr);
    EXPECT_EQ(layer->getSubNodeByKey("noAtlas"), nullptr);
    EXPECT_EQ(layer->getSubNodeByKey("broken"), nullptr);
    // Just first and second count; the root panel and the two unusable nodes add no entry.
    EXPECT_EQ(layer->getSubNodeCount(), 2);
}

}  // namespace
