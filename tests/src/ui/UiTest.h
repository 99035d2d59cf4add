#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSandbox.h"
#include "GameTime.h"
#include "RecordingHost.h"
#include "Touches.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "toolkit/ZyUtils.h"

// What a scene does with the clicks of its controls: it writes down the tags.
class ClickRecorder : public engine::Ref {
  public:
    void onItem(engine::Node* item) { items.push_back(item ? item->getTag() : -1); }
    void onNode(engine::Node* node, void*) { nodes.push_back(node ? node->getTag() : -1); }

    std::vector<int> items;
    std::vector<int> nodes;
};

// A running scene on the default frame, with the generated pictures, game time
// on a manual clock and a host that records its requests.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sandbox.useGeneratedContent();
        scene = engine::Scene::create();
        director().runWithScene(scene);
        time.frames(1);
    }
    void TearDown() override {
        director().reset();
        engine::TextureCache::getInstance().waitForAsyncDecodes();
        engine::TextureCache::getInstance().removeAllTextures();
    }

    static engine::Director& director() { return engine::Director::getInstance(); }

    // The picture file a sprite shows, relative to the asset folder.
    static std::string shownFile(engine::Sprite* sprite) {
        const std::string key =
            engine::TextureCache::getInstance().keyForTexture(sprite->getTexture());
        const std::string root = std::string(SNOWPAW_ASSET_ROOT) + "/";
        return key.rfind(root, 0) == 0 ? key.substr(root.size()) : key;
    }

    testsupport::GameSandbox sandbox;
    testsupport::GameTime time;
    testsupport::RecordingHost host;
    engine::Scene* scene = nullptr;
    ClickRecorder recorder;
};
