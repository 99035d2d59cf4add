#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace engine {
class Image;
}

namespace inspect {

// "fill IMAGE X Y [--colour R,G,B] [--out OUT.png]"; the point counts from the
// picture's top-left corner. The colour defaults to the first of the painting game's
// palette.
struct FillRequest {
    std::string image;
    int x = 0;
    int y = 0;
    engine::Color4B colour{252, 240, 217, 255};
    std::string out;
};

// False when a value is missing, a coordinate is not a whole number, the colour is
// not three channels of 0 to 255, or an option is unknown.
bool parseFillRequest(const std::vector<std::string>& args, FillRequest& request);

struct FillOutcome {
    std::size_t painted = 0;
    double milliseconds = 0;
};

// Fills as the painting game's bucket does: bounded by opaque black, tolerance 0.
FillOutcome fillLikeTheBucket(engine::Image& image, int x, int y, const engine::Color4B& colour);

// "painted N pixels in T ms".
std::string describeFill(const FillOutcome& outcome);

}  // namespace inspect
