#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// What the command line asks of a run.
struct Options {
    bool headless = false;
    std::string scriptFile;
    std::string shotsDir = ".";
    int width = 1363;
    int height = 768;
    // Game time after which the run stops.
    std::optional<double> seconds;
    std::string traceFile;
    std::string dataDir;
    std::string assetsDir;
    // Fixes the game's random generator, so that a scripted run repeats exactly.
    std::optional<long> seed;
    bool simulateAds = false;
    // Game time the monkey plays by itself (headless only, instead of a script).
    std::optional<double> monkeySeconds;
    // A headless run draws one frame in this many.
    int drawEvery = 1;
    bool helpRequested = false;
};

struct OptionsResult {
    Options options;
    // Empty when the command line was understood.
    std::string error;
    bool ok() const { return error.empty(); }
};

// `arguments` excludes the program name.
OptionsResult parseOptions(const std::vector<std::string>& arguments);

std::string usageText();

// "1024x768" with both parts positive whole numbers.
bool parseFrameSize(const std::string& text, int& width, int& height);

// Stops after this many 1/60 s frames, or runs without end (nullopt).
std::optional<long> frameLimit(const Options& options);

}  // namespace desktop
