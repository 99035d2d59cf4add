/*
 * Draws a string by rendering the whole text into an image and showing that image as the sprite's
 * texture. The text and its style are the only inputs: each setter stores its value and has
 * updateTexture() render everything again. Setting an unchanged value returns early, which spares
 * that cost.
 */
#include "engine/Label.h"

#include "engine/Image.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {
constexpr float kDefaultFontSize = 12;
}  // namespace

Label* Label::create() {
    return createAutoreleased<Label>();
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlignment::Left, TextVAlignment::Top);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize,
                     const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createAutoreleased<Label>(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
}

Label::~Label() {
    safeRelease(renderedImage_);
}

bool Label::init() {
    return init("", "", kDefaultFontSize, Size(), TextHAlignment::Left, TextVAlignment::Top);
}

bool Label::init(const std::string& text, const std::string& fontName, float fontSize,
                 const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    // The sprite has to be set up first, because updateTexture() below hands it a texture and a
    // rectangle.
    if (!Sprite::init())
        return false;
    text_ = text;
    // The fields are filled directly instead of through the setters, so the text is rendered once
    // and not once per property. The fill colour is no parameter and keeps its current value.
    style_.fontName = fontName;
    style_.fontSize = fontSize;
    style_.dimensions = dimensions;
    style_.hAlignment = hAlignment;
    style_.vAlignment = vAlignment;
    updateTexture();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    updateTexture();
}

void Label::setFontName(const std::string& fontName) {
    if (fontName == style_.fontName)
        return;
    style_.fontName = fontName;
    updateTexture();
}

void Label::setFontSize(float fontSize) {
    if (fontSize == style_.fontSize)
        return;
    style_.fontSize = fontSize;
    updateTexture();
}

void Label::setDimensions(const Size& dimensions) {
    if (dimensions == style_.dimensions)
        return;
    style_.dimensions = dimensions;
    updateTexture();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == style_.hAlignment)
        return;
    style_.hAlignment = alignment;
    updateTexture();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    if (alignment == style_.vAlignment)
        return;
    style_.vAlignment = alignment;
    updateTexture();
}

void Label::setFontFillColor(const Color3B& color) {
    if (color == style_.fillColor)
        return;
    style_.fillColor = color;
    updateTexture();
}

// Replaces the line count, image, texture and rectangle together, so they describe the same
// rendering. When there is no image, the texture is set to null as well, which keeps the previous
// text from staying on screen.
void Label::updateTexture() {
    const RenderedText rendered = FontLibrary::getInstance().renderText(text_, style_);
    lineCount_ = rendered.lineCount;
    // The label holds its own reference to the image for getRenderedImage(); the destructor gives
    // it up.
    assignRetained(renderedImage_, rendered.image);
    Texture2D* texture = rendered.image ? Texture2D::createWithImage(rendered.image) : nullptr;
    setTexture(texture);
    setTextureRect(Rect(Point(), rendered.size));
}

}  // namespace engine
