#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "../toolkit/ToolkitTest.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "skeleton/ZySkeletonDataCache.h"

// A small skeleton written to the scratch folder: a body bone standing on the
// root with a 40 x 100 body picture, and a hand bone carrying a hat picture
// turned 90 degrees and stretched twice along its width.
// Animations: "wave" (1 s, turns the hand and fires "ping" at 0.5 s and
// "pong" at 0.75 s) and "lift" (1 s, holds the body 200 higher).
inline const char* kKitJson = R"({
  "skeleton": { "hash": "kit", "spine": "3.8.99", "width": 40, "height": 100 },
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "y": 50 },
    { "name": "hand", "parent": "body", "x": 30, "y": 20 }
  ],
  "slots": [
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "hat", "bone": "hand", "attachment": "hat" }
  ],
  "skins": [
    { "name": "default", "attachments": {
      "body": { "body": { "width": 40, "height": 100 } },
      "hat":  { "hat":  { "x": 10, "y": 5, "rotation": 90, "scaleX": 2, "width": 20, "height": 10 } }
    } }
  ],
  "events": { "ping": { "int": 7, "float": 1.5, "string": "bell" }, "pong": {} },
  "animations": {
    "wave": {
      "bones": { "hand": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } },
      "events": [ { "time": 0.5, "name": "ping" }, { "time": 0.75, "name": "pong" } ]
    },
    "lift": {
      "bones": { "body": { "translate": [ { "time": 0, "y": 200 }, { "time": 1, "y": 200 } ] } }
    }
  }
})";

inline const char* kKitAtlas = R"(
kit.png
size: 128,128
format: RGBA8888
filter: Linear,Linear
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 40, 100
  orig: 40, 100
  offset: 0, 0
  index: -1
hat
  rotate: false
  xy: 40, 0
  size: 20, 10
  orig: 20, 10
  offset: 0, 0
  index: -1
)";

// A scene on the standard frame with the kit skeleton's files in the scratch folder.
class SkeletonTest : public ToolkitTest {
  protected:
    static constexpr const char* kJson = "kit/kit.json";
    static constexpr const char* kAtlas = "kit/kit.atlas";

    void SetUp() override {
        ToolkitTest::SetUp();
        pictures->write("kit/kit.png", 128, 128);
        writeText(kJson, kKitJson);
        writeText(kAtlas, kKitAtlas);
    }
    void TearDown() override {
        ZySkeletonDataCache::getInstance().removeAllSkeletonData();
        ToolkitTest::TearDown();
    }

    void writeText(const std::string& name, const std::string& text) {
        std::ofstream(pictures->folder() + "/" + name) << text;
    }
    // A kit skeleton, not yet on stage.
    ZySkeletonAnimation* makeSkeleton(const engine::Point& at = engine::Point()) {
        ZySkeletonAnimation* node = ZySkeletonAnimation::createWithFile(kJson, kAtlas, 1.0f);
        EXPECT_NE(node, nullptr);
        if (node)
            node->setPosition(at);
        return node;
    }
};
