#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/AutoreleasePool.h"
#include "skeletal/SkeletonData.h"

namespace samples {

// Releases what a test autoreleased, as the end of a frame would.
class SkeletalTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

// An arm bone turned 90° with two region slots, and a one-second swing that
// rotates on a Bézier curve, scales, recolours, swaps, fires and reorders.
inline const char* kSwingMapForm = R"({
  "skeleton": { "hash": "sample", "spine": "3.7.94", "width": 60, "height": 80 },
  "bones": [
    { "name": "root" },
    { "name": "arm", "parent": "root", "length": 50, "x": 10, "y": 20, "rotation": 90 }
  ],
  "slots": [
    { "name": "arm", "bone": "arm", "attachment": "arm" },
    { "name": "shield", "bone": "arm", "attachment": "shield", "blend": "additive" }
  ],
  "skins": {
    "default": {
      "arm":    { "arm":    { "x": 25, "rotation": -90, "width": 20, "height": 60 } },
      "shield": { "shield": { "x": 40, "y": -5, "rotation": -90, "width": 20, "height": 60 } }
    }
  },
  "events": { "hit": { "int": 1, "string": "metal" } },
  "animations": {
    "swing": {
      "bones": {
        "arm": {
          "rotate": [ { "time": 0, "angle": 0, "curve": [ 0.25, 0, 0.75, 1 ] }, { "time": 1, "angle": 40 } ],
          "scale":  [ { "time": 0, "x": 1, "y": 1 }, { "time": 1, "x": 1.5, "y": 1 } ]
        }
      },
      "slots": {
        "shield": {
          "color": [ { "time": 0, "color": "ffffffff", "curve": "stepped" }, { "time": 0.5, "color": "ff000080" } ],
          "attachment": [ { "time": 0.9, "name": null } ]
        }
      },
      "events": [ { "time": 0.5, "name": "hit" } ],
      "drawOrder": [ { "time": 0.25, "offsets": [ { "slot": "shield", "offset": -1 } ] }, { "time": 0.75 } ]
    }
  }
})";

// The same skeleton as the newer exporter writes it: skins as an array,
// curves as numbers, zero times and angles left out.
inline const char* kSwingArrayForm = R"({
  "skeleton": { "hash": "sample", "spine": "3.8.99", "x": -20, "y": 0, "width": 60, "height": 80 },
  "bones": [
    { "name": "root" },
    { "name": "arm", "parent": "root", "length": 50, "x": 10, "y": 20, "rotation": 90 }
  ],
  "slots": [
    { "name": "arm", "bone": "arm", "attachment": "arm" },
    { "name": "shield", "bone": "arm", "attachment": "shield", "blend": "additive" }
  ],
  "skins": [
    { "name": "default", "attachments": {
      "arm":    { "arm":    { "x": 25, "rotation": -90, "width": 20, "height": 60 } },
      "shield": { "shield": { "x": 40, "y": -5, "rotation": -90, "width": 20, "height": 60 } }
    } }
  ],
  "events": { "hit": { "int": 1, "string": "metal" } },
  "animations": {
    "swing": {
      "bones": {
        "arm": {
          "rotate": [ { "curve": 0.25, "c3": 0.75 }, { "time": 1, "angle": 40 } ],
          "scale":  [ {}, { "time": 1, "x": 1.5 } ]
        }
      },
      "slots": {
        "shield": {
          "color": [ { "color": "ffffffff", "curve": "stepped" }, { "time": 0.5, "color": "ff000080" } ],
          "attachment": [ { "time": 0.9, "name": null } ]
        }
      },
      "events": [ { "time": 0.5, "name": "hit" } ],
      "drawOrder": [ { "time": 0.25, "offsets": [ { "slot": "shield", "offset": -1 } ] }, { "time": 0.75 } ]
    }
  }
})";

// One page with a whitespace-stripped region and a region stored turned.
inline const char* kHeroAtlas = R"(
hero.png
size: 128,128
format: RGBA8888
filter: Linear,Linear
repeat: none
arm
  rotate: false
  xy: 2, 2
  size: 16, 50
  orig: 20, 60
  offset: 2, 4
  index: -1
shield
  rotate: true
  xy: 2, 70
  size: 20, 60
  orig: 20, 60
  offset: 0, 0
  index: -1
)";

// The data is autoreleased; null when the text does not read.
inline skeletal::SkeletonData* read(const std::string& json, skeletal::Atlas* atlas = nullptr) {
    return skeletal::SkeletonData::createFromJson(json, atlas);
}

}  // namespace samples
