#include "icons/DesktopIcons.h"

#include "AssetWriter.h"
#include "drawing/Canvas.h"
#include "icons/AppIcon.h"

namespace content::icons {

const std::vector<int>& desktopIconSizes() {
    static const std::vector<int> sizes = {32, 48, 64, 128, 256, 512};
    return sizes;
}

std::string desktopIconPath(int size) {
    const std::string side = std::to_string(size);
    return "hicolor/" + side + "x" + side + "/apps/snowpaw.png";
}

void writeDesktopIcons(AssetWriter& writer) {
    for (int size : desktopIconSizes()) {
        drawing::Canvas canvas(size, size);
        drawAppIcon(canvas);
        writer.write(desktopIconPath(size), canvas.encodePng());
    }
}

}  // namespace content::icons
