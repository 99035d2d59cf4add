/*
 * Resolves a label's font name to the path of a font file. The suffix decides the route: names
 * ending in .ttf or .otf are looked up as files, and other names are matched without regard to
 * case against a fixed family table. Both routes end at the default font when nothing matches, so
 * the caller gets a path in every case, though table paths are not checked for existence.
 */
#include "engine/FontNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

const std::string kComfortaa = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
const std::string kComfortaaBold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
const std::string kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct FamilyFile {
    const char* family;  // lower case
    const std::string* file;
};

const FamilyFile kFamilies[] = {
    {"", &kComfortaa},
    {"comfortaa", &kComfortaa},
    {"comfortaa-regular", &kComfortaa},
    {"comfortaa-bold", &kComfortaaBold},
    {"comfortaa bold", &kComfortaaBold},
    {"dejavu sans", &kDejaVuSans},
    {"dejavusans", &kDejaVuSans},
    {"dejavu sans bold", &kDejaVuSansBold},
    {"dejavusans-bold", &kDejaVuSansBold},
    {"arial", &kDejaVuSans},
    {"arial bold", &kDejaVuSansBold},
    {"arial-boldmt", &kDejaVuSansBold},
    {"helvetica", &kDejaVuSans},
    {"helvetica-bold", &kDejaVuSansBold},
    {"helvetica bold", &kDejaVuSansBold},
    {"marker felt", &kDejaVuSans},
    {"sans-serif", &kDejaVuSans},
};

std::string lowerCase(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so bytes above 127 must arrive
    // as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isFontFileName(const std::string& name) {
    const std::string lower = lowerCase(name);
    auto endsWith = [&](const char* suffix) {
        const std::string s(suffix);
        // The name must be longer than the suffix, so a bare ".ttf" does not count as a file.
        return lower.size() > s.size() && lower.compare(lower.size() - s.size(), s.size(), s) == 0;
    };
    return endsWith(".ttf") || endsWith(".otf");
}

std::string findFontFile(const std::string& name) {
    std::string path = FileUtils::getInstance().fullPathForFilename(name);
    if (!path.empty())
        return path;
    std::error_code error;
    // The error_code overload reports a failed check as false instead of throwing.
    if (std::filesystem::is_regular_file(name, error))
        return name;
    return {};
}

void noteUnknownName(const std::string& name) {
    static std::set<std::string> reported;
    // insert().second is true only for a name not yet in the set, which limits the log to one line
    // per name.
    if (reported.insert(name).second) {
        logDebug(kLogTag, "%s: unknown font '%s', using the default", "FontNames::fontFileForName",
                 name.c_str());
    }
}

}  // namespace

const std::string& defaultFontFile() {
    return kComfortaa;
}

const std::string& fallbackFontFile() {
    return kDejaVuSans;
}

// "Arial Bold" becomes "arial bold" and gives the bold DejaVu file. A .ttf name that is not found
// goes straight to the default without trying the table.
std::string fontFileForName(const std::string& fontName) {
    if (isFontFileName(fontName)) {
        std::string path = findFontFile(fontName);
        if (!path.empty())
            return path;
    } else {
        const std::string family = lowerCase(fontName);
        for (const FamilyFile& entry : kFamilies) {
            if (family == entry.family)
                return *entry.file;
        }
    }
    noteUnknownName(fontName);
    return defaultFontFile();
}

}  // namespace engine
