#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameSandbox.h"
#include "GameTime.h"
#include "RecordingHost.h"
#include "Touches.h"
#include "app/AppDelegate.h"
#include "app/PBase.h"
#include "app/SceneLayer.h"
#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/RecordingAudioEngine.h"
#include "engine/Scene.h"
#include "engine/TransitionFade.h"
#include "toolkit/ZyUtils.h"

// A launched game on the generated content, driven as a child would.
class OpeningTest : public ::testing::Test {
  protected:
    void SetUp() override { sandbox_.useGeneratedContent(); }
    void TearDown() override { delegate_.reset(); }

    void launch() {
        delegate_ = std::make_unique<AppDelegate>();
        ASSERT_TRUE(delegate_->applicationDidFinishLaunching());
    }

    // A new process on the same data folder.
    void relaunch() {
        delegate_.reset();
        sandbox_.relaunch();
        sandbox_.useGeneratedContent();
        host_.clear();
        launch();
    }

    // The layer of the running scene, once no fade is in between.
    template <typename T>
    static T* running() {
        engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        if (dynamic_cast<engine::TransitionFade*>(scene))
            return nullptr;
        return layerOf<T>(scene);
    }

    // The page number of the running scene; 0 while none is shown.
    static int runningPage() {
        PBase* page = running<PBase>();
        return page ? page->getPageNumber() : 0;
    }

    static void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Rect box = ZyUtils::calculateAABBInWorld(node);
        testsupport::tap(engine::Point(box.getMidX(), box.getMidY()));
    }

    static void pressBackKey() {
        engine::Director::getInstance().getKeypadDispatcher()->dispatchKeypad(
            engine::KeypadKey::Back);
    }

    bool effectPlayed(const std::string& file) {
        const std::vector<std::string> files = sandbox_.audio().playedEffectFiles();
        return std::find(files.begin(), files.end(), file) != files.end();
    }

    testsupport::GameSandbox sandbox_;
    testsupport::GameTime time_;
    testsupport::RecordingHost host_;
    std::unique_ptr<AppDelegate> delegate_;
};
