#include "DesktopRun.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "App.h"
#include "DesktopPaths.h"
#include "EngineInput.h"
#include "EngineScriptTarget.h"
#include "GLSurface.h"
#include "HeadlessLoop.h"
#include "Monkey.h"
#include "Options.h"
#include "ScriptRunner.h"
#include "ScriptWorld.h"
#include "TraceHooks.h"
#include "ViewFit.h"
#include "WindowLoop.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random48.h"
#include "engine/Renderer.h"
#include "engine/SdlAudioEngine.h"
#include "engine/Trace.h"

namespace desktop {

namespace {

constexpr const char* kTag = "snowpaw";

// Headless runs start their manual clock here, so runs repeat exactly.
constexpr std::int64_t kHeadlessLaunchMs = 0;

// Logs why the run cannot start; the status to exit with.
int cannotStart(const std::string& reason) {
    engine::logError(kTag, "cannot start: %s", reason.c_str());
    return kExitCannotRun;
}

// What keeps the run's folders from being used; empty when they are ready.
std::string prepareFiles(const Options& options, const DesktopPaths& paths) {
    if (!applyDesktopPaths(paths))
        return "the data folder cannot be used";
    engine::FileUtils::getInstance().setAssetRoot(options.assetsDir.empty() ? defaultAssetRoot()
                                                                            : options.assetsDir);
    if (options.scriptFile.empty())
        return "";
    std::error_code error;
    std::filesystem::create_directories(options.shotsDir, error);
    if (error)
        return "the shots folder " + options.shotsDir + " cannot be made: " + error.message();
    return "";
}

// The game's sound goes through SDL; headless runs stay silent whatever the machine has.
void installAudio(bool headless) {
    if (headless)
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AudioEngine::setInstance(std::make_unique<engine::SdlAudioEngine>());
}

// Made before the first SDL call of a run, so that it outlives the surface and
// stops the sound and SDL last, whichever way the run ends.
class SdlShutdown {
  public:
    SdlShutdown() = default;
    ~SdlShutdown() {
        engine::AudioEngine::getInstance().end();
        SDL_Quit();
    }
    SdlShutdown(const SdlShutdown&) = delete;
    SdlShutdown& operator=(const SdlShutdown&) = delete;
};

// Everything a started engine holds is let go while the GL context still exists.
void shutDownEngine() {
    engine::Director& director = engine::Director::getInstance();
    director.end();
    director.mainLoop(0);
    director.setRenderer(nullptr);
}

}  // namespace

int runDesktop(const Options& options, App& app) {
    std::optional<Script> script;
    if (!options.scriptFile.empty()) {
        ScriptResult loaded = loadScriptFile(options.scriptFile);
        if (!loaded.ok()) {
            std::fprintf(stderr, "%s\n", loaded.error.c_str());
            return kExitBadInput;
        }
        script = std::move(loaded.script);
    }

    installAudio(options.headless);
    installTracingLogSink();
    if (options.headless)
        engine::Clock::useManualTime(kHeadlessLaunchMs);
    const std::int64_t launchMs = engine::Clock::millisecond();
    engine::Trace::setLaunchTime(launchMs);
    if (!options.traceFile.empty() && !engine::Trace::open(options.traceFile))
        return kExitBadInput;
    const DesktopPaths paths = resolveDesktopPaths(options.dataDir, processEnvironment());
    if (const std::string problem = prepareFiles(options, paths); !problem.empty())
        return cannotStart(problem);
    // A monkey run without a seed picks one and reports it, so it can be repeated.
    std::optional<long> seed = options.seed;
    if (!seed && options.monkeySeconds)
        seed = static_cast<long>(std::random_device()() & 0x7fffffff);
    if (seed)
        engine::random48().fixSeed(*seed);

    const SdlShutdown sdlShutdown;
    std::unique_ptr<GLSurface> surface = GLSurface::create("Snowpaw", options.width, options.height,
                                                           options.headless, !options.headless);
    if (!surface) {
        return cannotStart("no OpenGL ES 3.0 surface of " + std::to_string(options.width) + "x" +
                           std::to_string(options.height) + " pixels");
    }
    engine::Renderer renderer;
    if (!renderer.init())
        return cannotStart("the renderer could not be set up on this GL");
    const PixelSize frame = surface->drawableSize();
    fitViewToFrame(frame.width, frame.height);
    engine::Director& director = engine::Director::getInstance();
    director.setRenderer(&renderer);
    traceSceneEntries(app.scriptWorld());
    if (!app.start(paths, options)) {
        shutDownEngine();
        return cannotStart("the game could not start");
    }

    EngineInput input(app);
    EngineScriptTarget target(input, app.scriptWorld(), options.shotsDir);
    std::optional<ScriptRunner> runner;
    if (script)
        runner.emplace(std::move(*script), target);
    std::optional<Monkey> monkey;
    if (options.monkeySeconds)
        monkey.emplace(target, app.scriptWorld(), *options.monkeySeconds,
                       static_cast<std::uint64_t>(*seed));
    ScriptRunner* scriptRunner = runner ? &*runner : nullptr;
    if (options.headless) {
        FrameDriver* driver = monkey ? static_cast<FrameDriver*>(&*monkey) : scriptRunner;
        runHeadlessLoop(*surface, driver, frameLimit(options), launchMs, options.drawEvery);
    } else {
        WindowLoop(*surface, input).run(scriptRunner, frameLimit(options));
    }

    shutDownEngine();
    engine::Trace::close();
    if (monkey) {
        std::fputs(monkey->report().c_str(), stdout);
        return monkey->pagesNotSeen().empty() ? kExitClean : kExitExpectationFailed;
    }
    return runner && runner->expectationFailed() ? kExitExpectationFailed : kExitClean;
}

}  // namespace desktop
