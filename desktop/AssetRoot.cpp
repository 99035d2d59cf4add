/*
 * Finds the content folder from the path of the executable by trying a fixed list of places beside
 * it, the installed tree before the build tree.
 */
#include "AssetRoot.h"

#include <filesystem>
#include <system_error>

namespace desktop {

namespace fs = std::filesystem;

std::vector<std::string> assetRootCandidates(const std::string& executable) {
    const fs::path bin = fs::path(executable).parent_path();
    return {(bin / SNOWPAW_DATA_FROM_BIN).lexically_normal().string(),
            (bin / ".." / "assets").lexically_normal().string()};
}

std::optional<std::string> findAssetRoot(const std::string& executable) {
    for (const std::string& candidate : assetRootCandidates(executable)) {
        // With an error code, a candidate that is missing or cannot be read is passed over instead
        // of throwing.
        std::error_code error;
        if (fs::is_directory(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

std::string runningExecutable() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

}  // namespace desktop
