#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "layout/MqJson.h"
#include "layout/MqMemory.h"

namespace {

// Counts what goes through the reader's hooks; a set limit makes that
// allocation fail, so the clean-up of half-built trees is fuzzed too.
struct CountingHooks {
    static inline long made = 0;
    static inline long freed = 0;
    static inline long failAt = -1;

    static void* allocate(std::size_t size) {
        if (made == failAt)
            return nullptr;
        ++made;
        return std::malloc(size);
    }
    static void release(void* pointer) {
        if (pointer)
            ++freed;
        std::free(pointer);
    }
    static void reset(long fail) {
        made = 0;
        freed = 0;
        failAt = fail;
    }
};

void require(bool condition) {
    if (!condition)
        std::abort();
}

bool isContainer(const mq::Json* node) {
    return node->type == mq::Json_Array || node->type == mq::Json_Object;
}

// Whatever the reader returns must hold together: links both ways, keys on
// object members only, texts only on strings, counts and indexes that agree,
// a key look-up that finds the member or an earlier one with the same key.
// No decoded text is longer than the text it came from.
void checkTree(mq::Json* node, int depth, std::size_t textLength) {
    require(node->type >= mq::Json_False && node->type <= mq::Json_Object);
    require((node->stringValue != nullptr) == (node->type == mq::Json_String));
    if (node->stringValue)
        require(std::strlen(node->stringValue) <= textLength);
    if (node->key)
        require(std::strlen(node->key) <= textLength);
    if (node->type == mq::Json_Number && node->floatValue == node->floatValue &&
        node->floatValue > -2147483648.0f && node->floatValue < 2147483648.0f)
        require(node->intValue == static_cast<std::int32_t>(node->floatValue));
    if (!isContainer(node)) {
        require(node->firstChild == nullptr);
        require(mq::Json_getSize(node) == 0);
        return;
    }
    require(depth <= mq::Json_maxDepth);
    const bool object = node->type == mq::Json_Object;
    int count = 0;
    mq::Json* previous = nullptr;
    for (mq::Json* child = node->firstChild; child; child = child->nextSibling) {
        require(child->prevSibling == previous);
        require((child->key != nullptr) == object);
        require(mq::Json_getItemAt(node, count) == child);
        mq::Json* found = mq::Json_getItem(node, child->key);
        mq::Json* walk = found;
        while (walk && walk != child)
            walk = walk->nextSibling;
        require(walk == child);
        if (object) {
            mq::Json_getString(node, child->key, nullptr);
            mq::Json_getFloat(node, child->key, 0);
            mq::Json_getInt(node, child->key, 0);
            require(mq::Json_getBool(node, child->key, false) == (found->type == mq::Json_True));
        }
        checkTree(child, depth + 1, textLength);
        previous = child;
        ++count;
    }
    require(mq::Json_getSize(node) == count);
    require(mq::Json_getItemAt(node, count) == nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mq::_setMalloc(&CountingHooks::allocate);
    mq::_setFree(&CountingHooks::release);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An exact-size copy, so that reading past the terminating zero is caught.
    std::unique_ptr<char[]> text(new char[size + 1]);
    std::memcpy(text.get(), data, size);
    text[size] = '\0';
    const char* end = text.get() + std::strlen(text.get());

    CountingHooks::reset(-1);
    mq::Json* root = mq::Json_create(text.get());
    if (!root) {
        const char* error = mq::Json_getError();
        require(error && error >= text.get() && error <= end);
        require(CountingHooks::freed == CountingHooks::made);
        return 0;
    }
    require(mq::Json_getError() == nullptr);
    require(root->key == nullptr && root->nextSibling == nullptr && root->prevSibling == nullptr);
    checkTree(root, 1, static_cast<std::size_t>(end - text.get()));
    mq::Json_dispose(root);
    const long allocations = CountingHooks::made;
    require(CountingHooks::freed == allocations);

    // The same text again, with one of its allocations failing.
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    CountingHooks::reset(static_cast<long>(hash % static_cast<std::uint32_t>(allocations)));
    require(mq::Json_create(text.get()) == nullptr);
    require(mq::Json_getError() == nullptr);
    require(CountingHooks::freed == CountingHooks::made);
    return 0;
}
