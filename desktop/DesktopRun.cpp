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
#include "AssetRoot.h"
#include "DesktopHost.h"
#include "DesktopLauncher.h"
#include "DesktopPaths.h"
#include "EngineInput.h"
#include "EngineScriptTarget.h"
#include "FixedFrame.h"
#include "GLSurface.h"
#include "GateDialog.h"
#include "HeadlessLoop.h"
#include "HostOverlay.h"
#include "MixedAudio.h"
#include "Monkey.h"
#include "Options.h"
#include "PadInput.h"
#include "PadPointer.h"
#include "ParentsGate.h"
#include "QuitGuard.h"
#include "ScriptRunner.h"
#include "ScriptWorld.h"
#include "StatsOverlay.h"
#include "StatsRecorder.h"
#include "TraceHooks.h"
#include "ViewFit.h"
#include "WindowIcon.h"
#include "WindowLoop.h"
#include "WindowSize.h"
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

// The installed content or the build tree's; empty when neither is there.
std::string defaultAssets() {
    return findAssetRoot(runningExecutable()).value_or("");
}

// What keeps the run's folders from being used; empty when they are ready.
std::string prepareFiles(const Options& options, const DesktopPaths& paths) {
    if (!applyDesktopPaths(paths))
        return "the data folder cannot be used";
    const std::string assets = options.assetsDir.empty() ? defaultAssets() : options.assetsDir;
    std::error_code folderError;
    if (!std::filesystem::is_directory(assets, folderError))
        return assets.empty() ? "no game content was found beside the program " +
                                    runningExecutable() + "; name its folder with --assets DIR"
                              : "--assets " + assets + " is not a folder";
    // The engine looks up paths it built from resolved ones (a particle's texture beside its
    // file) under the root again, which doubles a relative root.
    engine::FileUtils::getInstance().setAssetRoot(
        std::filesystem::absolute(assets, folderError).lexically_normal().string());
    if (options.scriptFile.empty())
        return "";
    std::error_code error;
    std::filesystem::create_directories(options.shotsDir, error);
    if (error)
        return "the shots folder " + options.shotsDir + " cannot be made: " + error.message();
    return "";
}

// The game's sound goes through SDL with the desktop's mix; headless runs stay
// silent whatever the machine has.
void installAudio(bool headless, bool muted) {
    if (headless)
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AudioEngine::setInstance(
        std::make_unique<MixedAudio>(std::make_unique<engine::SdlAudioEngine>(), muted));
}

// A window needs somewhere to appear; without one the run would play unseen.
bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

// The first window fits the screen unless the command line chose its size; a
// kiosk's frame is the whole screen, so full screen shows it without bars.
PixelSize windowSize(const Options& options) {
    if (options.headless || options.sizeChosen)
        return {options.width, options.height};
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return {options.width, options.height};
    SDL_DisplayMode screen{};
    if (options.kiosk && SDL_GetDesktopDisplayMode(0, &screen) == 0 && screen.w > 0 && screen.h > 0)
        return {screen.w, screen.h};
    return firstWindowSize(usableDisplayArea());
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
            std::fprintf(stderr, "%s\n", engine::escapeLogText(loaded.error).c_str());
            return kExitBadInput;
        }
        script = std::move(loaded.script);
    }

    if (!options.headless && !hasDisplay()) {
        std::fprintf(stderr,
                     "snowpaw: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are "
                     "unset); use --headless to run without one\n");
        return kExitCannotRun;
    }
    installAudio(options.headless, options.mute);
    installTracingLogSink();
    if (options.headless)
        engine::Clock::useManualTime(kHeadlessLaunchMs);
    const std::int64_t launchMs = engine::Clock::millisecond();
    engine::Trace::setLaunchTime(launchMs);
    if (!options.traceFile.empty() && !engine::Trace::open(options.traceFile))
        return kExitBadInput;
    StatsRecorder stats(app.scriptWorld());
    if (!options.statsFile.empty() && !stats.openFile(options.statsFile))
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

    // A kiosk still ends on a signal from the system, as any program does.
    if (options.kiosk)
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const SdlShutdown sdlShutdown;
    const PixelSize size = windowSize(options);
    std::unique_ptr<GLSurface> surface =
        GLSurface::create("Snowpaw", size.width, size.height, options.headless, !options.headless);
    if (!surface) {
        return cannotStart("no OpenGL ES 3.0 surface of " + std::to_string(size.width) + "x" +
                           std::to_string(size.height) + " pixels");
    }
    engine::Renderer renderer;
    if (!renderer.init())
        return cannotStart("the renderer could not be set up on this GL");
    const PixelSize frame = surface->drawableSize();
    const std::unique_ptr<FixedFrame> fixedFrame = FixedFrame::create(frame);
    if (!fixedFrame)
        return cannotStart("no frame of " + std::to_string(frame.width) + "x" +
                           std::to_string(frame.height) + " pixels to draw into");
    renderer.setScreenFramebuffer(fixedFrame->framebuffer());
    fitViewToFrame(frame.width, frame.height);
    engine::Director& director = engine::Director::getInstance();
    director.setRenderer(&renderer);
    if (!options.headless) {
        setWindowIcon(surface->window(),
                      engine::FileUtils::getInstance().getAssetRoot() + "/appIcon.png");
        if (options.kiosk)
            surface->setFullscreen(true);
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    traceSceneEntries(app.scriptWorld());

    // Made before the game starts, so the game's first requests find them.
    HostOverlay overlay;
    AnsweringGate answeringGate(options.gatePasses);
    DialogGate dialogGate(overlay);
    DesktopLauncher launcher(!options.headless);
    QuitGuard quitGuard(overlay, options.kiosk);
    HostServices services;
    services.gate = options.headless ? static_cast<ParentsGate*>(&answeringGate) : &dialogGate;
    services.launcher = &launcher;
    if (options.monkeySeconds) {
        // A monkey presses every key, and the menu key asks to quit.
        services.quit = [] {
            engine::log(engine::LogLevel::Info, kTag, "quit asked for; the run plays on");
        };
    } else {
        services.quit = [&quitGuard] { quitGuard.gameAsksToQuit(); };
    }
    app.setHostServices(services);
    if (!app.start(paths, options)) {
        shutDownEngine();
        app.setHostServices({});
        return cannotStart("the game could not start");
    }

    EngineInput input(app);
    input.setOverlay(&overlay);
    PadPointer pointer(input, overlay);
    EngineScriptTarget target(input, app.scriptWorld(), options.shotsDir);
    target.setOverlay(&overlay);
    target.setPointer(&pointer);
    std::optional<ScriptRunner> runner;
    if (script)
        runner.emplace(std::move(*script), target);
    std::optional<Monkey> monkey;
    if (options.monkeySeconds)
        monkey.emplace(target, app.scriptWorld(), *options.monkeySeconds,
                       static_cast<std::uint64_t>(*seed));
    ScriptRunner* scriptRunner = runner ? &*runner : nullptr;
    StatsOverlay statsOverlay;
    stats.setOverlay(&statsOverlay);
    if (options.headless) {
        FrameDriver* driver = monkey ? static_cast<FrameDriver*>(&*monkey) : scriptRunner;
        runHeadlessLoop(*surface, driver, frameLimit(options), launchMs, options.drawEvery);
    } else {
        PadInput pad(pointer, input);
        WindowLoop loop(*surface, input);
        loop.setStatsOverlay(&statsOverlay);
        loop.setFixedFrame(fixedFrame.get());
        loop.setPadInput(&pad);
        loop.setKiosk(options.kiosk);
        loop.run(scriptRunner, frameLimit(options));
    }

    shutDownEngine();
    app.setHostServices({});
    engine::Trace::close();
    if (monkey) {
        std::fputs(monkey->report().c_str(), stdout);
        return monkey->pagesNotSeen().empty() ? kExitClean : kExitExpectationFailed;
    }
    return runner && runner->expectationFailed() ? kExitExpectationFailed : kExitClean;
}

}  // namespace desktop
