#pragma once

#include <cairo.h>

namespace content::scenes::street {

// Santa sitting in his sleigh, drawn y up in the sleigh rig's root space and turned a
// little towards the left, where the sleigh flies.
inline constexpr float kSantaX = 95;
inline constexpr float kSantaY = 40;  // the middle of his coat
inline constexpr float kSantaNeckX = 92;
inline constexpr float kSantaNeckY = 84;
inline constexpr float kSantaShoulderX = 62;
inline constexpr float kSantaShoulderY = 64;
inline constexpr float kSantaWave = 118;  // the waving arm's turn, degrees from the x axis
inline constexpr float kSantaArmLength = 46;
// The hand holding the reins.
inline constexpr float kSantaHandX = 20;
inline constexpr float kSantaHandY = 38;

void drawSantaBody(cairo_t* cr);
void drawSantaHead(cairo_t* cr);
// Along the waving arm's turn from the shoulder, the white mitten at its end.
void drawSantaArm(cairo_t* cr);
void drawSantaHand(cairo_t* cr);

}  // namespace content::scenes::street
