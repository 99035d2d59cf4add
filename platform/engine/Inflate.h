#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Decompresses gzip or zlib data (told apart by the header). False when the
// data is neither or is damaged.
bool inflateBytes(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out);

}  // namespace engine
