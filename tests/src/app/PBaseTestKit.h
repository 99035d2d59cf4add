/*
 * Puts a page built on the scene base on stage and records what happens to it. The fixture
 * prepares the sandbox, scale factors and toolkit, then startPage creates a TestPage, gives it to
 * the director and runs a frame. Tests act through taps and read the results from the page's
 * counters, the recorded sounds and the host's requests.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameSandbox.h"
#include "GameTime.h"
#include "RecordingHost.h"
#include "Touches.h"
#include "app/Config.h"
#include "app/Globals.h"
#include "app/PBase.h"
#include "app/SceneLayer.h"
#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/RecordingAudioEngine.h"
#include "engine/Scene.h"
#include "engine/TransitionFade.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqPopupMenu.h"

// A scene layer on the scene base with a chosen page number; it writes down the
// notifications it receives.
class TestPage : public PBase {
  public:
    // Returns null if init fails, after deleting the layer. Otherwise the layer is autoreleased,
    // so the caller does not own it and has to add it to a parent to keep it.
    static TestPage* create(int page, bool showsMenu) {
        auto* layer = new TestPage(page, showsMenu);
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }

    bool init() override {
        // The base must be initialised first, because it places the popup menu that may be moved
        // out below.
        if (!PBase::init())
            return false;
        // A page with the popup menu keeps it where the base put it, as the street does.
        if (!showsMenu_)
            moveOutPopupMenu();
        return true;
    }
    int getPageNumber() override { return page_; }

    // This and the four overrides after it count the call and then pass it on, so the base still
    // does its own work.
    void onNotifyOpenPopupMenu() override {
        ++menuOpened;
        PBase::onNotifyOpenPopupMenu();
    }
    void onNotifyClosePopupMenu() override {
        ++menuClosed;
        PBase::onNotifyClosePopupMenu();
    }
    void onNotifyScreenShotBegin() override {
        ++screenShotsBegun;
        PBase::onNotifyScreenShotBegin();
    }
    void onNotifyScreenShotEnd() override {
        ++screenShotsEnded;
        PBase::onNotifyScreenShotEnd();
    }
    void onNotifyOverToolRestored(engine::Node* node) override {
        ++toolsRestored;
        PBase::onNotifyOverToolRestored(node);
    }
    // These four only count. The base versions are not called, so a test sees the request without
    // its effects.
    void onNotifyGohome() override { ++goneHome; }
    void onBackClick() override { ++backClicks; }
    void onClickCamera() override { ++cameraClicks; }
    void onCloseCamera() override { ++cameraCloses; }

    // The counters belong to one page, so a page started later in the same test begins again at
    // zero.
    int menuOpened = 0;
    int menuClosed = 0;
    int screenShotsBegun = 0;
    int screenShotsEnded = 0;
    int toolsRestored = 0;
    int goneHome = 0;
    int backClicks = 0;
    int cameraClicks = 0;
    int cameraCloses = 0;

  private:
    TestPage(int page, bool showsMenu) : page_(page), showsMenu_(showsMenu) {}

    int page_;
    bool showsMenu_;
};

// A fresh game process with a scene-base page on stage, the generated content and a
// recording host.
class PBaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sandbox_.useGeneratedContent();
        // These are globals and would carry over from an earlier test in the same process. A
        // factor of 1 means no scaling.
        TO_SCALE_WIDTH = 1.0f;
        TO_SCALE_HEIGHT = 1.0f;
        ZyUtils::start(Config::kPackageIdentifier);
    }

    // A new process on the same data folder.
    void relaunch() {
        sandbox_.relaunch();
        sandbox_.useGeneratedContent();
        // Forgets requests made before the relaunch, so requestCount covers the new run only.
        host_.clear();
        ZyUtils::start(Config::kPackageIdentifier);
    }

    // The page, running and entered.
    TestPage* startPage(int page, bool showsMenu = false) {
        TestPage* layer = TestPage::create(page, showsMenu);
        // A fatal assertion cannot be used in a function that returns a value. On failure an empty
        // scene is still run and the caller gets null.
        EXPECT_NE(layer, nullptr);
        engine::Scene* scene = engine::Scene::create();
        if (layer)
            scene->addChild(layer);
        engine::Director& director = engine::Director::getInstance();
        // The director needs runWithScene for its first scene, and later ones replace the running
        // one.
        if (director.getRunningScene())
            director.replaceScene(scene);
        else
            director.runWithScene(scene);
        // A scene change takes effect in the main loop, so one frame is needed before the page
        // counts as entered.
        time_.frames(1);
        return layer;
    }

    // The fade the director is showing or about to show; null when none.
    static engine::TransitionFade* pendingFade() {
        // A fade that was just requested is still the next scene, so that one is looked at first.
        // If a next scene is waiting and is not a fade, the result is null even while a fade is
        // running.
        engine::Director& director = engine::Director::getInstance();
        engine::Scene* next = director.getNextScene();
        auto* fade =
            dynamic_cast<engine::TransitionFade*>(next ? next : director.getRunningScene());
        return fade;
    }

    static engine::Point centreOf(engine::Node* node) {
        const engine::Rect box = ZyUtils::calculateAABBInWorld(node);
        return engine::Point(box.getMidX(), box.getMidY());
    }

    static void tapNode(engine::Node* node) {
        // The assertion leaves only this helper. The calling test records the failure and carries
        // on.
        ASSERT_NE(node, nullptr);
        testsupport::tap(centreOf(node));
    }

    // A missing page or menu gives null, which tapNode reports as a failure, so the two can be
    // chained without checks in between.
    static engine::Node* menuItem(PBase* page, int tag) {
        MqPopupMenu* menu = page ? page->getPopupMenu() : nullptr;
        return menu ? menu->getItemByTag(tag) : nullptr;
    }

    // Counts exact matches of the file name among the recorded effects, so a test can tell one
    // playing from two.
    int playedCount(const std::string& file) {
        const std::vector<std::string> files = sandbox_.audio().playedEffectFiles();
        return static_cast<int>(std::count(files.begin(), files.end(), file));
    }

    int requestCount(int action) const {
        const std::vector<int> actions = host_.actions();
        return static_cast<int>(std::count(actions.begin(), actions.end(), action));
    }

    // Members are destroyed in reverse order, so the sandbox outlives the clock and the host.
    testsupport::GameSandbox sandbox_;
    testsupport::GameTime time_;
    testsupport::RecordingHost host_;
};
