#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <memory>
#include <vector>

#include "GLSurface.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/IntervalActions.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/View.h"

namespace {

using namespace engine;

constexpr int kFrameWidth = 1363;
constexpr int kFrameHeight = 768;

// One headless GL surface and renderer for the whole benchmark run.
struct Stage {
    std::unique_ptr<desktop::GLSurface> surface;
    Renderer renderer;
    bool ready = false;

    Stage() {
        surface = desktop::GLSurface::create("bench", kFrameWidth, kFrameHeight, true, false);
        if (!surface || !renderer.init())
            return;
        Director& director = Director::getInstance();
        director.getView()->setFrameSize(kFrameWidth, kFrameHeight);
        director.getView()->setDesignResolutionSize(kFrameWidth, kFrameHeight,
                                                    ResolutionPolicy::NoBorder);
        ready = true;
    }
};

Stage& stage() {
    static Stage instance;
    return instance;
}

Texture2D* makeTexture(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const int size = 32;
    std::vector<std::uint8_t> pixels(size * size * 4);
    for (int i = 0; i < size * size; ++i) {
        int x = i % size - size / 2, y = i / size - size / 2;
        std::uint8_t alpha = x * x + y * y < (size / 2) * (size / 2) ? 255 : 0;
        pixels[i * 4 + 0] = static_cast<std::uint8_t>(r * alpha / 255);
        pixels[i * 4 + 1] = static_cast<std::uint8_t>(g * alpha / 255);
        pixels[i * 4 + 2] = static_cast<std::uint8_t>(b * alpha / 255);
        pixels[i * 4 + 3] = alpha;
    }
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), size, size, true);
    texture->autorelease();
    return texture;
}

// A scene of moving sprites from four textures, each texture under its own parent.
Scene* buildScene(int spriteCount) {
    Scene* scene = Scene::create();
    Texture2D* textures[4] = {makeTexture(255, 80, 80), makeTexture(80, 255, 80),
                              makeTexture(80, 80, 255), makeTexture(255, 255, 255)};
    Node* groups[4];
    for (Node*& group : groups) {
        group = Node::create();
        scene->addChild(group);
    }
    for (int i = 0; i < spriteCount; ++i) {
        Sprite* sprite = Sprite::createWithTexture(textures[i % 4]);
        sprite->setPosition(static_cast<float>((i * 37) % kFrameWidth),
                            static_cast<float>((i * 53) % kFrameHeight));
        sprite->setRotation(static_cast<float>(i % 360));
        groups[i % 4]->addChild(sprite);
        auto* sway = Sequence::create(MoveBy::create(1.0f, Point(30, 10)),
                                      MoveBy::create(1.0f, Point(-30, -10)));
        sprite->runAction(RepeatForever::create(sway));
    }
    return scene;
}

// Starts a frame loop over a fresh scene of spriteCount sprites; false when there is no GL.
bool startScene(benchmark::State& state) {
    if (!stage().ready) {
        state.SkipWithError("no headless GL context");
        return false;
    }
    Director& director = Director::getInstance();
    director.reset();
    director.setRenderer(&stage().renderer);
    director.runWithScene(buildScene(static_cast<int>(state.range(0))));
    director.mainLoop(1.0f / 60);
    glFinish();
    return true;
}

void finishScene(benchmark::State& state) {
    state.counters["draw_calls"] = stage().renderer.getLastFrameStats().drawCalls;
    Director& director = Director::getInstance();
    director.setRenderer(nullptr);
    director.reset();
}

// update + batching + submission; the rasteriser may still be busy afterwards.
void BM_FrameEngineWork(benchmark::State& state) {
    if (!startScene(state))
        return;
    for (auto _ : state) {
        Director::getInstance().mainLoop(1.0f / 60);
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    finishScene(state);
}

// The whole frame, waiting until the software rasteriser has drawn it.
void BM_FrameWithRasterisation(benchmark::State& state) {
    if (!startScene(state))
        return;
    for (auto _ : state) {
        Director::getInstance().mainLoop(1.0f / 60);
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    finishScene(state);
}

}  // namespace

BENCHMARK(BM_FrameEngineWork)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithRasterisation)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
