#pragma once

#include <string>
#include <vector>

#include "formats/Picture.h"
#include "formats/RectPacker.h"
#include "formats/SkeletonRig.h"

namespace content::formats {

struct AtlasSettings {
    PackSettings packing;
    // Transparent borders are cut off; orig and offset restore the placement.
    bool trim = true;
};

struct AtlasPagePicture {
    std::string fileName;  // relative to the atlas file
    Picture picture;
};

// An atlas text file with its page pictures.
struct PackedAtlas {
    std::string text;
    std::vector<AtlasPagePicture> pages;
};

// Packs the images into pages named `pageBaseName` + ".png", then
// `pageBaseName` + "2.png" and so on. Turned images are stored a quarter
// counter-clockwise, as the atlas format says. Images whose names a line-based
// atlas cannot hold (a ':', line breaks, or spaces at either end) are left out
// with an error log line.
PackedAtlas buildAtlas(const std::vector<RigImage>& images, const std::string& pageBaseName,
                       const AtlasSettings& settings);

}  // namespace content::formats
