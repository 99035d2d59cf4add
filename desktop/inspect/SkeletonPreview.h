#pragma once

#include <string>

namespace skeletal {
class SkeletonData;
}

namespace inspect {

// What the picture shows: a skin ("" for the default skin alone) and an
// animation ("" for the setup pose) at a time in seconds; times past the
// animation's end wrap around.
struct SkeletonPose {
    std::string skin;
    std::string animation;
    float time = 0;
};

// Poses the skeleton, scales and centres it so that the whole pose fits a
// 1363 x 768 headless frame with a margin, and saves the frame as a PNG. False
// with a log line when the skin, animation, GL context or shot fails.
bool previewSkeleton(skeletal::SkeletonData* data, const SkeletonPose& pose,
                     const std::string& shotPath);

}  // namespace inspect
