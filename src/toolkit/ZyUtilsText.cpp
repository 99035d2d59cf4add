/*
 * String helpers for numbered file names, file suffixes, search and replace, splitting, and
 * reading positions, colours and integer lists from text. They share no state, and the overloads
 * that take C strings read null as an empty string. Functions that fill a caller's vector add to
 * what it already holds and do not clear it.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "toolkit/ZyUtils.h"

namespace {

constexpr std::size_t kFileListEntrySize = 100;

// Pads with zeros to at least digits characters: 7 with 3 gives "007", while 1234 keeps its four
// digits. A minus sign counts towards the width, so -7 gives "-07".
std::string padded(int number, int digits) {
    char text[32];
    std::snprintf(text, sizeof(text), "%0*d", digits, number);
    return text;
}

const char* orEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace

// Numbers run upwards from start: prefix "run", start 5 and digits 2 give "run05.png", then
// "run06.png". An entry holds 99 characters plus the terminator, and longer names are cut. The
// caller owns the list and frees it through deleteFileList() with the same count.
char** ZyUtils::createFileList(const char* prefix, int count, int start, int digits) {
    if (count <= 0)
        return nullptr;
    auto** list = new char*[count];
    for (int i = 0; i < count; ++i) {
        list[i] = new char[kFileListEntrySize];
        std::snprintf(list[i], kFileListEntrySize, "%s%0*d.png", orEmpty(prefix), digits,
                      start + i);
    }
    return list;
}

void ZyUtils::deleteFileList(char** list, int count) {
    if (!list)
        return;
    for (int i = 0; i < count; ++i)
        delete[] list[i];
    delete[] list;
}

std::string ZyUtils::createFileName(const std::string& prefix, int number, int digits,
                                    const char* tail) {
    return prefix + padded(number, digits) + (tail ? tail : ".png");
}

std::string ZyUtils::createFileNameSuffix(const std::string& prefix, int a, int b, int digits) {
    return prefix + padded(a, digits) + "-" + padded(b, digits) + ".png";
}

void ZyUtils::stringAddInt(std::string& text, int number, int digits) {
    text += padded(number, digits);
}

std::string ZyUtils::stringAddInt(const char* prefix, int number, int digits) {
    return orEmpty(prefix) + padded(number, digits);
}

// Cuts from the last occurrence of suffix up to the last dot, so "btn_opened.png" without
// "_opened" gives "btn.png". The name comes back unchanged if the suffix is absent, lies after the
// dot or starts in the directory part.
std::string ZyUtils::removeFileSuffix(const std::string& name, const std::string& suffix) {
    const std::size_t at = name.rfind(suffix);
    const std::size_t dot = name.rfind('.');
    if (at == std::string::npos || dot == std::string::npos || at > dot)
        return name;
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos && at < slash)
        return name;
    std::string stripped = name;
    stripped.erase(at, dot - at);
    return stripped;
}

// Removing the old suffix first keeps suffixes from piling up: "btn_sel2.png" with "_sel" and "3"
// becomes "btn.png" and then "btn_sel3.png". A name without a dot gets no suffix.
std::string ZyUtils::addFileSuffix(const std::string& name, const std::string& suffix,
                                   const std::string& extra) {
    std::string result = removeFileSuffix(name, suffix);
    const std::size_t dot = result.rfind('.');
    if (dot != std::string::npos)
        result.insert(dot, suffix + extra);
    return result;
}

std::string ZyUtils::addFileSuffix(const std::string& name, const std::string& suffix, int number) {
    return addFileSuffix(name, suffix, std::to_string(number));
}

bool ZyUtils::replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos)
        return false;
    text.replace(at, from.size(), to);
    return true;
}

std::string ZyUtils::replace(const char* text, const std::string& from, const std::string& to) {
    std::string copy = orEmpty(text);
    replace(copy, from, to);
    return copy;
}

void ZyUtils::replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop would not end. Searching on
    // behind the inserted text lets a replacement contain the search text, as in "a" to "aa".
    if (from.empty())
        return;
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool ZyUtils::startWith(const std::string& text, const std::string& prefix) {
    return text.find(prefix) == 0;
}

bool ZyUtils::startWith(const char* text, const char* prefix) {
    return startWith(std::string(orEmpty(text)), std::string(orEmpty(prefix)));
}

bool ZyUtils::endWith(const std::string& text, const std::string& suffix) {
    const std::size_t at = text.find(suffix);
    return at != std::string::npos && at + suffix.size() == text.size();
}

bool ZyUtils::endWith(const char* text, const char* suffix) {
    return endWith(std::string(orEmpty(text)), std::string(orEmpty(suffix)));
}

bool ZyUtils::equals(const std::string& a, const std::string& b) {
    return a == b;
}

bool ZyUtils::equals(const char* a, const char* b) {
    return std::strcmp(orEmpty(a), orEmpty(b)) == 0;
}

// A run of delimiters separates once and a trailing run adds nothing, so "a,,b," gives "a" and
// "b". A leading delimiter does add an empty piece, and empty text gives one empty piece.
void ZyUtils::split(const std::string& text, const std::string& delimiters,
                    std::vector<std::string>& out) {
    std::size_t from = 0;
    while (true) {
        const std::size_t separator = text.find_first_of(delimiters, from);
        if (separator == std::string::npos) {
            out.push_back(text.substr(from));
            return;
        }
        out.push_back(text.substr(from, separator - from));
        from = text.find_first_not_of(delimiters, separator);
        if (from == std::string::npos)
            return;
    }
}

// out needs room for list.size() pointers. They point into the strings of list and last only until
// those strings are changed or destroyed.
void ZyUtils::vectorToArray(const std::vector<std::string>& list, const char** out) {
    if (!out)
        return;
    for (std::size_t i = 0; i < list.size(); ++i)
        out[i] = list[i].c_str();
}

void ZyUtils::arrayToVector(const char* const* array, int n, std::vector<std::string>& out) {
    if (!array)
        return;
    for (int i = 0; i < n; ++i)
        out.emplace_back(orEmpty(array[i]));
}

void ZyUtils::vectorCopy(const std::vector<std::string>& from, std::vector<std::string>& to,
                         bool append) {
    // The copy lets from and to be the same vector, since a vector's own range must not be
    // inserted into itself.
    const std::vector<std::string> entries = from;
    to.insert(append ? to.end() : to.begin(), entries.begin(), entries.end());
}

std::string ZyUtils::getFilePath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ZyUtils::getFileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads the number at the start of the file name: "img/12.png" gives 12. A path without a slash or
// a dot gives -1, and a name that does not start with a number gives 0.
int ZyUtils::getFileNameNo(const std::string& path) {
    if (path.find('/') == std::string::npos || path.find('.') == std::string::npos)
        return -1;
    const std::string name = getFileName(path);
    return std::atoi(name.substr(0, name.rfind('.')).c_str());
}

void ZyUtils::parsePositionCString(const char* text, float& x, float& y) {
    parsePositionString(std::string(orEmpty(text)), x, y);
}

void ZyUtils::parsePositionString(const std::string& text, float& x, float& y) {
    const std::size_t comma = text.find(',');
    if (text.empty() || comma == std::string::npos || comma == 0)
        return;
    // The first and last characters are dropped as brackets: in "{12,34}" the comma is at 3 and
    // last is 6, which leaves "12" and "34". Without a comma, x and y have already been left at
    // the caller's values.
    const std::size_t last = text.size() - 1;
    x = std::strtof(text.substr(1, comma - 1).c_str(), nullptr);
    y = std::strtof(comma + 1 < last ? text.substr(comma + 1, last - comma - 1).c_str() : "",
                    nullptr);
}

engine::Color3B ZyUtils::parseColorString(const std::string& text) {
    const std::size_t first = text.find('|');
    const std::size_t second = first == std::string::npos ? first : text.find('|', first + 1);
    if (second == std::string::npos)
        return engine::Color3B::black();
    auto channel = [](const std::string& piece) {
        // Values wrap at 256 and are not capped, so 300 becomes 44.
        return static_cast<std::uint8_t>(std::atoi(piece.c_str()) % 256);
    };
    return engine::Color3B{channel(text.substr(0, first)),
                           channel(text.substr(first + 1, second - first - 1)),
                           channel(text.substr(second + 1))};
}

void ZyUtils::parseIntString(const std::string& text, std::vector<int>& out) {
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t comma = text.find(',', from);
        if (comma == std::string::npos)
            comma = text.size();
        // An empty piece counts as 0, so "1,,3" gives 1, 0, 3; a comma at the very end adds
        // nothing.
        out.push_back(std::atoi(text.substr(from, comma - from).c_str()));
        from = comma + 1;
    }
}
