#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Finds game assets through an asset root and ordered search paths, reads them,
// and owns the writable folder for saves. Configure it from the game thread.
class FileUtils {
  public:
    static FileUtils& getInstance();

    FileUtils();

    void setAssetRoot(const std::string& path) { assetRoot_ = path; }
    const std::string& getAssetRoot() const { return assetRoot_; }

    // Relative search paths are taken relative to the asset root.
    void setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The first existing match among the search paths, then the asset root; an
    // absolute name is only checked for existence. "" when nothing matches.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;

    // The file's bytes plus one terminating zero, so text parsers can use it as
    // a C string; the file's own size is size() - 1. Empty when it cannot be read.
    std::vector<unsigned char> getFileData(const std::string& name) const;
    // Told every name getFileData is asked for, found or not, on the thread that
    // reads (the texture decoder's too); null stops it. For tools that need to
    // know which files a scene loads.
    void setReadListener(std::function<void(const std::string& name)> listener);
    std::string getStringFromFile(const std::string& name) const;

    // Always ends with '/'; the folder is created (with parents) when asked for.
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;

    // Plain file-system helpers; paths are used as given.
    bool createDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    // Sorted names of files and folders inside `path`; empty when it cannot be listed.
    std::vector<std::string> listDirectory(const std::string& path) const;
    bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes) const;

  private:
    enum class Kind { Any, File, Directory };
    std::string resolve(const std::string& name, Kind kind) const;
    std::vector<std::string> candidates(const std::string& name) const;

    std::string assetRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    mutable std::mutex listenerMutex_;
    std::function<void(const std::string&)> readListener_;
};

}  // namespace engine
