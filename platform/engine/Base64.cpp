/*
 * Converts bytes to Base64 text and back. Both directions work on a 24-bit group, three bytes on
 * one side and four 6-bit values on the other, with a shorter group at the end.
 */
#include "engine/Base64.h"

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet; -1 marks a character outside it.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string base64Encode(const std::uint8_t* data, std::size_t size) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((size + 2) / 3 * 4);
    for (std::size_t i = 0; i < size; i += 3) {
        const std::size_t n = size - i < 3 ? size - i : 3;
        // The first byte takes the top of the group, so "Man" becomes "TWFu" and a lone "M"
        // becomes "TQ==".
        std::uint32_t group = static_cast<std::uint32_t>(data[i]) << 16;
        if (n > 1)
            group |= static_cast<std::uint32_t>(data[i + 1]) << 8;
        if (n > 2)
            group |= data[i + 2];
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += n > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

// On false, out may already hold the bytes decoded before the bad character.
bool base64Decode(const std::string& text, std::vector<std::uint8_t>& out) {
    out.clear();
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int count = 0;
    bool padded = false;
    for (char c : text) {
        if (isSpace(c))
            continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        const int value = sextet(c);
        // Padding ends the data, so a further alphabet character after '=' is refused.
        if (value < 0 || padded)
            return false;
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (++count == 4) {
            out.push_back(static_cast<std::uint8_t>(group >> 16));
            out.push_back(static_cast<std::uint8_t>(group >> 8));
            out.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            count = 0;
        }
    }
    // One leftover character carries 6 bits, too few for a byte.
    if (count == 1)
        return false;
    // Two characters carry 12 bits, of which the top 8 are the byte: "TQ" is 19 and 16, giving
    // 1232, and 1232 >> 4 is 77, "M".
    if (count == 2) {
        out.push_back(static_cast<std::uint8_t>(group >> 4));
    } else if (count == 3) {
        out.push_back(static_cast<std::uint8_t>(group >> 10));
        out.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return true;
}

}  // namespace engine
