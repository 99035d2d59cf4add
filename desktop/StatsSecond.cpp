/*
 * Sums up the measures of one second and formats them, as JSON for a file and as short lines for
 * the screen. Spread keeps a sum, a maximum and a count instead of the samples, and both
 * formatters read it through mean() and max().
 */
#include "StatsSecond.h"

#include <algorithm>
#include <cstdio>

namespace desktop {

namespace {

// The name goes in unescaped, so it must need no JSON escaping. A mean of 1.5 and a maximum of
// 2.25 for quads give "quads":{"mean":1.500,"max":2.250}.
std::string spreadJson(const char* name, const Spread& spread) {
    char text[96];
    std::snprintf(text, sizeof(text), "\"%s\":{\"mean\":%.3f,\"max\":%.3f}", name, spread.mean(),
                  spread.max());
    return text;
}

std::string pageText(const StatsSecond& second) {
    return second.page ? std::to_string(*second.page) : "null";
}

}  // namespace

void Spread::add(double value) {
    sum_ += value;
    // The first value is taken as it is, so the initial 0 never competes with real samples.
    max_ = count_ ? std::max(max_, value) : value;
    ++count_;
}

std::string statsJsonLine(const StatsSecond& second) {
    std::string line = "{\"t\":" + std::to_string(second.t) + ",\"page\":" + pageText(second) +
                       ",\"frames\":" + std::to_string(second.frames);
    // The pairs point at the spreads to avoid copying them; their order is the order of the keys.
    for (const auto& [name, spread] :
         {std::pair{"updateMs", &second.updateMs}, std::pair{"visitMs", &second.visitMs},
          std::pair{"submitMs", &second.submitMs}, std::pair{"drawCalls", &second.drawCalls},
          std::pair{"quads", &second.quads}})
        line += "," + spreadJson(name, *spread);
    return line + ",\"textures\":" + std::to_string(second.textures) +
           ",\"textureBytes\":" + std::to_string(second.textureBytes) +
           ",\"rssBytes\":" + std::to_string(second.rssBytes) + "}";
}

std::string statsOverlayText(const StatsSecond& second) {
    char text[320];
    // Megabytes are millions of bytes here, so 52,428,800 bytes show as 52.4 MB.
    std::snprintf(
        text, sizeof(text),
        "page %s  %d frames\n"
        "update %.2f ms (worst %.2f)\n"
        "visit %.2f ms (worst %.2f)\n"
        "submit %.2f ms (worst %.2f)\n"
        "draw calls %.0f  quads %.0f\n"
        "textures %lld, %.1f MB\n"
        "RSS %.1f MB",
        pageText(second).c_str(), second.frames, second.updateMs.mean(), second.updateMs.max(),
        second.visitMs.mean(), second.visitMs.max(), second.submitMs.mean(), second.submitMs.max(),
        second.drawCalls.mean(), second.quads.mean(), static_cast<long long>(second.textures),
        static_cast<double>(second.textureBytes) / 1e6, static_cast<double>(second.rssBytes) / 1e6);
    return text;
}

}  // namespace desktop
