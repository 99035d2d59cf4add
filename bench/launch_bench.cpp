#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the game program with these arguments, its output dropped; true when it
// exits cleanly.
bool runProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string program = SNOWPAW_BENCH_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> owned = arguments;
    for (std::string& argument : owned)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void timeRuns(benchmark::State& state, const std::vector<std::string>& arguments) {
    const fs::path data =
        fs::temp_directory_path() / ("snowpaw-launch-bench-" + std::to_string(getpid()));
    std::vector<std::string> withData = arguments;
    withData.insert(withData.end(), {"--data-dir", data.string()});
    if (!runProgram(withData)) {
        state.SkipWithError("the program does not run");
        return;
    }
    for (auto _ : state)
        runProgram(withData);
    std::error_code error;
    fs::remove_all(data, error);
}

// The peer: the same program starting, printing its help and ending.
void BM_Launch_HelpOnly(benchmark::State& state) {
    timeRuns(state, {"--help"});
}
BENCHMARK(BM_Launch_HelpOnly)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// From the start of the process to its first frame drawn (the splash), and the
// shutdown after it: a headless run of one frame.
void BM_Launch_ToFirstFrame(benchmark::State& state) {
    timeRuns(state, {"--headless", "--seconds", "0.0167"});
}
BENCHMARK(BM_Launch_ToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
