/*
 * Unpacks a gzip or zlib stream held in memory, 16384 bytes at a time, and leaves the output empty
 * unless the stream reaches its proper end.
 */
#include "engine/Inflate.h"

#include <zlib.h>

namespace engine {

bool inflateBytes(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out) {
    out.clear();
    z_stream stream{};
    // 15 window bits plus 32: accept either header.
    if (inflateInit2(&stream, 15 + 32) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    std::uint8_t chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        // inflate may fill only part of the chunk: with avail_out at 384, 16000 bytes are
        // appended. A completely full chunk means more output may be pending, so the loop
        // continues even when the input is used up.
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Input that ends before the stream does cannot make progress.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            status = Z_DATA_ERROR;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        out.clear();
    return status == Z_STREAM_END;
}

}  // namespace engine
