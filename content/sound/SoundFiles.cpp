/*
 * Answers questions about the files named in the sound table, whose rows may each list several
 * files in one string. Both table queries split the rows through splitFileList, so they agree on
 * what counts as a file name.
 */
#include "sound/SoundFiles.h"

#include <algorithm>

#include "audio/SoundTable.h"

namespace content::sound {

std::vector<std::string> splitFileList(const char* files) {
    std::vector<std::string> pieces;
    const std::string text = files == nullptr ? "" : files;
    // Without this return an empty list would yield one empty name.
    if (text.empty())
        return pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = text.find(':', start);
        // On the last piece colon is npos, so the count exceeds what is left and substr stops at
        // the end of the text.
        pieces.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return pieces;
}

std::vector<std::string> soundTableFiles() {
    std::vector<std::string> files;
    for (const sound_table::SoundTemplate& row : sound_table::kRows) {
        for (const std::string& file : splitFileList(row.files)) {
            // Several rows may name the same file; searching the vector drops repeats while
            // keeping first-seen order.
            if (std::find(files.begin(), files.end(), file) == files.end())
                files.push_back(file);
        }
    }
    return files;
}

bool isLoopedInTable(const std::string& file) {
    for (const sound_table::SoundTemplate& row : sound_table::kRows) {
        if (!row.loop)
            continue;
        const std::vector<std::string> pieces = splitFileList(row.files);
        if (std::find(pieces.begin(), pieces.end(), file) != pieces.end())
            return true;
    }
    return false;
}

std::string backgroundMusicFile(int index) {
    return "sound/background" + std::to_string(index) + ".mp3";
}

}  // namespace content::sound
