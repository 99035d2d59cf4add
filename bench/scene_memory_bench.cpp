#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cmath>
#include <string>

#include "BenchGame.h"
#include "ProcessMemory.h"
#include "app/PBase.h"
#include "app/SceneFactory.h"
#include "engine/Director.h"
#include "engine/TextureCache.h"
#include "engine/TransitionFade.h"

namespace {

using benchgame::game;
using benchgame::kFrameStep;

constexpr int kSceneChanges = 100;
constexpr int kPages = PBase::kPageLastGame - PBase::kPageWelcome + 1;
// A fade as the game makes it and two frames on the page. Only the last frame is
// drawn: the software rasteriser would take most of the time otherwise, and what
// a page holds is loaded when it is made.
constexpr float kFadeSeconds = 1.0f;
constexpr int kFramesPerVisit = 62;

constexpr double kMegabyte = 1024.0 * 1024.0;

// What the program's allocations hold now: unlike the resident size, this leaves
// out memory the C library keeps free for later.
double liveHeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

std::string megabytes(double bytes) {
    return std::to_string(std::lround(bytes / kMegabyte));
}

// Resident memory through 100 scene changes, every page in turn (seven cycles and
// two pages): its level before the first change, at the end of the first and of
// the last whole cycle and at the end, and the largest seen on a page, with that
// page's number. Whatever ran before in the process counts too, so `make bench`
// runs it alone.
void BM_Memory_HundredSceneChanges(benchmark::State& state) {
    if (!game().attach()) {
        state.SkipWithError("no headless GL or no generated content");
        return;
    }
    engine::Director& director = engine::Director::getInstance();
    for (auto _ : state) {
        benchgame::clearStage();
        const double start = static_cast<double>(desktop::residentBytes());
        double afterFirstCycle = 0;
        double afterLastCycle = 0;
        double largest = 0;
        int largestPage = 0;
        double largestTextures = 0;
        std::string cycles;
        std::string heapCycles;
        for (int change = 0; change < kSceneChanges; ++change) {
            const int page = PBase::kPageWelcome + change % kPages;
            director.replaceScene(
                engine::TransitionFade::create(kFadeSeconds, createPageScene(page)));
            director.setRenderer(nullptr);
            for (int frame = 1; frame < kFramesPerVisit; ++frame)
                director.mainLoop(kFrameStep);
            director.setRenderer(&game().renderer);
            director.mainLoop(kFrameStep);
            const double resident = static_cast<double>(desktop::residentBytes());
            if (resident > largest) {
                largest = resident;
                largestPage = page;
                largestTextures =
                    static_cast<double>(engine::TextureCache::getInstance().getTotalBytes());
            }
            if (change == kPages - 1)
                afterFirstCycle = resident;
            if (change % kPages == kPages - 1) {
                afterLastCycle = resident;
                cycles += (cycles.empty() ? "" : " ") + megabytes(resident);
                heapCycles += (heapCycles.empty() ? "" : " ") + megabytes(liveHeapBytes());
            }
        }
        const double end = static_cast<double>(desktop::residentBytes());
        state.counters["startMB"] = start / kMegabyte;
        state.counters["firstCycleMB"] = afterFirstCycle / kMegabyte;
        state.counters["endMB"] = end / kMegabyte;
        // Both at the end of a cycle, on the same page.
        state.counters["growthAfterFirstCycleMB"] = (afterLastCycle - afterFirstCycle) / kMegabyte;
        state.counters["largestMB"] = largest / kMegabyte;
        state.counters["largestOnPage"] = largestPage;
        state.counters["texturesOnLargestMB"] = largestTextures / kMegabyte;
        state.counters["peakMB"] = static_cast<double>(desktop::peakResidentBytes()) / kMegabyte;
        state.SetLabel("MB after each cycle, resident: " + cycles + "; live heap: " + heapCycles);
    }
    benchgame::clearStage();
}
BENCHMARK(BM_Memory_HundredSceneChanges)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
