#pragma once

#include <string>
#include <vector>

#include "layout/LayoutBuilder.h"
#include "pictures/PictureSet.h"

namespace content {
class AssetWriter;
}

namespace content::layout {

// A screen's layout file and the pictures it names.
struct Screen {
    std::string layoutPath;
    LayoutBuilder layout;
    std::vector<pictures::Picture> pictures;
};

void writeScreen(AssetWriter& writer, const Screen& screen);

}  // namespace content::layout
