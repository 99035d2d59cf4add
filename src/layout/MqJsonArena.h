#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "layout/MqJson.h"

namespace mq {

// The memory of one parsed document: its nodes, texts and keys are carved from
// a few large blocks taken through the allocation hooks, so that parsing costs
// a handful of allocations instead of one per node, and disposing frees the
// blocks. The root node is the first thing in the first block, which is how
// Json_dispose finds the blocks again.
class JsonArena {
  public:
    // `textLength` sizes the first block.
    explicit JsonArena(std::size_t textLength) : firstBlockBytes_(firstBlockSize(textLength)) {}

    // The root: must be the first allocation. Null when the hook fails.
    Json* newRoot();
    // A zero-filled node, or null when the hook fails.
    Json* newNode() {
        void* memory = allocate(sizeof(Json), alignof(Json));
        if (memory)
            std::memset(memory, 0, sizeof(Json));
        return static_cast<Json*>(memory);
    }
    // Room for `bytes` of text, or null when the hook fails.
    char* newText(std::size_t bytes) { return static_cast<char*>(allocate(bytes, 1)); }

    // Frees every block of the document whose root `root` is.
    static void release(Json* root);

  private:
    struct Block;

    static constexpr std::size_t headerBytes();
    static std::size_t firstBlockSize(std::size_t textLength);
    void* allocate(std::size_t bytes, std::size_t alignment) {
        const std::size_t padding =
            (alignment - reinterpret_cast<std::uintptr_t>(next_) % alignment) % alignment;
        if (next_ && static_cast<std::size_t>(end_ - next_) >= padding + bytes) {
            void* memory = next_ + padding;
            next_ += padding + bytes;
            return memory;
        }
        return allocateInNewBlock(bytes);
    }
    void* allocateInNewBlock(std::size_t bytes);
    bool addBlock(std::size_t atLeast);

    std::size_t firstBlockBytes_;
    Block* first_ = nullptr;
    Block* current_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
};

}  // namespace mq
