#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/KeypadDispatcher.h"

namespace desktop {

// One line of a run script.
struct ScriptCommand {
    enum class Kind {
        Wait,     // seconds
        Tap,      // from
        TapKey,   // name = layout key
        Drag,     // from, to, seconds
        DragKey,  // name = layout key, to, seconds
        Path,     // points, seconds
        Setting,  // name = settings key, value
        Key,      // key
        Background,
        Foreground,
        Shot,        // name = file name without extension
        ExpectPage,  // page
        Quit,
        PadMove,  // to = the distance, seconds
        PadPress,
        PadRelease,
    };

    Kind kind = Kind::Quit;
    int line = 0;
    std::string name;
    engine::Point from;  // design coordinates, y up
    engine::Point to;
    std::vector<engine::Point> points;  // two at least
    double seconds = 0;
    engine::KeypadKey key = engine::KeypadKey::Back;
    int page = 0;
    int value = 0;
};

struct Script {
    std::string file;  // for messages
    std::vector<ScriptCommand> commands;
};

struct ScriptResult {
    Script script;
    // "script FILE:LINE: what is wrong"; empty when every line was understood.
    std::string error;
    bool ok() const { return error.empty(); }
};

// The whole text is checked before anything runs; the first bad line is reported.
ScriptResult parseScript(const std::string& text, const std::string& file);
ScriptResult loadScriptFile(const std::string& path);

}  // namespace desktop
