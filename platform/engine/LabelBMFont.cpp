/*
 * Draws text from a bitmap font, one textured quad per visible glyph. Loading a font retains its
 * configuration and page textures; updateLayout() then breaks the text into lines, places the
 * glyphs and groups their quads by page, so that draw() needs one call per page. Changes to text,
 * width, alignment or font lay everything out again, while colour and opacity only rewrite the
 * vertex colours. The runs borrow their textures from the loaded font, so a font change must be
 * followed by a new layout before drawing.
 */
#include "engine/LabelBMFont.h"

#include <algorithm>

#include "engine/BMFontConfiguration.h"
#include "engine/Log.h"
#include "engine/TextLayout.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Utf8.h"

namespace engine {

namespace {

// Positions grow upwards while the glyph's rectangle counts down from the top of the page image,
// so the top edge takes the smaller v. On a page 256 pixels wide, a glyph at x = 64 that is 32
// wide gets u from 0.25 to 0.375. The texture size must not be zero.
Quad glyphQuad(const BMFontGlyph& glyph, Texture2D* texture, float left, float top) {
    const float right = left + glyph.rect.size.width;
    const float bottom = top - glyph.rect.size.height;
    const float pixelsWide = static_cast<float>(texture->getPixelsWide());
    const float pixelsHigh = static_cast<float>(texture->getPixelsHigh());
    const float u0 = glyph.rect.getMinX() / pixelsWide;
    const float u1 = glyph.rect.getMaxX() / pixelsWide;
    const float vTop = glyph.rect.getMinY() / pixelsHigh;
    const float vBottom = glyph.rect.getMaxY() / pixelsHigh;
    Quad quad;
    quad.bottomLeft = {Point(left, bottom), Color4B(), u0, vBottom};
    quad.bottomRight = {Point(right, bottom), Color4B(), u1, vBottom};
    quad.topLeft = {Point(left, top), Color4B(), u0, vTop};
    quad.topRight = {Point(right, top), Color4B(), u1, vTop};
    return quad;
}

}  // namespace

LabelBMFont* LabelBMFont::create() {
    return createAutoreleased<LabelBMFont>();
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    return create(text, fntFile, 0, TextHAlignment::Left);
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
    return createAutoreleased<LabelBMFont>(text, fntFile, width, alignment);
}

LabelBMFont::LabelBMFont() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

LabelBMFont::~LabelBMFont() {
    releaseFont();
}

// Succeeds without a font. Until one is loaded, updateLayout() produces no quads and an empty
// content size.
bool LabelBMFont::init() {
    return true;
}

bool LabelBMFont::init(const std::string& text, const std::string& fntFile, float width,
                       TextHAlignment alignment) {
    if (!loadFont(fntFile))
        return false;
    text_ = text;
    width_ = width;
    alignment_ = alignment;
    updateLayout();
    return true;
}

void LabelBMFont::releaseFont() {
    for (auto& entry : pageTextures_)
        entry.second->release();
    pageTextures_.clear();
    safeRelease(configuration_);
}

// Collects everything the new font needs before letting go of the old one, so a failure returns
// false and leaves the label with its current font.
bool LabelBMFont::loadFont(const std::string& fntFile) {
    BMFontConfiguration* configuration = BMFontConfiguration::forFile(fntFile);
    if (!configuration)
        return false;
    std::map<int, Texture2D*> textures;
    for (const auto& page : configuration->getPages()) {
        Texture2D* texture = TextureCache::getInstance().addImage(page.second);
        if (!texture) {
            logError(kLogTag, "%s: page image %s of %s cannot be loaded", "LabelBMFont::loadFont",
                     page.second.c_str(), fntFile.c_str());
            // Gives back the references taken for the pages loaded so far.
            for (auto& entry : textures)
                entry.second->release();
            return false;
        }
        texture->retain();
        textures[page.first] = texture;
    }
    // Retained before releaseFont(), which could otherwise drop the last reference if this is the
    // configuration already in use.
    configuration->retain();
    releaseFont();
    configuration_ = configuration;
    pageTextures_ = std::move(textures);
    fntFile_ = fntFile;
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    updateLayout();
}

// A font that fails to load leaves both the old font and its layout in place.
void LabelBMFont::setFntFile(const std::string& fntFile) {
    if (fntFile == fntFile_ || !loadFont(fntFile))
        return;
    updateLayout();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    updateLayout();
}

void LabelBMFont::setWidth(float width) {
    if (width == width_)
        return;
    width_ = width;
    updateLayout();
}

void LabelBMFont::setColor(const Color3B& color) {
    Node::setColor(color);
    updateColors();
}

void LabelBMFont::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    updateColors();
}

void LabelBMFont::updateLayout() {
    quads_.clear();
    runs_.clear();
    lineCount_ = 0;
    if (!configuration_ || text_.empty()) {
        setContentSize(Size());
        return;
    }
    const BMFontConfiguration& font = *configuration_;
    // A character the font lacks takes no room, kerning included.
    const GlyphAdvance advance = [&font](char32_t previous, char32_t current) {
        const BMFontGlyph* glyph = font.glyph(current);
        return glyph ? glyph->xAdvance + font.kerning(previous, current) : 0.0f;
    };
    const std::vector<TextLine> lines = breakLines(decodeUtf8(text_), width_, advance);
    float textWidth = 0;
    for (const TextLine& line : lines)
        textWidth = std::max(textWidth, line.width);
    // Without a set width the box is as wide as the longest line, so alignment still shifts the
    // shorter lines.
    const float boxWidth = width_ > 0 ? width_ : textWidth;
    const float lineHeight = font.getLineHeight();
    const float height = lineHeight * static_cast<float>(lines.size());
    lineCount_ = lines.size();
    setContentSize(Size(boxWidth, height));

    std::map<int, std::vector<Quad>> pageQuads;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        float pen = 0;
        if (alignment_ == TextHAlignment::Center) {
            pen = (boxWidth - line.width) / 2;
        } else if (alignment_ == TextHAlignment::Right) {
            pen = boxWidth - line.width;
        }
        // The first line sits at the top of the box: three lines of height 20 have their tops at
        // 60, 40 and 20.
        const float lineTop = height - lineHeight * static_cast<float>(i);
        char32_t previous = 0;
        for (char32_t c : line.text) {
            const BMFontGlyph* glyph = font.glyph(c);
            const float kerning = font.kerning(previous, c);
            // Moves on even past a character without a glyph, so the next glyph is kerned against
            // that character and not against the last one drawn.
            previous = c;
            if (!glyph)
                continue;
            pen += kerning;
            auto texture = pageTextures_.find(glyph->page);
            // A glyph with an empty rectangle, as a space may have, still advances the pen but
            // adds no quad.
            const bool hasInk = glyph->rect.size.width > 0 && glyph->rect.size.height > 0;
            if (hasInk && texture != pageTextures_.end()) {
                pageQuads[glyph->page].push_back(glyphQuad(
                    *glyph, texture->second, pen + glyph->xOffset, lineTop - glyph->yOffset));
            }
            pen += glyph->xAdvance;
        }
    }
    for (auto& page : pageQuads) {
        // Stores an index instead of a pointer, because quads_ may reallocate as later pages are
        // appended. With 10 quads on one page and 4 on the next, the runs start at 0 and 10.
        runs_.push_back({pageTextures_[page.first], quads_.size(), page.second.size()});
        quads_.insert(quads_.end(), page.second.begin(), page.second.end());
    }
    // The new quads carry only default colours until this call.
    updateColors();
}

// Multiplies the colour by the opacity: a channel of 200 at opacity 128 becomes 100. The product
// is computed as unsigned int, since it would not fit in a byte.
Color4B LabelBMFont::vertexColor() const {
    const Color3B& c = getColor();
    const unsigned int o = getOpacity();
    return Color4B(static_cast<std::uint8_t>(c.r * o / 255),
                   static_cast<std::uint8_t>(c.g * o / 255),
                   static_cast<std::uint8_t>(c.b * o / 255), static_cast<std::uint8_t>(o));
}

void LabelBMFont::updateColors() {
    const Color4B color = vertexColor();
    for (Quad& quad : quads_) {
        quad.bottomLeft.color = quad.bottomRight.color = quad.topLeft.color = quad.topRight.color =
            color;
    }
}

void LabelBMFont::draw(Renderer& renderer) {
    for (const PageRun& run : runs_)
        renderer.drawQuads(run.texture, quads_.data() + run.first, run.count, blendFunc_);
}

}  // namespace engine
