/*
 * Reads generated files from below SNOWPAW_ASSET_ROOT and decodes pictures into pixels that tests
 * can examine.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Image.h"

// Files the build generated, read back as the game reads them.

inline std::vector<std::uint8_t> readAsset(const std::string& path) {
    // A file that cannot be opened gives an empty vector, which decodeAsset treats as a failed
    // load.
    std::ifstream in(std::filesystem::path(SNOWPAW_ASSET_ROOT) / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Four bytes per pixel, row after row: in a picture 10 wide, (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92. The coordinates must lie inside the picture.
    const std::uint8_t* at(int x, int y) const { return &rgba[(y * width + x) * 4]; }
    int alpha(int x, int y) const { return at(x, y)[3]; }
    int inkPixels() const {
        int count = 0;
        for (std::size_t i = 3; i < rgba.size(); i += 4)
            count += rgba[i] > 0;
        return count;
    }
};

// Through the engine's own decoder; zero size when it does not load.
inline Decoded decodeAsset(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readAsset(path);
    engine::Image image;
    Decoded decoded;
    if (bytes.empty() || !image.initWithImageData(bytes.data(), bytes.size()))
        return decoded;
    decoded.width = image.getWidth();
    decoded.height = image.getHeight();
    // Copied, because the image is destroyed on return.
    decoded.rgba.assign(image.getData(), image.getData() + image.getDataLen());
    return decoded;
}
