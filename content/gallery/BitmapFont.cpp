/*
 * Renders a set of characters into one page picture and builds the text description that goes with
 * it. Glyphs are measured and drawn one at a time with Cairo, packed, then copied to the page
 * while their metrics are listed. Vertical offsets are taken from the line top, so the line
 * metrics have to be known before the first glyph is drawn. Glyphs, sizes and packed rectangles
 * share one index.
 */
#include "gallery/BitmapFont.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <vector>

#include "AssetWriter.h"
#include "drawing/Canvas.h"
#include "formats/AssetPaths.h"
#include "formats/PngEncoding.h"
#include "formats/RectPacker.h"

namespace content::gallery {

namespace {

struct Glyph {
    char character;
    formats::Picture picture;  // empty for a glyph without ink, such as a space
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
};

// Room around the ink for the outline, which lies outside the letters.
int inkMargin(const drawing::TextStyle& style) {
    return static_cast<int>(std::ceil(style.outlineWidth)) + 1;
}

Glyph drawGlyph(char character, const drawing::TextStyle& style, int lineTop) {
    const std::string text(1, character);
    const int margin = inkMargin(style);
    // A 1 by 1 canvas is enough here: it supplies a context to measure with and is not drawn on.
    drawing::Canvas measure(1, 1);
    drawing::useTypeface(measure.cr(), style.face, style.size);
    cairo_text_extents_t extents;
    cairo_text_extents(measure.cr(), text.c_str(), &extents);

    // Outlined letters keep the outline's width apart, so neighbours do not run together.
    Glyph glyph{
        character, {}, 0, 0, static_cast<int>(std::lround(extents.x_advance + style.outlineWidth))};
    // A space has no ink but must still move the pen, so it returns with its advance and an empty
    // picture.
    if (extents.width <= 0 || extents.height <= 0)
        return glyph;
    // Near edges round down and far edges round up, so fractional ink is not cut: x_bearing 0.6,
    // width 7.2 and margin 3 give left -3 and width 8 + 3 + 3 = 14.
    const int left = static_cast<int>(std::floor(extents.x_bearing)) - margin;
    const int top = static_cast<int>(std::floor(extents.y_bearing)) - margin;
    const int width =
        static_cast<int>(std::ceil(extents.x_bearing + extents.width)) + margin - left;
    const int height =
        static_cast<int>(std::ceil(extents.y_bearing + extents.height)) + margin - top;
    drawing::Canvas canvas(width, height);
    // Moves the pen origin by the box corner so that the ink lands inside the canvas.
    drawing::drawText(canvas.cr(), text, -left, -top, style);
    glyph.picture.width = width;
    glyph.picture.height = height;
    glyph.picture.rgba = canvas.straightRgba();
    glyph.xOffset = left;
    glyph.yOffset = lineTop + top;
    return glyph;
}

}  // namespace

BitmapFont buildBitmapFont(const std::string& characters, const drawing::TextStyle& style,
                           const std::string& pageFileName) {
    drawing::Canvas measure(1, 1);
    drawing::useTypeface(measure.cr(), style.face, style.size);
    cairo_font_extents_t font;
    cairo_font_extents(measure.cr(), &font);
    const int margin = inkMargin(style);
    // The baseline sits the ascent (and the outline) below the line top.
    const int base = static_cast<int>(std::ceil(font.ascent)) + margin;
    // An ascent of 28.3, a descent of 7.1 and a margin of 3 give base 32 and line height 32 + 8 +
    // 3 = 43.
    const int lineHeight = base + static_cast<int>(std::ceil(font.descent)) + margin;

    std::vector<Glyph> glyphs;
    std::set<char> seen;
    for (char character : characters) {
        if (!seen.insert(character).second)
            continue;
        glyphs.push_back(drawGlyph(character, style, base));
    }

    std::vector<formats::RectSize> sizes;
    // Glyphs without ink still take a 1 by 1 place, which keeps the rectangles aligned with glyphs
    // by index.
    for (const Glyph& glyph : glyphs)
        sizes.push_back({std::max(glyph.picture.width, 1), std::max(glyph.picture.height, 1)});
    formats::PackSettings packing;
    packing.maxPageWidth = 1024;
    packing.maxPageHeight = 1024;
    const formats::PackedPages packed = formats::packRectangles(sizes, packing);
    if (packed.pageSizes.size() != 1)
        std::fprintf(stderr, "content: bitmap font of %zu glyphs needs %zu pages; one is kept\n",
                     glyphs.size(), packed.pageSizes.size());

    BitmapFont out;
    const formats::RectSize pageSize =
        packed.pageSizes.empty() ? formats::RectSize{1, 1} : packed.pageSizes.front();
    out.page = formats::Picture(pageSize.width, pageSize.height);
    std::ostringstream fnt;
    fnt << "info face=\"Snowpaw\" size=" << static_cast<int>(std::lround(style.size))
        << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 "
           "spacing=0,0\n";
    fnt << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << pageSize.width
        << " scaleH=" << pageSize.height << " pages=1 packed=0\n";
    fnt << "page id=0 file=\"" << pageFileName << "\"\n";
    // Collected apart because the count line comes first, and the number kept is known after the
    // loop.
    std::ostringstream chars;
    int kept = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        const formats::PackedRect& at = packed.rects[i];
        // Glyphs on later pages are left out of both the picture and the text, so the count
        // matches the lines listed.
        if (at.page != 0)
            continue;
        ++kept;
        const bool ink = !glyph.picture.empty();
        if (ink)
            formats::blit(glyph.picture, out.page, at.x, at.y);
        // The cast through unsigned char keeps ids in 0 to 255 where char is signed.
        chars << "char id=" << static_cast<int>(static_cast<unsigned char>(glyph.character))
              << " x=" << (ink ? at.x : 0) << " y=" << (ink ? at.y : 0)
              << " width=" << glyph.picture.width << " height=" << glyph.picture.height
              << " xoffset=" << glyph.xOffset << " yoffset=" << glyph.yOffset
              << " xadvance=" << glyph.xAdvance << " page=0 chnl=15\n";
    }
    fnt << "chars count=" << kept << "\n" << chars.str();
    out.fntText = fnt.str();
    return out;
}

bool writeBitmapFont(AssetWriter& writer, const std::string& fntPath, const std::string& characters,
                     const drawing::TextStyle& style) {
    const std::string pagePath = formats::withExtension(fntPath, ".png");
    const BitmapFont font = buildBitmapFont(characters, style, formats::fileNameOf(pagePath));
    const std::vector<std::uint8_t> png = formats::encodePng(font.page);
    if (png.empty())
        return false;
    // The text is written even if the page fails, and a failure of either gives false.
    const bool pageWritten = writer.write(pagePath, png);
    return writer.writeText(fntPath, font.fntText) && pageWritten;
}

}  // namespace content::gallery
