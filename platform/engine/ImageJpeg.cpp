// jpeglib.h uses FILE and size_t without including their headers.
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <new>

#include "engine/ImageCodec.h"

namespace engine::codec {
namespace {

// libjpeg reports errors through error_exit, which longjmps back here. The
// state the error path needs lives in the caller's frame, and the functions
// that call setjmp hold no objects with destructors.
struct JpegError {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to this
    // Set by setjmp in readJpeg() or writeJpeg() and valid only while that function is still
    // running.
    std::jmp_buf jump;
    // Outlives the libjpeg object, so decodeJpeg() and encodeJpeg() can read it after the cleanup.
    char message[JMSG_LENGTH_MAX];
};

// The braces zero the structs, so the destroy call on the error path is harmless even if creating
// the libjpeg object is what failed.
struct JpegReadContext {
    JpegError error{};
    jpeg_decompress_struct info{};
};

struct JpegWriteContext {
    JpegError error{};
    jpeg_compress_struct info{};
    unsigned char* buffer = nullptr;  // malloc'ed by libjpeg
    unsigned long size = 0;
};

// Must not return, because libjpeg does not expect to continue after error_exit. The text is
// formatted before the jump, since the error path destroys the libjpeg object it is built from.
[[noreturn]] void failJpeg(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// A warning means damaged data (usually a truncated file); a partly grey
// picture is worse than a clear failure, so warnings stop the decode.
void onJpegMessage(j_common_ptr info, int level) {
    // Negative levels are warnings; zero and above are trace messages, which are ignored.
    if (level < 0)
        failJpeg(info);
}

// Replaces libjpeg's default, which prints to stderr.
void ignoreJpegOutput(j_common_ptr) {}

// jpeg_std_error fills in the whole table, so the replacements have to be set after it.
jpeg_error_mgr* installErrorHandler(JpegError& error) {
    jpeg_error_mgr* manager = jpeg_std_error(&error.manager);
    manager->error_exit = failJpeg;
    manager->emit_message = onJpegMessage;
    manager->output_message = ignoreJpegOutput;
    return manager;
}

// Catches bad_alloc here, because an exception passing through readJpeg() would skip
// jpeg_destroy_decompress. The dimensions are set only once the buffer exists.
bool allocatePixels(DecodedPixels& out, JDIMENSION width, JDIMENSION height) {
    try {
        out.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    return true;
}

bool readJpeg(JpegReadContext* context, const std::uint8_t* data, std::size_t size,
              DecodedPixels& out) {
    jpeg_decompress_struct* info = &context->info;
    // The error handler and the jump target must both be in place before jpeg_create_decompress,
    // which can already report an error.
    info->err = installErrorHandler(context->error);
    if (setjmp(context->error.jump)) {
        jpeg_destroy_decompress(info);
        return false;
    }
    jpeg_create_decompress(info);
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    jpeg_read_header(info, TRUE);
    // The header gives the size before any pixels are decoded. This exit does not go through
    // failJpeg(), so it writes its own message and destroys the object itself.
    if (info->image_width > static_cast<JDIMENSION>(kMaxImageSide) ||
        info->image_height > static_cast<JDIMENSION>(kMaxImageSide)) {
        std::snprintf(context->error.message, sizeof(context->error.message),
                      "picture too large (%u x %u)", info->image_width, info->image_height);
        jpeg_destroy_decompress(info);
        return false;
    }
    // libjpeg-turbo writes RGBA directly, alpha 255, from colour or grey input.
    info->out_color_space = JCS_EXT_RGBA;
    // The output colour space has to be chosen between jpeg_read_header, which sets a default, and
    // this call, which also settles output_width and output_height.
    jpeg_start_decompress(info);
    if (!allocatePixels(out, info->output_width, info->output_height)) {
        std::snprintf(context->error.message, sizeof(context->error.message), "out of memory");
        jpeg_destroy_decompress(info);
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(info->output_width) * 4;
    while (info->output_scanline < info->output_height) {
        // jpeg_read_scanlines advances output_scanline, which ends the loop. At width 100 the
        // stride is 400, so row 3 starts at byte 1200.
        JSAMPROW row = out.rgba.data() + info->output_scanline * stride;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    jpeg_destroy_decompress(info);
    return true;
}

bool writeJpeg(JpegWriteContext* context, const std::uint8_t* rgba, int width, int height,
               int quality) {
    jpeg_compress_struct* info = &context->info;
    info->err = installErrorHandler(context->error);
    if (setjmp(context->error.jump)) {
        jpeg_destroy_compress(info);
        return false;
    }
    jpeg_create_compress(info);
    // With a null buffer and size 0, libjpeg allocates the output itself and enlarges it as
    // needed. Both values are final only after jpeg_finish_compress.
    jpeg_mem_dest(info, &context->buffer, &context->size);
    info->image_width = static_cast<JDIMENSION>(width);
    info->image_height = static_cast<JDIMENSION>(height);
    // The fourth byte of each pixel is skipped.
    info->input_components = 4;
    info->in_color_space = JCS_EXT_RGBA;
    // Needs in_color_space to be set already, and resets the quality, so jpeg_set_quality has to
    // follow it.
    jpeg_set_defaults(info);
    jpeg_set_quality(info, quality, TRUE);
    jpeg_start_compress(info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    while (info->next_scanline < info->image_height) {
        // The cast only satisfies libjpeg's non-const row type; the compressor reads the rows and
        // does not write to them.
        JSAMPROW row = const_cast<JSAMPLE*>(rgba + info->next_scanline * stride);
        jpeg_write_scanlines(info, &row, 1);
    }
    jpeg_finish_compress(info);
    jpeg_destroy_compress(info);
    return true;
}

}  // namespace

bool decodeJpeg(const std::uint8_t* data, std::size_t size, DecodedPixels& out,
                std::string& error) {
    if (!data || size < 3 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF) {
        error = "not a JPEG file";
        return false;
    }
    JpegReadContext context;
    if (readJpeg(&context, data, size, out))
        return true;
    error = context.error.message;
    return false;
}

std::vector<std::uint8_t> encodeJpeg(const std::uint8_t* rgba, int width, int height, int quality,
                                     std::string& error) {
    JpegWriteContext context;
    // Out-of-range quality is pulled to the nearest limit: 0 becomes 1 and 150 becomes 100.
    const bool written = writeJpeg(&context, rgba, width, height, std::clamp(quality, 1, 100));
    std::vector<std::uint8_t> out;
    if (written)
        out.assign(context.buffer, context.buffer + context.size);
    else
        error = context.error.message;
    // The buffer comes from malloc, so it needs free, and only after its bytes have been copied
    // into out.
    std::free(context.buffer);
    return out;
}

}  // namespace engine::codec
