/*
 * Checks how Image decodes, encodes and saves PNG and JPEG data, rejects damaged input, and
 * converts between straight and premultiplied alpha. Inputs are built in memory with libpng,
 * libjpeg or Image itself, and the decoded pixels are compared in row order: exactly for PNG,
 * within a tolerance for JPEG. File tests save into a scratch folder that the shared FileUtils
 * instance searches, then load by bare name. Error lines are caught by a scoped object that takes
 * over the log sink. Images are autoreleased, so their raw pointers are used only until the
 * fixture clears the pool in TearDown.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "ScratchFolder.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"

using engine::Color4B;
using engine::FileUtils;
using engine::Image;
using engine::ImageFormat;

namespace {

namespace fs = std::filesystem;

// A fresh folder the file utilities search, with their settings restored after.
class TempAssets {
  public:
    // The initialiser list saves the settings before the body replaces the search paths. The asset
    // root is left as it was here, but is put back as well in case a test changes it.
    TempAssets()
        : dir_(testsupport::makeScratchFolder("image")),
          savedRoot_(FileUtils::getInstance().getAssetRoot()),
          savedPaths_(FileUtils::getInstance().getSearchPaths()) {
        FileUtils::getInstance().setSearchPaths({dir_.string()});
    }
    ~TempAssets() {
        FileUtils::getInstance().setAssetRoot(savedRoot_);
        FileUtils::getInstance().setSearchPaths(savedPaths_);
        // The error_code overload matters in a destructor, where an escaping exception would end
        // the program.
        std::error_code error;
        fs::remove_all(dir_, error);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

  private:
    fs::path dir_;
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

// Collects Error lines while alive.
class ErrorLog {
  public:
    ErrorLog() {
        // The lambda holds this, so the object has to stay where it is until its destructor clears
        // the sink.
        engine::setLogSink(
            [this](engine::LogLevel level, const std::string&, const std::string& m) {
                if (level == engine::LogLevel::Error)
                    lines.push_back(m);
            });
    }
    ~ErrorLog() { engine::setLogSink({}); }
    bool mentions(const std::string& text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    std::vector<std::string> lines;
};

// Lists pixels row by row from the top, so pixel (x, y) sits at index y * width + x. The expected
// lists in this file use the same order.
std::vector<Color4B> pixelsOf(const Image& image) {
    std::vector<Color4B> pixels;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x)
            pixels.push_back(image.getPixel(x, y));
    }
    return pixels;
}

// Needs at least width * height entries in pixels, in row order: with a width of 3, entry 4 goes
// to (1, 1). The caller does not release the result; the fixtures clear the pool.
Image* makeImage(int width, int height, const std::vector<Color4B>& pixels) {
    Image* image = Image::create();
    // A fatal ASSERT is not possible here, because it returns without a value and so only works in
    // void functions.
    EXPECT_TRUE(image->initWithSize(width, height));
    for (int i = 0; i < width * height; ++i)
        image->setPixel(i % width, i / width, pixels[i]);
    return image;
}

// --- PNG files written with libpng directly, in every colour type ---

struct PngCase {
    // Also used as the suffix of the generated test name.
    std::string name;
    int width;
    int height;
    int colorType;
    int bitDepth;
    std::vector<std::uint8_t> rows;  // packed as the PNG stores them
    std::vector<png_color> palette;
    // May be shorter than the palette; entries without a value here are opaque.
    std::vector<std::uint8_t> paletteAlpha;
    // The gray level to be treated as fully transparent; a negative value writes no key.
    int transparentGray = -1;
    bool interlaced = false;
    // Left empty where only the encoded bytes are wanted and no pixels are compared.
    std::vector<Color4B> expected;
};

// libpng calls this for every piece of output. The io pointer is the vector handed to
// png_set_write_fn, so the pieces are joined in order.
void appendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Encodes the case to PNG bytes in memory. On a libpng error it records a test failure and returns
// an empty vector, which callers can check for.
std::vector<std::uint8_t> writePng(const PngCase& c) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here with a nonzero result, so this must be in place
    // before the writing calls below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write " << c.name;
        return {};
    }
    png_set_write_fn(png, &out, appendToVector, nullptr);
    png_set_IHDR(png, info, c.width, c.height, c.bitDepth, c.colorType,
                 c.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!c.palette.empty())
        png_set_PLTE(png, info, c.palette.data(), static_cast<int>(c.palette.size()));
    // The tRNS chunk has two forms: a list of alphas for a palette image, or a single key colour
    // for a gray one.
    if (!c.paletteAlpha.empty()) {
        png_set_tRNS(png, info, c.paletteAlpha.data(), static_cast<int>(c.paletteAlpha.size()),
                     nullptr);
    }
    if (c.transparentGray >= 0) {
        png_color_16 key{};
        key.gray = static_cast<png_uint_16>(c.transparentGray);
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    // Palette and transparency have to be set before this call, which writes the chunks that
    // precede the pixel data.
    png_write_info(png, info);
    // Bytes per row, taken from the packed data so that it holds for every bit depth: eight 1-bit
    // pixels give 1, and nine RGBA pixels give 36.
    const std::size_t stride = c.rows.size() / c.height;
    // Returns 7 for Adam7 and 1 without interlacing. Each pass is given all the full rows, and
    // libpng picks the pixels that belong to it.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < c.height; ++y)
            png_write_row(png, const_cast<png_bytep>(c.rows.data() + y * stride));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

PngCase interlacedCase() {
    // Nine pixels a side is one more than the 8 by 8 Adam7 pattern, so the passes also have to
    // cope with a partial second block.
    PngCase c{"InterlacedRgba", 9, 9, PNG_COLOR_TYPE_RGB_ALPHA, 8, {}, {}, {}, -1, true, {}};
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            // Red encodes x and green encodes y, so a pixel put in the wrong place shows up. The
            // largest value, 8 * 20 = 160, fits in a byte.
            const Color4B p(static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 20),
                            static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(255 - x));
            c.rows.insert(c.rows.end(), {p.r, p.g, p.b, p.a});
            c.expected.push_back(p);
        }
    }
    return c;
}

// Covers every PNG colour type, with several bit depths. Small samples are packed from the high
// bit down: 0b00011001 at 2 bits holds palette indices 0, 1, 2, 1. 16-bit samples are stored high
// byte first, and the decoder is expected to keep just that byte: 0xC022 must give 0xC0, where
// scaling to the nearest 8-bit level would give 0xBF.
std::vector<PngCase> pngCases() {
    // Shared by the palette cases. In Palette8WithAlpha the alpha list has two entries, so green
    // gets 128 and blue, the third colour, stays opaque.
    const Color4B red(255, 0, 0, 255), halfGreen(0, 255, 0, 128), blue(0, 0, 255, 255);
    return {
        {"Gray8",
         2,
         2,
         PNG_COLOR_TYPE_GRAY,
         8,
         {0, 128, 255, 7},
         {},
         {},
         -1,
         false,
         {{0, 0, 0, 255}, {128, 128, 128, 255}, {255, 255, 255, 255}, {7, 7, 7, 255}}},
        {"Gray1",
         8,
         1,
         PNG_COLOR_TYPE_GRAY,
         1,
         {0b10110000},
         {},
         {},
         -1,
         false,
         {{255, 255, 255, 255},
          {0, 0, 0, 255},
          {255, 255, 255, 255},
          {255, 255, 255, 255},
          {0, 0, 0, 255},
          {0, 0, 0, 255},
          {0, 0, 0, 255},
          {0, 0, 0, 255}}},
        {"Gray8WithTransparentKey",
         2,
         1,
         PNG_COLOR_TYPE_GRAY,
         8,
         {128, 64},
         {},
         {},
         128,
         false,
         {{128, 128, 128, 0}, {64, 64, 64, 255}}},
        {"Gray16",
         2,
         1,
         PNG_COLOR_TYPE_GRAY,
         16,
         {0x7F, 0x00, 0xFF, 0xFF},
         {},
         {},
         -1,
         false,
         {{0x7F, 0x7F, 0x7F, 255}, {255, 255, 255, 255}}},
        {"GrayAlpha8",
         2,
         1,
         PNG_COLOR_TYPE_GRAY_ALPHA,
         8,
         {10, 20, 200, 0},
         {},
         {},
         -1,
         false,
         {{10, 10, 10, 20}, {200, 200, 200, 0}}},
        {"GrayAlpha16",
         1,
         1,
         PNG_COLOR_TYPE_GRAY_ALPHA,
         16,
         {0x40, 0x11, 0xC0, 0x22},
         {},
         {},
         -1,
         false,
         {{0x40, 0x40, 0x40, 0xC0}}},
        {"Palette8WithAlpha",
         3,
         1,
         PNG_COLOR_TYPE_PALETTE,
         8,
         {0, 1, 2},
         {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}},
         {255, 128},
         -1,
         false,
         {red, halfGreen, blue}},
        {"Palette2",
         4,
         1,
         PNG_COLOR_TYPE_PALETTE,
         2,
         {0b00011001},
         {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}},
         {},
         -1,
         false,
         {red, {0, 255, 0, 255}, blue, {0, 255, 0, 255}}},
        {"Rgb8",
         2,
         1,
         PNG_COLOR_TYPE_RGB,
         8,
         {1, 2, 3, 250, 251, 252},
         {},
         {},
         -1,
         false,
         {{1, 2, 3, 255}, {250, 251, 252, 255}}},
        {"Rgb16",
         1,
         1,
         PNG_COLOR_TYPE_RGB,
         16,
         {0xAB, 0xCD, 0x12, 0x00, 0xFF, 0xFF},
         {},
         {},
         -1,
         false,
         {{0xAB, 0x12, 0xFF, 255}}},
        {"Rgba16",
         1,
         1,
         PNG_COLOR_TYPE_RGB_ALPHA,
         16,
         {1, 2, 3, 4, 5, 6, 0x80, 0},
         {},
         {},
         -1,
         false,
         {{1, 3, 5, 0x80}}},
        interlacedCase(),
    };
}

class PngColourTypeTest : public ::testing::TestWithParam<PngCase> {
  protected:
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

TEST_P(PngColourTypeTest, DecodesToStraightRgba8) {
    const PngCase& c = GetParam();
    const std::vector<std::uint8_t> bytes = writePng(c);
    // Empty means writePng has already recorded a failure, so there is nothing to decode.
    ASSERT_FALSE(bytes.empty());
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(image->getWidth(), c.width);
    EXPECT_EQ(image->getHeight(), c.height);
    // Decoding leaves colours as stored, even for partly transparent pixels; premultiplying is a
    // separate call.
    EXPECT_FALSE(image->hasPremultipliedAlpha());
    EXPECT_EQ(pixelsOf(*image), c.expected);
}

INSTANTIATE_TEST_SUITE_P(AllTypes, PngColourTypeTest, ::testing::ValuesIn(pngCases()),
                         [](const ::testing::TestParamInfo<PngCase>& info) {
                             // GoogleTest needs these names to be unique and free of spaces and
                             // punctuation, which is why the case names are single words.
                             return info.param.name;
                         });

// --- files ---

// Images made with create() are autoreleased; each test drains them.
class ImageTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};
using ImageFileTest = ImageTest;
using ImageDamagedDataTest = ImageTest;
using ImageAlphaTest = ImageTest;

TEST_F(ImageFileTest, PngSaveAndReloadKeepsEveryPixelAndAlpha) {
    TempAssets assets;
    // Includes coloured pixels with alpha 0 and 1. They would lose their colour if saving or
    // loading went through premultiplied values.
    const std::vector<Color4B> pixels = {{255, 0, 0, 255}, {0, 255, 0, 128},   {0, 0, 255, 1},
                                         {12, 34, 56, 0},  {255, 255, 255, 0}, {1, 2, 3, 254}};
    Image* saved = makeImage(3, 2, pixels);
    // Saving takes the full path, with an upper-case extension; loading below uses the bare name,
    // found through the search path.
    ASSERT_TRUE(saved->saveToFile(assets.path("picture.PNG")));

    Image* loaded = Image::create();
    ASSERT_TRUE(loaded->initWithImageFile("picture.PNG"));
    EXPECT_EQ(loaded->getWidth(), 3);
    EXPECT_EQ(loaded->getHeight(), 2);
    EXPECT_EQ(pixelsOf(*loaded), pixels);
}

TEST_F(ImageFileTest, JpegSaveAndReloadStaysCloseAndOpaque) {
    TempAssets assets;
    constexpr int kSize = 16;
    std::vector<Color4B> pixels;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Smooth gradients from 0 to 240 suit JPEG, so the loss stays small. The alpha of 77
            // cannot be stored in the file, and every pixel is expected back as 255.
            pixels.emplace_back(static_cast<std::uint8_t>(x * 16),
                                static_cast<std::uint8_t>(y * 16), static_cast<std::uint8_t>(128),
                                static_cast<std::uint8_t>(77));
        }
    }
    Image* saved = makeImage(kSize, kSize, pixels);
    ASSERT_TRUE(saved->saveToFile(assets.path("gradient.jpeg")));

    Image* loaded = Image::create();
    ASSERT_TRUE(loaded->initWithImageFile("gradient.jpeg"));
    // Fatal, because the loop below indexes decoded by the size of pixels.
    ASSERT_EQ(loaded->getWidth(), kSize);
    ASSERT_EQ(loaded->getHeight(), kSize);
    const std::vector<Color4B> decoded = pixelsOf(*loaded);
    // Lossy: a few levels off on average, more at the picture's edges.
    double totalError = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(decoded[i].r, pixels[i].r, 16);
        EXPECT_NEAR(decoded[i].g, pixels[i].g, 16);
        EXPECT_NEAR(decoded[i].b, pixels[i].b, 16);
        EXPECT_EQ(decoded[i].a, 255);
        totalError += std::abs(decoded[i].r - pixels[i].r) + std::abs(decoded[i].g - pixels[i].g) +
                      std::abs(decoded[i].b - pixels[i].b);
    }
    // Averages over 256 pixels times 3 channels. This is stricter than the limit of 16 per
    // channel, which only has to allow for single outliers.
    EXPECT_LT(totalError / (pixels.size() * 3), 4.0);
}

TEST_F(ImageFileTest, JpegQualityTradesSizeForFidelity) {
    // Noise compresses badly, so the quality setting has a clear effect on the size.
    std::vector<Color4B> noise;
    unsigned seed = 1;
    for (int i = 0; i < 32 * 32; ++i) {
        // A fixed seed and wrapping unsigned arithmetic give the same noise on every run.
        seed = seed * 1103515245u + 12345u;
        noise.emplace_back(seed >> 24, seed >> 16, seed >> 8, 255);
    }
    Image* image = makeImage(32, 32, noise);
    const std::vector<std::uint8_t> low = image->encode(ImageFormat::Jpeg, 10);
    const std::vector<std::uint8_t> high = image->encode(ImageFormat::Jpeg, 95);
    // Without this, a failed low-quality encode of zero bytes would pass the size comparison.
    ASSERT_FALSE(low.empty());
    EXPECT_LT(low.size(), high.size());
}

TEST_F(ImageFileTest, GrayJpegDecodesToOpaqueGrayRgba) {
    constexpr int kWidth = 8, kHeight = 8;
    std::vector<std::uint8_t> gray(kWidth * kHeight, 90);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be set before jpeg_create_compress, which may already report through
    // it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // A null buffer and zero size tell jpeg_mem_dest to allocate the output itself; it is released
    // with free below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    // The defaults depend on the input colour space, so that has to be set first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, so the loop ends after eight rows.
    while (info.next_scanline < kHeight) {
        JSAMPROW row = gray.data() + info.next_scanline * kWidth;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // buffer and size are final only after jpeg_finish_compress; the copy has to be made before
    // the buffer is freed.
    const std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);

    Image* image = Image::create();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    for (const Color4B& p : pixelsOf(*image)) {
        // A flat gray of 90 may shift slightly through lossy coding, but the three channels must
        // stay equal to each other.
        EXPECT_NEAR(p.r, 90, 2);
        EXPECT_EQ(p.r, p.g);
        EXPECT_EQ(p.r, p.b);
        EXPECT_EQ(p.a, 255);
    }
}

TEST_F(ImageFileTest, SaveChoosesTheFormatByExtension) {
    TempAssets assets;
    Image* image = makeImage(2, 1, {{1, 2, 3, 4}, {5, 6, 7, 8}});
    // Letter case does not matter and only the last extension counts, so f.png.gif is not taken
    // for a PNG.
    const struct {
        const char* name;
        ImageFormat format;
    } cases[] = {
        {"a.png", ImageFormat::Png},         {"b.JPG", ImageFormat::Jpeg},
        {"c.jpeg", ImageFormat::Jpeg},       {"d.PnG", ImageFormat::Png},
        {"e.bmp", ImageFormat::Unknown},     {"noextension", ImageFormat::Unknown},
        {"f.png.gif", ImageFormat::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Image::formatForPath(c.name), c.format);
        // Created afresh for each case, so a name logged earlier cannot satisfy this check.
        ErrorLog log;
        const bool saved = image->saveToFile(assets.path(c.name));
        EXPECT_EQ(saved, c.format != ImageFormat::Unknown);
        if (!saved) {
            EXPECT_TRUE(log.mentions(c.name));
            continue;
        }
        const std::vector<unsigned char> bytes = FileUtils::getInstance().getFileData(c.name);
        // Looks at the written bytes themselves, to show that the extension chose the encoder.
        // getFileData adds a terminating zero, which is left out of the length.
        EXPECT_EQ(Image::detectFormat(bytes.data(), bytes.size() - 1), c.format);
    }
    // A dot in a folder name is not an extension of the file.
    EXPECT_EQ(Image::formatForPath("folder.png/file"), ImageFormat::Unknown);
}

TEST_F(ImageFileTest, MissingOrUndecodableFileFailsNamingTheFile) {
    TempAssets assets;
    // The two names fail at different stages: absent.png cannot be read at all, while broken.png
    // is read but cannot be decoded. Both must leave the image empty and name the file in the log.
    FileUtils::getInstance().writeFile(assets.path("broken.png"), {'n', 'o', 'p', 'e'});
    for (const char* name : {"absent.png", "broken.png"}) {
        SCOPED_TRACE(name);
        ErrorLog log;
        Image* image = Image::create();
        EXPECT_FALSE(image->initWithImageFile(name));
        EXPECT_TRUE(image->isEmpty());
        EXPECT_TRUE(log.mentions(name));
    }
}

// --- damaged data ---

std::vector<std::uint8_t> validPng() {
    PngCase c = interlacedCase();
    // Interlacing changes only the order in which pixels are written, so the same rows serve for a
    // plain PNG.
    c.interlaced = false;
    return writePng(c);
}

// The source image is autoreleased, so a test calling this needs a fixture that clears the pool.
std::vector<std::uint8_t> validJpeg() {
    std::vector<Color4B> pixels(64 * 64, Color4B(200, 100, 50, 255));
    return makeImage(64, 64, pixels)->encode(ImageFormat::Jpeg, 90);
}

// Takes its argument by value, so the caller's bytes stay whole for the next case. size must not
// exceed the length, or resize would pad with zeros.
std::vector<std::uint8_t> prefix(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Inverts all eight bits, so the byte always changes. index must lie within the data.
std::vector<std::uint8_t> flipByte(std::vector<std::uint8_t> bytes, std::size_t index) {
    bytes[index] ^= 0xFF;
    return bytes;
}

TEST_F(ImageDamagedDataTest, FailsCleanlyAndKeepsTheImageEmpty) {
    const std::vector<std::uint8_t> png = validPng();
    const std::vector<std::uint8_t> jpeg = validJpeg();
    // A well-formed PNG that has to be refused for its width of 20000 alone.
    PngCase wide{
        "Wide", 20000, 1, PNG_COLOR_TYPE_GRAY, 8, std::vector<std::uint8_t>(20000, 1), {}, {},
        -1,     false, {}};
    // The cuts follow the formats: a PNG starts with an 8-byte signature and ends with a 12-byte
    // IEND chunk (length, type and checksum), and a JPEG ends with a 2-byte marker. Losing even
    // these last bytes must count as failure, although the pixel data before them is complete.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"garbage", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}},
        {"png signature only", prefix(png, 8)},
        {"png cut in half", prefix(png, png.size() / 2)},
        {"png without its end chunk", prefix(png, png.size() - 12)},
        {"png with a damaged data chunk", flipByte(png, png.size() / 2)},
        {"png wider than any texture", writePng(wide)},
        {"jpeg header only", prefix(jpeg, 4)},
        {"jpeg cut in half", prefix(jpeg, jpeg.size() / 2)},
        {"jpeg cut before its end marker", prefix(jpeg, jpeg.size() - 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ErrorLog log;
        Image* image = Image::create();
        EXPECT_FALSE(image->initWithImageData(c.bytes.data(), c.bytes.size()));
        EXPECT_TRUE(image->isEmpty());
        // Exactly one line, so a failure is neither silent nor reported again at a second level.
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

// --- alpha and pixel access ---

TEST_F(ImageAlphaTest, PremultiplyRoundsAndUnpremultiplyRoundTrips) {
    // Builds a 256 by 256 picture with alpha as the row and value as the column, so red meets
    // every pairing of colour and alpha.
    std::vector<std::uint8_t> rgba;
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int value = 0; value < 256; ++value) {
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(255 - value),
                         static_cast<std::uint8_t>(value / 2), static_cast<std::uint8_t>(alpha)});
        }
    }
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithRawData(rgba.data(), 256, 256, false));
    image->premultiplyAlpha();
    ASSERT_TRUE(image->hasPremultipliedAlpha());
    // A copy, because the calls that follow work on the image's own buffer.
    const std::vector<std::uint8_t> premultiplied(image->getData(),
                                                  image->getData() + image->getDataLen());
    image->premultiplyAlpha();  // already premultiplied: no change
    ASSERT_EQ(std::vector<std::uint8_t>(image->getData(), image->getData() + image->getDataLen()),
              premultiplied);
    image->unpremultiplyAlpha();
    ASSERT_FALSE(image->hasPremultipliedAlpha());

    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const int alpha = rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // For value 200 and alpha 128 this is 100.39, stored as 100; converting back gives
            // 199.2, stored as 199, one level off.
            const double exact = rgba[i + c] * alpha / 255.0;
            ASSERT_EQ(premultiplied[i + c], static_cast<int>(std::lround(exact))) << i;
            const int back = image->getData()[i + c];
            if (alpha == 0) {
                // Premultiplying by zero alpha wipes out the colour, so it cannot come back.
                ASSERT_EQ(back, 0) << i;
            } else if (alpha >= 128) {
                // One stored level stands for 255 / alpha original levels, which is below 2 here,
                // so rounding costs at most one level.
                ASSERT_NEAR(back, rgba[i + c], 1) << i;
            } else {
                // Faint pixels keep fewer levels; the error is at most half a step.
                ASSERT_LE(std::abs(back - rgba[i + c]), 255.0 / (2 * alpha) + 0.5) << i;
            }
        }
        ASSERT_EQ(image->getData()[i + 3], alpha);
    }
}

TEST_F(ImageAlphaTest, PixelAccessOutsideThePictureIsHarmless) {
    Image* image = makeImage(2, 2, std::vector<Color4B>(4, Color4B(9, 9, 9, 9)));
    // Covers both sides of each axis, including the first positions past the edge, 2 in a picture
    // 2 wide and high.
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {100, 100}}) {
        image->setPixel(x, y, Color4B(1, 2, 3, 4));
        EXPECT_EQ(image->getPixel(x, y), Color4B(0, 0, 0, 0));
    }
    // Checks the whole picture, since a stray write at (2, 0) could otherwise land on (0, 1), the
    // next pixel in row order.
    EXPECT_EQ(pixelsOf(*image), std::vector<Color4B>(4, Color4B(9, 9, 9, 9)));
    image->setPixel(1, 0, Color4B(1, 2, 3, 4));
    EXPECT_EQ(image->getPixel(1, 0), Color4B(1, 2, 3, 4));
    // Pixel (1, 0) starts at byte 4, after the four bytes of (0, 0), and its first byte is red.
    EXPECT_EQ(image->getData()[4], 1);  // rows top-down, x across
}

}  // namespace
