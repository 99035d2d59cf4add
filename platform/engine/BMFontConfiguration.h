#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

// One character of a bitmap font: where it lies on its page (pixels, origin at
// the top left) and how it sits against the pen.
struct BMFontGlyph {
    Rect rect;
    float xOffset = 0;  // from the pen to the glyph's left edge
    float yOffset = 0;  // from the line top down to the glyph's top edge
    float xAdvance = 0;
    int page = 0;
};

// A parsed text-format AngelCode font (.fnt): line metrics, page images,
// glyphs and kerning pairs. Parsed files are cached until the director purges
// its caches.
class BMFontConfiguration : public Ref {
  public:
    // The cached configuration for a file, parsed on first use; null with a log
    // line when the file is missing or malformed.
    static BMFontConfiguration* forFile(const std::string& fntFile);
    static void purgeCache();

    // Page files are resolved against `folder`; `source` names the file in log
    // lines. A file that holds less than it declares is logged as cut short and
    // keeps what it holds.
    bool init(const std::string& contents, const std::string& folder, const std::string& source);

    float getLineHeight() const { return lineHeight_; }
    float getBase() const { return base_; }
    Size getPageSize() const { return pageSize_; }
    // Page id to the image's path.
    const std::map<int, std::string>& getPages() const { return pages_; }
    // Null when the font has no such character.
    const BMFontGlyph* glyph(char32_t id) const;
    float kerning(char32_t first, char32_t second) const;
    std::size_t getGlyphCount() const { return glyphs_.size(); }

  private:
    static std::uint64_t pairKey(char32_t first, char32_t second) {
        return (static_cast<std::uint64_t>(first) << 32) | second;
    }

    float lineHeight_ = 0;
    float base_ = 0;
    Size pageSize_;
    std::map<int, std::string> pages_;
    std::unordered_map<char32_t, BMFontGlyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace engine
