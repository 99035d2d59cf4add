#pragma once

#include <cmath>

#include "scenes/pet/OutfitGeometry.h"

namespace content::scenes::pet {

// The shared body of OutfitGeometry.h in numbers (root space, y up). Paired parts give
// the distance from the middle: the pet's right side is at -x (the viewer's left).
inline constexpr float kHipY = 45;  // the torso's bottom, where the body bone sits
inline constexpr float kTorsoTop = 178;
inline constexpr float kTorsoHalfWidth = 75;
inline constexpr float kNeckY = 175;  // the head bone's pivot
inline constexpr float kShoulderX = 68;
inline constexpr float kShoulderY = 158;
inline constexpr float kArmHang = 20;     // degrees outwards from straight down
inline constexpr float kPawCentre = 106;  // from the shoulder along the arm
inline constexpr float kPawRadius = 24;
inline constexpr float kSparkleReach = 138;  // just past the paw
inline constexpr float kFootX = 42;
inline constexpr float kFootY = 20;
inline constexpr float kHeadY = 262;
inline constexpr float kHeadRadiusX = 105;
inline constexpr float kHeadRadiusY = 92;
inline constexpr float kEyeX = 38;
inline constexpr float kEyeY = 268;

// A point `reach` from the left shoulder along the hanging arm.
inline void alongLeftArm(float reach, float& x, float& y) {
    const float hang = kArmHang * static_cast<float>(M_PI) / 180;
    x = kShoulderX + reach * std::sin(hang);
    y = kShoulderY - reach * std::cos(hang);
}

// -1 for the pet's right side, +1 for its left.
inline constexpr float kRight = -1;
inline constexpr float kLeft = 1;

}  // namespace content::scenes::pet
