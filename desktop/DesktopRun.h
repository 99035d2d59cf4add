#pragma once

namespace desktop {

class App;
struct Options;

// Exit statuses of a run.
constexpr int kExitClean = 0;
// An expect-page failed, or the monkey never reached a page.
constexpr int kExitExpectationFailed = 1;
constexpr int kExitBadInput = 2;
// No GL, a frame too large, an unusable data or shots folder, a game that does not start.
constexpr int kExitCannotRun = 3;

// Sets up files, the trace, the GL surface and the engine, starts the app and
// plays the run, windowed or headless; returns the exit status.
int runDesktop(const Options& options, App& app);

}  // namespace desktop
