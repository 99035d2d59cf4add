/*
 * Checks how a script finds a node by its layout key and taps it, using two real layouts, one
 * nested in the other under a scaled holder. The fixture writes pictures and layout files to a
 * folder, loads them and makes the result the running scene. Some tests ask the world for a node's
 * centre directly. The last one goes the full way, from script text through runner, target and
 * input to the click callbacks.
 */
#include "GameScriptWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "App.h"
#include "EngineInput.h"
#include "EngineScriptTarget.h"
#include "GameTime.h"
#include "Script.h"
#include "ScriptRunner.h"
#include "TestPictures.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/View.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

// The scene's layout sits at (10, 5). Its panel "frame" puts its corner at
// (300, 200) and doubles what it holds about its centre; "btnShared" and everything in
// "hiddenBox" are hidden; "cluster" has no size of its own; "gone" is taken
// out of the tree by the test without telling the layout.
constexpr const char* kSceneLayout = R"({"widgetTree": {"classname": "Panel",
  "options": {"classname": "Panel", "width": 1363, "height": 768, "x": 10, "y": 5,
              "anchorPointX": 0, "anchorPointY": 0},
  "children": [
    {"classname": "Panel", "options": {"classname": "Panel", "name": "frame",
       "width": 200, "height": 100, "x": 300, "y": 200, "scaleX": 2, "scaleY": 2},
     "children": [{"classname": "Button", "options": {"classname": "Button", "name": "btnGo",
       "x": 20, "y": 10, "normalData": {"path": "button.png"}}}]},
    {"classname": "Button", "options": {"classname": "Button", "name": "btnShared",
       "x": 100, "y": 100, "visible": false, "normalData": {"path": "button.png"}}},
    {"classname": "Panel", "options": {"classname": "Panel", "name": "hiddenBox",
       "width": 100, "height": 100, "x": 700, "y": 100, "visible": false},
     "children": [{"classname": "ImageView", "options": {"classname": "ImageView",
       "name": "onlyHidden", "fileNameData": {"path": "button.png"}}}]},
    {"classname": "Panel", "options": {"classname": "Panel", "name": "cluster",
       "x": 1000, "y": 600},
     "children": [{"classname": "ImageView", "options": {"classname": "ImageView",
       "x": 30, "fileNameData": {"path": "button.png"}}}]},
    {"classname": "ImageView", "options": {"classname": "ImageView", "name": "gone",
       "x": 900, "y": 600, "fileNameData": {"path": "button.png"}}}
  ]}})";

// A dialog's own layout, put into the scene's layout under a holder at (600, 300)
// that halves it.
constexpr const char* kDialogLayout = R"({"widgetTree": {"classname": "Panel",
  "options": {"classname": "Panel", "width": 400, "height": 200,
              "anchorPointX": 0, "anchorPointY": 0},
  "children": [
    {"classname": "Button", "options": {"classname": "Button", "name": "btnShared",
       "x": 100, "y": 50, "normalData": {"path": "button.png"}}},
    {"classname": "Button", "options": {"classname": "Button", "name": "btnClose",
       "x": 300, "y": 150, "normalData": {"path": "button.png"}}}
  ]}})";

// Derives from Ref so that it can be the target of a layout's click callback. It keeps the clicked
// nodes in order, which lets a test check both which buttons fired and how often.
class Clicks : public engine::Ref {
  public:
    void onClick(engine::Node* node, void*) { nodes.push_back(node); }
    std::vector<engine::Node*> nodes;
};

// An app with no behaviour of its own. It owns the world under test, so the input adapter and the
// script target can share it.
class QuietApp : public desktop::App {
  public:
    bool start(const desktop::DesktopPaths&, const desktop::Options&) override { return true; }
    void onBackground() override {}
    void onForeground() override {}
    desktop::ScriptWorld& scriptWorld() override { return world; }
    desktop::GameScriptWorld world;
};

class GameScriptWorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        director().reset();
        director().getView()->setFrameSize(1363, 768);
        // Equal frame and design sizes keep the view's scale at 1, so a centre found in the scene
        // is also where the tap must land.
        director().getView()->setDesignResolutionSize(1363, 768,
                                                      engine::ResolutionPolicy::NoBorder);
        ZyUtils::resetState();
        pictures.write(ZySprite::kPlaceholderFile, 4, 4);
        // The button picture's 40 x 20 pixels give the nodes that show it their size. It is
        // written before the layouts that name it are loaded.
        pictures.write("button.png", 40, 20);
        scene = engine::Scene::create();
        sceneLayout = ZyLayerJson::create(writeLayout("scene.json", kSceneLayout));
        dialogLayout = ZyLayerJson::create(writeLayout("dialog.json", kDialogLayout));
        // A layout that fails to load ends the setup here, before the null pointer could be added
        // to the tree.
        ASSERT_NE(sceneLayout, nullptr);
        ASSERT_NE(dialogLayout, nullptr);
        engine::Node* holder = engine::Node::create();
        holder->setPosition(600, 300);
        holder->setScale(0.5f);
        holder->addChild(dialogLayout);
        // Hanging the holder inside the scene's layout, not beside it, adds that layout's offset
        // of (10, 5) to everything in the dialog.
        sceneLayout->addChild(holder);
        scene->addChild(sceneLayout);
        director().runWithScene(scene);
        time.frames(1);
    }
    // The scene goes first, then the cached textures. The log sink is cleared because a test may
    // have set one that refers to its own local variables, which are gone by now.
    void TearDown() override {
        director().reset();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::setLogSink({});
    }

    // Puts the layout in the same folder as the pictures, which it names by bare file name. The
    // temporary stream is closed before the path is returned, so the file is complete when it is
    // loaded.
    std::string writeLayout(const std::string& name, const char* text) {
        const std::string path = pictures.folder() + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    static engine::Director& director() { return engine::Director::getInstance(); }

    testsupport::TestPictures pictures;
    testsupport::GameTime time;
    // These three point into the running scene's tree and are not freed by the fixture.
    engine::Scene* scene = nullptr;
    ZyLayerJson* sceneLayout = nullptr;
    ZyLayerJson* dialogLayout = nullptr;
};

}  // namespace

TEST_F(GameScriptWorldTest, FindsTheWorldCentreOfKeysInTheSceneAndNestedLayouts) {
    // The node leaves the tree while its layout isn't told, so a search that relied on the
    // layout's own record alone would still find it.
    sceneLayout->getSubNodeByKey("gone")->removeFromParent(true);
    // Keys with no value must not be found. The sums work out as (410, 255) + 2 x (20, 10) for
    // btnGo, (610, 305) + (150, 75) for btnClose and (610, 305) + (50, 25) for btnShared. The last
    // key differs from btnGo only in case, so matching is case-sensitive.
    struct Case {
        const char* key;
        std::optional<engine::Point> centre;
    } cases[] = {
        // The frame's centre is at (10, 5) + (300, 200) + (100, 50) and it
        // doubles the button's offset (20, 10) from there.
        {"btnGo", engine::Point(450, 275)},
        // (10, 5) + (600, 300) + 0.5 x (300, 150)
        {"btnClose", engine::Point(760, 380)},
        // The scene's own is hidden: the dialog's shown one wins.
        {"btnShared", engine::Point(660, 330)},
        // Hidden through its parent, and the only one: still found.
        {"onlyHidden", engine::Point(760, 155)},
        // Measured by the picture it holds: (10, 5) + (1000, 600) + (30, 0)
        {"cluster", engine::Point(1040, 605)},
        {"gone", std::nullopt},
        {"missing", std::nullopt},
        {"BTNGO", std::nullopt},
    };
    desktop::GameScriptWorld world;
    for (const Case& c : cases) {
        const std::optional<engine::Point> centre = world.findNodeCentre(c.key);
        ASSERT_EQ(centre.has_value(), c.centre.has_value()) << c.key;
        // Both sides are known to be empty here, and reading either would be undefined.
        if (!c.centre)
            continue;
        // The centres come out of chained float transforms, so they are compared with a small
        // tolerance.
        EXPECT_NEAR(centre->x, c.centre->x, 1e-3) << c.key;
        EXPECT_NEAR(centre->y, c.centre->y, 1e-3) << c.key;
    }
}

TEST_F(GameScriptWorldTest, TheRunningSceneIsTheOneSearched) {
    desktop::GameScriptWorld world;
    EXPECT_TRUE(world.findNodeCentre("btnGo").has_value());
    director().replaceScene(engine::Scene::create());
    // The replacement takes effect when a frame runs; until then the old scene could still be the
    // one searched.
    time.frames(1);
    EXPECT_FALSE(world.findNodeCentre("btnGo").has_value());
    director().reset();
    // With no running scene at all the search must give an empty result, not fail.
    EXPECT_FALSE(world.findNodeCentre("btnGo").has_value());
}

TEST_F(GameScriptWorldTest, TapKeyClicksTheButtonAndAMissingKeyIsReportedByName) {
    Clicks clicks;
    sceneLayout->setSubNodeOnClick("btnGo", &clicks, &Clicks::onClick, 1, 0, true);
    dialogLayout->setSubNodeOnClick("btnClose", &clicks, &Clicks::onClick, 1, 0, true);
    std::vector<std::string> errors;
    // Keeps only the error texts; lower levels are ignored so that ordinary messages can't upset
    // the exact comparison at the end.
    engine::setLogSink([&](engine::LogLevel level, const std::string&, const std::string& text) {
        if (level == engine::LogLevel::Error)
            errors.push_back(text);
    });

    QuietApp app;
    desktop::EngineInput input(app);
    desktop::EngineScriptTarget target(input, app.world, pictures.folder());
    // The missing key stands on the script's third line, the number the expected error names. A
    // real button follows it, which shows that the script carries on after a skipped tap. The
    // final wait gives the last click time to arrive before the runner is finished.
    desktop::ScriptResult script = desktop::parseScript(
        "tap-key btnGo\nwait 0.5\ntap-key missing\ntap-key btnClose\nwait 0.5\n", "taps.txt");
    ASSERT_TRUE(script.ok()) << script.error;
    desktop::ScriptRunner runner(std::move(script.script), target);
    // The limit of 600 frames turns a script that never finishes into a failed assertion instead
    // of an endless loop. Script steps are applied before the frame that is to see them.
    for (int frame = 0; frame < 600 && !runner.finished(); ++frame) {
        runner.beforeFrame();
        time.frames(1);
    }
    ASSERT_TRUE(runner.finished());
    EXPECT_EQ(clicks.nodes,
              (std::vector<engine::Node*>{sceneLayout->getSubNodeByKey("btnGo"),
                                          dialogLayout->getSubNodeByKey("btnClose")}));
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "script taps.txt:3: no node 'missing' in the running scene; skipped"}));
}
