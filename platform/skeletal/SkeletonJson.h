#pragma once

#include <string>

namespace skeletal {

class Atlas;
class SkeletonData;

// Reads skeleton JSON exports of editor versions 2.1 to 3.8. Constraints,
// deform timelines and mesh-like attachments are read past and not used.
class SkeletonJson {
  public:
    // Autoreleased; null with a log line when the file is missing or malformed.
    // Region attachments take their images from the atlas when one is given.
    static SkeletonData* readFile(const std::string& path, Atlas* atlas);
    // `sourceName` names the text in log lines.
    static SkeletonData* readText(const std::string& json, Atlas* atlas,
                                  const std::string& sourceName);
};

}  // namespace skeletal
