#pragma once

#include <string>

namespace engine {

// Code points of UTF-8 text; malformed sequences become U+FFFD so bad input
// still renders something visible.
std::u32string decodeUtf8(const std::string& text);

}  // namespace engine
