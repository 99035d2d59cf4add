#pragma once

namespace desktop {

class ScriptWorld;

// Log lines go to stderr (debug lines only in debug builds); error lines also
// become {"ev":"error","what":...} trace events.
void installTracingLogSink();

// Every scene with a page number leaves {"ev":"scene","page":N} as it enters.
void traceSceneEntries(ScriptWorld& world);

}  // namespace desktop
