#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Ref.h"

namespace engine {

enum class ImageFormat { Png, Jpeg, Unknown };

// An RGBA8 picture in memory, rows top-down. Decoded pictures have straight
// alpha until premultiplyAlpha() is called.
class Image : public Ref {
  public:
    static Image* create();
    bool init() { return true; }

    // A transparent picture of the given size.
    bool initWithSize(int width, int height);
    bool initWithRawData(const std::uint8_t* rgba, int width, int height, bool premultiplied);
    // PNG or JPEG, told apart by their first bytes.
    bool initWithImageData(const std::uint8_t* data, std::size_t size);
    // Resolved through the file utilities' search paths.
    bool initWithImageFile(const std::string& path);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    std::uint8_t* getData() { return pixels_.data(); }
    const std::uint8_t* getData() const { return pixels_.data(); }
    std::size_t getDataLen() const { return pixels_.size(); }
    bool isEmpty() const { return pixels_.empty(); }

    bool hasPremultipliedAlpha() const { return premultiplied_; }
    void premultiplyAlpha();
    void unpremultiplyAlpha();

    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, const Color4B& color);

    // The format follows the extension (.png, .jpg, .jpeg); JPEG drops alpha.
    // Saved as stored: unpremultiply first for a file other programs read.
    bool saveToFile(const std::string& path) const;
    std::vector<std::uint8_t> encode(ImageFormat format, int jpegQuality = 90) const;
    static ImageFormat formatForPath(const std::string& path);
    static ImageFormat detectFormat(const std::uint8_t* data, std::size_t size);

  private:
    // Decoded pixels replace the current ones; `file` names the source in the log, if any.
    bool decodeAndAdopt(const std::uint8_t* data, std::size_t size, const std::string& file);

    std::vector<std::uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = false;
};

}  // namespace engine
