/*
 * Turns atlas text into lists of pages and regions, one line at a time. A line without a colon is
 * a name: it opens a page at the start or after a blank line, and otherwise a region of the latest
 * page. A line with a colon becomes a Property, which splits the values and goes to the reader for
 * the page or region opened last. Readers fill in the fields they know, pass over other keys, and
 * report bad values through the error string the Property shares with the parser, which adds the
 * line number and stops.
 */
#include "skeletal/AtlasText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace skeletal {

namespace {

// Keeps parsed numbers where later arithmetic cannot overflow.
constexpr double kLargestNumber = 1e8;

// Carriage returns count as blanks, so lines ending in CR LF read the same as lines ending in LF.
// Text of nothing but blanks gives an empty string, which the parser takes as a blank line.
std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The result has at least one entry: text without a comma comes back whole, and empty text gives
// one empty string. Empty places are kept so that later values hold their positions: "a,,b" gives
// "a", "" and "b".
std::vector<std::string> splitValues(const std::string& text) {
    std::vector<std::string> values;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // With no comma left, npos makes the count reach past what remains, and substr stops at
        // the end of the text.
        values.push_back(trim(text.substr(start, comma - start)));
        if (comma == std::string::npos)
            return values;
        start = comma + 1;
    }
}

bool parseNumber(const std::string& text, double& value) {
    // strtod leaves nothing over from an empty string, so without this check the test below would
    // accept it as 0.
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    // The whole text has to be used up, so "12px" fails at the "p". strtod also reads "inf" and
    // "nan", which the finite test turns away, and it sets errno when a value is out of range for
    // a double.
    return *end == '\0' && errno == 0 && std::isfinite(value) && std::fabs(value) <= kLargestNumber;
}

// One "key: value, value, ..." line. Reading a value that is missing or not a
// number records why in `error` and returns false.
class Property {
  public:
    Property(std::string key, const std::string& values, std::string& error)
        : key_(std::move(key)), values_(splitValues(values)), error_(error) {}

    const std::string& key() const { return key_; }
    const std::string& text(std::size_t i = 0) const {
        static const std::string none;
        return i < values_.size() ? values_[i] : none;
    }

    // Surplus values are ignored. On failure `out` may already hold the values before the bad one,
    // so callers read into locals first.
    bool numbers(std::size_t count, double* out) const {
        if (values_.size() < count)
            return fail("needs " + std::to_string(count) + " values");
        for (std::size_t i = 0; i < count; ++i) {
            if (!parseNumber(values_[i], out[i]))
                return fail("has a bad number '" + values_[i] + "'");
        }
        return true;
    }

    // Fractions are cut off towards zero, so "2.9" gives 2. The cast is defined because
    // parseNumber limits values to 1e8, which fits a 32-bit int. `out` is written only once all
    // values have parsed, so a caller may pass a field directly.
    bool integers(std::size_t count, int* out) const {
        double values[4];
        if (count > 4 || !numbers(count, values))
            return false;
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<int>(values[i]);
        return true;
    }

    // Returns false so that a reader can report and leave in one statement.
    bool fail(const std::string& why) const {
        error_ = "'" + key_ + "' " + why;
        return false;
    }

  private:
    std::string key_;
    std::vector<std::string> values_;
    std::string& error_;
};

bool parseFilter(const std::string& text, TextureFilter& filter) {
    static const struct {
        const char* name;
        TextureFilter filter;
    } kFilters[] = {
        {"Nearest", TextureFilter::Nearest},
        {"Linear", TextureFilter::Linear},
        {"MipMap", TextureFilter::MipMap},
        {"MipMapNearestNearest", TextureFilter::MipMapNearestNearest},
        {"MipMapLinearNearest", TextureFilter::MipMapLinearNearest},
        {"MipMapNearestLinear", TextureFilter::MipMapNearestLinear},
        {"MipMapLinearLinear", TextureFilter::MipMapLinearLinear},
    };
    for (const auto& entry : kFilters) {
        if (text == entry.name) {
            filter = entry.filter;
            return true;
        }
    }
    return false;
}

bool readPageProperty(const Property& property, AtlasPage& page) {
    const std::string& key = property.key();
    if (key == "size") {
        int size[2];
        if (!property.integers(2, size))
            return false;
        if (size[0] < 0 || size[1] < 0)
            return property.fail("must not be negative");
        page.width = size[0];
        page.height = size[1];
    } else if (key == "format") {
        page.format = property.text();
    } else if (key == "filter") {
        // One value sets both.
        const std::string& mag = property.text(1).empty() ? property.text(0) : property.text(1);
        if (!parseFilter(property.text(0), page.minFilter) || !parseFilter(mag, page.magFilter))
            return property.fail("has an unknown filter");
    } else if (key == "repeat") {
        // Any other word, such as "none", turns both directions off.
        const std::string& repeat = property.text();
        page.repeatX = repeat == "x" || repeat == "xy";
        page.repeatY = repeat == "y" || repeat == "xy";
    } else if (key == "pma") {
        page.premultipliedAlpha = property.text() == "true";
    }
    // Unknown keys count as read, so they do not stop the parse.
    return true;
}

bool readRotation(const Property& property, AtlasRegion& region) {
    const std::string& value = property.text();
    if (value == "true") {
        region.degrees = 90;
        return true;
    }
    if (value == "false") {
        region.degrees = 0;
        return true;
    }
    int degrees = 0;
    if (!property.integers(1, &degrees))
        return false;
    // The remainder keeps the sign of the dividend: -90 stays -90 here and becomes 270 below,
    // while 450 becomes 90. The result lies in 0 to 359, and one such as 45 is refused.
    degrees %= 360;
    if (degrees < 0)
        degrees += 360;
    if (degrees % 90 != 0)
        return property.fail("must be a multiple of 90");
    region.degrees = degrees;
    return true;
}

// Both targets stay untouched unless the pair is complete and neither value is negative.
bool readPair(const Property& property, int& width, int& height) {
    int values[2];
    if (!property.integers(2, values))
        return false;
    if (values[0] < 0 || values[1] < 0)
        return property.fail("must not be negative");
    width = values[0];
    height = values[1];
    return true;
}

bool readRegionProperty(const Property& property, AtlasRegion& region) {
    const std::string& key = property.key();
    if (key == "rotate")
        return readRotation(property, region);
    if (key == "xy")
        return readPair(property, region.x, region.y);
    if (key == "size")
        return readPair(property, region.width, region.height);
    if (key == "orig")
        return readPair(property, region.originalWidth, region.originalHeight);
    // May be negative, unlike positions and sizes.
    if (key == "index")
        return property.integers(1, &region.index);
    if (key == "offset") {
        double offset[2];
        if (!property.numbers(2, offset))
            return false;
        region.offsetX = static_cast<float>(offset[0]);
        region.offsetY = static_cast<float>(offset[1]);
        return true;
    }
    // Sets the same four fields as "xy" and "size" together; whichever line comes later wins.
    if (key == "bounds") {
        int values[4];
        if (!property.integers(4, values))
            return false;
        if (values[0] < 0 || values[1] < 0 || values[2] < 0 || values[3] < 0)
            return property.fail("must not be negative");
        region.x = values[0];
        region.y = values[1];
        region.width = values[2];
        region.height = values[3];
        return true;
    }
    // Combines "offset" and "orig". The offsets may be negative, the original size may not.
    if (key == "offsets") {
        double offsets[4];
        if (!property.numbers(4, offsets))
            return false;
        if (offsets[2] < 0 || offsets[3] < 0)
            return property.fail("must not have a negative size");
        region.offsetX = static_cast<float>(offsets[0]);
        region.offsetY = static_cast<float>(offsets[1]);
        region.originalWidth = static_cast<int>(offsets[2]);
        region.originalHeight = static_cast<int>(offsets[3]);
    }
    return true;
}

}  // namespace

// On failure the lists keep what was read before the error, so use them only when the result is
// true.
bool parseAtlasText(const std::string& text, std::vector<AtlasPage>& pages,
                    std::vector<AtlasRegion>& regions, std::string& error) {
    pages.clear();
    regions.clear();
    bool pageEnded = true;  // at the start and after a blank line
    bool inRegion = false;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    // After a final newline, or for empty text, start equals the size and gives one last blank
    // line. Once the last line is taken start is size + 1, which ends the loop.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = trim(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (line.empty()) {
            pageEnded = true;
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            if (pageEnded) {
                pages.emplace_back();
                pages.back().name = line;
                pageEnded = false;
                inRegion = false;
            } else {
                regions.emplace_back();
                regions.back().name = line;
                // pageEnded starts out true, so a name gets here only after a page exists, and the
                // index is at least 0.
                regions.back().pageIndex = static_cast<int>(pages.size()) - 1;
                inRegion = true;
            }
            continue;
        }
        // A blank line closes the page, so properties have to wait for the next name.
        if (pages.empty() || pageEnded) {
            error = where + "a property outside any page";
            return false;
        }
        // Only the first colon divides the line; later ones stay in the values.
        const Property property(trim(line.substr(0, colon)), line.substr(colon + 1), error);
        const bool read = inRegion ? readRegionProperty(property, regions.back())
                                   : readPageProperty(property, pages.back());
        if (!read) {
            error = where + error;
            return false;
        }
    }
    if (pages.empty()) {
        error = "no pages";
        return false;
    }
    return true;
}

}  // namespace skeletal
