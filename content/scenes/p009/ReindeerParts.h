#pragma once

#include <cairo.h>

namespace content::scenes::p009 {

// Santa's reindeer as the bath shows it: the street's reindeer grown to fill the yard.
// Its own frame: facing right, y up, the feet's middle at the origin, one unit a pixel.

inline constexpr float kHipY = 160;  // the legs pivot here and reach the ground
inline constexpr float kBodyX = 0;
inline constexpr float kBodyY = 195;
inline constexpr float kNeckX = 112;
inline constexpr float kNeckY = 262;
inline constexpr float kHeadX = 147;
inline constexpr float kHeadY = 342;
inline constexpr float kHeadPivotX = 104;  // where the head turns on the neck
inline constexpr float kHeadPivotY = 282;
inline constexpr float kShoulderX = 84;
inline constexpr float kShoulderY = 180;
inline constexpr float kHaunchX = -90;
inline constexpr float kHaunchY = 182;
inline constexpr float kTailX = -125;
inline constexpr float kTailY = 234;
inline constexpr float kEarX = 83;
inline constexpr float kEarY = 390;
inline constexpr float kNoseX = 266;
inline constexpr float kNoseY = 326;
inline constexpr float kEyeX = 170;
inline constexpr float kEyeY = 358;
inline constexpr float kMouthX = 226;
inline constexpr float kMouthY = 290;
inline constexpr float kTuftX = 150;
inline constexpr float kTuftY = 424;
inline constexpr float kScarfX = 128;
inline constexpr float kScarfY = 256;

struct LegSpot {
    const char* bone;
    const char* slot;  // a soap zone
    float x;
    bool far;
};
// Far legs first: they draw behind the near ones.
inline constexpr LegSpot kLegSpots[] = {{"leg_bf", "202", -99, true},
                                        {"leg_ff", "041", 58, true},
                                        {"leg_bn", "28", -70, false},
                                        {"leg_fn", "21", 86, false}};

enum class Eyes { Open, Closed, Happy, Squint };
enum class Mouth { Smile, Laugh, Blown };

void drawDeerShadow(cairo_t* cr);
void drawDeerLeg(cairo_t* cr, float x, bool far);
void drawDeerTail(cairo_t* cr);
void drawDeerNeck(cairo_t* cr);
void drawDeerTorso(cairo_t* cr);
void drawDeerHaunch(cairo_t* cr);
void drawDeerShoulder(cairo_t* cr);
void drawDeerHead(cairo_t* cr);
void drawDeerEyes(cairo_t* cr, Eyes eyes);
void drawDeerMouth(cairo_t* cr, Mouth mouth);
void drawDeerNose(cairo_t* cr);
void drawDeerEar(cairo_t* cr);
void drawDeerTuft(cairo_t* cr);
// A beam curving up and back from (x, y) with two tines reaching forward.
void drawDeerAntler(cairo_t* cr, float x, float y, bool far);
void drawDeerScarf(cairo_t* cr);
void drawDeerScarfTail(cairo_t* cr);
// A little heart floating up when it enjoys the bath, drawn round (0, 0).
void drawDeerHeart(cairo_t* cr);

}  // namespace content::scenes::p009
