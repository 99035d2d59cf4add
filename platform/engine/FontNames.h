#pragma once

#include <string>

namespace engine {

// The font file a label's font name stands for: a .ttf or .otf file found
// through the file utilities (or as given), or a family from the table of
// installed system fonts. Any other name gives the default font and one debug
// line the first time it is seen.
std::string fontFileForName(const std::string& fontName);

// The font used when a name cannot be resolved.
const std::string& defaultFontFile();

// Drawn for characters the chosen font lacks; it covers many scripts and symbols.
const std::string& fallbackFontFile();

}  // namespace engine
