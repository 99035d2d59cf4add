#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct TextLine {
    std::u32string text;
    float width = 0;
};

// The pen advance for `current` following `previous` (0 at a line start),
// kerning included.
using GlyphAdvance = std::function<float(char32_t previous, char32_t current)>;

// Splits text into lines at '\n' and, when maxWidth > 0, wraps words that
// would cross it. A word wider than the line is broken between characters.
// Spaces at a wrap are dropped.
std::vector<TextLine> breakLines(const std::u32string& text, float maxWidth,
                                 const GlyphAdvance& advance);

// Width of a line with no wrapping.
float measureLine(const std::u32string& line, const GlyphAdvance& advance);

}  // namespace engine
