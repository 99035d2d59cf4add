#pragma once

// Pictures of the painting game that more than one of its parts shows.
namespace p007pictures {

constexpr const char* kActiveTabBack = "game/P007/btn_adornment_s.png";
constexpr const char* kIdleTabBack = "game/P007/btn_paintBucket.png";
constexpr const char* kBucketFace = "game/P007/paintKettle.png";
constexpr const char* kThinPenFace = "game/P007/pen_002.png";
constexpr const char* kThickPenFace = "game/P007/pen_001.png";

}  // namespace p007pictures
