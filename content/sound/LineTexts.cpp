/*
 * Reads the spoken texts of one language into a map and collects problems as messages instead of
 * stopping at the first. readLineTexts loads a whole file and passes it to parseLineTexts, which
 * can also be used on text already in memory. lineKeyOf turns a table path into the form of key
 * the map uses, and spokenLength measures a text on its own.
 */
#include "sound/LineTexts.h"

#include <fstream>
#include <sstream>

namespace content::sound {

namespace {

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

LineTexts parseLineTexts(const std::string& data) {
    LineTexts out;
    std::istringstream in(data);
    std::string line;
    // Blank and comment lines are counted too, so the number matches what an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string content = trimmed(line);
        if (content.empty() || content[0] == '#')
            continue;
        // Only the first colon separates, so "a: Look: snow" gives the text "Look: snow".
        const std::size_t colon = content.find(':');
        const std::string key = colon == std::string::npos ? "" : trimmed(content.substr(0, colon));
        const std::string text =
            colon == std::string::npos ? "" : trimmed(content.substr(colon + 1));
        const std::string where = "line " + std::to_string(number) + ": ";
        // A line without a colon has left both parts empty and is reported here as well.
        if (key.empty() || text.empty() || key.find_first_of(" \t") != std::string::npos) {
            out.problems.push_back(where + "not \"<file>: <text>\"");
        } else if (!out.texts.emplace(key, text).second) {
            // emplace leaves an existing entry alone, so the first text for a key stays in the
            // map.
            out.problems.push_back(where + key + " is said twice");
        }
    }
    return out;
}

LineTexts readLineTexts(const std::string& code) {
    const std::string path = std::string(SNOWPAW_VOICE_LINES_DIR) + "/" + code + ".txt";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LineTexts missing;
        missing.problems.push_back(path + " cannot be read");
        return missing;
    }
    std::ostringstream data;
    data << in.rdbuf();
    return parseLineTexts(data.str());
}

std::size_t spokenLength(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three
        // and 0x07 for four.
        unsigned int point = size == 1 ? lead : lead & (0x3F >> (size - 1));
        // The second condition stops at the end of a text that is cut off inside a character.
        for (std::size_t k = 1; k < size && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // An "e" followed by U+0301 thus counts as one character, not two.
        const bool combining = (point >= 0x300 && point <= 0x36F) ||
                               (point >= 0x64B && point <= 0x65F) || point == 0x670;
        if (!combining)
            ++count;
        i += size;
    }
    return count;
}

std::string lineKeyOf(const std::string& tableFile) {
    const std::size_t slash = tableFile.rfind('/');
    const std::string name = slash == std::string::npos ? tableFile : tableFile.substr(slash + 1);
    // Only the last extension goes; without a dot rfind gives npos and substr keeps the whole
    // name.
    return name.substr(0, name.rfind('.'));
}

}  // namespace content::sound
