/*
 * Turns command words into a fill request, runs and times the fill on an image in memory, and
 * words the result. The parsers answer false on bad input and may have filled in part of their
 * output by then, so a request counts only after true. The picture files themselves are neither
 * read nor written here.
 */
#include "FillReport.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "drawing/ZyGraphics.h"
#include "engine/Image.h"

namespace inspect {

namespace {

// The whole text must be the number: "12" passes, while "12px" and an empty text do not. errno is
// cleared first because strtol leaves an old value standing, which would look like an overflow.
bool parseWhole(const std::string& text, long low, long high, long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && errno == 0 && *end == '\0' && value >= low && value <= high;
}

bool parseCoordinate(const std::string& text, int& coordinate) {
    long value = 0;
    if (!parseWhole(text, INT_MIN, INT_MAX, value))
        return false;
    coordinate = static_cast<int>(value);
    return true;
}

// "R,G,B", each 0 to 255; the colour is opaque.
bool parseColour(const std::string& text, engine::Color4B& colour) {
    long channels[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // The last channel runs to the end of the text, so "1,2,3,4" leaves "3,4" for it and is
        // refused.
        const std::size_t comma = i < 2 ? text.find(',', start) : text.size();
        if (comma == std::string::npos ||
            !parseWhole(text.substr(start, comma - start), 0, 255, channels[i]))
            return false;
        start = comma + 1;
    }
    colour = engine::Color4B(static_cast<std::uint8_t>(channels[0]),
                             static_cast<std::uint8_t>(channels[1]),
                             static_cast<std::uint8_t>(channels[2]), 255);
    return true;
}

}  // namespace

bool parseFillRequest(const std::vector<std::string>& args, FillRequest& request) {
    // The image and two coordinates make three words and options come in pairs, so a valid count
    // is odd; this also guarantees that args[i + 1] exists below.
    if (args.size() < 3 || args.size() % 2 == 0 || args[0].empty())
        return false;
    request.image = args[0];
    if (!parseCoordinate(args[1], request.x) || !parseCoordinate(args[2], request.y))
        return false;
    for (std::size_t i = 3; i < args.size(); i += 2) {
        const std::string& value = args[i + 1];
        // A colour that does not parse falls through to the return of false. When an option is
        // repeated, the last one wins.
        if (args[i] == "--colour" && parseColour(value, request.colour))
            continue;
        if (args[i] == "--out" && !value.empty()) {
            request.out = value;
            continue;
        }
        return false;
    }
    return true;
}

FillOutcome fillLikeTheBucket(engine::Image& image, int x, int y, const engine::Color4B& colour) {
    // A steady clock is used because changes to the system time cannot distort the measurement.
    const auto start = std::chrono::steady_clock::now();
    FillOutcome outcome;
    outcome.painted =
        ZyGraphics::fillColor(&image, engine::Point(static_cast<float>(x), static_cast<float>(y)),
                              colour, engine::Color4B(0, 0, 0, 255), 0);
    outcome.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}

std::string describeFill(const FillOutcome& outcome) {
    char text[96];
    std::snprintf(text, sizeof text, "painted %zu pixels in %.2f ms\n", outcome.painted,
                  outcome.milliseconds);
    return text;
}

}  // namespace inspect
