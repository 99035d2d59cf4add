#pragma once

#include <string>
#include <vector>

namespace content::sound {

// The pieces of a ':'-separated file list; an empty list has none.
std::vector<std::string> splitFileList(const char* files);
// Every distinct file the sound table names, in the order the table first names it.
std::vector<std::string> soundTableFiles();
// Whether some row that names the file loops it.
bool isLoopedInTable(const std::string& file);
// "sound/background<index>.mp3", the file of a background music number.
std::string backgroundMusicFile(int index);

}  // namespace content::sound
