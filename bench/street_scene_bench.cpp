// The street as a child sees it: the generated content, the rabbit, the reindeer
// and the falling snow, the street dragged along at a steady pace.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <GLES3/gl3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "FramePoint.h"
#include "GLStage.h"
#include "app/AppDelegate.h"
#include "app/GameManager.h"
#include "app/PBase.h"
#include "app/SceneLayer.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/RecordingAudioEngine.h"
#include "engine/RenderStats.h"
#include "engine/UserDefault.h"
#include "engine/View.h"
#include "street/StreetPoint.h"
#include "street/StreetScene.h"
#include "toolkit/Common.h"
#include "toolkit/ZyUtils.h"

namespace {

namespace fs = std::filesystem;
using engine::Director;
using engine::Point;

// isOpen() compares this with the number of the running page, so a benchmark stops with an error
// instead of timing whatever other scene came up.
constexpr int kStreetPage = 1003;
// A finger moving left 6 units a frame over 500 units, then lifted and put down again.
constexpr float kDragStartX = 1000;
// The finger never quite gets here: from 1000 in steps of 6 it makes 83 moves to 502, and since
// 496 would pass 500 it lifts at 502. With the press and the lift, one drag takes 85 frames.
constexpr float kDragEndX = 500;
constexpr float kDragStep = 6;
constexpr float kDragY = 400;

using Phase = void (engine::View::*)(int, const int[], const float[], const float[]);

// Sends one finger, with the fixed id 1, to whichever View handler `phase` points at, so press,
// move and lift share the conversion from design units to frame pixels.
void sendTouch(Phase phase, const Point& at) {
    engine::View* view = Director::getInstance().getView();
    const Point pixel = desktop::designToFramePixel(*view, at);
    const int ids[] = {1};
    const float xs[] = {pixel.x};
    const float ys[] = {pixel.y};
    (view->*phase)(1, ids, xs, ys);
}

// A launched game in a data folder of its own, showing the street.
class StreetStage {
  public:
    // The order matters: the data folder, asset root, settings, audio engine and manual clock are
    // in place before the delegate launches the game. The process id in the folder name keeps two
    // runs at the same time from sharing saved data.
    StreetStage()
        : folder_(fs::temp_directory_path() / ("snowpaw-bench-" + std::to_string(getpid()))) {
        fs::create_directories(folder_);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setWritablePath(folder_.string());
        files.setAssetRoot(SNOWPAW_BENCH_ASSET_ROOT);
        Director::getInstance().reset();
        engine::UserDefault::getInstance().reload((folder_ / "settings.txt").string());
        engine::AudioEngine::setInstance(std::make_unique<engine::RecordingAudioEngine>());
        engine::Clock::useManualTime(1000000);
        delegate_ = std::make_unique<AppDelegate>();
        delegate_->applicationDidFinishLaunching();
        // Game state is filled in after the launch and before StreetScene::scene() builds the
        // street; keep these lines between the two.
        ZyUtils::saveIntegerForKey("PetTag", 1);
        GameManager::sharedGameManager()->introShown = true;
        StreetPoint::sharedStreetPoint()->initPointFirstInGame();
        Director::getInstance().replaceScene(StreetScene::scene());
        // Past the fade-in, with every picture uploaded.
        for (int i = 0; i < 120; ++i)
            frame();
        // Waits for the GPU to finish the 120 warm-up frames, so none of that work spills into the
        // first timed one.
        glFinish();
    }
    // The delegate goes first, while the director and the audio engine it was launched with are
    // still there. The error_code form of remove_all() reports a failure instead of throwing,
    // which a destructor must not do.
    ~StreetStage() {
        delegate_.reset();
        Director& director = Director::getInstance();
        director.setRenderer(nullptr);
        director.reset();
        engine::AudioEngine::setInstance(nullptr);
        engine::Clock::useRealTime();
        std::error_code error;
        fs::remove_all(folder_, error);
    }
    StreetStage(const StreetStage&) = delete;
    StreetStage& operator=(const StreetStage&) = delete;

    // Each frame gets the same fixed step however long it takes to draw, so runs on fast and slow
    // machines animate the same amount.
    void frame() {
        engine::Clock::advance(17);
        Director::getInstance().mainLoop(1.0f / 60);
    }

    // A running scene without a PBase layer gives null here and counts as not open.
    bool isOpen() const {
        PBase* page = layerOf<PBase>(Director::getInstance().getRunningScene());
        return page && page->getPageNumber() == kStreetPage;
    }

    // One frame of the steady drag.
    void dragFrame() {
        // Each call sends exactly one touch event before its frame: press, move or lift. The lift
        // repeats the last position, and the call after it presses again at kDragStartX.
        if (!dragging_) {
            fingerX_ = kDragStartX;
            sendTouch(&engine::View::handleTouchesBegin, Point(fingerX_, kDragY));
            dragging_ = true;
        } else if (fingerX_ - kDragStep < kDragEndX) {
            sendTouch(&engine::View::handleTouchesEnd, Point(fingerX_, kDragY));
            dragging_ = false;
        } else {
            fingerX_ -= kDragStep;
            sendTouch(&engine::View::handleTouchesMove, Point(fingerX_, kDragY));
        }
        frame();
    }

  private:
    fs::path folder_;
    std::unique_ptr<AppDelegate> delegate_;
    float fingerX_ = kDragStartX;
    bool dragging_ = false;
};

void reportFrame(benchmark::State& state) {
    // Collected once, after the timed loop, so gathering the counters adds nothing to the measured
    // time.
    const engine::RenderStats stats = engine::collectRenderStats(&bench::glStage().renderer);
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
    state.counters["triangles"] = stats.triangles;
    state.counters["textures"] = static_cast<double>(stats.textureCount);
    state.counters["texture_MB"] = static_cast<double>(stats.textureBytes) / (1 << 20);
}

// Scroll along the street: update, batching and submission per frame; the
// rasteriser's wait is left out. The peer is the street standing still.
void BM_StreetEngineWork(benchmark::State& state) {
    // The GL context has to be current before StreetStage draws its warm-up frames.
    // SkipWithError() does not leave the function, hence the return.
    if (!bench::glStage().enter()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    // Built outside the loop, so launch, loading and fade-in are not timed.
    StreetStage street;
    const bool dragged = state.range(0) != 0;
    if (!street.isOpen()) {
        state.SkipWithError("the street did not open");
        return;
    }
    for (auto _ : state) {
        if (dragged)
            street.dragFrame();
        else
            street.frame();
        // Draining the GPU with the timer paused keeps its work out of the result and still starts
        // each frame with an empty queue; otherwise a backlog could stall a later timed frame.
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    reportFrame(state);
}

// Here glFinish() sits inside the timed loop, so an iteration lasts until the frame is really
// drawn.
void BM_StreetDraggedWithRasterisation(benchmark::State& state) {
    if (!bench::glStage().enter()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    StreetStage street;
    if (!street.isOpen()) {
        state.SkipWithError("the street did not open");
        return;
    }
    for (auto _ : state) {
        street.dragFrame();
        glFinish();
    }
    // kIsRate divides the count by the elapsed time: 300 iterations in 5 seconds show as 60.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    reportFrame(state);
}

}  // namespace

// 1 = dragged, 0 = standing still.
BENCHMARK(BM_StreetEngineWork)->ArgName("dragged")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
// Wall time is used because time spent waiting in glFinish() need not show up as CPU time of this
// thread.
BENCHMARK(BM_StreetDraggedWithRasterisation)->Unit(benchmark::kMillisecond)->UseRealTime();
