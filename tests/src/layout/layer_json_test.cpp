/*
 * Loads small JSON layouts from disk through ZyLayerJson and checks the node tree, the options
 * applied to it and the registry that finds nodes by key or index. Most tests write one shared
 * layout with the fixture, create a layer from it and query that layer; the rest write their own
 * text for broken input, list overflow and sprite sheets. The log sink, the reader's memory hooks
 * and the sprite frame cache are shared beyond a single test, so the tests that touch them also
 * reset them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../toolkit/ToolkitTest.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "layout/MqMemory.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/ZyButton.h"
#include "widgets/ZyHScrollLayer.h"
#include "widgets/ZyScrollLayer.h"
#include "widgets/ZyVScrollLayer.h"

namespace {

// Several entries are there for one edge case each: "Mystery" is a class the reader doesn't build,
// "dup" names both an image and a button, "scrollH" gives no direction, and the last image has no
// name. The tests rely on the order of the nodes and on their total, so adding or moving one
// changes the expected indexes.
const char* const kLayout = R"({
  "widgetTree": {
    "classname": "Panel",
    "options": {"classname": "Panel", "name": "root", "width": 400, "height": 300,
                "anchorPointX": 0, "anchorPointY": 0},
    "children": [
      {"classname": "Panel",
       "options": {"classname": "Panel", "name": "panel", "width": 200, "height": 100,
                   "x": 10, "y": 20, "clipAble": true},
       "children": [
         {"classname": "ImageView",
          "options": {"classname": "ImageView", "name": "pic",
                      "fileNameData": {"path": "pic.png"}, "ignoreSize": false,
                      "width": 30, "height": 40, "colorR": 10, "colorG": 20, "colorB": 30,
                      "opacity": 300, "flipX": true, "ZOrder": 3, "tag": 7,
                      "visible": false, "scaleX": 2, "scaleY": 3, "rotation": 45}}
       ]},
      {"classname": "Mystery",
       "options": {"classname": "Mystery", "name": "ghost"},
       "children": [
         {"classname": "ImageView",
          "options": {"classname": "ImageView", "name": "ghostChild"}}
       ]},
      {"classname": "ImageView",
       "options": {"classname": "ImageView", "name": "dup", "fileNameData": {"path": "pic.png"}}},
      {"classname": "Button",
       "options": {"classname": "Button", "name": "dup", "normalData": {"path": "btn.png"}}},
      {"classname": "Button",
       "options": {"classname": "Button", "name": "btn", "normalData": {"path": "btn.png"},
                   "pressedData": {"path": "btn_down.png"}, "text": "Go"}},
      {"classname": "Label",
       "options": {"classname": "Label", "name": "label", "text": "Hi", "hAlignment": 2}},
      {"classname": "LabelBMFont",
       "options": {"classname": "LabelBMFont", "name": "bmLabel"}},
      {"classname": "ScrollView",
       "options": {"classname": "ScrollView", "name": "scrollH", "width": 100, "height": 50}},
      {"classname": "PageView",
       "options": {"classname": "PageView", "name": "pages", "direction": 1,
                   "width": 100, "height": 50}},
      {"classname": "ImageView", "options": {"classname": "ImageView"}}
    ]
  }
})";

// Gives each test three pictures on disk and a way to write layout files beside them.
class LayerJsonTest : public ToolkitTest {
  protected:
    // The base SetUp has to run first, because the pictures are written through what it prepares.
    // The sizes differ between image and button, so a node's content size tells which picture it
    // was built from.
    void SetUp() override {
        ToolkitTest::SetUp();
        pictures->write("pic.png", 8, 8);
        pictures->write("btn.png", 16, 12);
        pictures->write("btn_down.png", 16, 12);
    }
    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is handed to a reader. Writing the same name again replaces the earlier
    // text, as the loops over cases do.
    std::string writeLayout(const std::string& name, const std::string& text) {
        std::string path = pictures->folder() + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(LayerJsonTest, BuildsTheTreeAndRegistersNamedNodesInPreOrder) {
    ZyLayerJson* layer = ZyLayerJson::create(writeLayout("scene.json", kLayout));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize().width, 400);
    // The root panel has a name but gets no entry; its size goes to the layer itself.
    EXPECT_EQ(layer->getSubNodeByKey("root"), nullptr);

    // Pre-order puts "pic" straight after its parent "panel" and ahead of panel's siblings. Both
    // "dup" nodes keep an entry, and the nameless image is registered under an empty key, which
    // brings the count to 10.
    const char* const order[] = {"panel", "pic",     "dup",     "dup",   "btn",
                                 "label", "bmLabel", "scrollH", "pages", ""};
    ASSERT_EQ(layer->getSubNodeCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(layer->getSubKeyByIndex(i), order[i]) << i;
    // A node of an unknown class is dropped together with its whole subtree, even though its child
    // is an ordinary image.
    EXPECT_EQ(layer->getSubNodeByKey("ghost"), nullptr);
    EXPECT_EQ(layer->getSubNodeByKey("ghostChild"), nullptr);
}

TEST_F(LayerJsonTest, AppliesOptionsAndConvertsChildPositions) {
    ZyLayerJson* layer = ZyLayerJson::create(writeLayout("scene.json", kLayout));
    ASSERT_NE(layer, nullptr);
    ZyLayer* panel = layer->getSubLayerByKey("panel");
    ASSERT_NE(panel, nullptr);
    // The root's anchor is (0, 0), so the file's x and y carry over unchanged.
    EXPECT_EQ(panel->getPosition(), engine::Point(10, 20));
    EXPECT_TRUE(panel->isClipAreaEnabled());

    ZySprite* pic = layer->getSubSpriteByKey("pic");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->getParent(), panel);
    // The file gives pic no x or y, so it sits at the origin of its parent. With no anchor given,
    // that origin is the middle of the 200 by 100 panel: 0 + 100 and 0 + 50.
    EXPECT_EQ(pic->getPosition(), engine::Point(100, 50));
    // With ignoreSize false the size comes from the options, not from the 8 by 8 picture.
    EXPECT_EQ(pic->getContentSize().width, 30);
    EXPECT_EQ(pic->getContentSize().height, 40);
    EXPECT_EQ(pic->getColor2(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(pic->getZOrder(), 3);
    EXPECT_EQ(pic->getTag(), 7);
    EXPECT_FALSE(pic->isVisible());
    EXPECT_EQ(pic->getScaleX(), 2);
    EXPECT_EQ(pic->getScaleY(), 3);
    EXPECT_EQ(pic->getRotation(), 45);
    EXPECT_TRUE(pic->isFlipX());

    ZyButton* button = layer->getSubButtonByKey("btn");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->clickAble);
    ASSERT_NE(button->getTitleControl(), nullptr);
    // The button's options give no size, so the width is that of btn.png.
    EXPECT_EQ(button->getContentSize().width, 16);

    engine::Label* label = layer->getSubLabelByKey("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::Right);
}

TEST_F(LayerJsonTest, TypedLookUpsCheckOnlyTheFirstNodeWithTheKey) {
    ZyLayerJson* layer = ZyLayerJson::create(writeLayout("scene.json", kLayout));
    ASSERT_NE(layer, nullptr);
    // The first "dup" in file order is the image. The button lookup stops at that node, finds the
    // wrong type and returns null instead of going on to the second "dup".
    EXPECT_NE(layer->getSubSpriteByKey("dup"), nullptr);
    EXPECT_EQ(layer->getSubButtonByKey("dup"), nullptr);
    // A button also passes as a sprite, so the sprite lookup accepts it.
    EXPECT_NE(layer->getSubSpriteByKey("btn"), nullptr);
    EXPECT_EQ(layer->getSubLayerByKey("pic"), nullptr);
    EXPECT_NE(layer->getSubLabelBMFontByKey("bmLabel"), nullptr);
    // The two label kinds aren't interchangeable: the bitmap font label isn't found as a plain
    // one.
    EXPECT_EQ(layer->getSubLabelByKey("bmLabel"), nullptr);
    EXPECT_EQ(layer->getSubSkeletonByKey("pic"), nullptr);
    // Keys are case-sensitive; "pic" exists and "Pic" doesn't.
    EXPECT_EQ(layer->getSubNodeByKey("Pic"), nullptr);
    EXPECT_EQ(layer->getSubNodeByKey("missing"), nullptr);
    EXPECT_EQ(layer->getSubNodeIndexByKey("missing"), -1);
    // Valid indexes run from 0 to 9 here, so -1 and 10 are the nearest values outside on either
    // side.
    EXPECT_EQ(layer->getSubNodeByIndex(-1), nullptr);
    EXPECT_EQ(layer->getSubNodeByIndex(10), nullptr);
    EXPECT_EQ(*layer->getSubKeyByNode(layer->getSubNodeByKey("btn")), "btn");
    // The layer isn't an entry of its own registry.
    EXPECT_EQ(layer->getSubKeyByNode(layer), nullptr);
}

TEST_F(LayerJsonTest, ScrollDirectionAndPageModeFollowTheKind) {
    ZyLayerJson* layer = ZyLayerJson::create(writeLayout("scene.json", kLayout));
    ASSERT_NE(layer, nullptr);
    ZyScrollLayer* horizontal = layer->getSubScrollLayerByKey("scrollH");
    ZyScrollLayer* pages = layer->getSubScrollLayerByKey("pages");
    ASSERT_NE(horizontal, nullptr);
    ASSERT_NE(pages, nullptr);
    // Without a direction a scroll view is horizontal; direction 1 makes the page view below
    // vertical. Page mode follows from the class name alone, as neither node has an option for it.
    EXPECT_NE(dynamic_cast<ZyHScrollLayer*>(horizontal), nullptr);
    EXPECT_FALSE(horizontal->pageMode);
    EXPECT_NE(dynamic_cast<ZyVScrollLayer*>(pages), nullptr);
    EXPECT_TRUE(pages->pageMode);
    EXPECT_NE(layer->getSubLayerByKey("pages"), nullptr);
}

TEST_F(LayerJsonTest, RegistryChanges) {
    ZyLayerJson* layer = ZyLayerJson::create(writeLayout("scene.json", kLayout));
    ASSERT_NE(layer, nullptr);
    ZyLayer* panel = layer->getSubLayerByKey("panel");
    ZySprite* pic = layer->getSubSpriteByKey("pic");

    ZySprite* replacement = ZySprite::create("pic.png");
    // The new sprite takes over the old one's key, parent, position, z-order and tag, although it
    // was created with none of them.
    layer->replaceSubNode("pic", replacement, true);
    EXPECT_EQ(layer->getSubSpriteByKey("pic"), replacement);
    EXPECT_EQ(replacement->getParent(), panel);
    EXPECT_EQ(replacement->getPosition(), engine::Point(100, 50));
    EXPECT_EQ(replacement->getZOrder(), 3);
    EXPECT_EQ(replacement->getTag(), 7);
    // A count of one shows that the old picture left the panel rather than staying beside its
    // replacement.
    EXPECT_EQ(panel->getChildrenCount(), 1u);
    (void)pic;

    // Only the panel's own entry goes. Its child "pic" stays registered and moves up from index 1
    // to 0, leaving 9 of the 10 entries.
    layer->removeSubNode("panel", true);
    EXPECT_EQ(layer->getSubNodeByKey("panel"), nullptr);
    EXPECT_EQ(layer->getSubKeyByIndex(0), "pic");
    EXPECT_EQ(layer->getSubNodeCount(), 9);

    // The node is still registered as "pic", so one node can be found under two keys.
    layer->addSubNode("extra", replacement);
    EXPECT_EQ(layer->getSubNodeByKey("extra"), replacement);
}

TEST_F(LayerJsonTest, MissingOrBrokenFilesGiveAnEmptyLayer) {
    // The reported line is where parsing fails: the unquoted Panel stands on the third line of its
    // text. An object without a widgetTree is valid JSON, so it gives an empty layer with no
    // error.
    struct Case {
        const char* text;
        const char* logged;  // the error line's ending; null for none
    } cases[] = {
        {"", "is not valid JSON (line 1); its layer is empty"},
        {"{ not json", "is not valid JSON (line 1); its layer is empty"},
        {"{\n  \"widgetTree\": {\n    \"classname\": Panel}}",
         "is not valid JSON (line 3); its layer is empty"},
        {"{}", nullptr},
    };
    std::vector<std::string> errors;
    engine::setLogSink(
        [&errors](engine::LogLevel level, const std::string&, const std::string& message) {
            // Other levels are ignored, so a warning or an info line doesn't disturb the count of
            // errors.
            if (level == engine::LogLevel::Error)
                errors.push_back(message);
        });
    for (const Case& c : cases) {
        // Cleared for each case, so the size check below counts the errors of one load only.
        errors.clear();
        const std::string path = writeLayout("bad.json", c.text);
        ZyLayerJson* layer = ZyLayerJson::create(path);
        ASSERT_NE(layer, nullptr) << c.text;
        EXPECT_EQ(layer->getSubNodeCount(), 0) << c.text;
        EXPECT_EQ(layer->getChildrenCount(), 0u) << c.text;
        if (!c.logged) {
            EXPECT_TRUE(errors.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0], "ZyLayerJson: layout '" + path + "' " + c.logged);
    }
    // The sink captures the local vector by reference and must not be called once that vector is
    // gone.
    engine::setLogSink({});
    // A missing file still yields a layer, which keeps the name it was asked to load.
    ZyLayerJson* missing = ZyLayerJson::create(pictures->folder() + "/none.json");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getJsonFileName(), pictures->folder() + "/none.json");
}

TEST_F(LayerJsonTest, VerticalListMovesItsChildrenDownByTheOverflow) {
    const char* list = R"({"widgetTree": {"classname": "Panel",
      "options": {"classname": "Panel", "width": 400, "height": 300},
      "children": [{"classname": "ListView",
        "options": {"classname": "ListView", "name": "list", "direction": DIRECTION,
                    "width": 200, "height": 100},
        "children": [
          {"classname": "ImageView", "options": {"classname": "ImageView", "name": "first",
           "ignoreSize": false, "width": 20, "height": 40, "y": 100}},
          {"classname": "ImageView", "options": {"classname": "ImageView", "name": "second",
           "ignoreSize": false, "width": 20, "height": 40, "y": 60}}]}]}})";
    // The second image starts at 60 + 50 = 110 and moves by the same 70 as the first, to 40. With
    // direction 2 both keep their converted positions, 150 and 110.
    struct Case {
        const char* direction;
        float firstY, secondY;
    };
    // Editor y plus half the list height, then down by (150 + 20) - 100 when vertical.
    for (const Case& c : {Case{"1", 80, 40}, Case{"2", 150, 110}}) {
        std::string text = list;
        // DIRECTION stands unquoted in the text, so the digit that replaces its nine letters is
        // read as a number. The search is case-sensitive and passes over the "direction" key.
        text.replace(text.find("DIRECTION"), 9, c.direction);
        ZyLayerJson* layer = ZyLayerJson::create(writeLayout("list.json", text));
        ASSERT_NE(layer, nullptr);
        EXPECT_FLOAT_EQ(layer->getSubNodeByKey("first")->getPosition().y, c.firstY) << c.direction;
        EXPECT_FLOAT_EQ(layer->getSubNodeByKey("second")->getPosition().y, c.secondY)
            << c.direction;
    }
}

// The z-orders run against the file order, so measuring the lowest child in drawing order would
// pick the second image. Its top is 50 + 20 = 70, inside the list's 100, and nothing would move.
// The list's anchor is (0, 0), so no half height is added to y.
TEST_F(LayerJsonTest, VerticalListMeasuresItsFirstChildInFileOrderWhateverItsZOrder) {
    const char* text = R"({"widgetTree": {"classname": "Panel",
      "options": {"classname": "Panel", "width": 400, "height": 300},
      "children": [{"classname": "ListView",
        "options": {"classname": "ListView", "name": "list", "direction": 1,
                    "width": 200, "height": 100, "anchorPointX": 0, "anchorPointY": 0},
        "children": [
          {"classname": "ImageView", "options": {"classname": "ImageView", "name": "first",
           "ignoreSize": false, "width": 20, "height": 40, "y": 150, "ZOrder": 5}},
          {"classname": "ImageView", "options": {"classname": "ImageView", "name": "second",
           "ignoreSize": false, "width": 20, "height": 40, "y": 50, "ZOrder": 1}}]}]}})";
    ZyLayerJson* layer = ZyLayerJson::create(writeLayout("list.json", text));
    ASSERT_NE(layer, nullptr);
    // The first child's top, 150 + 20, overflows the list by 70; the second's would not.
    EXPECT_FLOAT_EQ(layer->getSubNodeByKey("first")->getPosition().y, 80);
    // The second child moves by the first one's overflow as well: 50 - 70 = -20.
    EXPECT_FLOAT_EQ(layer->getSubNodeByKey("second")->getPosition().y, -20);
}

// Every block the reader takes through its hooks, until it is given back through them.
struct LiveBlocks {
    // The hooks are plain function pointers and can't carry state, so the set has to be static.
    static inline std::set<void*> blocks;

    // A failed allocation returns null and isn't recorded, as no block exists to give back.
    static void* allocate(std::size_t size) {
        void* block = std::malloc(size);
        if (block)
            blocks.insert(block);
        return block;
    }
    // Erasing a pointer that isn't in the set does nothing, and neither does freeing null, so
    // release accepts both.
    static void release(void* block) {
        blocks.erase(block);
        std::free(block);
    }
};

TEST_F(LayerJsonTest, ReadingALayoutGivesEveryBlockBackThroughTheReaderHooks) {
    std::string path = writeLayout("scene.json", kLayout);
    // The set outlives a single test, so it's emptied before the hooks go in. The layout is
    // written earlier, and the hooks cover just the create call.
    LiveBlocks::blocks.clear();
    mq::_setMalloc(&LiveBlocks::allocate);
    mq::_setFree(&LiveBlocks::release);
    ZyLayerJson* layer = ZyLayerJson::create(path);
    mq::_setMalloc(nullptr);
    mq::_setFree(nullptr);
    ASSERT_NE(layer, nullptr);
    // Shows that the layout was really read, so the empty set below isn't the result of a load
    // that did nothing.
    EXPECT_GT(layer->getSubNodeCount(), 0);
    EXPECT_TRUE(LiveBlocks::blocks.empty());
}

TEST_F(LayerJsonTest, UnpairedSpriteSheetListsLeaveImagesAsFiles) {
    // Two sheets against one picture can't be matched up. The layer is built all the same, and
    // pic.png is loaded as a file, 8 pixels wide.
    const char* text = R"({"textures": ["a.plist", "b.plist"], "texturesPng": ["a.png"],
      "widgetTree": {"classname": "Panel", "options": {"classname": "Panel"},
        "children": [{"classname": "ImageView", "options": {"classname": "ImageView",
          "name": "pic", "fileNameData": {"path": "pic.png"}}}]}})";
    ZyLayerJson* layer = ZyLayerJson::create(writeLayout("sheets.json", text));
    ASSERT_NE(layer, nullptr);
    ZySprite* pic = layer->getSubSpriteByKey("pic");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->getContentSize().width, 8);
}

TEST_F(LayerJsonTest, PairedSpriteSheetsNameImagesByFrame) {
    // An output stream creates no folders, so ui/ has to exist before the plist is written into
    // it; writing the picture comes first.
    pictures->write("ui/sheet.png", 16, 16);
    writeLayout("ui/sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>cell.png</key><dict>
      <key>frame</key><string>{{0,0},{4,6}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{4,6}</string>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer></dict>
</dict></plist>)");
    // The sheet names have no folder, yet both files lie in ui/ with the layout: they are looked
    // up beside it.
    const char* text = R"({"textures": ["sheet.plist"], "texturesPng": ["sheet.png"],
      "widgetTree": {"classname": "Panel", "options": {"classname": "Panel"},
        "children": [{"classname": "ImageView", "options": {"classname": "ImageView",
          "name": "cell", "fileNameData": {"path": "cell.png"}}}]}})";
    ZyLayerJson* layer = ZyLayerJson::create(writeLayout("ui/scene.json", text));
    ASSERT_NE(layer, nullptr);
    ZySprite* cell = layer->getSubSpriteByKey("cell");
    ASSERT_NE(cell, nullptr);
    // No file called cell.png is written, so 4 by 6 can only come from the frame in the sheet,
    // whose own picture is 16 by 16.
    EXPECT_EQ(cell->getContentSize().width, 4);
    EXPECT_EQ(cell->getContentSize().height, 6);
    // The cache is a shared instance, and a frame left in it could answer for a picture name in a
    // later test.
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
}

TEST_F(LayerJsonTest, SubNodeOnClickSetsHandlerAndTouchSettings) {
    ZyLayerJson* layer = ZyLayerJson::create(writeLayout("scene.json", kLayout));
    ASSERT_NE(layer, nullptr);
    EventLog log;
    // The first "dup" is the image, which isn't clickable until a handler is set, unlike a button.
    ZySprite* pic = layer->getSubSpriteByKey("dup");
    EXPECT_FALSE(pic->clickAble);
    layer->setSubNodeOnClick("dup", &log, &EventLog::onClick, 1, -7, false);
    EXPECT_TRUE(pic->clickAble);
    EXPECT_EQ(pic->touchPriority, -7);
    EXPECT_FALSE(pic->swallowTouches);
    // Neither a label nor an unknown key has anything to check afterwards; both calls just have to
    // return normally.
    layer->setSubNodeOnClick("label", &log, &EventLog::onClick, 1, -7, false);
    layer->setSubNodeOnClick("missing", &log, &EventLog::onClick, 1, -7, false);
}

}  // namespace
