/*
 * Turns UTF-8 text into a premultiplied RGBA image with FreeType. renderText decodes the text,
 * opens a primary and a fallback face, sizes both, breaks the text into lines by measured
 * advances, collects glyph coverage in a one-byte-per-pixel buffer and tints that at the end. Open
 * faces and the font bytes they read stay in Impl between calls, while a GlyphSource and its
 * cached advances last for one call. A face carries its size as shared state, so sizing must come
 * before measuring and drawing.
 */
#include "engine/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FontNames.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/TextLayout.h"
#include "engine/Utf8.h"

namespace engine {

namespace {

constexpr float kMinimumFontSize = 1;
constexpr int kLargestTextSide = 4096;

struct GlyphRef {
    FT_Face face = nullptr;
    FT_UInt index = 0;
};

// Coverage of a rendered text block, one byte per pixel, rows top-down.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;

    // Clips to the block, so glyphs that overhang its edges are cut there. Where glyphs overlap
    // the larger coverage wins: 90 drawn over 200 leaves 200.
    void blend(int x, int y, std::uint8_t value) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        std::uint8_t& a = alpha[static_cast<std::size_t>(y) * width + x];
        a = std::max(a, value);
    }
};

void blitBitmap(const FT_Bitmap& bitmap, int left, int top, Coverage& coverage) {
    for (unsigned int row = 0; row < bitmap.rows; ++row) {
        // The pitch is signed, so the row is made signed before multiplying; unsigned arithmetic
        // would wrap on a negative pitch.
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (unsigned int column = 0; column < bitmap.width; ++column) {
            std::uint8_t value = 0;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                value = line[column];
            } else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                // Eight pixels share a byte, the leftmost in the highest bit: column 10 is byte 1,
                // mask 0x20.
                value = (line[column / 8] & (0x80 >> (column % 8))) ? 255 : 0;
            }
            if (value)
                coverage.blend(left + static_cast<int>(column), top + static_cast<int>(row), value);
        }
    }
}

Image* toImage(const Coverage& coverage, const Color3B& fill) {
    std::vector<std::uint8_t> rgba(coverage.alpha.size() * 4);
    for (std::size_t i = 0; i < coverage.alpha.size(); ++i) {
        const unsigned int a = coverage.alpha[i];
        // Premultiplies the fill: red 200 at coverage 128 gives 200 * 128 / 255 = 100.
        rgba[i * 4 + 0] = static_cast<std::uint8_t>(fill.r * a / 255);
        rgba[i * 4 + 1] = static_cast<std::uint8_t>(fill.g * a / 255);
        rgba[i * 4 + 2] = static_cast<std::uint8_t>(fill.b * a / 255);
        rgba[i * 4 + 3] = static_cast<std::uint8_t>(a);
    }
    Image* image = Image::create();
    if (!image || !image->initWithRawData(rgba.data(), coverage.width, coverage.height, true))
        return nullptr;
    return image;
}

// Control characters take the place of a space rather than showing a box.
char32_t printable(char32_t c) {
    return c < 0x20 ? U' ' : c;
}

}  // namespace

struct FontLibrary::Impl {
    struct OpenFace {
        FT_Face face = nullptr;
        std::vector<unsigned char> bytes;  // FreeType reads the font from here
    };

    FT_Library library = nullptr;
    // Remembers a failed start, so FreeType is tried and the error logged just once.
    bool libraryFailed = false;
    std::map<std::string, OpenFace> faces;

    // Faces go first: FT_Done_FreeType also frees the library's faces, and FT_Done_Face must not
    // run on them afterwards.
    ~Impl() {
        closeFaces();
        if (library)
            FT_Done_FreeType(library);
    }

    // Each face is released before clear() frees the bytes it reads from. FT_Face pointers handed
    // out earlier dangle after this.
    void closeFaces() {
        for (auto& entry : faces)
            FT_Done_Face(entry.second.face);
        faces.clear();
    }

    bool ensureLibrary() {
        if (!library && !libraryFailed && FT_Init_FreeType(&library) != 0) {
            libraryFailed = true;
            logError(kLogTag, "%s: %s", "FontLibrary::renderText", "FreeType failed to start");
        }
        return library != nullptr;
    }

    // Returns a face still owned by the map, or null on failure. Failures are not cached, so an
    // unreadable file is tried and logged again on the next call.
    FT_Face openFace(const std::string& file) {
        if (!ensureLibrary())
            return nullptr;
        auto found = faces.find(file);
        if (found != faces.end())
            return found->second.face;
        OpenFace entry;
        entry.bytes = FileUtils::getInstance().getFileData(file);
        // getFileData adds one zero byte, so size 1 means an empty file; that byte is also left
        // out of the size given to FreeType.
        if (entry.bytes.size() <= 1) {
            logError(kLogTag, "%s: cannot read font %s", "FontLibrary::openFace", file.c_str());
            return nullptr;
        }
        const auto size = static_cast<FT_Long>(entry.bytes.size() - 1);
        if (FT_New_Memory_Face(library, entry.bytes.data(), size, 0, &entry.face) != 0) {
            logError(kLogTag, "%s: not a font file: %s", "FontLibrary::openFace", file.c_str());
            return nullptr;
        }
        // The bytes vector moves without reallocating, so the face's pointer stays valid.
        FT_Face face = entry.face;
        faces.emplace(file, std::move(entry));
        return face;
    }
};

// Looks up and measures glyphs of one rendering, with a face sized for it.
class GlyphSource {
  public:
    GlyphSource(FT_Face primary, FT_Face fallback) : primary_(primary), fallback_(fallback) {}

    // Index 0 is FreeType's missing glyph. When the fallback lacks the character too, the
    // primary's missing glyph is used.
    GlyphRef glyphFor(char32_t c) const {
        const FT_UInt index = FT_Get_Char_Index(primary_, printable(c));
        if (index != 0 || !fallback_)
            return {primary_, index};
        const FT_UInt fallbackIndex = FT_Get_Char_Index(fallback_, printable(c));
        if (fallbackIndex != 0)
            return {fallback_, fallbackIndex};
        return {primary_, 0};
    }

    // `previous` is 0 at the start of a line. Glyph indices belong to one face, so a pair split
    // between primary and fallback gets no kerning.
    float kerning(char32_t previous, char32_t current) const {
        if (previous == 0)
            return 0;
        const GlyphRef a = glyphFor(previous);
        const GlyphRef b = glyphFor(current);
        if (a.face != b.face || !FT_HAS_KERNING(a.face))
            return 0;
        FT_Vector delta{};
        if (FT_Get_Kerning(a.face, a.index, b.index, FT_KERNING_DEFAULT, &delta) != 0)
            return 0;
        return static_cast<float>(delta.x) / 64;
    }

    // Loading overwrites the face's single glyph slot, so callers must be done with the slot
    // first. The cache is keyed by character alone, which holds only while the face sizes stay
    // unchanged.
    float advance(char32_t c) {
        auto found = advances_.find(c);
        if (found != advances_.end())
            return found->second;
        const GlyphRef glyph = glyphFor(c);
        float value = 0;
        if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_DEFAULT) == 0)
            value = static_cast<float>(glyph.face->glyph->advance.x) / 64;
        advances_.emplace(c, value);
        return value;
    }

  private:
    FT_Face primary_;
    FT_Face fallback_;
    std::unordered_map<char32_t, float> advances_;
};

FontLibrary& FontLibrary::getInstance() {
    // Never destroyed: the director keeps its purge function to the end.
    static FontLibrary* library = new FontLibrary();
    return *library;
}

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {
    Director::getInstance().addCachePurger([this] { purgeFaces(); });
}

// Defined here because unique_ptr needs the complete Impl to delete it.
FontLibrary::~FontLibrary() = default;

void FontLibrary::purgeFaces() {
    impl_->closeFaces();
}

// The early returns leave the image null but keep the size and line count known so far, so callers
// must check the image.
RenderedText FontLibrary::renderText(const std::string& text, const TextStyle& style) {
    RenderedText result;
    result.size = style.dimensions;
    const std::u32string codes = decodeUtf8(text);
    if (codes.empty())
        return result;

    // A named font that cannot be opened gives way to the default, and that to the fallback.
    FT_Face primary = impl_->openFace(fontFileForName(style.fontName));
    if (!primary)
        primary = impl_->openFace(defaultFontFile());
    FT_Face fallback = impl_->openFace(fallbackFontFile());
    if (!primary)
        primary = fallback;
    if (!primary) {
        logError(kLogTag, "%s: %s", "FontLibrary::renderText", "no font could be opened");
        return result;
    }
    if (fallback == primary)
        fallback = nullptr;
    const float fontSize = std::max(style.fontSize, kMinimumFontSize);
    // FreeType takes 64ths of a point, and at 72 dpi a point is a pixel: size 12 becomes 768, or
    // 12 pixels. Cached faces keep the previous rendering's size, so it is set on every call.
    const auto charSize = static_cast<FT_F26Dot6>(std::lround(fontSize * 64));
    for (FT_Face face : {primary, fallback}) {
        if (face)
            FT_Set_Char_Size(face, 0, charSize, 72, 72);
    }

    GlyphSource glyphs(primary, fallback);
    const GlyphAdvance advance = [&glyphs](char32_t previous, char32_t current) {
        return glyphs.kerning(previous, current) + glyphs.advance(current);
    };
    const std::vector<TextLine> lines = breakLines(codes, style.dimensions.width, advance);
    float textWidth = 0;
    for (const TextLine& line : lines)
        textWidth = std::max(textWidth, line.width);
    const float lineHeight = static_cast<float>(primary->size->metrics.height) / 64;
    const float ascender = static_cast<float>(primary->size->metrics.ascender) / 64;
    const float textHeight = lineHeight * static_cast<float>(lines.size());

    result.lineCount = lines.size();
    result.size.width = style.dimensions.width > 0 ? style.dimensions.width : std::ceil(textWidth);
    result.size.height =
        style.dimensions.height > 0 ? style.dimensions.height : std::ceil(textHeight);

    // A text picture is one texture; beyond this it could neither be allocated nor drawn.
    if (!(result.size.width <= kLargestTextSide && result.size.height <= kLargestTextSide)) {
        // The test is a negated <=, so a NaN side ends up here too.
        logError(kLogTag, "%s: %s %d", "FontLibrary::renderText",
                 "text picture larger than the texture limit, not drawn:", kLargestTextSide);
        return result;
    }
    Coverage coverage;
    coverage.width = static_cast<int>(std::ceil(result.size.width));
    coverage.height = static_cast<int>(std::ceil(result.size.height));
    if (coverage.width <= 0 || coverage.height <= 0)
        return result;
    coverage.alpha.assign(static_cast<std::size_t>(coverage.width) * coverage.height, 0);

    // Goes negative when the text is taller than its box: 30 centred in 20 starts at -5, and
    // blend() clips the overflow.
    float blockTop = 0;
    if (style.vAlignment == TextVAlignment::Center) {
        blockTop = (result.size.height - textHeight) / 2;
    } else if (style.vAlignment == TextVAlignment::Bottom) {
        blockTop = result.size.height - textHeight;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        float pen = 0;
        if (style.hAlignment == TextHAlignment::Center) {
            pen = (result.size.width - line.width) / 2;
        } else if (style.hAlignment == TextHAlignment::Right) {
            pen = result.size.width - line.width;
        }
        // Rows count downward, so a baseline lies one ascender below its line's top: line height
        // 14 and ascender 11 put the first two at 11 and 25.
        const int baseline =
            static_cast<int>(std::lround(blockTop + lineHeight * static_cast<float>(i) + ascender));
        char32_t previous = 0;
        for (char32_t c : line.text) {
            pen += glyphs.kerning(previous, c);
            previous = c;
            const GlyphRef glyph = glyphs.glyphFor(c);
            if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_DEFAULT) != 0 ||
                FT_Render_Glyph(glyph.face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
                continue;
            }
            const FT_GlyphSlot slot = glyph.face->glyph;
            // bitmap_top counts upward from the baseline to the bitmap's first row, hence the
            // subtraction: baseline 11 and top 9 start at row 2.
            blitBitmap(slot->bitmap, static_cast<int>(std::lround(pen)) + slot->bitmap_left,
                       baseline - slot->bitmap_top, coverage);
            // Comes after the blit because advance() may reload the glyph slot being copied.
            pen += glyphs.advance(c);
        }
    }
    result.image = toImage(coverage, style.fillColor);
    return result;
}

}  // namespace engine
