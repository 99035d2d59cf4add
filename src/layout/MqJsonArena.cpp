#include "layout/MqJsonArena.h"

#include <algorithm>
#include <limits>

#include "layout/MqMemory.h"

namespace mq {

struct JsonArena::Block {
    Block* next;
    std::size_t bytes;  // usable bytes after the header
};

namespace {

constexpr std::size_t kNodeAlignment = alignof(Json);
// The hooks return memory aligned for any type; the header keeps the root aligned.
static_assert(alignof(std::max_align_t) % kNodeAlignment == 0);

// Documents take two to four times their text in nodes and texts, so the first
// block usually holds the whole document.
constexpr std::size_t kTextToBlock = 4;
constexpr std::size_t kMinimumBlock = 1024;
// Below the size from which the C library maps every block fresh from the system
// (32 MB), so that a freed document's memory serves the next one instead of
// being returned and faulted in again.
constexpr std::size_t kLargestBlock = std::size_t{31} << 20;

}  // namespace

constexpr std::size_t JsonArena::headerBytes() {
    static_assert(sizeof(Block) % kNodeAlignment == 0);
    return sizeof(Block);
}

std::size_t JsonArena::firstBlockSize(std::size_t textLength) {
    return std::max(kMinimumBlock,
                    std::min(textLength, kLargestBlock / kTextToBlock) * kTextToBlock);
}

bool JsonArena::addBlock(std::size_t atLeast) {
    std::size_t bytes = current_ ? std::min(current_->bytes * 2, kLargestBlock) : firstBlockBytes_;
    bytes = std::max(bytes, atLeast);
    if (bytes > std::numeric_limits<std::size_t>::max() - headerBytes())
        return false;
    auto* block = static_cast<Block*>(_malloc(headerBytes() + bytes));
    if (!block)
        return false;
    block->bytes = bytes;
    block->next = nullptr;
    if (current_)
        current_->next = block;
    else
        first_ = block;
    current_ = block;
    next_ = reinterpret_cast<char*>(block) + headerBytes();
    end_ = next_ + bytes;
    return true;
}

// A fresh block starts aligned for any node.
void* JsonArena::allocateInNewBlock(std::size_t bytes) {
    if (!addBlock(bytes))
        return nullptr;
    void* memory = next_;
    next_ += bytes;
    return memory;
}

Json* JsonArena::newRoot() {
    return first_ ? nullptr : newNode();
}

void JsonArena::release(Json* root) {
    if (!root)
        return;
    auto* block = reinterpret_cast<Block*>(reinterpret_cast<char*>(root) - headerBytes());
    while (block) {
        Block* next = block->next;
        _free(block);
        block = next;
    }
}

}  // namespace mq
