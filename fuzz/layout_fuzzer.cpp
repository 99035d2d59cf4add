/*
 * Writes each input out as a layout file, builds a layer from it, cross-checks the layer's
 * registry of keys and nodes, then puts it on stage and steps the director through its animations.
 * Initialization runs once and fills a scratch folder with the pictures, sheet, skeleton and atlas
 * that layouts can name, then makes that folder the asset root. The director and the caches are
 * shared by the whole process, so a run ends by emptying them; what one input loaded could
 * otherwise change how the next behaves.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/View.h"
#include "layout/ZyLayerJson.h"
#include "skeleton/ZySkeletonDataCache.h"
#include "toolkit/ZyUtils.h"

namespace {

namespace fs = std::filesystem;

// The files the seed layouts name, so that inputs reach pictures, sprite
// sheets and skeletons as well as the options.
constexpr const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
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
</dict></plist>)";

// The names have to agree with kAtlas: both skins attach "body", which is the 8 by 8 region of
// that name there. The "wave" animation turns the bone by 90 degrees over one second.
constexpr const char* kSkeleton = R"({
  "skeleton": {"spine": "3.8.99"},
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 20}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
  "skins": [{"name": "default", "attachments": {"body": {"body": {"width": 8, "height": 8}}}},
            {"name": "blue", "attachments": {"body": {"body": {"width": 8, "height": 8}}}}],
  "animations": {"wave": {"bones": {"body": {"rotate": [{"time": 0}, {"time": 1, "angle": 90}]}}}}
})";

// The page name must match the 8 by 8 kit.png written at start-up; the one region covers that
// picture whole.
constexpr const char* kAtlas = R"(
kit.png
size: 8,8
format: RGBA8888
filter: Linear,Linear
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 8, 8
  orig: 8, 8
  offset: 0, 0
  index: -1
)";

fs::path scratch;

void writePicture(const std::string& name, int width, int height) {
    engine::Image* image = engine::Image::create();
    if (!image->initWithSize(width, height) || !image->saveToFile((scratch / name).string()))
        std::abort();
}

void writeText(const std::string& name, const char* text) {
    std::ofstream(scratch / name, std::ios::binary) << text;
}

// Lets go of everything one layout made: its scene, its nodes, the pictures,
// sheets and skeletons it loaded.
void dropEverything() {
    // The order matters. The stage and the pool let go first, so that data whose last user was
    // waiting in the pool can count as unused when the caches are emptied. The second clearing
    // takes whatever emptying them autoreleased.
    engine::Director::getInstance().reset();
    fuzz::endIteration();
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::TextureCache::getInstance().removeAllTextures();
    ZySkeletonDataCache::getInstance().removeUnusedSkeletonData();
    fuzz::endIteration();
}

// Every registered key finds a node at or before its own index, and every
// registered node knows its key.
void checkRegistry(const ZyLayerJson& layer) {
    // Keys may repeat: with the same key at 0 and 2, index 2 may look up 0 and pass, but a result
    // of 3 or -1 aborts.
    for (int i = 0; i < layer.getSubNodeCount(); ++i) {
        const std::string& key = layer.getSubKeyByIndex(i);
        const int first = layer.getSubNodeIndexByKey(key);
        if (first < 0 || first > i || !layer.getSubNodeByIndex(i) ||
            !layer.getSubKeyByNode(layer.getSubNodeByIndex(i)))
            std::abort();
        // The results are dropped, because a node may be of another kind than the one asked for;
        // the look-ups only have to survive that.
        layer.getSubSpriteByKey(key);
        layer.getSubButtonByKey(key);
        layer.getSubLayerByKey(key);
        layer.getSubLabelByKey(key);
        layer.getSubLabelBMFontByKey(key);
        layer.getSubSkeletonByKey(key);
        layer.getSubScrollLayerByKey(key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    scratch = fuzz::makeScratchFolder("layout-fuzzer");
    fs::create_directories(scratch / "base");
    writePicture("pic.png", 8, 8);
    writePicture("base/none.png", 4, 4);
    writePicture("sheet.png", 16, 16);
    writePicture("kit.png", 8, 8);
    writeText("sheet.plist", kSheet);
    writeText("kit.json", kSkeleton);
    writeText("kit.atlas", kAtlas);
    engine::FileUtils::getInstance().setAssetRoot(scratch.string());
    engine::View* view = engine::Director::getInstance().getView();
    view->setFrameSize(1363, 768);
    view->setDesignResolutionSize(1363, 768, engine::ResolutionPolicy::NoBorder);
    ZyUtils::resetState();
    fuzz::endIteration();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path file = scratch / "layout.json";
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the layer reads them. Truncating keeps the tail of a longer earlier input out of this
    // one.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    ZyLayerJson* layer = ZyLayerJson::create(file.string());
    // A layer is expected for any bytes at all, even ones that are no layout, so null is a failure
    // here and not a rejection.
    if (!layer)
        std::abort();
    checkRegistry(*layer);
    // On stage, with every animation playing for a few frames and then long
    // enough to end the ones that end.
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    engine::Director& director = engine::Director::getInstance();
    director.runWithScene(scene);
    // A step of zero runs one frame without advancing time before the animations start.
    director.mainLoop(0);
    layer->playAllAnimation(true);
    for (float step : {1.0f / 60, 1.0f / 60, 10.0f})
        director.mainLoop(step);
    layer->stopAllAnimation();
    dropEverything();
    return 0;
}
