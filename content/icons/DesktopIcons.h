#pragma once

#include <cstdint>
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

inline constexpr const char* kScalableIconPath = "hicolor/scalable/apps/snowpaw.svg";

// The icon as an SVG document of 144 x 144 pixels; its soft shadow is an embedded picture.
std::vector<std::uint8_t> scalableIcon();

// Writes the game's icon at every size and the scalable one, laid out as the hicolor theme is.
void writeDesktopIcons(AssetWriter& writer);

}  // namespace content::icons
