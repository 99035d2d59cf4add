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
    // --size was given; otherwise a window fits the display.
    bool sizeChosen = false;
    // Game time after which the run stops.
    std::optional<double> seconds;
    std::string traceFile;
    // One JSON line of frame statistics per second of game time.
    std::string statsFile;
    std::string dataDir;
    std::string assetsDir;
    // Fixes the game's random generator, so that a scripted run repeats exactly.
    std::optional<long> seed;
    bool simulateAds = false;
    // The language of this run's voices, as --language named it; empty for the stored one.
    std::string language;
    // Headless runs answer every parents' gate this way; a window always asks.
    bool gatePasses = false;
    // Full screen, and only the parents' chord quits.
    bool kiosk = false;
    // Music and effects start muted; the stored switches are left as they are.
    bool mute = false;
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
