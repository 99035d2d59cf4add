#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "MonkeyRoute.h"
#include "ScriptRunner.h"

namespace desktop {

class ScriptWorld;

// Plays the game by itself on the fixed frame step: random taps (mostly on
// nodes that take touches), drags, paths, holds and the back and menu keys,
// and every so often a route into a page it has not seen yet, so that every
// page from the welcome screen to the last game is reached in the first half
// of the run; once all are seen, routes go to the page seen longest ago.
// Everything follows from the seed.
class Monkey : public FrameDriver {
  public:
    Monkey(ScriptTarget& target, ScriptWorld& world, double seconds, std::uint64_t seed);

    void beforeFrame() override;
    // The run's frame limit ends a monkey.
    bool finished() const override { return false; }

    // Frame at which each page was first in sight.
    const std::map<int, long>& firstSeen() const { return firstSeen_; }
    std::vector<int> pagesNotSeen() const;
    // "monkey: ..." lines: the pages seen and the resident memory.
    std::string report() const;

  private:
    void watch();
    void plan();
    std::optional<int> nextRouteTarget() const;
    std::vector<ScriptCommand> randomAct();
    engine::Point anywhere();
    engine::Point touchPoint();
    double between(double low, double high);
    bool chance(double p);

    ScriptTarget& target_;
    ScriptWorld& world_;
    std::uint64_t seed_;
    std::mt19937_64 random_;
    long frame_ = 0;
    long routeEvery_;
    long nextRouteFrame_;
    std::optional<ScriptRunner> act_;
    std::optional<MonkeyRoute> route_;
    std::map<int, long> firstSeen_;
    std::map<int, long> lastSeen_;
    std::map<int, int> routeTries_;
    int routesArrived_ = 0;
    int routesGivenUp_ = 0;
    // Resident memory in kilobytes: once every page has been seen, at the
    // highest since, and at the last sample.
    std::optional<long> settledKb_;
    long settledFrame_ = 0;
    long peakKb_ = 0;
    // The page in sight at the peak; 0 for a fade or the splash.
    int peakPage_ = 0;
    long lastKb_ = 0;
};

}  // namespace desktop
