#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace content {

// Writes generated files under the asset root. A file whose bytes are already
// there is left untouched, so re-running the generator keeps time stamps and
// incremental builds quiet. Safe to call from several threads.
class AssetWriter {
  public:
    explicit AssetWriter(std::string root);

    // relativePath uses '/' and names the file as the game does, e.g. "button/back.png".
    bool write(const std::string& relativePath, const std::vector<std::uint8_t>& bytes);
    bool writeText(const std::string& relativePath, const std::string& text);

    const std::string& root() const { return root_; }
    std::string fullPath(const std::string& relativePath) const;
    // Every path written so far, in the order written.
    std::vector<std::string> writtenPaths() const;
    bool hasFailed() const;
    // For a section whose content does not hold together, though every file was written.
    void markFailed();

  private:
    std::string root_;
    mutable std::mutex mutex_;
    std::vector<std::string> written_;
    bool failed_ = false;
};

}  // namespace content
