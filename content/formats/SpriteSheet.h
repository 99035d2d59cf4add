#pragma once

#include <string>
#include <vector>

#include "engine/Value.h"
#include "formats/Picture.h"
#include "formats/RectPacker.h"

namespace content {
class AssetWriter;
}

namespace content::formats {

struct SheetPicture {
    std::string name;  // the frame name, exactly as the game asks for it
    Picture picture;
};

struct SheetSettings {
    PackSettings packing;
    // Transparent borders are cut off; offset and sourceSize restore the placement.
    bool trim = true;
};

// A format-2 sheet: one page picture and its property list.
struct SpriteSheet {
    Picture page;
    engine::ValueMap plist;
};

// Packs the pictures onto one page whose file the plist names `textureFileName`.
// Invalid pictures and repeated names are left out with an error log line. False,
// with an error log line, when they do not fit on one page.
bool buildSpriteSheet(const std::vector<SheetPicture>& pictures, const std::string& textureFileName,
                      const SheetSettings& settings, SpriteSheet& out);

// Writes plistPath and the page beside it, named like the plist with ".png".
bool writeSpriteSheet(AssetWriter& writer, const std::string& plistPath,
                      const std::vector<SheetPicture>& pictures,
                      const SheetSettings& settings = {});

}  // namespace content::formats
