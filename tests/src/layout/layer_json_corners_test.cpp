/*
 * Builds one widget at a time from JSON text and checks the less common options of buttons, bitmap
 * labels, scroll layers and animations. The fixture writes placeholder pictures first; load then
 * saves the layout, creates the layer, adds it to the scene and runs one frame. Tests find the
 * built widgets by their "name" key and compare their state, in some cases after simulated touches
 * or after time has passed. Table-driven tests remove each layer before loading the next, so
 * widgets of an earlier case are out of the scene.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../toolkit/ToolkitTest.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/ZyButton.h"
#include "widgets/ZyScrollLayer.h"

namespace {

using engine::Point;

// A root of the design size anchored at its corner, holding the given children.
std::string layoutOf(const std::string& children, const std::string& animations = "[]") {
    // The root's anchor is at its corner, so a child's x and y count from that corner. Both
    // arguments are pasted in unparsed: children is a comma-separated list without brackets, while
    // animations brings its own.
    return R"({"widgetTree": {"classname": "Panel",
        "options": {"classname": "Panel", "width": 1363, "height": 768,
                    "anchorPointX": 0, "anchorPointY": 0},
        "children": [)" +
           children + R"(]}, "animation": {"actionlist": )" + animations + "}}";
}

class LayerJsonCornersTest : public ToolkitTest {
  protected:
    // The three button pictures have the same size, so the tests tell them apart by file name. The
    // page picture is 200 x 100, the same as the scroll windows used below.
    void SetUp() override {
        ToolkitTest::SetUp();
        pictures->write("btn/normal.png", 120, 60);
        pictures->write("btn/down.png", 120, 60);
        pictures->write("btn/off.png", 120, 60);
        pictures->write("page.png", 200, 100);
    }
    // Returns null when create fails, so each test asserts the result before using it. The same
    // file is overwritten by every call.
    ZyLayerJson* load(const std::string& text) {
        const std::string path = pictures->folder() + "/corner.json";
        std::ofstream(path) << text;
        ZyLayerJson* layer = ZyLayerJson::create(path);
        if (layer)
            scene->addChild(layer);
        time.frames(1);
        return layer;
    }
    // The name is relative to the picture folder, and any subfolder in it must exist already,
    // because an ofstream creates no directories.
    void writeFile(const std::string& name, const std::string& text) {
        std::ofstream(pictures->folder() + "/" + name) << text;
    }
};

// One layout variant and what the button must show for it. disabledShows is the picture expected
// once the button is disabled, which is the normal one when the layout gives no usable disabled
// picture.
struct ButtonCase {
    const char* what;
    const char* options;
    const char* disabledShows;
    const char* titleText;  // null: no title label at all
    const char* titleFont;
    float titleSize;
    engine::Color3B titleColour;
};

TEST_F(LayerJsonCornersTest, ButtonDisabledPictureAndTitleFont) {
    // The second case gives only a text, so font, size and colour are the button's defaults. The
    // third has a "disabledData" object, but its file stands under "file" instead of "path" and is
    // therefore ignored.
    const ButtonCase cases[] = {
        {"every picture and a styled title",
         R"("disabledData": {"path": "btn/off.png"}, "text": "Go", "fontName": "Comfortaa Bold",
            "fontSize": 31, "textColorR": 10, "textColorG": 20, "textColorB": 30)",
         "btn/off.png",
         "Go",
         "Comfortaa Bold",
         31,
         {10, 20, 30}},
        {"a title without a font keeps the button's own",
         R"("text": "Go")",
         "btn/normal.png",
         "Go",
         "Arial",
         20,
         {255, 255, 255}},
        {"a disabled object without a path is no picture",
         R"("disabledData": {"file": "btn/off.png"})",
         "btn/normal.png",
         nullptr,
         "",
         0,
         {}},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.what);
        ZyLayerJson* layer =
            load(layoutOf(std::string(R"({"classname": "Button", "options": {"classname": "Button",
              "name": "btn", "x": 400, "y": 300, "normalData": {"path": "btn/normal.png"},
              "pressedData": {"path": "btn/down.png"}, )") +
                          c.options + "}}"));
        ASSERT_NE(layer, nullptr);
        ZyButton* button = layer->getSubButtonByKey("btn");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(shownFile(button), "btn/normal.png");

        // The touch lands on the button's own position. Pressing and releasing comes before
        // disabling, so the picture must change to the pressed one and return while the button is
        // still enabled.
        testsupport::touchDown(1, Point(400, 300));
        EXPECT_EQ(shownFile(button), "btn/down.png");
        testsupport::touchUp(1, Point(400, 300));
        EXPECT_EQ(shownFile(button), "btn/normal.png");

        button->setEnabled(false, false);
        EXPECT_EQ(shownFile(button), c.disabledShows);
        button->setEnabled(true, false);
        EXPECT_EQ(shownFile(button), "btn/normal.png");

        // Without a "text" option no title label is created, so the button has no children at all.
        if (!c.titleText) {
            EXPECT_EQ(button->getChildrenCount(), 0u);
        } else {
            engine::Label* title = button->getTitleControl();
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->getString(), c.titleText);
            EXPECT_EQ(title->getFontName(), c.titleFont);
            EXPECT_EQ(title->getFontSize(), c.titleSize);
            EXPECT_EQ(title->getColor(), c.titleColour);
        }
        layer->removeFromParent(true);
    }
}

// Two 10 x 20 glyphs, "A" and "B", 12 apart, on one page.
const char* const kFont = R"(info face="t" size=20
common lineHeight=24 base=20 scaleW=32 scaleH=32 pages=1
page id=0 file="font/glyphs.png"
chars count=2
char id=65 x=0 y=0 width=10 height=20 xoffset=0 yoffset=2 xadvance=12 page=0
char id=66 x=12 y=0 width=10 height=20 xoffset=0 yoffset=2 xadvance=12 page=0
)";

// One label variant. An empty font together with zero quads stands for a label that exists but has
// nothing to draw.
struct BitmapLabelCase {
    const char* what;
    const char* options;
    const char* font;  // as the label reports it
    std::size_t quads;
    engine::Size size;  // zero: the text's own
};

TEST_F(LayerJsonCornersTest, BitmapLabelTakesItsFontFile) {
    // The page name inside the font is "font/glyphs.png" and is looked up from the folder of the
    // .fnt file, which is itself "font". That is why the folder appears twice here. Writing this
    // picture first also creates the folder that letters.fnt goes into.
    pictures->write("font/font/glyphs.png", 32, 32);
    writeFile("font/letters.fnt", kFont);
    // Each character gives one quad, so "ABBA" expects 4. The explicit 90 x 40 counts because
    // "ignoreSize" is false. With a missing font file or no font object, the label is still built
    // and can be found by its key.
    const BitmapLabelCase cases[] = {
        {"font and text",
         R"("fileNameData": {"path": "font/letters.fnt"}, "text": "ABBA")",
         "font/letters.fnt",
         4,
         {}},
        {"a size of its own",
         R"("fileNameData": {"path": "font/letters.fnt"}, "text": "AB", "ignoreSize": false,
            "width": 90, "height": 40)",
         "font/letters.fnt",
         2,
         {90, 40}},
        {"a missing font leaves it empty",
         R"("fileNameData": {"path": "font/none.fnt"}, "text": "AB")",
         "",
         0,
         {}},
        {"no font object", R"("text": "AB")", "", 0, {}},
    };
    for (const BitmapLabelCase& c : cases) {
        SCOPED_TRACE(c.what);
        ZyLayerJson* layer = load(layoutOf(std::string(R"({"classname": "LabelBMFont", "options": {
                "classname": "LabelBMFont", "name": "digits", "colorR": 200, "opacity": 128, )") +
                                           c.options + "}}"));
        ASSERT_NE(layer, nullptr);
        engine::LabelBMFont* label = layer->getSubLabelBMFontByKey("digits");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getFntFile(), c.font);
        EXPECT_EQ(label->getQuads().size(), c.quads);
        // The layout sets only "colorR", so green and blue stay at 255. Colour and opacity must
        // hold even for the labels without a font.
        EXPECT_EQ(label->getColor(), (engine::Color3B{200, 255, 255}));
        EXPECT_EQ(label->getOpacity(), 128);
        if (c.size.width > 0) {
            EXPECT_EQ(label->getContentSize(), c.size);
        } else if (c.quads > 0) {
            // A lower bound on the natural width: glyphs start 12 apart, so the fourth of "ABBA"
            // starts at 36 and the text must be wider than that.
            EXPECT_GT(label->getContentSize().width, 12.0f * (c.quads - 1));
        }
        layer->removeFromParent(true);
    }
}

// The clip text carries its own trailing comma, because it is pasted in front of the "x" entry. An
// empty string leaves the option out.
struct ClipCase {
    const char* classname;
    const char* clip;  // the "editorClipAble" entry, or empty for none
    bool clipped;
};

TEST_F(LayerJsonCornersTest, EditorClipAbleClipsScrollLayersToTheirWindow) {
    const ClipCase cases[] = {
        {"ScrollView", R"("editorClipAble": true,)", true},
        {"ListView", R"("editorClipAble": true,)", true},
        {"PageView", R"("editorClipAble": true,)", true},
        {"PageView", R"("editorClipAble": false,)", false},
        {"ScrollView", "", false},
        // Panels clip by "clipAble" alone.
        {"Panel", R"("editorClipAble": true,)", false},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(std::string(c.classname) + " " + c.clip);
        ZyLayerJson* layer = load(layoutOf(
            std::string(R"({"classname": ")") + c.classname + R"(", "options": {"classname": ")" +
            c.classname + R"(", "name": "box", )" + c.clip +
            R"( "x": 100, "y": 200, "width": 200, "height": 100, "anchorPointX": 0,
                "anchorPointY": 0},
              "children": [{"classname": "ImageView", "options": {"classname": "ImageView",
                "name": "pic", "fileNameData": {"path": "page.png"}}}]})"));
        ASSERT_NE(layer, nullptr);
        ZyLayer* box = layer->getSubLayerByKey("box");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isClipAreaEnabled(), c.clipped);
        // Only boxes that are scroll layers have a window. It must match the layout's position and
        // size whether or not clipping is on, and the one picture counts as one item.
        if (auto* scroll = dynamic_cast<ZyScrollLayer*>(box)) {
            EXPECT_EQ(scroll->getScrollRect(), engine::Rect(100, 200, 200, 100));
            EXPECT_EQ(scroll->getItemCount(), 1);
        }
        layer->removeFromParent(true);
    }
}

TEST_F(LayerJsonCornersTest, PlayAllAnimationPlaysInAscendingOrderOfName) {
    // Three animations of one node under one action tag: the one played last is the one
    // that runs. "b" sorts last byte for byte; in file order "a" would be last, and
    // ignoring case "C" would.
    auto animation = [](const char* name, int x) {
        // The three animations differ only in name and target x, so the final x tells which of
        // them ran.
        return std::string(R"({"name": ")") + name +
               R"(", "actionnodelist": [{"name": "mover", "ActionTag": 3,
                  "actionframelist": [{"frameid": 10, "positionx": )" +
               std::to_string(x) + "}]}]}";
    };
    const std::string animations =
        "[" + animation("b", 300) + "," + animation("C", 100) + "," + animation("a", 200) + "]";
    // In byte order the names run "C", "a", "b". Whether a start clears every action of the node
    // or just those with the same tag, the later one replaces the earlier, so both settings must
    // end at 300.
    for (bool stopOthers : {false, true}) {
        SCOPED_TRACE(stopOthers ? "stopping others" : "stopping its own tag");
        ZyLayerJson* layer = load(layoutOf(
            R"({"classname": "ImageView", "options": {"classname": "ImageView",
               "name": "mover", "fileNameData": {"path": "page.png"}}})",
            animations));
        ASSERT_NE(layer, nullptr);
        engine::Node* mover = layer->getSubNodeByKey("mover");
        ASSERT_NE(mover, nullptr);
        layer->playAllAnimation(stopOthers);
        time.seconds(1.2f);
        EXPECT_FLOAT_EQ(mover->getPosition().x, 300);
        layer->removeFromParent(true);
    }
}

TEST_F(LayerJsonCornersTest, PageViewInsideACentredPanelStaysWhereItIsPlaced) {
    // The panel's anchor is its centre, so its children are placed from there; the page
    // view's own corner ends at (100, 50) in the panel.
    ZyLayerJson* layer = load(layoutOf(R"({"classname": "Panel", "options": {
        "classname": "Panel", "name": "holder", "x": 300, "y": 200, "width": 400, "height": 300},
      "children": [{"classname": "PageView", "options": {"classname": "PageView",
          "name": "pages", "x": -100, "y": -100, "width": 200, "height": 100,
          "anchorPointX": 0, "anchorPointY": 0, "editorClipAble": true},
        "children": [
          {"classname": "ImageView", "options": {"classname": "ImageView", "name": "p0",
            "x": 100, "y": 50, "fileNameData": {"path": "page.png"}}},
          {"classname": "ImageView", "options": {"classname": "ImageView", "name": "p1",
            "x": 300, "y": 50, "fileNameData": {"path": "page.png"}}}]}]})"));
    ASSERT_NE(layer, nullptr);
    ZyScrollLayer* pages = layer->getSubScrollLayerByKey("pages");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPosition(), Point(100, 50));
    // The window is given in the panel's coordinates, like the position just checked.
    EXPECT_EQ(pages->getScrollRect(), engine::Rect(100, 50, 200, 100));
    EXPECT_EQ(pages->getPageCount(), 2);

    // Dragged a page on and back: each page rests a window apart from where it was placed.
    const Point inside(500, 300);
    // The drag covers 160 of the 200 wide window, enough to turn the page. After 0.5 s the layer
    // rests one window to the left, at 100 - 200 = -100.
    testsupport::drag({inside, inside + Point(-80, 0), inside + Point(-160, 0)});
    time.seconds(0.5f);
    EXPECT_EQ(pages->getCurrentPage(), 1);
    EXPECT_FLOAT_EQ(pages->getPosition().x, -100);
    // The opposite drag must bring back x = 100, the placed position, and not 0.
    testsupport::drag({inside, inside + Point(80, 0), inside + Point(160, 0)});
    time.seconds(0.5f);
    EXPECT_EQ(pages->getCurrentPage(), 0);
    EXPECT_FLOAT_EQ(pages->getPosition().x, 100);
}

}  // namespace
