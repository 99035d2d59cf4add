/*
 * Parses each input as a script and checks the promises a caller depends on. A failed parse must
 * yield no commands and an error that starts with the script's name; a successful one must yield
 * commands with increasing lines, finite numbers and usable names. Valid text is then parsed a
 * second time to see that the result repeats. Nothing is run, so no game or stage is needed.
 */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "Script.h"

namespace {

using Kind = desktop::ScriptCommand::Kind;

bool finite(const engine::Point& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// What the runner relies on for every command of a script that parsed.
void checkCommand(const desktop::ScriptCommand& c, int previousLine) {
    if (c.line <= previousLine || !std::isfinite(c.seconds) || c.seconds < 0 || !finite(c.from) ||
        !finite(c.to))
        std::abort();
    switch (c.kind) {
        case Kind::Path:
            if (c.points.size() < 2)
                std::abort();
            for (const engine::Point& p : c.points) {
                if (!finite(p))
                    std::abort();
            }
            break;
        case Kind::Shot:
            // The name must be one plain path component: "a/b" aborts, and so do the two names
            // that mean a folder.
            if (c.name.empty() || c.name == "." || c.name == ".." ||
                c.name.find('/') != std::string::npos)
                std::abort();
            break;
        case Kind::TapKey:
        case Kind::DragKey:
        case Kind::Setting:
            if (c.name.empty())
                std::abort();
            break;
        default:
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const desktop::ScriptResult result = desktop::parseScript(text, "fuzz.script");
    // The file name must come back even from a failed parse, so this is tested before ok().
    if (result.script.file != "fuzz.script")
        std::abort();
    if (!result.ok()) {
        // A bad script runs nothing and says where it went wrong.
        if (!result.script.commands.empty() || result.error.rfind("script fuzz.script:", 0) != 0)
            std::abort();
        return 0;
    }
    int previousLine = 0;
    for (const desktop::ScriptCommand& command : result.script.commands) {
        checkCommand(command, previousLine);
        previousLine = command.line;
    }
    // Parsing is a pure function of the text.
    if (desktop::parseScript(text, "fuzz.script").script.commands.size() !=
        result.script.commands.size())
        std::abort();
    return 0;
}
