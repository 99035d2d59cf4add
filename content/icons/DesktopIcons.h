#pragma once

#include <string>
#include <vector>

namespace content {
class AssetWriter;
}

namespace content::icons {

// The pixel sizes of the icon theme's pictures of the game.
const std::vector<int>& desktopIconSizes();

// "hicolor/48x48/apps/snowpaw.png": where the icon of one size goes in an icon theme.
std::string desktopIconPath(int size);

// Writes the game's icon at every size, laid out as the hicolor theme is.
void writeDesktopIcons(AssetWriter& writer);

}  // namespace content::icons
