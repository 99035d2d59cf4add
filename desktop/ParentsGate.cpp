/*
 * Turns a gate's answer into one trace event and one log line, then runs the leaving action if the
 * answer was a pass. AnsweringGate goes straight to settleGate() with its fixed answer, so the
 * action runs before ask() returns.
 */
#include "ParentsGate.h"

#include "engine/Log.h"
#include "engine/Trace.h"

namespace desktop {

std::string gateRequestName(GateRequest request) {
    switch (request) {
        case GateRequest::Link:
            return "link";
        case GateRequest::Mail:
            return "mail";
        case GateRequest::Rating:
            return "rating";
        case GateRequest::ParentsPage:
            return "parents-page";
        case GateRequest::MoreGames:
            return "more-games";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "link";
}

std::string gateOutcomeName(GateOutcome outcome) {
    switch (outcome) {
        case GateOutcome::Passed:
            return "pass";
        case GateOutcome::Failed:
            return "fail";
        case GateOutcome::Closed:
            return "closed";
    }
    return "fail";
}

void settleGate(GateRequest request, GateOutcome outcome, const std::function<void()>& leave) {
    const std::string name = gateRequestName(request);
    const std::string result = gateOutcomeName(outcome);
    engine::Trace::emit("gate", {{"request", name}, {"outcome", result}});
    engine::log(engine::LogLevel::Info, "snowpaw", "parents' gate for the %s: %s", name.c_str(),
                result.c_str());
    // The outcome is recorded before the action runs, and an empty function is skipped because
    // calling it would throw.
    if (outcome == GateOutcome::Passed && leave)
        leave();
}

void AnsweringGate::ask(GateRequest request, std::function<void()> leave) {
    settleGate(request, passes_ ? GateOutcome::Passed : GateOutcome::Failed, leave);
}

}  // namespace desktop
