/*
 * Holds the colour type, the helpers that derive shades from it, and the outline width and palette
 * the pictures share.
 */
#pragma once

#include <cairo.h>

#include <cstdint>

namespace content::drawing {

// Channels run from 0 to 1 and alpha is not premultiplied, as cairo_set_source_rgba() expects. The
// default is opaque black.
struct Rgba {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;
};

// 0xRRGGBB.
Rgba rgb(std::uint32_t hex, double alpha = 1.0);
// Blends all four channels, alpha included: t = 0 gives `from`, t = 1 gives `to`.
Rgba mix(const Rgba& from, const Rgba& to, double t);
Rgba darker(const Rgba& colour, double amount);
Rgba lighter(const Rgba& colour, double amount);
// Replaces the alpha; it does not multiply the one already there.
Rgba withAlpha(const Rgba& colour, double alpha);
void setSource(cairo_t* cr, const Rgba& colour);

// One outline for every picture, so the set looks drawn by one hand.
inline constexpr double kOutlineWidth = 5.0;

namespace palette {
// Inline makes these one set of objects for the whole program. They are filled by rgb() at
// start-up, so they cannot be used in constant expressions.
inline const Rgba kOutline = rgb(0x2b2140);
inline const Rgba kWhite = rgb(0xffffff);
inline const Rgba kSnow = rgb(0xf4f9ff);
inline const Rgba kIce = rgb(0xcfeaff);
inline const Rgba kSky = rgb(0x5ec8f5);
inline const Rgba kBlue = rgb(0x3a8ee6);
inline const Rgba kNight = rgb(0x23407a);
inline const Rgba kRed = rgb(0xf0463c);
inline const Rgba kPink = rgb(0xff7eb6);
inline const Rgba kOrange = rgb(0xff9a2e);
inline const Rgba kYellow = rgb(0xffd23f);
inline const Rgba kGold = rgb(0xf5b800);
inline const Rgba kGreen = rgb(0x43c45a);
inline const Rgba kPine = rgb(0x23935a);
inline const Rgba kPurple = rgb(0x9a6cf0);
inline const Rgba kBrown = rgb(0x9a5b34);
inline const Rgba kGrey = rgb(0x9aa3b5);
inline const Rgba kSkin = rgb(0xffd7b0);
}  // namespace palette

}  // namespace content::drawing
