#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace engine {

// XML property lists: dict, array, string, integer, real, true, false, data
// (base64) and date (kept as its text, so it reads back as a string).

// The root object; null with an error log line when the text is not a valid
// property list.
Value readPropertyList(const std::uint8_t* data, std::size_t size);
Value readPropertyList(const std::vector<unsigned char>& bytes);

// A file whose root is a dict, read through the file utilities. A missing or
// malformed file, or another kind of root, gives an empty map and an error log
// line naming the file.
ValueMap readPropertyListFile(const std::string& path);

// XML text that reads back as an equal value. Null has no property-list form:
// a null map entry is left out, a null array item is written as an empty
// string, and a null root gives a plist with no object.
std::string writePropertyList(const Value& root);

}  // namespace engine
