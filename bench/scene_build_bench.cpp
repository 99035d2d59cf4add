#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "app/PBase.h"
#include "app/SceneFactory.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

using benchgame::clearStage;
using benchgame::forgetLoadedFiles;
using benchgame::game;
using benchgame::kFrameStep;

enum class Files { Cached, Cold };

// From asking for the page to its first frame drawn: layout, pictures, sheets,
// rigs, the entry (with the purge after it) and one update and draw.
void changeTo(benchmark::State& state, engine::Scene* (*make)(int), int page, Files files) {
    if (!game().attach()) {
        state.SkipWithError("no headless GL or no generated content");
        return;
    }
    engine::Director& director = engine::Director::getInstance();
    clearStage();
    forgetLoadedFiles();
    if (files == Files::Cached) {
        director.replaceScene(make(page));
        director.mainLoop(kFrameStep);
        clearStage();
    }
    for (auto _ : state) {
        engine::Scene* scene = make(page);
        if (!scene) {
            state.SkipWithError("the page makes no scene");
            return;
        }
        director.replaceScene(scene);
        director.mainLoop(kFrameStep);
        state.PauseTiming();
        clearStage();
        if (files == Files::Cold)
            forgetLoadedFiles();
        state.ResumeTiming();
    }
    clearStage();
    state.SetLabel(files == Files::Cached ? "files cached" : "files read anew");
}

engine::Scene* emptyScene(int) {
    return engine::Scene::create();
}

// The floor every page stands on: a scene change to an empty scene and its frame.
void BM_SceneChange_EmptyScene(benchmark::State& state) {
    changeTo(state, emptyScene, 0, Files::Cached);
}
// The machine is shared: the median of a few runs is the figure to read.
void configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)
        ->MinTime(0.3)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_SceneChange_EmptyScene)->Apply(configure);

const bool kPageBenchmarks = [] {
    for (int page = PBase::kPageWelcome; page <= PBase::kPageLastGame; ++page) {
        for (Files files : {Files::Cached, Files::Cold}) {
            const std::string name = "BM_SceneChange_Page" + std::to_string(page) +
                                     (files == Files::Cached ? "_Warm" : "_Cold");
            configure(
                benchmark::RegisterBenchmark(name.c_str(), [page, files](benchmark::State& state) {
                    changeTo(state, createPageScene, page, files);
                }));
        }
    }
    return true;
}();

}  // namespace
