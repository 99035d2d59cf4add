/*
 * Exercises LayoutBuilder, which takes a tree of interface nodes and their animations in chained
 * calls and writes them out as JSON. Most tests build a small layout, write it with toJson and
 * parse the text again, so that option names, number codes and nesting are checked as they stand
 * in the file. Nodes are then reached by their position among their parent's children, which makes
 * the order of the building calls part of each test. The look-up by name is checked on the builder
 * itself, and the last test compares the raw texts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "layout/LayoutBuilder.h"

namespace {

using content::layout::Frame;
using content::layout::LayoutBuilder;
using content::layout::NodeKind;
using content::layout::ScrollDirection;
using content::layout::Tween;
using Json = nlohmann::json;

// Everything is checked on the file's text read back by a strict parser, as the game sees it.
Json parsed(const LayoutBuilder& layout) {
    // With no flag to turn exceptions off, malformed text throws, and GoogleTest reports that as a
    // failure of the running test.
    return Json::parse(layout.toJson());
}

// Returns a reference into the tree it is given, so the parsed document has to stay in a variable
// while the child is used. An index past the end throws.
const Json& child(const Json& node, std::size_t index) {
    return node.at("children").at(index);
}

TEST(LayoutBuilderTest, RootIsAPanelOfTheDesignSizeAnchoredAtItsCorner) {
    LayoutBuilder layout(1363, 768);
    const Json file = parsed(layout);
    const Json& root = file.at("widgetTree");
    EXPECT_EQ(root.at("classname"), "Panel");
    // The class name is written twice, on the node and again in its options, and the two have to
    // agree.
    EXPECT_EQ(root.at("options").at("classname"), "Panel");
    EXPECT_EQ(root.at("options").at("width"), 1363);
    EXPECT_EQ(root.at("options").at("height"), 768);
    EXPECT_EQ(root.at("options").at("anchorPointX"), 0);
    EXPECT_EQ(root.at("options").at("anchorPointY"), 0);
    EXPECT_TRUE(root.at("children").empty());
    EXPECT_TRUE(file.at("textures").empty());
    EXPECT_TRUE(file.at("animation").at("actionlist").empty());
}

TEST(LayoutBuilderTest, EveryKindHasTheClassNameTheReaderKnows) {
    LayoutBuilder layout(100, 100);
    layout.panel("a", 10, 10);
    layout.image("b", "b.png");
    layout.button("c", "c.png");
    layout.label("d", "text", 20);
    layout.skeleton("e", "e.json", "e.atlas");
    layout.bmFont("f", "f.fnt", "1");
    layout.scrollView("g", 10, 10, ScrollDirection::Horizontal);
    layout.listView("h", 10, 10, ScrollDirection::Vertical);
    layout.pageView("i", 10, 10, ScrollDirection::Horizontal);
    const char* expected[] = {"Panel",       "ImageView",  "Button",   "Label",   "MqSpineView",
                              "LabelBMFont", "ScrollView", "ListView", "PageView"};
    // Taken by value, because the parsed document is a temporary that ends with this statement.
    const Json root = parsed(layout).at("widgetTree");
    ASSERT_EQ(root.at("children").size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(child(root, i).at("classname"), expected[i]);
        EXPECT_EQ(child(root, i).at("options").at("classname"), expected[i]);
        // The nodes were added in the order of the expected table and named a to i, so the index
        // gives the name as well: index 4 is 'e', the skeleton.
        EXPECT_EQ(child(root, i).at("options").at("name"), std::string(1, char('a' + i)));
    }
}

TEST(LayoutBuilderTest, NodesKeepTheirPlacementAndKindOptions) {
    // The order of the calls fixes the indexes used below: bg is 0, btnStart 1, dialog 2, pet 3
    // and list 4. The label and the image inside the dialog are its own children and take no index
    // at the root.
    LayoutBuilder layout(1363, 768);
    layout.image("bg", "game/MainScene/bg.png").at(681.5, 384).z(-1);
    layout.button("btnStart", "button/start.png")
        .at(680, 200)
        .scale(1.2)
        .rotation(-15)
        .tag(7)
        .pressed("button/start_s.png")
        .disabled("button/start_d.png")
        .title("Go")
        .titleColour(10, 20, 30)
        .fontSize(28);
    // Bound by reference, so that the label and image added next go into the panel the layout
    // holds.
    auto& dialog = layout.panel("dialog", 600, 400).at(681, 384).clip(true).visible(false);
    dialog.label("caption", "Hello", 36).at(0, 150).colour(200, 100, 50).area(500, 80);
    dialog.image("icon", "appIcon.png").anchor(0, 1).flip(true, false).size(64, 64).opacity(128);
    layout.skeleton("pet", "game/skeleton/cat/cat.json", "game/skeleton/cat/cat.atlas")
        .skin("red")
        .play("idle", true);
    layout.listView("list", 300, 500, ScrollDirection::Vertical).clip(true);

    const Json root = parsed(layout).at("widgetTree");
    const Json& bg = child(root, 0).at("options");
    EXPECT_EQ(bg.at("fileNameData").at("path"), "game/MainScene/bg.png");
    EXPECT_EQ(bg.at("x"), 681.5);
    // The JSON library compares numbers by value across integer and floating types, so this holds
    // whether the text says 384 or 384.0.
    EXPECT_EQ(bg.at("y"), 384);
    EXPECT_EQ(bg.at("ZOrder"), -1);
    // An image that was given no size is marked to ignore it. The icon below, given size(64, 64),
    // has the mark off.
    EXPECT_EQ(bg.at("ignoreSize"), true);
    EXPECT_EQ(bg.at("opacity"), 255);

    const Json& start = child(root, 1).at("options");
    // A button keeps its main picture under normalData, where an image uses fileNameData.
    EXPECT_EQ(start.at("normalData").at("path"), "button/start.png");
    EXPECT_EQ(start.at("pressedData").at("path"), "button/start_s.png");
    EXPECT_EQ(start.at("disabledData").at("path"), "button/start_d.png");
    EXPECT_EQ(start.at("text"), "Go");
    EXPECT_EQ(start.at("textColorG"), 20);
    EXPECT_EQ(start.at("fontSize"), 28);
    // One argument to scale sets both axes.
    EXPECT_EQ(start.at("scaleX"), 1.2);
    EXPECT_EQ(start.at("scaleY"), 1.2);
    EXPECT_EQ(start.at("rotation"), -15);
    EXPECT_EQ(start.at("tag"), 7);

    const Json& dialogNode = child(root, 2);
    EXPECT_EQ(dialogNode.at("options").at("width"), 600);
    EXPECT_EQ(dialogNode.at("options").at("clipAble"), true);
    EXPECT_EQ(dialogNode.at("options").at("visible"), false);
    ASSERT_EQ(dialogNode.at("children").size(), 2u);
    const Json& caption = child(dialogNode, 0).at("options");
    EXPECT_EQ(caption.at("text"), "Hello");
    EXPECT_EQ(caption.at("fontSize"), 36);
    EXPECT_EQ(caption.at("colorR"), 200);
    EXPECT_EQ(caption.at("areaWidth"), 500);
    EXPECT_EQ(caption.at("y"), 150);
    const Json& icon = child(dialogNode, 1).at("options");
    EXPECT_EQ(icon.at("anchorPointX"), 0);
    EXPECT_EQ(icon.at("anchorPointY"), 1);
    EXPECT_EQ(icon.at("flipX"), true);
    EXPECT_EQ(icon.at("ignoreSize"), false);
    EXPECT_EQ(icon.at("width"), 64);
    EXPECT_EQ(icon.at("opacity"), 128);

    // The skeleton's settings are a JSON text inside a string.
    const Json spine =
        Json::parse(child(root, 3).at("options").at("customProperty").get<std::string>());
    EXPECT_EQ(spine.at("JsonFile"), "game/skeleton/cat/cat.json");
    EXPECT_EQ(spine.at("AtlasFile"), "game/skeleton/cat/cat.atlas");
    EXPECT_EQ(spine.at("Skin"), "red");
    EXPECT_EQ(spine.at("Animation"), "idle");
    EXPECT_EQ(spine.at("AniLoop"), true);

    const Json& list = child(root, 4).at("options");
    EXPECT_EQ(list.at("direction"), 1);
    // clip(true) ends up under a different name for a list, editorClipAble, than for the panel
    // above, clipAble.
    EXPECT_EQ(list.at("editorClipAble"), true);
    EXPECT_EQ(list.at("height"), 500);
}

// The chained setters can be called on a node of any kind, so one that does not apply has to leave
// no trace in the file. An image given a pressed picture and a title is written with neither.
TEST(LayoutBuilderTest, SettingsForeignToAKindAreLeftOut) {
    LayoutBuilder layout(100, 100);
    layout.image("pic", "a.png").pressed("b.png").title("no").text("no");
    layout.label("words", "hi", 20).size(10, 10);
    const Json root = parsed(layout).at("widgetTree");
    const Json& pic = child(root, 0).at("options");
    EXPECT_FALSE(pic.contains("pressedData"));
    EXPECT_FALSE(pic.contains("text"));
    // The label was given size(10, 10) and still ignores it, unlike an image.
    EXPECT_EQ(child(root, 1).at("options").at("ignoreSize"), true);
}

// The two arrays belong together by index: the plist at index 1 goes with the picture at index 1,
// so both have to keep the order of the calls.
TEST(LayoutBuilderTest, SpriteSheetsAreListedInPairs) {
    LayoutBuilder layout(100, 100);
    layout.spriteSheet("sheet0.plist", "sheet0.png").spriteSheet("sheet1.plist", "sheet1.png");
    const Json file = parsed(layout);
    EXPECT_EQ(file.at("textures"), Json::array({"sheet0.plist", "sheet1.plist"}));
    EXPECT_EQ(file.at("texturesPng"), Json::array({"sheet0.png", "sheet1.png"}));
}

// A frame states only what changes, and the rest is filled in from the node it animates. btnStart
// stands at (680, 200) with rotation 5 and scales 1 and 2, so Frame(0) is written with exactly
// those values. Frame(15).scale(1.1) replaces both scales and keeps the position.
TEST(LayoutBuilderTest, AnimationFramesFillUnsetValuesFromTheNode) {
    LayoutBuilder layout(1363, 768);
    layout.button("btnStart", "button/start.png").at(680, 200).rotation(5).scale(1.0, 2.0);
    auto& box = layout.panel("box", 100, 100);
    // The star lies inside a panel, so the animations have to find nodes below the root's direct
    // children too.
    box.image("star", "star.png").at(10, 20).opacity(200);
    layout.animation("pulse", 0.05, true)
        .frames("btnStart", {Frame(0), Frame(15).scale(1.1).tween(Tween::SineInOut), Frame(30)}, 12)
        .frames("star", {Frame(10).at(30, 40).opacity(0).tween(Tween::BackOut)})
        .frames("missing", {Frame(3)});
    layout.animation("once").frames("star", {Frame(4).bezier(0.1, 0.2, 0.3, 0.4)});

    const Json actions = parsed(layout).at("animation").at("actionlist");
    ASSERT_EQ(actions.size(), 2u);
    const Json& pulse = actions.at(0);
    EXPECT_EQ(pulse.at("name"), "pulse");
    EXPECT_EQ(pulse.at("loop"), true);
    EXPECT_EQ(pulse.at("unittime"), 0.05);
    ASSERT_EQ(pulse.at("actionnodelist").size(), 2u) << "the unknown node is left out";

    const Json& start = pulse.at("actionnodelist").at(0);
    EXPECT_EQ(start.at("name"), "btnStart");
    // This is the number passed to frames after the list.
    EXPECT_EQ(start.at("ActionTag"), 12);
    const Json& frames = start.at("actionframelist");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames.at(0).at("frameid"), 0);
    EXPECT_EQ(frames.at(0).at("positionx"), 680);
    EXPECT_EQ(frames.at(0).at("positiony"), 200);
    EXPECT_EQ(frames.at(0).at("rotation"), 5);
    EXPECT_EQ(frames.at(0).at("scalex"), 1.0);
    EXPECT_EQ(frames.at(0).at("scaley"), 2.0);
    EXPECT_EQ(frames.at(0).at("opacity"), 255);
    // A frame with no tween set is written as linear, code 0.
    EXPECT_EQ(frames.at(0).at("tweenType"), 0);
    EXPECT_EQ(frames.at(1).at("frameid"), 15);
    EXPECT_EQ(frames.at(1).at("scalex"), 1.1);
    EXPECT_EQ(frames.at(1).at("scaley"), 1.1);
    EXPECT_EQ(frames.at(1).at("positionx"), 680);
    EXPECT_EQ(frames.at(1).at("tweenType"), 3);
    // A named tween carries no parameters, in contrast to the bezier frame checked below.
    EXPECT_FALSE(frames.at(1).contains("tweenParameter"));

    const Json& star = pulse.at("actionnodelist").at(1).at("actionframelist").at(0);
    EXPECT_EQ(star.at("positionx"), 30);
    EXPECT_EQ(star.at("positiony"), 40);
    EXPECT_EQ(star.at("opacity"), 0);
    EXPECT_EQ(star.at("tweenType"), 23);

    const Json& once = actions.at(1);
    EXPECT_EQ(once.at("loop"), false);
    // The second animation was given only a name, so these are the defaults: no loop and a unit
    // time of 0.1.
    EXPECT_EQ(once.at("unittime"), 0.1);
    const Json& curve = once.at("actionnodelist").at(0).at("actionframelist").at(0);
    // A bezier curve is marked with -1, outside the range of the named tweens' codes.
    EXPECT_EQ(curve.at("tweenType"), -1);
    EXPECT_EQ(curve.at("opacity"), 200) << "unset opacity is the node's own";
    const Json parameters = curve.at("tweenParameter");
    // The file holds eight numbers for a curve, and the four given to bezier stand in the middle,
    // at indexes 2 to 5.
    ASSERT_EQ(parameters.size(), 8u);
    EXPECT_EQ(parameters.at(2), 0.1);
    EXPECT_EQ(parameters.at(3), 0.2);
    EXPECT_EQ(parameters.at(4), 0.3);
    EXPECT_EQ(parameters.at(5), 0.4);
}

// The codes are written out as plain numbers and not taken from the enum, so reordering or
// inserting an enumerator shows up here.
TEST(LayoutBuilderTest, TweenCodesMatchTheFileFormat) {
    const std::pair<Tween, int> cases[] = {
        {Tween::Linear, 0},     {Tween::SineIn, 1},       {Tween::QuadOut, 5},
        {Tween::CubicInOut, 9}, {Tween::QuartIn, 10},     {Tween::QuintOut, 14},
        {Tween::ExpoIn, 16},    {Tween::CircInOut, 21},   {Tween::ElasticIn, 22},
        {Tween::BackOut, 23},   {Tween::BackInOut, 24},   {Tween::BounceIn, 25},
        {Tween::BounceOut, 26}, {Tween::BounceInOut, 27},
    };
    for (const auto& [tween, code] : cases) {
        // A new builder for each pair leaves one animation, one node and one frame, so index 0 at
        // every level is the frame under test.
        LayoutBuilder layout(10, 10);
        layout.image("n", "n.png");
        layout.animation("a").frames("n", {Frame(1).tween(tween)});
        const Json frame = parsed(layout)
                               .at("animation")
                               .at("actionlist")
                               .at(0)
                               .at("actionnodelist")
                               .at(0)
                               .at("actionframelist")
                               .at(0);
        EXPECT_EQ(frame.at("tweenType"), code);
    }
}

// The search is depth first. The inner twin, with x 1, lies in the root's first child and is met
// before the outer one, with x 2. A search level by level would return the outer one, so the two
// orders can be told apart here.
TEST(LayoutBuilderTest, AnimationsFindTheFirstNodeOfANameInTreeOrder) {
    LayoutBuilder layout(100, 100);
    auto& group = layout.panel("group", 50, 50);
    group.image("twin", "inner.png").at(1, 1);
    layout.image("twin", "outer.png").at(2, 2);
    // Asserted, since the next line goes through the pointer.
    ASSERT_NE(layout.find("twin"), nullptr);
    EXPECT_EQ(layout.find("twin")->options().at("x"), 1);
    EXPECT_EQ(layout.find("nobody"), nullptr);
}

// Builds the same layout twice from nothing and compares the texts themselves. Parsed objects
// would compare equal whatever the order of their keys, so only the raw text can show that the
// order and the number format stay the same.
TEST(LayoutBuilderTest, SameDescriptionGivesSameText) {
    auto describe = [] {
        LayoutBuilder layout(1363, 768);
        layout.image("bg", "bg.png").at(681.5, 384);
        layout.button("b", "b.png").at(1, 2);
        layout.animation("x", 0.1, true).frames("b", {Frame(0), Frame(10).rotation(90)});
        return layout.toJson();
    };
    EXPECT_EQ(describe(), describe());
}

}  // namespace
