/*
 * Routes allocation through two replaceable function pointers that start as the C library's. A
 * block must be released by the partner of the function that allocated it, so swap both while no
 * blocks are outstanding.
 */
#include "layout/MqMemory.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace mq {

namespace {

MallocFunction s_malloc = std::malloc;
FreeFunction s_free = std::free;

}  // namespace

void* _malloc(std::size_t size) {
    return s_malloc(size);
}

void* _calloc(std::size_t count, std::size_t size) {
    // Dividing finds the overflow before the product can wrap.
    if (size != 0 && count > std::numeric_limits<std::size_t>::max() / size)
        return nullptr;
    void* memory = s_malloc(count * size);
    if (memory)
        std::memset(memory, 0, count * size);
    return memory;
}

void _free(void* pointer) {
    s_free(pointer);
}

void _setMalloc(MallocFunction function) {
    s_malloc = function ? function : std::malloc;
}

void _setFree(FreeFunction function) {
    s_free = function ? function : std::free;
}

}  // namespace mq
