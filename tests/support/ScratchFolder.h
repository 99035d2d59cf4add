#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// A new empty folder under the system's temporary folder, named
// "snowpaw-<prefix>-" and six random characters, so no other test, process or
// checkout running at the same time can share it. Empty (with a test failure)
// when none can be made.
std::filesystem::path makeScratchFolder(const std::string& prefix);

// A scratch folder that goes, with everything in it, when this object does.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string string() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace testsupport
