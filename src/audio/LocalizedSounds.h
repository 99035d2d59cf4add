#pragma once

#include <functional>
#include <string>

// Voices in a language other than English lie in a folder of their own under "sound/"
// ("sound/de/V_boy_01.mp3" beside "sound/V_boy_01.mp3"); a line a language lacks keeps
// the English file.

// The folder of a language name of the language setting: "de" for "German", empty for
// "English" and, with a log line, for a name that has no voices ("Default").
std::string soundFolderOf(const std::string& languageName);

// The ':'-separated file list with each file the folder has put in its place.
std::string localizedSoundFiles(const std::string& files, const std::string& folder,
                                const std::function<bool(const std::string&)>& exists);
