#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Standard alphabet with '=' padding, no line breaks.
std::string base64Encode(const std::uint8_t* data, std::size_t size);

// Skips whitespace (data in text files is often wrapped); padding may be left
// out. False on any other character outside the alphabet.
bool base64Decode(const std::string& text, std::vector<std::uint8_t>& out);

}  // namespace engine
