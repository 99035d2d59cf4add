#pragma once

#include <cairo.h>

#include <string>

#include "drawing/Paint.h"

namespace content::drawing {

enum class Typeface {
    // Comfortaa Bold: the friendly rounded face of every title and button.
    Rounded,
    // DejaVu Sans: plain and small-size readable, for labels such as file paths.
    Plain,
};

// Selects the face and size (pixels) for the following text calls.
void useTypeface(cairo_t* cr, Typeface face, double size);
double textWidth(cairo_t* cr, const std::string& text, Typeface face, double size);

struct TextStyle {
    Typeface face = Typeface::Rounded;
    double size = 32.0;
    Fill fill = palette::kWhite;
    // Zero for no outline; the outline lies outside the letters.
    double outlineWidth = kOutlineWidth;
    Rgba outlineColour = palette::kOutline;
};

// Text centred on (cx, cy): horizontally on its advance, vertically on its capital height.
void drawCentredText(cairo_t* cr, const std::string& text, double cx, double cy,
                     const TextStyle& style);
// Text starting at x with its baseline at y.
void drawText(cairo_t* cr, const std::string& text, double x, double baseline,
              const TextStyle& style);

}  // namespace content::drawing
