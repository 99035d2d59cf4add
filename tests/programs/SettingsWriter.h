#pragma once

#include <string>

// What the settings writer stores at write number n, shared with the test that
// kills it: "last" = n, "slot<n % kSlots>" = n and "note" = noteFor(n), so every
// write changes the file's length and a file holds the newest kSlots writes.
namespace settingswriter {

constexpr int kSlots = 64;

inline std::string slotKey(int n) {
    return "slot" + std::to_string(n % kSlots);
}

inline std::string noteFor(int n) {
    return std::string(static_cast<std::size_t>(n % 700), static_cast<char>('a' + n % 26));
}

}  // namespace settingswriter
