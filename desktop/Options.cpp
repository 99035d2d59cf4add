/*
 * Turns the command line into an Options value, or into a message saying which argument was
 * refused. Parsing is driven by two tables, one of switches and one of options that take the next
 * argument, whose setters write straight into the result through references. Small strict parsers
 * below check the values before the run sees them. Rules that involve two options are checked
 * after the loop, so the order of arguments does not matter to them. A separate step then works
 * out from the finished options how many frames the run may last.
 */
#include "Options.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>

#include "FrameStep.h"

namespace desktop {

namespace {

// A headless run with nothing to do still ends.
constexpr double kDefaultHeadlessSeconds = 10;

bool parseWholeNumber(const std::string& text, int& value) {
    // Six digits at most, so the largest value is 999999 and atoi cannot overflow an int. Leading
    // zeros count towards the six.
    if (text.empty() || text.size() > 6)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    value = std::atoi(text.c_str());
    // Signs were refused above, so only zero is left to turn away here: "0" and "000" both fail.
    return value > 0;
}

// A time the run can count in frames.
bool parseSeconds(const std::string& text, double& seconds) {
    // On an empty string strtod would stop at the terminator and give 0, which the end check below
    // would take for a number.
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an older error would otherwise
    // make a good value fail.
    errno = 0;
    seconds = std::strtod(text.c_str(), &end);
    // The whole text must be used up: "2.5" passes, "2.5s" stops at the 's' and fails. Asking
    // framesIn here means frameLimit can later convert an accepted time without getting nullopt,
    // which would mean a run without end.
    return errno == 0 && *end == '\0' && framesIn(seconds).has_value();
}

bool parseSeed(const std::string& text, long& seed) {
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    // Base 10 is fixed, so "010" is ten and not eight. Negative seeds are accepted, and a number
    // too large for a long is refused through errno.
    seed = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

}  // namespace

bool parseFrameSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    int w = 0;
    int h = 0;
    // The split is at the first 'x', so "10x20x30" leaves "20x30" as the height, which fails on
    // its second 'x'.
    if (!parseWholeNumber(text.substr(0, x), w) || !parseWholeNumber(text.substr(x + 1), h))
        return false;
    // The caller's numbers change only once both parts are good, so a refused size leaves the
    // defaults in place.
    width = w;
    height = h;
    return true;
}

OptionsResult parseOptions(const std::vector<std::string>& arguments) {
    OptionsResult result;
    Options& o = result.options;
    using Setter = std::function<bool(const std::string&)>;
    // Makes a setter for a plain text option. It holds a reference to the field, so it may be used
    // only while result is alive; the tables are local to this call for that reason. An empty
    // value is refused.
    const auto text = [](std::string& field) {
        return [&field](const std::string& value) {
            field = value;
            return !value.empty();
        };
    };
    const std::map<std::string, Setter> withValue = {
        {"--script", text(o.scriptFile)},
        {"--shots", text(o.shotsDir)},
        {"--trace", text(o.traceFile)},
        {"--stats", text(o.statsFile)},
        {"--data-dir", text(o.dataDir)},
        {"--assets", text(o.assetsDir)},
        {"--language", text(o.language)},
        {"--size",
         [&o](const std::string& v) {
             o.sizeChosen = true;
             return parseFrameSize(v, o.width, o.height);
         }},
        {"--seconds",
         [&o](const std::string& v) {
             // parseSeconds may write its output even when it fails, so a local takes the number
             // and the optional stays unset on a bad value.
             double seconds = 0;
             if (!parseSeconds(v, seconds))
                 return false;
             o.seconds = seconds;
             return true;
         }},
        {"--gate",
         [&o](const std::string& v) {
             o.gatePasses = v == "pass";
             return v == "pass" || v == "fail";
         }},
        {"--monkey",
         [&o](const std::string& v) {
             double seconds = 0;
             if (!parseSeconds(v, seconds))
                 return false;
             o.monkeySeconds = seconds;
             return true;
         }},
        {"--draw-every", [&o](const std::string& v) { return parseWholeNumber(v, o.drawEvery); }},
        {"--seed",
         [&o](const std::string& v) {
             long seed = 0;
             if (!parseSeed(v, seed))
                 return false;
             o.seed = seed;
             return true;
         }},
    };
    const std::map<std::string, bool*> flags = {
        {"--headless", &o.headless}, {"--simulate-ads", &o.simulateAds}, {"--kiosk", &o.kiosk},
        {"--mute", &o.mute},         {"--help", &o.helpRequested},
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Switches take no value, so they are done before the lookup that would use up the next
        // argument.
        if (auto flag = flags.find(name); flag != flags.end()) {
            *flag->second = true;
            continue;
        }
        auto option = withValue.find(name);
        if (option == withValue.end()) {
            result.error = "unknown option '" + name + "'";
            return result;
        }
        if (i + 1 >= arguments.size()) {
            result.error = name + " needs a value";
            return result;
        }
        // Takes the next argument whatever it looks like: "--script --mute" names a script file
        // "--mute" and mutes nothing. The step of i also keeps the value from being read as an
        // option. An option given twice keeps its last value.
        const std::string& value = arguments[++i];
        if (!option->second(value)) {
            result.error = "bad value '" + value + "' for " + name;
            return result;
        }
    }
    // Checked only here because "--monkey 60 --headless" is as good as the other order.
    if (o.monkeySeconds && !o.headless)
        result.error = "--monkey needs --headless";
    else if (o.monkeySeconds && !o.scriptFile.empty())
        result.error = "--monkey and --script cannot be combined";
    return result;
}

// The text is kept by hand and the parser does not read it. A new option needs its entry in a
// table above as well as a line here, and defaults quoted here, such as 1363x768, must follow
// those in Options.
std::string usageText() {
    return "usage: snowpaw [--headless] [--script FILE] [--shots DIR] [--size WxH]\n"
           "               [--seconds N] [--trace FILE] [--data-dir DIR] [--assets DIR]\n"
           "               [--seed N] [--simulate-ads] [--language NAME] [--stats FILE]\n"
           "               [--gate pass|fail] [--kiosk] [--mute] [--monkey SECONDS]\n"
           "               [--draw-every N]\n"
           "\n"
           "  --headless       render off-screen on a fixed 1/60 s frame step\n"
           "  --script FILE    play the commands in FILE, one per line, '#' comments:\n"
           "                     wait SECONDS | tap X Y | tap-key KEY\n"
           "                     drag X1 Y1 X2 Y2 SECONDS | drag-key KEY X2 Y2 SECONDS\n"
           "                     path X1 Y1 X2 Y2 ... XN YN SECONDS  (one touch along the\n"
           "                       points at an even pace, lifted at the last)\n"
           "                     setting KEY VALUE  (stores a whole number in the settings)\n"
           "                     key back|menu | background | foreground | shot NAME\n"
           "                     expect-page N | quit\n"
           "                     pad move DX DY SECONDS | pad press | pad release\n"
           "                       (the mitten pointer, in design units)\n"
           "  --shots DIR      where 'shot' writes NAME.png (default .)\n"
           "  --size WxH       frame size in pixels (default 1363x768 headless; a window\n"
           "                   fits the screen)\n"
           "  --seconds N      stop after N seconds of game time\n"
           "  --trace FILE     write one JSON event per line\n"
           "  --data-dir DIR   keep settings, album and temporary files under DIR\n"
           "  --assets DIR     read the game's content from DIR (default: ../share/snowpaw\n"
           "                   beside the program, or the assets of its build tree)\n"
           "  --seed N         seed the game's random numbers, so a run repeats exactly\n"
           "  --simulate-ads   pretend an advert banner is shown\n"
           "  --language NAME  speak NAME (German, de, de_DE.UTF-8 ...) in this run; by\n"
           "                   default the language chosen before, else the locale's\n"
           "  --stats FILE     write frame statistics, one JSON line per second of game\n"
           "                   time (in the window F3 shows them on screen)\n"
           "  --gate pass|fail how a headless run answers the parents' gate (default fail);\n"
           "                   a window always asks\n"
           "  --kiosk          full screen; quitting needs the parents' keys\n"
           "  --mute           start with music and effects off (the saved switches stay)\n"
           "  --monkey SECONDS play by itself for SECONDS of game time (with --headless):\n"
           "                   random taps, drags, paths, holds and keys, and now and\n"
           "                   then a walk into a page not seen yet; prints the pages\n"
           "                   visited at the end (repeat a run with its --seed)\n"
           "  --draw-every N   headless: draw one frame in N, run the others undrawn\n"
           "\n"
           "exit status: 0 clean, 1 an expect-page failed or the monkey missed a page,\n"
           "2 bad command line or script, "
           "3 the run cannot start\n";
}

// The first rule that fits wins: with --seconds 10 and --monkey 60 the run stops after 10 seconds
// of game time. A headless script without --seconds has no limit here, nor has a window without
// either time.
std::optional<long> frameLimit(const Options& options) {
    if (options.seconds)
        return framesIn(*options.seconds);
    if (options.monkeySeconds)
        return framesIn(*options.monkeySeconds);
    if (options.headless && options.scriptFile.empty())
        return framesIn(kDefaultHeadlessSeconds);
    return std::nullopt;
}

}  // namespace desktop
