/*
 * Plays the game at random for a long run while recording which pages appear and how much memory
 * is resident. On each frame watch takes its notes first, then the current act is driven one frame
 * further; when no act is left, plan picks the next. Acts are mostly random input, broken at
 * intervals by a route that steers towards a page, preferring those not seen yet. All random
 * choices draw on one seeded generator, and report sums up the notes at any time.
 */
#include "Monkey.h"

#include <algorithm>
#include <cstdio>

#include "FrameStep.h"
#include "MonkeyCommands.h"
#include "ProcessMemory.h"
#include "ScriptWorld.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace desktop {

namespace {

constexpr const char* kTag = "monkey";
// Both ends of the range count, hence the 1.
constexpr int kPageCount = MonkeyRoute::kLastPage - MonkeyRoute::kFirstPage + 1;
// Routes come often enough that every page is seen in the first half of a run,
// but no more often than this and no less.
constexpr long kFewestFramesBetweenRoutes = 5 * kFramesPerSecond;
constexpr long kMostFramesBetweenRoutes = 180 * kFramesPerSecond;
constexpr long kMemorySampleFrames = kFramesPerSecond;
// A node's centre is not always where it takes touches best.
constexpr double kJitter = 12;

double megabytes(long kilobytes) {
    return static_cast<double>(kilobytes) / 1024.0;
}

}  // namespace

// The interval is the run's length divided by twice the page count, held between 5 and 180
// seconds. With 20 pages, an hour would give 3600 / 40 = 90 seconds between routes.
// nextRouteFrame_ reads routeEvery_, so it must be declared after it; the first route waits one
// full interval.
Monkey::Monkey(ScriptTarget& target, ScriptWorld& world, double seconds, std::uint64_t seed)
    : target_(target),
      world_(world),
      seed_(seed),
      random_(seed),
      routeEvery_(std::clamp(static_cast<long>(seconds * kFramesPerSecond / (2 * kPageCount)),
                             kFewestFramesBetweenRoutes, kMostFramesBetweenRoutes)),
      nextRouteFrame_(routeEvery_) {}

void Monkey::beforeFrame() {
    watch();
    // plan leaves an act behind on every path, so act_ can be used right after it.
    if (!act_)
        plan();
    act_->beforeFrame();
    // Dropped as soon as it has finished, so the next frame plans anew with a fresh look at the
    // page.
    if (act_->finished())
        act_.reset();
    ++frame_;
}

void Monkey::watch() {
    const std::optional<int> page = world_.currentPage();
    if (page && *page >= MonkeyRoute::kFirstPage && *page <= MonkeyRoute::kLastPage) {
        // emplace leaves an existing entry alone and so keeps the first frame, while the line
        // after it overwrites and keeps the latest.
        firstSeen_.emplace(*page, frame_);
        lastSeen_[*page] = frame_;
    }
    if (frame_ % kMemorySampleFrames != 0)
        return;
    const std::int64_t bytes = residentBytes();
    // A reading of zero or less is no measurement and would spoil the figures.
    if (bytes <= 0)
        return;
    const std::optional<long> kb = static_cast<long>(bytes / 1024);
    lastKb_ = *kb;
    // Memory is expected to grow while pages load for the first time, so the peak is counted only
    // from the first sample after every page has been seen. That sample is both the baseline and
    // the starting peak.
    if (settledKb_) {
        if (*kb > peakKb_) {
            peakKb_ = *kb;
            peakPage_ = page.value_or(0);
        }
    } else if (pagesNotSeen().empty()) {
        settledKb_ = *kb;
        settledFrame_ = frame_;
        peakKb_ = *kb;
    }
}

// A route under way has priority and supplies its commands step by step, one act at a time. When
// it ends, either way, the next one is timed from this frame and a random act fills the gap.
void Monkey::plan() {
    if (route_) {
        MonkeyRoute::Next next = route_->next(world_.currentPage(), target_);
        if (next.outcome == MonkeyRoute::Outcome::Step) {
            act_.emplace(Script{"monkey route", std::move(next.commands)}, target_);
            return;
        }
        if (next.outcome == MonkeyRoute::Outcome::Arrived) {
            ++routesArrived_;
        } else {
            ++routesGivenUp_;
            engine::log(engine::LogLevel::Info, kTag, "route to page %d given up",
                        route_->target());
        }
        route_.reset();
        nextRouteFrame_ = frame_ + routeEvery_;
    } else if (frame_ >= nextRouteFrame_) {
        if (std::optional<int> page = nextRouteTarget()) {
            route_.emplace(*page);
            ++routeTries_[*page];
            engine::Trace::emit("monkey", {{"route", *page}});
            // Calls itself once to get the new route's first commands. It goes no deeper, because
            // route_ is now set and the other branch is taken.
            plan();
            return;
        }
    }
    act_.emplace(Script{"monkey", randomAct()}, target_);
}

std::optional<int> Monkey::nextRouteTarget() const {
    std::optional<int> best;
    for (int page = MonkeyRoute::kFirstPage; page <= MonkeyRoute::kLastPage; ++page) {
        if (firstSeen_.count(page))
            continue;
        const auto tries = [this](int p) {
            auto found = routeTries_.find(p);
            return found == routeTries_.end() ? 0 : found->second;
        };
        // The strict comparison gives ties to the lowest page. If 7 and 9 are unseen with two
        // tries and one, 9 is chosen; as plan counts each try, a page that is hard to reach does
        // not hold up the others.
        if (!best || tries(page) < tries(*best))
            best = page;
    }
    if (best)
        return best;
    // Every page has been seen, so the one last seen longest ago is visited again.
    for (const auto& [page, frame] : lastSeen_) {
        if (!best || frame < lastSeen_.at(*best))
            best = page;
    }
    return best;
}

std::vector<ScriptCommand> Monkey::randomAct() {
    std::vector<ScriptCommand> act;
    // One roll picks the act, and each limit is the running total of the chances so far: 40% taps
    // on a node, 12% taps anywhere, 15% drags, 11% paths, 10% holds, 3% each for Back and Menu,
    // and the remaining 6% waiting. A roll of 0.70 lies between 0.67 and 0.78 and gives a path.
    const double roll = between(0, 1);
    if (roll < 0.40) {
        act.push_back(monkey::tap(touchPoint()));
    } else if (roll < 0.52) {
        act.push_back(monkey::tap(anywhere()));
    } else if (roll < 0.67) {
        const engine::Point from = chance(0.5) ? touchPoint() : anywhere();
        act.push_back(monkey::drag(from, anywhere(), between(0.15, 1.2)));
    } else if (roll < 0.78) {
        std::vector<engine::Point> points{chance(0.5) ? touchPoint() : anywhere()};
        // Together with the starting point this makes a path of 3 to 7 points.
        const int more = std::uniform_int_distribution<int>(2, 6)(random_);
        for (int i = 0; i < more; ++i)
            points.push_back(anywhere());
        act.push_back(monkey::path(std::move(points), between(0.4, 2.5)));
    } else if (roll < 0.88) {
        const engine::Point at = touchPoint();
        // A drag that ends where it began is a touch held still for 0.4 to 3 seconds.
        act.push_back(monkey::drag(at, at, between(0.4, 3)));
    } else if (roll < 0.91) {
        act.push_back(monkey::key(engine::KeypadKey::Back));
    } else if (roll < 0.94) {
        act.push_back(monkey::key(engine::KeypadKey::Menu));
    } else {
        act.push_back(monkey::wait(between(0.3, 3)));
    }
    // A short pause closes every act, so the game gets some frames without new input in between.
    act.push_back(monkey::wait(between(0.05, 0.8)));
    return act;
}

engine::Point Monkey::anywhere() {
    const engine::Director& director = engine::Director::getInstance();
    const engine::Point origin = director.getVisibleOrigin();
    const engine::Size size = director.getVisibleSize();
    return engine::Point(static_cast<float>(origin.x + between(0, size.width)),
                         static_cast<float>(origin.y + between(0, size.height)));
}

engine::Point Monkey::touchPoint() {
    const engine::Director& director = engine::Director::getInstance();
    const engine::Rect visible(director.getVisibleOrigin(), director.getVisibleSize());
    std::vector<engine::Point> centres = world_.touchableNodeCentres();
    // Nodes may lie outside the visible area, where a touch would not reach them.
    centres.erase(
        std::remove_if(centres.begin(), centres.end(),
                       [&visible](const engine::Point& p) { return !visible.containsPoint(p); }),
        centres.end());
    // Must come before the draw below, since size() - 1 of an empty list would wrap around to a
    // huge index.
    if (centres.empty())
        return anywhere();
    const engine::Point centre =
        centres[std::uniform_int_distribution<std::size_t>(0, centres.size() - 1)(random_)];
    return engine::Point(static_cast<float>(centre.x + between(-kJitter, kJitter)),
                         static_cast<float>(centre.y + between(-kJitter, kJitter)));
}

double Monkey::between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

bool Monkey::chance(double p) {
    // A p of 0 is never true, as the draw does not go below 0.
    return between(0, 1) < p;
}

std::vector<int> Monkey::pagesNotSeen() const {
    std::vector<int> pages;
    for (int page = MonkeyRoute::kFirstPage; page <= MonkeyRoute::kLastPage; ++page) {
        if (!firstSeen_.count(page))
            pages.push_back(page);
    }
    return pages;
}

std::string Monkey::report() const {
    char line[256];
    std::string text;
    // Only text of bounded length goes through the fixed buffer; the page lists, which grow with
    // the number of pages, are appended to the string directly.
    std::snprintf(line, sizeof line,
                  "monkey: seed %llu, %.0f s of game time, %zu of %d pages seen:",
                  static_cast<unsigned long long>(seed_),
                  static_cast<double>(frame_) / kFramesPerSecond, firstSeen_.size(), kPageCount);
    text += line;
    for (const auto& [page, frame] : firstSeen_)
        text += " " + std::to_string(page);
    text += "\n";
    const std::vector<int> missing = pagesNotSeen();
    if (!missing.empty()) {
        text += "monkey: never seen:";
        for (int page : missing)
            text += " " + std::to_string(page);
        text += "\n";
    }
    std::snprintf(line, sizeof line, "monkey: routes arrived %d, given up %d\n", routesArrived_,
                  routesGivenUp_);
    text += line;
    // The baseline exists only if every page was seen, so a shorter run reports just its last
    // sample.
    if (settledKb_) {
        std::snprintf(line, sizeof line,
                      "monkey: resident memory %.1f MB once every page was seen (at %.0f s), "
                      "peak since %.1f MB (on page %d), final %.1f MB\n",
                      megabytes(*settledKb_), static_cast<double>(settledFrame_) / kFramesPerSecond,
                      megabytes(peakKb_), peakPage_, megabytes(lastKb_));
    } else {
        std::snprintf(line, sizeof line, "monkey: resident memory final %.1f MB\n",
                      megabytes(lastKb_));
    }
    text += line;
    return text;
}

}  // namespace desktop
