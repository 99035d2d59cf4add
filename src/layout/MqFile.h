#pragma once

namespace mq {

// Reads the whole file, found through the engine's search paths, into a buffer
// from mq::_malloc that ends with one zero byte after the file's bytes (so it
// can go straight to Json_create). `length` gets the file's byte count, without
// that zero. Null when the file cannot be read; release the buffer with mq::_free.
char* _Util_readFile(const char* path, int* length);

}  // namespace mq
