#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Internal to the engine: the PNG and JPEG codecs behind Image.
namespace engine::codec {

// Larger pictures are refused before any pixel memory is allocated; no GPU
// this engine targets takes bigger textures.
constexpr int kMaxImageSide = 16384;

// RGBA8, rows top-down, straight alpha.
struct DecodedPixels {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
};

// On failure `error` says why and `out` is left in an unspecified state.
bool decodePng(const std::uint8_t* data, std::size_t size, DecodedPixels& out, std::string& error);
bool decodeJpeg(const std::uint8_t* data, std::size_t size, DecodedPixels& out, std::string& error);

// `rgba` holds width * height pixels. Empty result on failure.
std::vector<std::uint8_t> encodePng(const std::uint8_t* rgba, int width, int height,
                                    std::string& error);
// Alpha is dropped; quality runs from 1 to 100.
std::vector<std::uint8_t> encodeJpeg(const std::uint8_t* rgba, int width, int height, int quality,
                                     std::string& error);

}  // namespace engine::codec
