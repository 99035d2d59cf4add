/*
 * Holds the fixed table of voice languages and maps a sound table's file name to the same file in
 * a language's own folder.
 */
#include "sound/VoiceLanguages.h"

namespace content::sound {

const std::vector<VoiceLanguage>& voiceLanguages() {
    static const std::vector<VoiceLanguage> languages = {
        {"English", "en", "", "en-us"},  {"Chinese", "zh", "zh", "cmn-latn-pinyin"},
        {"French", "fr", "fr", "fr"},    {"Italian", "it", "it", "it"},
        {"German", "de", "de", "de"},    {"Spanish", "es", "es", "es"},
        {"Dutch", "nl", "nl", "nl"},     {"Russian", "ru", "ru", "ru"},
        {"Korean", "ko", "ko", "ko"},    {"Japanese", "ja", "ja", "ja"},
        {"Hungarian", "hu", "hu", "hu"}, {"Portuguese", "pt", "pt", "pt-br"},
        {"Arabic", "ar", "ar", "ar"},
    };
    return languages;
}

// With the folder "de", "sound/V_boy_01.mp3" becomes "sound/de/V_boy_01.mp3". A name that does not
// start with "sound/", or a language with an empty folder, gives the name back unchanged.
std::string voiceFileIn(const VoiceLanguage& language, const std::string& tableFile) {
    const std::string folder = "sound/";
    if (*language.folder == '\0' || tableFile.compare(0, folder.size(), folder) != 0)
        return tableFile;
    return folder + language.folder + "/" + tableFile.substr(folder.size());
}

}  // namespace content::sound
