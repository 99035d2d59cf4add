// The peer of the moving-sprite benchmarks: the same scene drawn with SDL's own
// renderer (SDL_RenderCopyEx) through its GL ES back end, so both go to the same
// software rasteriser with the same thread count.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <vector>

#include "GLStage.h"
#include "MovingSprites.h"

namespace {

namespace scene = bench::moving_sprites;

class SdlPeer {
  public:
    SdlPeer() {
        // The engine's surface set SDL up on the offscreen driver first.
        if (!bench::glStage().ready)
            return;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // The engine samples its textures smoothly too.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window_ = SDL_CreateWindow("peer", 0, 0, bench::kFrameWidth, bench::kFrameHeight,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!renderer_)
            return;
        for (int t = 0; t < scene::kTextureCount; ++t) {
            SDL_Texture* texture =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                  scene::kTextureSize, scene::kTextureSize);
            const std::vector<std::uint8_t> pixels = scene::discPixels(t);
            SDL_UpdateTexture(texture, nullptr, pixels.data(), scene::kTextureSize * 4);
            // Premultiplied pixels, blended as the engine blends them.
            SDL_SetTextureBlendMode(
                texture, SDL_ComposeCustomBlendMode(
                             SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                             SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                             SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
            textures_.push_back(texture);
        }
    }
    ~SdlPeer() {
        for (SDL_Texture* texture : textures_)
            SDL_DestroyTexture(texture);
        if (renderer_)
            SDL_DestroyRenderer(renderer_);
        if (window_)
            SDL_DestroyWindow(window_);
    }
    SdlPeer(const SdlPeer&) = delete;
    SdlPeer& operator=(const SdlPeer&) = delete;

    bool ready() const { return renderer_ != nullptr; }

    // One frame of spriteCount sprites `seconds` into the sway, sprites grouped
    // by texture as the engine's scene draws them.
    void drawFrame(int spriteCount, float seconds) {
        float dx = 0, dy = 0;
        scene::swayOffset(seconds, dx, dy);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const float half = scene::kTextureSize / 2.0f;
        for (int t = 0; t < scene::kTextureCount; ++t) {
            for (int i = t; i < spriteCount; i += scene::kTextureCount) {
                const scene::Placement at = scene::placement(i);
                // SDL measures y from the top.
                SDL_FRect target{at.x + dx - half, bench::kFrameHeight - (at.y + dy) - half,
                                 scene::kTextureSize, scene::kTextureSize};
                SDL_RenderCopyExF(renderer_, textures_[t], nullptr, &target, at.rotation, nullptr,
                                  SDL_FLIP_NONE);
            }
        }
        SDL_RenderFlush(renderer_);
    }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
};

SdlPeer& peer() {
    static SdlPeer instance;
    return instance;
}

bool startPeer(benchmark::State& state) {
    if (!peer().ready()) {
        state.SkipWithError("no SDL renderer on the headless GL driver");
        return false;
    }
    peer().drawFrame(static_cast<int>(state.range(0)), 0);
    glFinish();
    return true;
}

void reportPerSprite(benchmark::State& state) {
    state.counters["per_sprite"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Position updates and SDL's command submission; the rasteriser's wait is left out.
void BM_SdlPeerFrameWork(benchmark::State& state) {
    if (!startPeer(state))
        return;
    const int sprites = static_cast<int>(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        peer().drawFrame(sprites, static_cast<float>(++frame) / 60);
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    reportPerSprite(state);
}

void BM_SdlPeerFrameWithRasterisation(benchmark::State& state) {
    if (!startPeer(state))
        return;
    const int sprites = static_cast<int>(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        peer().drawFrame(sprites, static_cast<float>(++frame) / 60);
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    reportPerSprite(state);
}

}  // namespace

BENCHMARK(BM_SdlPeerFrameWork)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlPeerFrameWithRasterisation)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
