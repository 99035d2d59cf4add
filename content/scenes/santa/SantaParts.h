#pragma once

#include <cairo.h>

namespace content::scenes::santa {

// Santa's anatomy in his own frame: y up, root between his boots, one unit a pixel. He
// is the sleigh's Santa standing: the same red coat, fluffy beard and floppy hat.

inline constexpr float kHipY = 64;
inline constexpr float kBootX = 36;
inline constexpr float kShoulderX = 74;
inline constexpr float kShoulderY = 214;
inline constexpr float kArmLength = 104;
inline constexpr float kArmHang = 18;  // degrees out from straight down
inline constexpr float kNeckY = 236;
inline constexpr float kFaceX = -6;  // a little to his right, our left: he looks that way
inline constexpr float kFaceY = 300;
inline constexpr float kFaceRadius = 62;
inline constexpr float kBrimY = 352;
inline constexpr float kPompomX = 96;
inline constexpr float kPompomY = 398;

enum class SantaEyes { Open, Closed, Happy, Sad };
enum class SantaMouth { Smile, Open, Laugh, Frown };

void drawSantaShadow(cairo_t* cr);
// `side` -1 for the boot on our left, 1 for the other.
void drawSantaLeg(cairo_t* cr, float side);
void drawSantaCoat(cairo_t* cr);
// Hanging from the shoulder straight down the bone's x axis (the bone points down).
void drawSantaArm(cairo_t* cr, float side);
void drawSantaFace(cairo_t* cr);
void drawSantaBeard(cairo_t* cr);
void drawSantaMoustache(cairo_t* cr);
void drawSantaEyes(cairo_t* cr, SantaEyes eyes);
void drawSantaMouth(cairo_t* cr, SantaMouth mouth);
void drawSantaHat(cairo_t* cr);
void drawSantaPompom(cairo_t* cr);

}  // namespace content::scenes::santa
