#include <cstdio>

#include "AssetWriter.h"
#include "icons/DesktopIcons.h"

// Writes the game's icons for the desktop: snowpaw-icons ICON_ROOT
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: snowpaw-icons ICON_ROOT\n");
        return 2;
    }
    content::AssetWriter writer(argv[1]);
    content::icons::writeDesktopIcons(writer);
    return writer.hasFailed() ? 1 : 0;
}
