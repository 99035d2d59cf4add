/*
 * Produces the desktop icons from the one drawing in drawAppIcon: a PNG painted afresh at each
 * listed size, and an SVG collected in memory.
 */
#include "icons/DesktopIcons.h"

#include <cairo-svg.h>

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

namespace {

constexpr int kDesignSize = 144;

// Cairo may call this many times for one document, so each piece is added at the end.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::vector<std::uint8_t> scalableIcon() {
    std::vector<std::uint8_t> bytes;
    cairo_surface_t* svg =
        cairo_svg_surface_create_for_stream(appendBytes, &bytes, kDesignSize, kDesignSize);
    // The version has to be set before anything is drawn. The unit makes the document 144 pixels
    // wide rather than 144 points.
    cairo_svg_surface_restrict_to_version(svg, CAIRO_SVG_VERSION_1_1);
    cairo_svg_surface_set_document_unit(svg, CAIRO_SVG_UNIT_PX);
    {
        // The document is written out when the canvas lets go of the surface.
        drawing::Canvas canvas(svg, kDesignSize, kDesignSize);
        drawAppIcon(canvas);
    }
    // Complete only now that the block above has closed; the vector also has to outlive the
    // surface that writes into it.
    return bytes;
}

void writeDesktopIcons(AssetWriter& writer) {
    for (int size : desktopIconSizes()) {
        drawing::Canvas canvas(size, size);
        drawAppIcon(canvas);
        writer.write(desktopIconPath(size), canvas.encodePng());
    }
    writer.write(kScalableIconPath, scalableIcon());
}

}  // namespace content::icons
