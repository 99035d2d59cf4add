/*
 * Turns a UTF-8 byte string into code points in one forward pass. The lead byte gives the sequence
 * length, continuation bytes add six bits each, and the result is checked before it is stored.
 */
#include "engine/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        // The smallest code that needs this many bytes. Anything lower is an overlong form: C0 80
        // decodes to 0, below 0x80, and becomes one replacement.
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
            minimum = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        int taken = 1;
        while (taken < length && i + taken < size &&
               isContinuation(static_cast<unsigned char>(text[i + taken]))) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        const bool complete = taken == length;
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (!complete || code < minimum || code > 0x10FFFF || surrogate) {
            out.push_back(kReplacement);
        } else {
            out.push_back(code);
        }
        // Skips just the bytes consumed, so a cut sequence does not swallow what follows: E2 82 41
        // gives U+FFFD and then 'A'. taken is at least 1, so the loop advances.
        i += taken;
    }
    return out;
}

}  // namespace engine
