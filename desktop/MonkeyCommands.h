/*
 * Fills in script commands from plain arguments, so a planner can hand back timed steps without
 * writing or parsing script text. A builder sets the kind and the fields that kind uses, and the
 * rest keep the defaults of ScriptCommand.
 */
#pragma once

#include <utility>
#include <vector>

#include "Script.h"

// Script commands as the monkey builds them, without a script file.
namespace desktop::monkey {

inline ScriptCommand wait(double seconds) {
    ScriptCommand c;
    c.kind = ScriptCommand::Kind::Wait;
    c.seconds = seconds;
    return c;
}

inline ScriptCommand tap(const engine::Point& at) {
    ScriptCommand c;
    c.kind = ScriptCommand::Kind::Tap;
    c.from = at;
    return c;
}

inline ScriptCommand drag(const engine::Point& from, const engine::Point& to, double seconds) {
    ScriptCommand c;
    c.kind = ScriptCommand::Kind::Drag;
    c.from = from;
    c.to = to;
    c.seconds = seconds;
    return c;
}

// The points come in by value and are moved into the command, so a caller's temporary list is not
// copied again.
inline ScriptCommand path(std::vector<engine::Point> points, double seconds) {
    ScriptCommand c;
    c.kind = ScriptCommand::Kind::Path;
    c.points = std::move(points);
    c.seconds = seconds;
    return c;
}

inline ScriptCommand key(engine::KeypadKey which) {
    ScriptCommand c;
    c.kind = ScriptCommand::Kind::Key;
    c.key = which;
    return c;
}

}  // namespace desktop::monkey
