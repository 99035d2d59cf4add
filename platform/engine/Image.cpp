/*
 * Holds an RGBA8 picture and moves it between memory, PNG or JPEG data, and files. Encoded input
 * goes through decodeAndAdopt(), where detectFormat() picks the codec from the leading bytes. On
 * the way out, saveToFile() picks the format from the path and encode() calls the codec. pixels_
 * holds width_ * height_ * 4 bytes, and premultiplied_ records how the colours in it are stored.
 * The initWith methods check or decode their input before touching these fields, so rejected input
 * leaves the earlier picture in place.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/ImageCodec.h"
#include "engine/ImagePixels.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Both sides must lie in 1..kMaxImageSide, which keeps a pixel buffer at or below 16384 * 16384 *
// 4 = 1073741824 bytes.
bool validSize(int width, int height) {
    return width > 0 && height > 0 && width <= codec::kMaxImageSide &&
           height <= codec::kMaxImageSide;
}

// "ui/Photo.PNG" gives "png". A path without a dot in its last component gives an empty string.
std::string lowercaseExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory: "skins.v2/button" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = path.substr(dot + 1);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool decode(const std::uint8_t* data, std::size_t size, codec::DecodedPixels& out,
            std::string& error) {
    switch (Image::detectFormat(data, size)) {
        case ImageFormat::Png:
            return codec::decodePng(data, size, out, error);
        case ImageFormat::Jpeg:
            return codec::decodeJpeg(data, size, out, error);
        case ImageFormat::Unknown:
            break;
    }
    error = size == 0 ? "no data" : "neither PNG nor JPEG data";
    return false;
}

}  // namespace

// The picture starts out empty, 0 x 0, until one of the initWith methods fills it.
Image* Image::create() {
    return createAutoreleased<Image>();
}

bool Image::initWithSize(int width, int height) {
    if (!validSize(width, height)) {
        logError(kLogTag, "Image::initWithSize: invalid size %d x %d", width, height);
        return false;
    }
    pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
    width_ = width;
    height_ = height;
    premultiplied_ = false;
    return true;
}

// Copies width * height * 4 bytes, so rgba must have that many readable, with no padding between
// rows. The caller keeps its buffer. The premultiplied flag is taken on trust and decides what the
// alpha conversions do later.
bool Image::initWithRawData(const std::uint8_t* rgba, int width, int height, bool premultiplied) {
    if (!rgba || !validSize(width, height)) {
        logError(kLogTag, "Image::initWithRawData: no pixels or invalid size %d x %d", width,
                 height);
        return false;
    }
    pixels_.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    width_ = width;
    height_ = height;
    premultiplied_ = premultiplied;
    return true;
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t size) {
    // The empty file name makes decodeAndAdopt() log its errors under this method's name.
    return decodeAndAdopt(data, size, {});
}

bool Image::initWithImageFile(const std::string& path) {
    const std::vector<unsigned char> data = FileUtils::getInstance().getFileData(path);
    if (data.empty()) {
        logError(kLogTag, "Image::initWithImageFile: cannot read '%s'", path.c_str());
        return false;
    }
    // The file data carries one extra terminating zero.
    return decodeAndAdopt(data.data(), data.size() - 1, path);
}

// Decodes into a local first, so a failure part way through cannot disturb the current picture. On
// success the pixel buffer is moved, not copied.
bool Image::decodeAndAdopt(const std::uint8_t* data, std::size_t size, const std::string& file) {
    codec::DecodedPixels decoded;
    std::string error;
    if (!decode(data, size, decoded, error)) {
        if (file.empty())
            logError(kLogTag, "%s: %s", "Image::initWithImageData", error.c_str());
        else
            logError(kLogTag, "Image::initWithImageFile: cannot decode '%s': %s", file.c_str(),
                     error.c_str());
        return false;
    }
    pixels_ = std::move(decoded.rgba);
    width_ = decoded.width;
    height_ = decoded.height;
    // The codecs deliver straight alpha, so the flag is reset even if the replaced picture was
    // premultiplied.
    premultiplied_ = false;
    return true;
}

void Image::premultiplyAlpha() {
    // A second pass would darken the colours again: 200 at alpha 128 becomes 100, then 50.
    if (premultiplied_)
        return;
    pixels::premultiply(pixels_.data(), pixels_.size() / 4);
    premultiplied_ = true;
}

// Does not restore the exact colours, since premultiplying rounds to whole bytes: 200 at alpha 128
// is stored as 100 and comes back as 199.
void Image::unpremultiplyAlpha() {
    if (!premultiplied_)
        return;
    pixels::unpremultiply(pixels_.data(), pixels_.size() / 4);
    premultiplied_ = false;
}

// Returns the bytes as stored, so the colour is premultiplied if the picture is. Coordinates
// outside the picture give transparent black, and on an empty picture that is every coordinate.
Color4B Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return Color4B(0, 0, 0, 0);
    // Four bytes per pixel, row after row: in a picture 10 wide, pixel (3, 2) starts at byte (2 *
    // 10 + 3) * 4 = 92.
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

// Stores the colour unchanged, so for a premultiplied picture the caller has to pass a
// premultiplied colour. Coordinates outside the picture are ignored.
void Image::setPixel(int x, int y, const Color4B& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

bool Image::saveToFile(const std::string& path) const {
    const ImageFormat format = formatForPath(path);
    if (format == ImageFormat::Unknown) {
        logError(kLogTag, "Image::saveToFile: '%s' is neither .png, .jpg nor .jpeg", path.c_str());
        return false;
    }
    const std::vector<std::uint8_t> bytes = encode(format);
    // encode() has already logged the reason, and stopping here leaves an existing file at this
    // path untouched.
    if (bytes.empty())
        return false;
    return FileUtils::getInstance().writeFile(path, bytes);
}

std::vector<std::uint8_t> Image::encode(ImageFormat format, int jpegQuality) const {
    if (isEmpty()) {
        logError(kLogTag, "%s: %s", "Image::encode", "the image is empty");
        return {};
    }
    std::string error;
    std::vector<std::uint8_t> bytes;
    switch (format) {
        case ImageFormat::Png:
            bytes = codec::encodePng(pixels_.data(), width_, height_, error);
            break;
        case ImageFormat::Jpeg:
            bytes = codec::encodeJpeg(pixels_.data(), width_, height_, jpegQuality, error);
            break;
        case ImageFormat::Unknown:
            error = "unknown format";
            break;
    }
    // An empty result is the codecs' failure signal, and the unknown format ends up here too
    // because it leaves bytes empty.
    if (bytes.empty())
        logError(kLogTag, "%s: %s", "Image::encode", error.c_str());
    return bytes;
}

ImageFormat Image::formatForPath(const std::string& path) {
    const std::string extension = lowercaseExtension(path);
    if (extension == "png")
        return ImageFormat::Png;
    if (extension == "jpg" || extension == "jpeg")
        return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

ImageFormat Image::detectFormat(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!data)
        return ImageFormat::Unknown;
    // The size is tested before the bytes are read, so data shorter than a signature is reported
    // as Unknown.
    if (size >= sizeof(kPngSignature) &&
        std::memcmp(data, kPngSignature, sizeof(kPngSignature)) == 0) {
        return ImageFormat::Png;
    }
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

}  // namespace engine
