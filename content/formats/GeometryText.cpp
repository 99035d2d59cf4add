/*
 * Formats floats and geometry for text data files, with numberText as the base of the other
 * functions.
 */
#include "formats/GeometryText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace content::formats {

std::string numberText(float value) {
    // Infinities and NaN also become "0", so a file holds only plain numbers.
    if (!std::isfinite(value) || value == 0)
        return "0";  // also keeps "-0" out of the files
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

double tidyNumber(float value) {
    // Widening the float directly would carry its binary error into the double; going through the
    // short text gives the double nearest 0.1.
    return std::strtod(numberText(value).c_str(), nullptr);
}

std::string pointText(float x, float y) {
    return "{" + numberText(x) + "," + numberText(y) + "}";
}

std::string sizeText(float width, float height) {
    return pointText(width, height);
}

std::string rectText(float x, float y, float width, float height) {
    return "{" + pointText(x, y) + "," + sizeText(width, height) + "}";
}

}  // namespace content::formats
