/*
 * Reads and writes PNG data in memory through libpng. decodePng() and encodePng() set up a context
 * in their own frame and pass it to readPng() or writePng(), which drive libpng. libpng calls back
 * into readFromMemory() or writeToMemory() for the bytes, and into onPngError() on failure. That
 * handler stores the message and jumps to the setjmp point, where the libpng structs are destroyed
 * and false is returned.
 */
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/ImageCodec.h"

namespace engine::codec {
namespace {

// libpng reports errors by longjmp, so everything the error path reads lives in
// the caller's frame, outside the function that calls setjmp, and that function
// holds no objects with destructors.
struct PngError {
    // Stays empty if libpng fails without reporting an error; the callers then use a general
    // message.
    char message[256] = "";
};

struct PngReadContext {
    PngError error;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    // Never exceeds size, which readFromMemory() relies on for its subtraction.
    std::size_t offset = 0;
};

struct PngWriteContext {
    PngError error;
    std::vector<std::uint8_t>* out = nullptr;
};

[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<PngError*>(png_get_error_ptr(png));
    // Longer messages are cut to 255 characters. The "%s" keeps percent signs in the message from
    // being read as format directives.
    std::snprintf(error->message, sizeof(error->message), "%s", message);
    png_longjmp(png, 1);
}

// Warnings are about damaged ancillary chunks, which libpng skips.
void onPngWarning(png_structp, png_const_charp) {}

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* context = static_cast<PngReadContext*>(png_get_io_ptr(png));
    // Compares with the bytes left rather than adding to offset, which could wrap around. With
    // size 100 and offset 90, a request for 12 exceeds the 10 left and fails.
    if (length > context->size - context->offset)
        png_error(png, "unexpected end of data");
    std::memcpy(out, context->data + context->offset, length);
    context->offset += length;
}

void writeToMemory(png_structp png, png_bytep data, png_size_t length) {
    auto* context = static_cast<PngWriteContext*>(png_get_io_ptr(png));
    // png_error leaves by longjmp, which must not happen inside a catch handler, so the failure is
    // noted there and reported afterwards.
    bool stored = true;
    try {
        context->out->insert(context->out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        stored = false;
    }
    if (!stored)
        png_error(png, "out of memory");
}

// Nothing to flush, but the function must exist: given a null pointer, libpng would install its
// own flush, which treats the io pointer as a FILE.
void flushMemory(png_structp) {}

// Turns bad_alloc into a false return, so that no exception passes through readPng() and skips its
// cleanup.
bool allocatePixels(DecodedPixels& out, png_uint_32 width, png_uint_32 height) {
    try {
        out.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    return true;
}

bool readPng(PngReadContext* context, DecodedPixels& out) {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &context->error, onPngError, onPngWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Both pointers are assigned before setjmp and not changed until cleanup, so their values are
    // still defined after a longjmp.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Must precede png_read_info, so that an oversized picture is rejected as its header is read.
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_set_read_fn(png, context, readFromMemory);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    // Every colour type and depth becomes 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    // A palette picture has the colour bit set, so it is not taken for grey; png_set_expand
    // already turns it into RGB.
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(png);
    // A tRNS chunk becomes an alpha channel through png_set_expand, so opaque alpha is added only
    // when the picture has neither.
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Has to come before png_read_update_info. The result is 1 for a plain picture and 7 for an
    // interlaced one.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // png_read_row writes this many bytes per row, so a larger value would run past the buffer's
    // rows. A width of 100 must give 400.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4)
        png_error(png, "unexpected pixel layout after conversion");
    if (!allocatePixels(out, width, height))
        png_error(png, "out of memory");

    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Interlaced pictures are read once per pass into the same rows.
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, out.rgba.data() + y * stride, nullptr);
    }
    // Reads on to the end chunk, so data cut off after the last row still counts as a failure.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool writePng(PngWriteContext* context, const std::uint8_t* rgba, int width, int height) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &context->error, onPngError, onPngWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, context, writeToMemory, flushMemory);
    // The format is fixed at 8-bit RGBA without interlacing, so rows can be passed on exactly as
    // Image stores them.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgba + y * stride);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool decodePng(const std::uint8_t* data, std::size_t size, DecodedPixels& out, std::string& error) {
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    PngReadContext context;
    context.data = data;
    context.size = size;
    if (readPng(&context, out))
        return true;
    // The message is empty when readPng() could not create one of its libpng structs.
    error = context.error.message[0] ? context.error.message : "cannot create the PNG reader";
    return false;
}

std::vector<std::uint8_t> encodePng(const std::uint8_t* rgba, int width, int height,
                                    std::string& error) {
    std::vector<std::uint8_t> out;
    PngWriteContext context;
    context.out = &out;
    if (writePng(&context, rgba, width, height))
        return out;
    error = context.error.message[0] ? context.error.message : "cannot create the PNG writer";
    // Bytes written before the failure are dropped, since callers take an empty result as the
    // failure signal.
    return {};
}

}  // namespace engine::codec
