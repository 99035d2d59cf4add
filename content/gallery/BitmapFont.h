#pragma once

#include <string>

#include "drawing/Text.h"
#include "formats/Picture.h"

namespace content {
class AssetWriter;
}

namespace content::gallery {

// A bitmap font in the text .fnt format: one page picture holding every glyph of
// `characters` drawn with `style`, and the .fnt text naming that page.
struct BitmapFont {
    std::string fntText;
    formats::Picture page;
};

// Characters are single bytes (printable ASCII); repeats are drawn once. The page
// file is named in the .fnt as `pageFileName`, relative to the .fnt file.
BitmapFont buildBitmapFont(const std::string& characters, const drawing::TextStyle& style,
                           const std::string& pageFileName);

// Writes fntPath and its page beside it, named like the .fnt with ".png".
bool writeBitmapFont(AssetWriter& writer, const std::string& fntPath, const std::string& characters,
                     const drawing::TextStyle& style);

}  // namespace content::gallery
