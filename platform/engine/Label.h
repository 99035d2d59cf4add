#pragma once

#include <cstddef>
#include <string>

#include "engine/FontLibrary.h"
#include "engine/Sprite.h"
#include "engine/TextAlignment.h"

namespace engine {

class Image;

// Text drawn with a system or bundled font. The text is rendered in its fill
// colour (white unless set) and tinted by the node colour like any sprite. The
// content size is the dimensions when they are set, otherwise the text's own.
class Label : public Sprite {
  public:
    static Label* create();
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions, TextHAlignment hAlignment,
                         TextVAlignment vAlignment = TextVAlignment::Top);

    Label() = default;
    ~Label() override;

    using Sprite::init;
    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize,
              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // A .ttf/.otf file or a family name; unknown names use the default font.
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return style_.fontName; }
    void setFontSize(float fontSize);
    float getFontSize() const { return style_.fontSize; }
    // A zero width means no wrapping; a zero height means as tall as the text.
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return style_.dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return style_.hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return style_.vAlignment; }
    // The colour the glyphs are rendered in, under the node's tint.
    void setFontFillColor(const Color3B& color);
    const Color3B& getFontFillColor() const { return style_.fillColor; }

    std::size_t getLineCount() const { return lineCount_; }
    // The pixels behind the texture, premultiplied; null for empty text.
    const Image* getRenderedImage() const { return renderedImage_; }

  private:
    void updateTexture();

    std::string text_;
    TextStyle style_;
    std::size_t lineCount_ = 0;
    Image* renderedImage_ = nullptr;
};

}  // namespace engine
