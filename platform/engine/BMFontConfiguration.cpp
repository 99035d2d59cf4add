/*
 * Turns the text of a .fnt file into line metrics, page image paths, glyphs and kerning amounts,
 * and shares the result between callers. forFile resolves the name to a path and looks it up in a
 * process-wide map; on a miss it reads the file and hands the text to init. There parseLine splits
 * a line into a tag and fields, CutShortCheck tallies it, and the tag decides which member it
 * fills. The map owns one reference to each configuration until purgeCache gives it back. A file
 * that fails to parse is not remembered, so the next request reads it again.
 */
#include "engine/BMFontConfiguration.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <sstream>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

// The tag of a line and its key=value fields; values may be quoted.
struct FntLine {
    std::string tag;
    std::map<std::string, std::string> fields;
    bool openQuote = false;  // a quoted value ran to the end of the line

    bool has(const char* key) const { return fields.count(key) != 0; }

    // Reads the leading decimal digits, so "12abc" gives 12. A missing field, text that does not
    // start with a number and a value too large for long give the fallback.
    long number(const char* key, long fallback = 0) const {
        auto found = fields.find(key);
        if (found == fields.end())
            return fallback;
        const char* text = found->second.c_str();
        char* end = nullptr;
        // strtol sets errno on overflow but does not reset it on success, so an old error would
        // otherwise make a good number look bad.
        errno = 0;
        const long value = std::strtol(text, &end, 10);
        return (end == text || errno != 0) ? fallback : value;
    }

    std::string text(const char* key) const {
        auto found = fields.find(key);
        return found == fields.end() ? std::string() : found->second;
    }
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits on blanks outside quotes: `page id=0 file="my font.png"` gives the tag page and the
// fields id and file, the latter with its space kept. A key without '=' is stored with an empty
// value, and a repeated key keeps its last value.
FntLine parseLine(const std::string& line) {
    FntLine parsed;
    std::size_t i = 0;
    const std::size_t size = line.size();
    auto skipBlanks = [&] {
        while (i < size && isBlank(line[i]))
            ++i;
    };
    skipBlanks();
    while (i < size && !isBlank(line[i]))
        parsed.tag.push_back(line[i++]);
    while (true) {
        skipBlanks();
        if (i >= size)
            break;
        std::string key;
        while (i < size && line[i] != '=' && !isBlank(line[i]))
            key.push_back(line[i++]);
        std::string value;
        if (i < size && line[i] == '=') {
            ++i;
            if (i < size && line[i] == '"') {
                ++i;
                while (i < size && line[i] != '"')
                    value.push_back(line[i++]);
                // An unclosed quote has used up the rest of the line, so the loop ends next and no
                // later value can reset this flag.
                parsed.openQuote = i >= size;
                // Steps over the closing quote. After an unclosed one this leaves i past the end,
                // which is why the checks compare with < and >= rather than ==.
                ++i;
            } else {
                while (i < size && !isBlank(line[i]))
                    value.push_back(line[i++]);
            }
        }
        // A stray "=5" has no key; its characters are consumed, so the loop still moves on, but
        // nothing is stored.
        if (!key.empty())
            parsed.fields[key] = value;
    }
    return parsed;
}

bool hasAll(const FntLine& line, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (!line.has(key))
            return false;
    }
    return true;
}

// What a file cut short leaves behind: fewer lines than its counts declare,
// or a line that lost its end.
class CutShortCheck {
  public:
    // Takes one parsed line at a time, in file order. Char and kerning lines are counted even when
    // a field is missing, so a damaged line shows up as incomplete rather than as absent.
    void read(const FntLine& line, int lineNumber) {
        bool whole = !line.openQuote;
        if (line.tag == "common") {
            // The fallback -1 means that no count was declared, which compare later skips.
            declaredPages_ = line.number("pages", -1);
        } else if (line.tag == "chars") {
            declaredChars_ = line.number("count", -1);
        } else if (line.tag == "kernings") {
            declaredKernings_ = line.number("count", -1);
        } else if (line.tag == "char") {
            ++chars_;
            whole = whole && hasAll(line, {"id", "x", "y", "width", "height", "xadvance"});
        } else if (line.tag == "kerning") {
            ++kernings_;
            whole = whole && hasAll(line, {"first", "second", "amount"});
        }
        // Line numbers start at 1, so 0 can stand for "none yet"; just the first broken line is
        // kept.
        if (!whole && firstBrokenLine_ == 0)
            firstBrokenLine_ = lineNumber;
    }

    // Empty when nothing is missing.
    std::string problem(std::size_t pages) const {
        std::string found;
        const auto add = [&found](const std::string& what) {
            found += (found.empty() ? "" : ", ") + what;
        };
        const auto compare = [&add](long declared, std::size_t held, const char* what) {
            // The sign is tested before the cast, because -1 as an unsigned long would be larger
            // than any count held. With 95 chars declared and 90 read the text is "95 chars
            // declared, 90 found"; holding more than declared is not reported.
            if (declared >= 0 && held < static_cast<unsigned long>(declared))
                add(std::to_string(declared) + " " + what + " declared, " + std::to_string(held) +
                    " found");
        };
        compare(declaredPages_, pages, "pages");
        compare(declaredChars_, chars_, "chars");
        compare(declaredKernings_, kernings_, "kernings");
        if (firstBrokenLine_ > 0)
            add("line " + std::to_string(firstBrokenLine_) + " is incomplete");
        return found;
    }

  private:
    long declaredPages_ = -1;
    long declaredChars_ = -1;
    long declaredKernings_ = -1;
    std::size_t chars_ = 0;
    std::size_t kernings_ = 0;
    int firstBrokenLine_ = 0;
};

// The map is built on first use. Its keys are resolved paths, so two names that resolve to the
// same file share one entry.
std::map<std::string, BMFontConfiguration*>& cache() {
    static std::map<std::string, BMFontConfiguration*> configurations;
    return configurations;
}

}  // namespace

// The pointer returned belongs to the cache. A caller that keeps it across a purge needs its own
// reference.
BMFontConfiguration* BMFontConfiguration::forFile(const std::string& fntFile) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(fntFile);
    if (path.empty()) {
        logError(kLogTag, "%s: no font file %s", "BMFontConfiguration::forFile", fntFile.c_str());
        return nullptr;
    }
    auto& configurations = cache();
    auto found = configurations.find(path);
    if (found != configurations.end())
        return found->second;

    const std::string contents = FileUtils::getInstance().getStringFromFile(path);
    auto* configuration = new BMFontConfiguration();
    if (!configuration->init(contents, std::filesystem::path(path).parent_path().string(), path)) {
        logError(kLogTag, "%s: not a usable bitmap font: %s", "BMFontConfiguration::forFile",
                 path.c_str());
        configuration->release();
        return nullptr;
    }
    // Registers the purge once, after the first font that parses. The flag stays set after a
    // purge, so refilling the cache does not register it again.
    static bool purgerRegistered = false;
    if (!purgerRegistered) {
        Director::getInstance().addCachePurger(&BMFontConfiguration::purgeCache);
        purgerRegistered = true;
    }
    configurations.emplace(path, configuration);
    return configuration;
}

// The map holds plain pointers, so the references have to be released before clear() forgets them.
void BMFontConfiguration::purgeCache() {
    auto& configurations = cache();
    for (auto& entry : configurations)
        entry.second->release();
    configurations.clear();
}

// Fails when there is no common line with a positive height or no usable page, since text could
// not be laid out or drawn. Missing glyphs or kernings are merely logged.
bool BMFontConfiguration::init(const std::string& contents, const std::string& folder,
                               const std::string& source) {
    bool hasCommon = false;
    CutShortCheck cutShort;
    std::istringstream lines(contents);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        const FntLine parsed = parseLine(line);
        // Runs before the branches below, whose continue statements would otherwise hide skipped
        // lines from the tally.
        cutShort.read(parsed, ++lineNumber);
        if (parsed.tag == "common") {
            hasCommon = true;
            lineHeight_ = static_cast<float>(parsed.number("lineHeight"));
            base_ = static_cast<float>(parsed.number("base"));
            pageSize_ = Size(static_cast<float>(parsed.number("scaleW")),
                             static_cast<float>(parsed.number("scaleH")));
        } else if (parsed.tag == "page") {
            const std::string file = parsed.text("file");
            // Without this test a page lacking an id would read as id 0 and could replace the real
            // page 0. The skipped page also lowers the count that is compared with the declared
            // one.
            if (!parsed.has("id") || file.empty())
                continue;
            const std::filesystem::path pagePath(file);
            // A relative name is joined to the folder of the font: "fonts" and "a.png" give
            // "fonts/a.png".
            pages_[static_cast<int>(parsed.number("id"))] =
                pagePath.is_absolute() ? file : (std::filesystem::path(folder) / pagePath).string();
        } else if (parsed.tag == "char") {
            // As with pages, a missing id would otherwise be taken for character 0.
            if (!parsed.has("id"))
                continue;
            BMFontGlyph glyph;
            glyph.rect =
                Rect(static_cast<float>(parsed.number("x")), static_cast<float>(parsed.number("y")),
                     static_cast<float>(parsed.number("width")),
                     static_cast<float>(parsed.number("height")));
            glyph.xOffset = static_cast<float>(parsed.number("xoffset"));
            glyph.yOffset = static_cast<float>(parsed.number("yoffset"));
            glyph.xAdvance = static_cast<float>(parsed.number("xadvance"));
            glyph.page = static_cast<int>(parsed.number("page"));
            // A later line with the same id replaces the earlier glyph.
            glyphs_[static_cast<char32_t>(parsed.number("id"))] = glyph;
        } else if (parsed.tag == "kerning") {
            const auto first = static_cast<char32_t>(parsed.number("first"));
            const auto second = static_cast<char32_t>(parsed.number("second"));
            kernings_[pairKey(first, second)] = static_cast<float>(parsed.number("amount"));
        }
    }
    // A height that is missing or unreadable was read as 0, so it is caught here too.
    if (!hasCommon || lineHeight_ <= 0) {
        logError(kLogTag, "%s: %s", "BMFontConfiguration::init",
                 "no common line with a line height");
        return false;
    }
    if (pages_.empty()) {
        logError(kLogTag, "%s: %s", "BMFontConfiguration::init", "no page image");
        return false;
    }
    const std::string problem = cutShort.problem(pages_.size());
    if (!problem.empty()) {
        logError(kLogTag, "%s: '%s' is cut short or damaged (%s); using the %zu glyphs it holds",
                 "BMFontConfiguration::init", source.c_str(), problem.c_str(), glyphs_.size());
    }
    return true;
}

// The pointer refers to the entry inside this configuration and must not outlive it.
const BMFontGlyph* BMFontConfiguration::glyph(char32_t id) const {
    auto found = glyphs_.find(id);
    return found == glyphs_.end() ? nullptr : &found->second;
}

// The order of the pair matters: pairKey puts first in the upper 32 bits and second in the lower,
// so 65 then 86 is a different entry from 86 then 65. An unlisted pair needs no adjustment and
// gives 0.
float BMFontConfiguration::kerning(char32_t first, char32_t second) const {
    if (kernings_.empty())
        return 0;
    auto found = kernings_.find(pairKey(first, second));
    return found == kernings_.end() ? 0 : found->second;
}

}  // namespace engine
