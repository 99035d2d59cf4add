#pragma once

#include <string>

namespace content::formats {

// "a/b/name.plist" -> "a/b/"; "" for a bare file name.
std::string folderOf(const std::string& path);
// "a/b/name.plist" -> "name.plist".
std::string fileNameOf(const std::string& path);
// "a/b/name.plist", ".png" -> "a/b/name.png".
std::string withExtension(const std::string& path, const std::string& extension);

}  // namespace content::formats
