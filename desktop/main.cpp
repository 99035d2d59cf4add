#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "DemoScene.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/View.h"

namespace {

struct Options {
    bool headless = false;
    double seconds = 10;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            options.seconds = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: snowpaw [--headless] [--seconds N]\n");
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options))
        return 2;

    engine::Director& director = engine::Director::getInstance();
    director.getView()->setFrameSize(1363, 768);
    director.getView()->setDesignResolutionSize(1363, 768, engine::ResolutionPolicy::NoBorder);
    if (options.headless)
        engine::Clock::useManualTime(0);

    DemoScene* scene = DemoScene::create();
    director.runWithScene(scene);

    const float frame = 1.0f / 60;
    const int frames = static_cast<int>(options.seconds * 60);
    for (int i = 0; i < frames && !director.isEnded(); ++i) {
        director.mainLoop(frame);
        if (options.headless) {
            engine::Clock::advance(static_cast<int64_t>(frame * 1000));
            continue;
        }
        if (i % 6 == 0)
            std::printf("\033[H\033[2J%s", scene->renderAsText(80, 20).c_str());
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
    director.end();
    director.mainLoop(0);
    return 0;
}
