/*
 * Splits and rebuilds slash-separated paths purely as text, without touching the disk.
 */
#include "formats/AssetPaths.h"

namespace content::formats {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string fileNameOf(const std::string& path) {
    return path.substr(folderOf(path).size());
}

std::string withExtension(const std::string& path, const std::string& extension) {
    const std::size_t dot = path.rfind('.');
    const std::size_t folderEnd = folderOf(path).size();
    // A dot before folderEnd belongs to a folder: "a.b/name" with ".png" becomes "a.b/name.png",
    // not "a.png".
    if (dot == std::string::npos || dot < folderEnd)
        return path + extension;
    return path.substr(0, dot) + extension;
}

}  // namespace content::formats
