#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace desktop {

// The mean and the worst of one measure over the frames of a second.
class Spread {
  public:
    void add(double value);
    double mean() const { return count_ ? sum_ / count_ : 0; }
    double max() const { return max_; }

  private:
    double sum_ = 0;
    double max_ = 0;
    int count_ = 0;
};

// What a second of game time cost the engine. Times are milliseconds per frame.
struct StatsSecond {
    std::int64_t t = 0;  // game time at the end of the second, in ms since launch
    std::optional<int> page;
    int frames = 0;
    Spread updateMs;
    Spread visitMs;
    Spread submitMs;
    Spread drawCalls;
    Spread quads;
    // What the texture cache holds at the end of the second.
    std::int64_t textures = 0;
    std::int64_t textureBytes = 0;
    std::int64_t rssBytes = 0;
};

// One JSON object without its newline: {"t":MS,"page":N,"frames":F,
// "updateMs":{"mean":M,"max":W},"visitMs":{...},"submitMs":{...},
// "drawCalls":{...},"quads":{...},"textures":N,"textureBytes":B,"rssBytes":B};
// page is null between pages.
std::string statsJsonLine(const StatsSecond& second);
// The same figures in a few short lines for the screen.
std::string statsOverlayText(const StatsSecond& second);

}  // namespace desktop
