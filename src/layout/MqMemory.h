#pragma once

#include <cstddef>

namespace mq {

using MallocFunction = void* (*)(std::size_t size);
using FreeFunction = void (*)(void* pointer);

// Every node and text of a JSON tree, and every buffer of _Util_readFile, is
// allocated and released through these process-wide hooks.
void* _malloc(std::size_t size);
// Null when count * size does not fit a size_t.
void* _calloc(std::size_t count, std::size_t size);
void _free(void* pointer);

// Null restores the C library's function.
void _setMalloc(MallocFunction function);
void _setFree(FreeFunction function);

}  // namespace mq
