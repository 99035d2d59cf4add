/*
 * Checks that property lists survive a round trip: bytes that read as a value are written as text
 * and read again, and the two values must match. The comparison walks both values together,
 * recursing into arrays and maps, and a difference aborts. Input that reads as null counts as
 * rejected and ends the run early.
 */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/PropertyList.h"

namespace {

// Value equality, except that NaN (which a <real> may hold) equals itself.
bool same(const engine::Value& a, const engine::Value& b) {
    // Types must match exactly, so a whole number that came back as a real is a difference.
    if (a.getType() != b.getType())
        return false;
    if (a.isDouble())
        return a.asDouble() == b.asDouble() ||
               (std::isnan(a.asDouble()) && std::isnan(b.asDouble()));
    if (a.isVector()) {
        const engine::ValueVector& x = a.asValueVector();
        const engine::ValueVector& y = b.asValueVector();
        if (x.size() != y.size())
            return false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (!same(x[i], y[i]))
                return false;
        }
        return true;
    }
    if (a.isMap()) {
        const engine::ValueMap& x = a.asValueMap();
        const engine::ValueMap& y = b.asValueMap();
        if (x.size() != y.size())
            return false;
        // The sizes compared above keep j in range. Pairing entries by position relies on equal
        // maps iterating in the same order.
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j) {
            if (i->first != j->first || !same(i->second, j->second))
                return false;
        }
        return true;
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    return 0;
}

// Whatever the reader accepts, the writer must give back as text that reads as
// the same value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Value root = engine::readPropertyList(data, size);
    if (root.isNull())
        return 0;
    const std::string text = engine::writePropertyList(root);
    const engine::Value again =
        engine::readPropertyList(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (!same(root, again))
        std::abort();
    return 0;
}
