#pragma once

#include <optional>
#include <vector>

#include "Script.h"

namespace desktop {

class ScriptTarget;

// The way from wherever the game is to one page, found a step at a time from
// the page in sight: back out of a game, through the pet selection (where the
// first pet is chosen, so the houses keep their places), along the street
// until the house is in sight, and into it. Santa's house opens its three
// games in turn, so a walk to one of them may pass the others.
class MonkeyRoute {
  public:
    // Pages a route can reach.
    static constexpr int kFirstPage = 1002;
    static constexpr int kLastPage = 1015;

    explicit MonkeyRoute(int page) : target_(page) {}

    int target() const { return target_; }

    enum class Outcome { Step, Arrived, GaveUp };
    struct Next {
        Outcome outcome = Outcome::Step;
        std::vector<ScriptCommand> commands;
    };
    // What to do from `page` (nullopt: a fade or the splash is in sight).
    // Settings a house needs are stored through `target` as the step is planned.
    Next next(std::optional<int> page, ScriptTarget& target);

  private:
    std::vector<ScriptCommand> onStreet(ScriptTarget& target);

    int target_;
    int steps_ = 0;
    bool petChosen_ = false;
    int streetDrags_ = 0;
    // Frames waited on the street since the house was tapped.
    long waitedAfterTap_ = -1;
};

}  // namespace desktop
