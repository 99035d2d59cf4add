/*
 * Maps a language name to its voice folder and rewrites ':'-separated file lists towards that
 * folder. The name is looked up in a fixed table, and the resulting folder is then tried file by
 * file through the caller's exists test, so a list may end up mixing both languages.
 */
#include "audio/LocalizedSounds.h"

#include "engine/Log.h"

namespace {

struct LanguageFolder {
    const char* name;
    const char* folder;
};

// English has the empty folder, which makes localizedSoundFiles return its list untouched.
constexpr LanguageFolder kFolders[] = {
    {"English", ""},  {"Chinese", "zh"},  {"French", "fr"},    {"Italian", "it"},
    {"German", "de"}, {"Spanish", "es"},  {"Dutch", "nl"},     {"Russian", "ru"},
    {"Korean", "ko"}, {"Japanese", "ja"}, {"Hungarian", "hu"}, {"Portuguese", "pt"},
    {"Arabic", "ar"},
};

constexpr const char* kSoundFolder = "sound/";

std::string localized(const std::string& file, const std::string& folder,
                      const std::function<bool(const std::string&)>& exists) {
    // A path outside the sound folder has no place to insert the language, so it stays as it is.
    if (file.compare(0, std::char_traits<char>::length(kSoundFolder), kSoundFolder) != 0)
        return file;
    // With folder "de", "sound/V_boy_01.mp3" becomes "sound/de/V_boy_01.mp3".
    const std::string candidate =
        kSoundFolder + folder + "/" + file.substr(std::char_traits<char>::length(kSoundFolder));
    return exists(candidate) ? candidate : file;
}

}  // namespace

std::string soundFolderOf(const std::string& languageName) {
    for (const LanguageFolder& entry : kFolders) {
        if (languageName == entry.name)
            return entry.folder;
    }
    const std::string message = "no voices in " + languageName + ", English is spoken";
    engine::logDebug(engine::kLogTag, "%s: %s", "soundFolderOf", message.c_str());
    return "";
}

std::string localizedSoundFiles(const std::string& files, const std::string& folder,
                                const std::function<bool(const std::string&)>& exists) {
    if (folder.empty() || files.empty())
        return files;
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = files.find(':', start);
        // For the last piece colon is npos; the huge count that results is cut by substr at the
        // end of the text.
        out += localized(files.substr(start, colon - start), folder, exists);
        if (colon == std::string::npos)
            return out;
        // Separators are copied even around empty pieces, so the number and order of files stay
        // the same.
        out += ':';
        start = colon + 1;
    }
}
