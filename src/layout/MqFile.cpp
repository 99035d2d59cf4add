/*
 * Copies a file's bytes and their closing zero from the engine's vector into a buffer of the mq
 * allocator.
 */
#include "layout/MqFile.h"

#include <cstring>
#include <vector>

#include "engine/FileUtils.h"
#include "layout/MqMemory.h"

namespace mq {

char* _Util_readFile(const char* path, int* length) {
    // Set first, so each failure below leaves 0.
    if (length)
        *length = 0;
    if (!path)
        return nullptr;
    // The engine's read already appends the terminating zero.
    const std::vector<unsigned char> bytes = engine::FileUtils::getInstance().getFileData(path);
    if (bytes.empty())
        return nullptr;
    char* buffer = static_cast<char*>(_malloc(bytes.size()));
    if (!buffer)
        return nullptr;
    std::memcpy(buffer, bytes.data(), bytes.size());
    // A 5-byte file arrives as 6 bytes and reports 5.
    if (length)
        *length = static_cast<int>(bytes.size() - 1);
    return buffer;
}

}  // namespace mq
