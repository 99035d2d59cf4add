#pragma once

#include <cairo.h>

#include <vector>

#include "drawing/Colour.h"
#include "drawing/Shapes.h"

namespace content::scenes::opening {

// One sagging span of a string of lights: the wire hangs `sag` below the straight line.
struct LightSwoop {
    drawing::Point from;
    drawing::Point to;
    double sag;
    int bulbs;
};

using LightString = std::vector<LightSwoop>;

struct Bulb {
    drawing::Point centre;
    drawing::Rgba colour;
};

struct Box {
    double x;
    double y;
    double width;
    double height;
};

// Bulbs evenly spread over every span, hanging just below the wire, in cycling colours.
std::vector<Bulb> bulbsOf(const LightString& string);
void drawLightWire(cairo_t* cr, const LightString& string);
// Unlit the bulb is dull glass; lit it shines with a halo around it.
void drawBulb(cairo_t* cr, const Bulb& bulb, bool lit);
// The whole-pixel box that holds every lit bulb with its halo.
Box litBounds(const LightString& string);

}  // namespace content::scenes::opening
