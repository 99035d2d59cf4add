#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drawing/Canvas.h"

namespace content {
class AssetWriter;
}

namespace content::pictures {

// How a picture is drawn: its plain face, pressed by a finger, or opened (a menu that is out).
enum class Look { Normal, Pressed, Opened };

// A variant file the game finds by adding suffix + extra to the picture's name.
struct Variant {
    std::string suffix;
    std::string extra;
    Look look;
};

inline Variant selectedVariant() {
    return {"_", "selected", Look::Pressed};
}
inline Variant openedVariant() {
    return {"_", "opened", Look::Opened};
}

struct Picture {
    std::string path;
    int width;
    int height;
    std::function<void(drawing::Canvas&, Look)> draw;
    std::vector<Variant> variants = {};
};

struct PictureFile {
    std::string path;
    Look look;
};

// The picture's own file first, then one per variant, named as the game looks them up.
std::vector<PictureFile> filesOf(const Picture& picture);
std::vector<std::uint8_t> render(const Picture& picture, Look look);
void writePictures(AssetWriter& writer, const std::vector<Picture>& pictures);

}  // namespace content::pictures
