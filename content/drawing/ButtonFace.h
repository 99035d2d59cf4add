#pragma once

#include <cairo.h>

#include <functional>

#include "drawing/Canvas.h"
#include "drawing/Colour.h"

namespace content::drawing {

enum class ButtonShape { Round, RoundedSquare, Pill };

struct ButtonStyle {
    ButtonShape shape = ButtonShape::Round;
    Rgba colour = palette::kBlue;
};

// Where the face's content goes: the centre and the size of the area inside the rim.
struct ButtonArea {
    double cx;
    double cy;
    double width;
    double height;
};

// A shiny candy button filling the canvas: soft shadow, shaded body, dark rim and a gloss.
// Pressed, it sits lower, darker and with a short shadow, the same size as the normal face so
// either picture can replace the other in place. `content` draws the icon or label on top.
void drawButtonFace(Canvas& canvas, const ButtonStyle& style, bool pressed,
                    const std::function<void(cairo_t*, const ButtonArea&)>& content);

}  // namespace content::drawing
