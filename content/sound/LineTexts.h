#pragma once

#include <map>
#include <string>
#include <vector>

namespace content::sound {

// What each voice file says in one language. A lines file has one line per voice file,
// "<file name without folder and extension>: <text>", in UTF-8; '#' starts a comment line.
struct LineTexts {
    std::map<std::string, std::string> texts;  // by file name, "V_boy_01"
    std::vector<std::string> problems;         // lines that could not be read, and why
};

LineTexts parseLineTexts(const std::string& data);
// content/sound/lines/<code>.txt; a missing file is a problem of its own.
LineTexts readLineTexts(const std::string& code);
// The characters a reader counts in a UTF-8 text: every code point but the combining marks
// (accents written apart, Arabic short vowels).
std::size_t spokenLength(const std::string& text);
// "V_boy_01" for "sound/V_boy_01.mp3".
std::string lineKeyOf(const std::string& tableFile);

}  // namespace content::sound
