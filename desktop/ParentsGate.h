#pragma once

#include <functional>
#include <string>

namespace desktop {

// The requests that would take the player out of the game.
enum class GateRequest { Link, Mail, Rating, ParentsPage, MoreGames };

enum class GateOutcome { Passed, Failed, Closed };

// As trace lines name them: "link", "mail", "rating", "parents-page", "more-games".
std::string gateRequestName(GateRequest request);
// "pass", "fail", "closed".
std::string gateOutcomeName(GateOutcome outcome);

// Holds every request that leaves the game until a grown-up lets it through.
class ParentsGate {
  public:
    virtual ~ParentsGate() = default;

    // `leave` runs only once the gate is passed; a failed or closed gate drops it.
    virtual void ask(GateRequest request, std::function<void()> leave) = 0;
};

// Traces {"ev":"gate","request":R,"outcome":O} and lets the request leave when passed.
void settleGate(GateRequest request, GateOutcome outcome, const std::function<void()>& leave);

// Answers every gate the same way at once: what headless runs use.
class AnsweringGate : public ParentsGate {
  public:
    explicit AnsweringGate(bool passes) : passes_(passes) {}
    void ask(GateRequest request, std::function<void()> leave) override;

  private:
    bool passes_;
};

}  // namespace desktop
