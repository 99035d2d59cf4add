/*
 * Times ZyLayerJson building a screen from a layout file, with the loaded pictures kept between
 * builds in one benchmark and dropped after each build in the other. Both get their file from
 * benchedLayout, which takes the largest generated layout or writes a synthetic one, then sets up
 * the view and asset root. Those settings live in process-wide singletons, so they must be in
 * place before a build is timed. After each build the clock stops while the autorelease pool is
 * cleared, which keeps teardown out of the figures.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/View.h"
#include "layout/ZyLayerJson.h"
#include "skeleton/ZySkeletonDataCache.h"

namespace {

namespace fs = std::filesystem;

// Nodes in the stand-in layout, about as many as the busiest game screen holds.
constexpr int kSyntheticGroups = 120;

// bytes and nodes just feed the report; assetRoot becomes the engine's asset root, against which
// the layout's picture names are meant to resolve.
struct LayoutFile {
    fs::path assetRoot;
    fs::path path;
    std::uintmax_t bytes = 0;
    int nodes = 0;
};

// Walks the tree with error codes instead of exceptions: if the folder is missing the loop never
// starts and the path comes back empty, which benchedLayout takes as its cue to write a synthetic
// layout. The comparison is strict, so the first of two equally large files stays and an empty
// file is never chosen.
fs::path largestGeneratedLayout(const fs::path& folder) {
    fs::path largest;
    std::uintmax_t largestBytes = 0;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json")
            continue;
        // On failure file_size returns the largest value its type holds, so error has to be tested
        // first or the unreadable entry would win. The increment then overwrites error and the
        // walk goes on.
        const std::uintmax_t bytes = it->file_size(error);
        if (!error && bytes > largestBytes) {
            largest = it->path();
            largestBytes = bytes;
        }
    }
    return largest;
}

// Indexed by item % 4, so the eight items of a group come to four pictures, two buttons and two
// labels.
const char* const kSyntheticKinds[] = {"ImageView", "Button", "Label", "ImageView"};

// A screen's worth of groups: a panel holding pictures, buttons and labels,
// with a keyframe animation on every group.
std::string syntheticLayout() {
    std::ostringstream out;
    out << "{\"widgetTree\": {\"classname\": \"Panel\", \"options\": {\"classname\": \"Panel\", "
           "\"width\": 1363, \"height\": 768}, \"children\": [";
    for (int group = 0; group < kSyntheticGroups; ++group) {
        // Groups fill a grid twelve columns wide: group 25 falls in column 1, row 2, at x 110, y
        // 150. The last, 119, starts at x 1210, y 675, still inside the 1363 by 768 root.
        out << (group ? ", " : "") << "{\"classname\": \"Panel\", \"options\": {\"classname\": "
            << "\"Panel\", \"name\": \"group" << group << "\", \"width\": 120, \"height\": 80, "
            << "\"x\": " << group % 12 * 110 << ", \"y\": " << group / 12 * 75
            << "}, \"children\": [";
        for (int item = 0; item < 8; ++item) {
            const char* kind = kSyntheticKinds[item % 4];
            // One template serves all three kinds, so each item carries picture, button and text
            // keys alike.
            out << (item ? ", " : "") << "{\"classname\": \"" << kind
                << "\", \"options\": {\"classname\": \"" << kind << "\", \"name\": \"item" << group
                << "_" << item << "\", \"x\": " << item * 12 << ", \"y\": " << item * 7
                << ", \"fileNameData\": {\"path\": \"pic.png\"}, \"normalData\": {\"path\": "
                << "\"pic.png\"}, \"pressedData\": {\"path\": \"pic.png\"}, \"text\": \"Snow "
                << item << "\", \"fontSize\": 20, \"ZOrder\": " << item << "}}";
        }
        out << "]}";
    }
    out << "]}, \"animation\": {\"actionlist\": [";
    for (int group = 0; group < kSyntheticGroups; ++group) {
        // An animation finds its panel by name, so "group" and the number must match what the
        // widget tree wrote above.
        out << (group ? ", " : "") << "{\"name\": \"bob" << group
            << "\", \"loop\": true, \"actionnodelist\": [{\"name\": \"group" << group
            << "\", \"actionframelist\": [{\"frameid\": 0}, {\"frameid\": 10, \"positiony\": 8, "
               "\"tweenType\": 3}, {\"frameid\": 20}]}]}";
    }
    out << "]}}";
    return out.str();
}

// Kept at namespace scope because an atexit handler takes no arguments. It is constructed before
// the handler is registered, so it is still alive when the handler runs.
fs::path syntheticFolder;

// The error code overload keeps a failed removal from throwing while the process exits.
void removeSyntheticFolder() {
    std::error_code error;
    fs::remove_all(syntheticFolder, error);
}

// Written once per run into a folder of its own, with the picture it names.
LayoutFile writeSyntheticLayout() {
    LayoutFile file;
    // The process id keeps two runs at the same time out of each other's folder.
    syntheticFolder =
        fs::temp_directory_path() / ("snowpaw-layout-bench-" + std::to_string(getpid()));
    fs::create_directories(syntheticFolder);
    std::atexit(removeSyntheticFolder);
    file.assetRoot = syntheticFolder;
    engine::Image* picture = engine::Image::create();
    picture->initWithSize(64, 48);
    picture->saveToFile((file.assetRoot / "pic.png").string());
    file.path = file.assetRoot / "synthetic.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // file_size reads its length.
    std::ofstream(file.path) << syntheticLayout();
    std::error_code error;
    file.bytes = fs::file_size(file.path, error);
    return file;
}

// The lambda runs on the first call and its result is kept, so both benchmarks time the same file
// and the setup happens once, before either loop starts.
const LayoutFile& benchedLayout() {
    static const LayoutFile layout = [] {
        LayoutFile file;
        file.assetRoot = SNOWPAW_BENCH_ASSET_ROOT;
        file.path = largestGeneratedLayout(file.assetRoot / "game/json");
        if (file.path.empty()) {
            std::fprintf(stderr,
                         "layout_build_bench: no generated layout under %s, timing a "
                         "synthetic one instead\n",
                         (file.assetRoot / "game/json").c_str());
            file = writeSyntheticLayout();
        } else {
            std::error_code error;
            file.bytes = fs::file_size(file.path, error);
        }
        engine::View* view = engine::Director::getInstance().getView();
        view->setFrameSize(1363, 768);
        view->setDesignResolutionSize(1363, 768, engine::ResolutionPolicy::NoBorder);
        // In the synthetic case this is the temporary folder, where pic.png was saved beside the
        // layout.
        engine::FileUtils::getInstance().setAssetRoot(file.assetRoot.string());
        // An untimed build to count the nodes; if it gives null the count stays 0. The pool is
        // cleared afterwards so this layer does not linger into the timed loops.
        if (ZyLayerJson* built = ZyLayerJson::create(file.path.string()))
            file.nodes = built->getSubNodeCount();
        engine::AutoreleasePool::getInstance().clear();
        return file;
    }();
    return layout;
}

void forgetLoadedFiles() {
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::TextureCache::getInstance().removeAllTextures();
    ZySkeletonDataCache::getInstance().removeUnusedSkeletonData();
}

// The size is divided as an integer and so rounded down: 2047 bytes show as 1 kB.
void label(benchmark::State& state, const LayoutFile& file) {
    state.SetLabel(file.path.filename().string() + ", " + std::to_string(file.bytes / 1024) +
                   " kB, " + std::to_string(file.nodes) + " nodes");
    state.counters["nodes"] = file.nodes;
}

// Building a screen whose pictures are already loaded, as when a scene comes back.
void BM_LayoutBuild_PicturesCached(benchmark::State& state) {
    const LayoutFile& file = benchedLayout();
    const std::string path = file.path.string();
    for (auto _ : state) {
        ZyLayerJson* layer = ZyLayerJson::create(path);
        benchmark::DoNotOptimize(layer);
        state.PauseTiming();
        engine::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
    label(state, file);
}
BENCHMARK(BM_LayoutBuild_PicturesCached)->Unit(benchmark::kMillisecond);

// Building it the first time: every picture, sheet and skeleton read from its file.
void BM_LayoutBuild_FirstTime(benchmark::State& state) {
    const LayoutFile& file = benchedLayout();
    const std::string path = file.path.string();
    for (auto _ : state) {
        ZyLayerJson* layer = ZyLayerJson::create(path);
        benchmark::DoNotOptimize(layer);
        state.PauseTiming();
        // The pool goes first so that the layer has let go of its skeletons before the cache is
        // asked to remove the unused ones. Emptying the caches here makes the next build read its
        // files again.
        engine::AutoreleasePool::getInstance().clear();
        forgetLoadedFiles();
        state.ResumeTiming();
    }
    forgetLoadedFiles();
    label(state, file);
}
BENCHMARK(BM_LayoutBuild_FirstTime)->Unit(benchmark::kMillisecond);

}  // namespace
