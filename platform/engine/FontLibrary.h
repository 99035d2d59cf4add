#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/TextAlignment.h"

namespace engine {

class Image;

struct TextStyle {
    std::string fontName;
    float fontSize = 12;
    // A zero width means no wrapping; a zero height means as tall as the text.
    Size dimensions;
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;
    Color3B fillColor = Color3B::white();
};

struct RenderedText {
    Size size;  // in design units, one per pixel
    std::size_t lineCount = 0;
    // Premultiplied; autoreleased; null when nothing would be drawn.
    Image* image = nullptr;
};

// Renders UTF-8 text with FreeType. Font files are opened once and kept; each
// rendering sizes the face it uses. Characters the font lacks come from the
// fallback font.
class FontLibrary {
  public:
    static FontLibrary& getInstance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    RenderedText renderText(const std::string& text, const TextStyle& style);
    // Closes every font file; they reopen when next used.
    void purgeFaces();

  private:
    struct Impl;

    FontLibrary();

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
