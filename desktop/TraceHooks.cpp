/*
 * Installs two callbacks in the engine: a log sink that prints to stderr and passes errors on to
 * the trace, and a scene listener that traces page numbers.
 */
#include "TraceHooks.h"

#include <cstdio>

#include "ScriptWorld.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace desktop {

namespace {
#ifdef NDEBUG
constexpr bool kPrintsDebugLines = false;
#else
constexpr bool kPrintsDebugLines = true;
#endif
}  // namespace

void installTracingLogSink() {
    engine::setLogSink(
        [](engine::LogLevel level, const std::string& tag, const std::string& message) {
            if (level == engine::LogLevel::Debug && !kPrintsDebugLines)
                return;
            std::fprintf(stderr, "%c/%s: %s\n", engine::logLevelLetter(level), tag.c_str(),
                         message.c_str());
            if (level == engine::LogLevel::Error)
                engine::Trace::emit("error", {{"what", message}});
        });
}

void traceSceneEntries(ScriptWorld& world) {
    // The listener holds a reference to world, which must live as long as the listener stays
    // installed.
    engine::Director::getInstance().setSceneEnteredListener([&world](engine::Scene* scene) {
        // Tests whether there is a number, not its value, so page 0 is traced too.
        if (std::optional<int> page = world.pageNumberOf(scene))
            engine::Trace::emit("scene", {{"page", *page}});
    });
}

}  // namespace desktop
