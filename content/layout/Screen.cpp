/*
 * Writes a screen's pictures first, then its layout JSON, both through the same writer.
 */
#include "layout/Screen.h"

#include "AssetWriter.h"

namespace content::layout {

void writeScreen(AssetWriter& writer, const Screen& screen) {
    pictures::writePictures(writer, screen.pictures);
    writer.writeText(screen.layoutPath, screen.layout.toJson());
}

}  // namespace content::layout
