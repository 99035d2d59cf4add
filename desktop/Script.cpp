/*
 * Parses the text of a run script into a list of commands, or into one error that names the file
 * and line. parseScript() strips the comment from each line, splits it into words, looks the first
 * up in the grammar table and checks the argument count; readArguments() then converts the words
 * by the command's kind. Nothing is executed here, and the first error ends the parsing.
 * loadScriptFile() only adds reading the file.
 */
#include "Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "FrameStep.h"

namespace desktop {

namespace {

using Kind = ScriptCommand::Kind;

// What a command word may be followed by. For a list command `count` is a minimum and
// readArguments() checks the rest of the shape; for the others it is exact.
struct Grammar {
    Kind kind;
    const char* arguments;  // for messages
    std::size_t count;      // the least, for a command that takes a list
    bool list = false;
};

// Built on the first call and shared afterwards. "pad" is entered as PadMove for all three of its
// actions; readArguments() changes the kind for press and release.
const std::map<std::string, Grammar>& grammar() {
    static const std::map<std::string, Grammar> commands = {
        {"wait", {Kind::Wait, "SECONDS", 1}},
        {"tap", {Kind::Tap, "X Y", 2}},
        {"tap-key", {Kind::TapKey, "KEY", 1}},
        {"drag", {Kind::Drag, "X1 Y1 X2 Y2 SECONDS", 5}},
        {"drag-key", {Kind::DragKey, "KEY X2 Y2 SECONDS", 4}},
        {"path", {Kind::Path, "X1 Y1 X2 Y2 ... XN YN SECONDS", 5, true}},
        {"setting", {Kind::Setting, "KEY VALUE", 2}},
        {"key", {Kind::Key, "back|menu", 1}},
        {"background", {Kind::Background, "", 0}},
        {"foreground", {Kind::Foreground, "", 0}},
        {"shot", {Kind::Shot, "NAME", 1}},
        {"expect-page", {Kind::ExpectPage, "N", 1}},
        {"quit", {Kind::Quit, "", 0}},
        {"pad", {Kind::PadMove, "move DX DY SECONDS | press | release", 1, true}},
    };
    return commands;
}

// The whole word must be a finite number: "1.5s" fails on the leftover text, "1e999" on errno, and
// "inf" and "nan", which strtod accepts, on isfinite. `value` is written even on failure, so look
// at the result first.
bool parseNumber(const std::string& text, double& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && errno == 0 && *end == '\0' && std::isfinite(value);
}

// The bounds matter where long is wider than int: 3000000000 fits a 64-bit long but is refused
// here. Unlike parseNumber(), a failure leaves `value` untouched.
bool parseInteger(const std::string& text, int& value) {
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || errno != 0 || *end != '\0' || parsed < std::numeric_limits<int>::min() ||
        parsed > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(parsed);
    return true;
}

// Shot names become file names inside the shots folder, so they stay plain.
bool isPlainName(const std::string& name) {
    // Both dot names pass the character test below but mean folders, so they are refused first. A
    // slash is not among the allowed characters, so a name cannot carry a path.
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!allowed)
            return false;
    }
    return true;
}

// Splits at any run of whitespace, which also drops the '\r' that a Windows line ending leaves
// after getline.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Fills the command from its arguments; returns what is wrong, or "".
std::string readArguments(const std::vector<std::string>& args, ScriptCommand& c) {
    // Runs parallel to `args`; an entry is meaningful only after number() or coordinate() has
    // succeeded for that index.
    std::vector<double> numbers(args.size());
    const auto number = [&](std::size_t index, const char* what) -> std::string {
        return parseNumber(args[index], numbers[index])
                   ? ""
                   : std::string("bad ") + what + " '" + args[index] + "'";
    };
    // Coordinates are kept as floats, so they must fit one.
    const auto coordinate = [&](std::size_t index, const char* what) -> std::string {
        std::string error = number(index, what);
        // 1e39 is a valid double but lies beyond the largest float, about 3.4e38.
        if (error.empty() && std::fabs(numbers[index]) > std::numeric_limits<float>::max())
            error = std::string("bad ") + what + " '" + args[index] + "'";
        return error;
    };
    // Besides being a number, a duration must not be negative and must be countable in frames,
    // because the runner works in whole frames. `seconds` is set even on an error, which does no
    // harm since the caller then drops the command.
    const auto duration = [&](std::size_t index) -> std::string {
        std::string error = number(index, "seconds");
        if (error.empty() && numbers[index] < 0)
            error = "seconds must not be negative";
        else if (error.empty() && !framesIn(numbers[index]))
            error = "seconds '" + args[index] + "' are too many to count";
        c.seconds = numbers[index];
        return error;
    };
    std::string error;
    switch (c.kind) {
        case Kind::Wait:
            return duration(0);
        case Kind::Tap:
            // The assignments inside the condition keep the message of the first bad argument, and
            // the || stops there, so y is not looked at when x is wrong.
            if (!(error = coordinate(0, "x")).empty() || !(error = coordinate(1, "y")).empty())
                return error;
            c.from = engine::Point(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
            return "";
        case Kind::Drag:
            for (std::size_t i = 0; i < 4; ++i) {
                if (!(error = coordinate(i, i % 2 == 0 ? "x" : "y")).empty())
                    return error;
            }
            c.from = engine::Point(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
            c.to = engine::Point(static_cast<float>(numbers[2]), static_cast<float>(numbers[3]));
            return duration(4);
        case Kind::DragKey:
            c.name = args[0];
            if (!(error = coordinate(1, "x")).empty() || !(error = coordinate(2, "y")).empty())
                return error;
            c.to = engine::Point(static_cast<float>(numbers[1]), static_cast<float>(numbers[2]));
            return duration(3);
        case Kind::Path:
            // Pairs plus one duration make an odd count: "0 0 50 80 2" is two points in 2 seconds,
            // while six words leave an x alone. The grammar's minimum of five already guarantees
            // two points.
            if (args.size() % 2 == 0)
                return "'path' takes X Y pairs then SECONDS; an x has no y";
            // The bound leaves out the last word, the duration: with five words `i` takes 0 and 2.
            for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
                if (!(error = coordinate(i, "x")).empty() ||
                    !(error = coordinate(i + 1, "y")).empty())
                    return error;
                c.points.emplace_back(static_cast<float>(numbers[i]),
                                      static_cast<float>(numbers[i + 1]));
            }
            return duration(args.size() - 1);
        case Kind::Setting:
            c.name = args[0];
            return parseInteger(args[1], c.value)
                       ? ""
                       : "bad setting value '" + args[1] + "' (a whole number in int range)";
        case Kind::TapKey:
            c.name = args[0];
            return "";
        case Kind::Key:
            if (args[0] == "back")
                c.key = engine::KeypadKey::Back;
            else if (args[0] == "menu")
                c.key = engine::KeypadKey::Menu;
            else
                return "unknown key '" + args[0] + "' (back or menu)";
            return "";
        case Kind::Shot:
            if (!isPlainName(args[0]))
                return "bad shot name '" + args[0] + "' (letters, digits, '-', '_', '.')";
            c.name = args[0];
            return "";
        case Kind::ExpectPage:
            return parseInteger(args[0], c.page) ? "" : "bad page number '" + args[0] + "'";
        case Kind::PadMove:
            // The grammar only made sure that there is an action word, so each action checks its
            // own argument count here.
            if (args[0] == "press" || args[0] == "release") {
                if (args.size() != 1)
                    return "'pad " + args[0] + "' takes no arguments";
                c.kind = args[0] == "press" ? Kind::PadPress : Kind::PadRelease;
                return "";
            }
            if (args[0] != "move")
                return "unknown pad action '" + args[0] + "' (move, press or release)";
            if (args.size() != 4)
                return "'pad move' takes arguments DX DY SECONDS";
            if (!(error = number(1, "dx")).empty() || !(error = number(2, "dy")).empty())
                return error;
            // A distance to travel, not a place: the runner shares it out over the frames.
            c.to = engine::Point(static_cast<float>(numbers[1]), static_cast<float>(numbers[2]));
            return duration(3);
        // Press and release get their kind above, not from the table; they are listed so that the
        // switch names every kind. The other three have no arguments left to read.
        case Kind::PadPress:
        case Kind::PadRelease:
        case Kind::Background:
        case Kind::Foreground:
        case Kind::Quit:
            return "";
    }
    return "";
}

}  // namespace

ScriptResult parseScript(const std::string& text, const std::string& file) {
    ScriptResult result;
    result.script.file = file;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // A '#' starts a comment anywhere, even inside a word: "shot a#b" is read as "shot a".
        // Blank and comment lines are skipped but still counted, so messages match the file's own
        // line numbers.
        const std::size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        std::vector<std::string> words = splitWords(line);
        if (words.empty())
            continue;
        // Clears the commands already gathered, so a failed result never holds the first half of a
        // script.
        const auto fail = [&](const std::string& what) {
            result.error = "script " + file + ":" + std::to_string(lineNumber) + ": " + what;
            result.script.commands.clear();
            return result;
        };
        const auto entry = grammar().find(words[0]);
        if (entry == grammar().end())
            return fail("unknown command '" + words[0] + "'");
        const Grammar& g = entry->second;
        std::vector<std::string> args(words.begin() + 1, words.end());
        // "tap 5" fails as tap needs exactly two arguments, while "path" with seven goes through
        // because five is only its minimum.
        if (g.list ? args.size() < g.count : args.size() != g.count) {
            return fail(std::string("'") + words[0] + "' takes " +
                        (g.count == 0 ? std::string("no arguments")
                                      : std::string("arguments ") + g.arguments));
        }
        ScriptCommand command;
        command.kind = g.kind;
        command.line = lineNumber;
        const std::string error = readArguments(args, command);
        if (!error.empty())
            return fail(error);
        result.script.commands.push_back(command);
    }
    return result;
}

ScriptResult loadScriptFile(const std::string& path) {
    // A folder opens like a file on Linux and reads as nothing.
    std::error_code error;
    // The error_code form does not throw: a missing path simply yields false and is then caught by
    // the stream check.
    const bool folder = std::filesystem::is_directory(path, error);
    std::ifstream in(path, std::ios::binary);
    if (folder || !in) {
        ScriptResult result;
        result.script.file = path;
        result.error =
            "script " + path + (folder ? ": is a folder, not a file" : ": cannot be read");
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseScript(text.str(), path);
}

}  // namespace desktop
