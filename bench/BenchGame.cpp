/*
 * Brings the game up once per process for the benchmarks: a GL surface and renderer, a temporary
 * settings folder, recording audio and the director's view. The constructor sets `ready` only at
 * its very end, so an early return leaves it false. Callers must get true from attach() before
 * drawing, because the director is shared and attach() puts this game's context, view size and
 * renderer back in force. Clearing the stage and the caches works on engine singletons and does
 * not need the Game object.
 */
#include "BenchGame.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GLSurface.h"
#include "app/Config.h"
#include "app/GameManager.h"
#include "app/Globals.h"
#include "engine/AudioEngine.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/RecordingAudioEngine.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "engine/View.h"
#include "skeleton/ZySkeletonDataCache.h"
#include "toolkit/ZyUtils.h"

namespace benchgame {

namespace {

namespace fs = std::filesystem;

constexpr int kFrameWidth = 1363;
constexpr int kFrameHeight = 768;

// Kept at namespace level because an atexit handler takes no argument and so cannot be handed the
// path.
fs::path settingsFolder;

void removeSettingsFolder() {
    // The error_code overload keeps a failed removal from throwing while the process exits.
    std::error_code error;
    fs::remove_all(settingsFolder, error);
}

}  // namespace

Game::Game() {
    engine::setLogSink(
        [](engine::LogLevel level, const std::string& tag, const std::string& message) {
            if (level == engine::LogLevel::Error)
                std::fprintf(stderr, "E/%s: %s\n", tag.c_str(), message.c_str());
        });
    surface = desktop::GLSurface::create("bench", kFrameWidth, kFrameHeight, true, false);
    // Returning here leaves `ready` false, so attach() stops before it touches a null surface.
    if (!surface || !renderer.init())
        return;
    // The process id keeps the folders of benchmark runs going on at the same time apart.
    settingsFolder = fs::temp_directory_path() / ("snowpaw-game-bench-" + std::to_string(getpid()));
    fs::create_directories(settingsFolder);
    std::atexit(removeSettingsFolder);
    engine::FileUtils::getInstance().setAssetRoot(SNOWPAW_BENCH_ASSET_ROOT);
    engine::FileUtils::getInstance().setWritablePath(settingsFolder.string());
    engine::UserDefault::getInstance().reload((settingsFolder / "settings.txt").string());
    engine::AudioEngine::setInstance(std::make_unique<engine::RecordingAudioEngine>());
    GameManager::resetSharedGameManager();
    ZyUtils::start(Config::kPackageIdentifier);
    engine::Director& director = engine::Director::getInstance();
    director.getView()->setFrameSize(kFrameWidth, kFrameHeight);
    director.getView()->setDesignResolutionSize(kFrameWidth, kFrameHeight,
                                                engine::ResolutionPolicy::NoBorder);
    TO_SCALE_WIDTH = director.getVisibleSize().width / kFrameWidth;
    TO_SCALE_HEIGHT = director.getVisibleSize().height / kFrameHeight;
    director.setRenderer(&renderer);
    ready = fs::is_directory(fs::path(SNOWPAW_BENCH_ASSET_ROOT) / "game/json");
}

bool Game::attach() {
    if (!ready || !surface->makeCurrent())
        return false;
    engine::Director& director = engine::Director::getInstance();
    director.getView()->setFrameSize(kFrameWidth, kFrameHeight);
    director.getView()->setDesignResolutionSize(kFrameWidth, kFrameHeight,
                                                engine::ResolutionPolicy::NoBorder);
    director.setRenderer(&renderer);
    return true;
}

Game& game() {
    static Game instance;
    return instance;
}

void forgetLoadedFiles() {
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::TextureCache::getInstance().removeAllTextures();
    ZySkeletonDataCache::getInstance().removeUnusedSkeletonData();
}

void clearStage() {
    engine::Director& director = engine::Director::getInstance();
    director.replaceScene(engine::Scene::create());
    director.mainLoop(kFrameStep);
    // Cleared after the frame, so that objects autoreleased while it ran are let go too.
    engine::AutoreleasePool::getInstance().clear();
}

}  // namespace benchgame
