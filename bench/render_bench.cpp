/*
 * Measures the engine's frame loop over a scene of swaying sprites, at three scene sizes.
 * startScene enters the shared GL stage, resets the Director and draws one frame before the clock
 * starts; each benchmark then drives mainLoop with a fixed step, and finishScene reports and takes
 * the scene down. The two benchmarks differ in whether the wait in glFinish is timed.
 */
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include "GLStage.h"
#include "MovingSprites.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace {

using namespace engine;
namespace scene = bench::moving_sprites;

// The texture is left to the autorelease pool, so a caller has to put it to use before the pool is
// next cleared.
Texture2D* makeTexture(int index) {
    const std::vector<std::uint8_t> pixels = scene::discPixels(index);
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), scene::kTextureSize, scene::kTextureSize, true);
    texture->autorelease();
    return texture;
}

// The moving sprites, each texture's sprites under a parent of their own.
Scene* buildScene(int spriteCount) {
    Scene* built = Scene::create();
    Texture2D* textures[scene::kTextureCount];
    Node* groups[scene::kTextureCount];
    // With one parent for each texture, sprites that share a texture sit next to each other in the
    // tree, which lets the renderer batch them.
    for (int t = 0; t < scene::kTextureCount; ++t) {
        textures[t] = makeTexture(t);
        groups[t] = Node::create();
        built->addChild(groups[t]);
    }
    for (int i = 0; i < spriteCount; ++i) {
        const scene::Placement at = scene::placement(i);
        Sprite* sprite = Sprite::createWithTexture(textures[scene::textureOf(i)]);
        sprite->setPosition(at.x, at.y);
        sprite->setRotation(at.rotation);
        groups[scene::textureOf(i)]->addChild(sprite);
        const Point sway(scene::kSwayX, scene::kSwayY);
        // The second move undoes the first, so a sprite is back at its start every two seconds and
        // does not drift however long the loop runs.
        auto* swayAction =
            Sequence::create(MoveBy::create(1.0f, sway), MoveBy::create(1.0f, -sway));
        sprite->runAction(RepeatForever::create(swayAction));
    }
    return built;
}

// Starts a frame loop over a fresh scene of state.range(0) sprites; false when there is no GL.
bool startScene(benchmark::State& state) {
    if (!bench::glStage().enter()) {
        state.SkipWithError("no headless GL context");
        return false;
    }
    Director& director = Director::getInstance();
    director.reset();
    director.setRenderer(&bench::glStage().renderer);
    director.runWithScene(buildScene(static_cast<int>(state.range(0))));
    // Draws a first frame untimed, so that one-off setup and its rasterising are over before the
    // loop.
    director.mainLoop(1.0f / 60);
    glFinish();
    return true;
}

// Reads the last frame's statistics before the reset. The per-sprite rate is inverted into a time:
// 1000 sprites in a 2 ms frame give 2 microseconds each.
void finishScene(benchmark::State& state) {
    const FrameStats& frame = bench::glStage().renderer.getLastFrameStats();
    state.counters["draw_calls"] = frame.drawCalls;
    // Seconds a sprite, printed with an SI prefix (u = microseconds).
    state.counters["per_sprite"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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
        // Empties the GL queue off the clock; otherwise the next timed frame could wait for this
        // one's drawing.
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
// Wall time, because the main thread's CPU time would miss work the rasteriser does on other
// threads. The fps counter is then a rate over wall time too.
BENCHMARK(BM_FrameWithRasterisation)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
