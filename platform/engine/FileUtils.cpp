/*
 * Finds, reads and writes files. Reads take a name, which resolve turns into the first matching
 * path among the search folders and the asset root; the writing, removing and listing calls use
 * their path as given. Failures come back as empty or false results, not exceptions from the file
 * system calls. The mutex covers only the read listener, so search paths should be settled before
 * several threads read.
 */
#include "engine/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Lets callers append a file name directly; an empty path becomes the current folder and not the
// root.
std::string withTrailingSlash(std::string path) {
    if (path.empty())
        return "./";
    if (path.back() != '/')
        path += '/';
    return path;
}

// Follows the XDG convention so saves land where desktop users expect them.
std::string defaultWritablePath() {
    // A variable that is set but empty counts as unset; otherwise the saves would go to a folder
    // at the file system root.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return withTrailingSlash(std::string(dataHome) + "/snowpaw");
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return withTrailingSlash(std::string(home) + "/.local/share/snowpaw");
    }
    return "./";
}

// Closes the file on every early return. It drops the result of fclose, so writeFile closes by
// hand.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() : writablePath_(defaultWritablePath()) {}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), path);
}

// Lists paths in order of preference, with the asset root last. With root "assets" and search
// paths "hd" and "/extra", "a.png" gives assets/hd/a.png, /extra/a.png and assets/a.png. An
// absolute name is its own single candidate.
std::vector<std::string> FileUtils::candidates(const std::string& name) const {
    if (fs::path(name).is_absolute())
        return {name};
    const fs::path root(assetRoot_);
    std::vector<std::string> result;
    for (const std::string& searchPath : searchPaths_) {
        const fs::path folder(searchPath);
        result.push_back(((folder.is_absolute() ? folder : root / folder) / name).string());
    }
    result.push_back((root / name).string());
    return result;
}

// A candidate of the wrong kind is passed over, so a folder named like the file does not hide a
// file further down the list.
std::string FileUtils::resolve(const std::string& name, Kind kind) const {
    if (name.empty())
        return {};
    for (const std::string& candidate : candidates(name)) {
        std::error_code error;
        const fs::file_status status = fs::status(candidate, error);
        if (error || !fs::exists(status))
            continue;
        // File means anything that exists and is not a directory.
        if (kind == Kind::Any || (kind == Kind::Directory) == fs::is_directory(status)) {
            return candidate;
        }
    }
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    return resolve(name, Kind::Any);
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !resolve(name, Kind::File).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    return !resolve(path, Kind::Directory).empty();
}

void FileUtils::setReadListener(std::function<void(const std::string& name)> listener) {
    const std::lock_guard<std::mutex> lock(listenerMutex_);
    readListener_ = std::move(listener);
}

// Returns the content plus one zero byte, so a 3-byte file gives 4 bytes and an empty file gives
// 1. An empty vector therefore means failure.
std::vector<unsigned char> FileUtils::getFileData(const std::string& name) const {
    {
        // The listener runs under the lock and before the lookup. It hears of names that are not
        // found too, and must not read files or set a listener through this class, since the mutex
        // is not recursive.
        const std::lock_guard<std::mutex> lock(listenerMutex_);
        if (readListener_)
            readListener_(name);
    }
    const std::string path = resolve(name, Kind::File);
    if (path.empty()) {
        logError(kLogTag, "FileUtils: cannot find file '%s'", name.c_str());
        return {};
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        logError(kLogTag, "FileUtils: cannot open '%s': %s", path.c_str(), std::strerror(errno));
        return {};
    }
    // Read in chunks rather than trusting the reported size, which some files lack.
    std::vector<unsigned char> data;
    unsigned char chunk[16 * 1024];
    size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof(chunk), file.get())) > 0) {
        data.insert(data.end(), chunk, chunk + count);
    }
    // fread returns 0 both at the end and on an error. On an error the part already read is thrown
    // away.
    if (std::ferror(file.get())) {
        logError(kLogTag, "FileUtils: cannot read '%s'", path.c_str());
        return {};
    }
    data.push_back(0);
    return data;
}

// Strips the added zero byte. A failed read and an empty file both give an empty string.
std::string FileUtils::getStringFromFile(const std::string& name) const {
    const std::vector<unsigned char> data = getFileData(name);
    if (data.empty())
        return {};
    return std::string(data.begin(), data.end() - 1);
}

void FileUtils::setWritablePath(const std::string& path) {
    writablePath_ = withTrailingSlash(path);
}

// Tries to create the folder on each call, and returns the path even when that fails.
std::string FileUtils::getWritablePath() const {
    if (!createDirectory(writablePath_)) {
        logError(kLogTag, "FileUtils: cannot create writable folder '%s'", writablePath_.c_str());
    }
    return writablePath_;
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories reports false for a folder that already exists, so success is judged by
    // whether the folder is there now.
    return fs::is_directory(path, error);
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code error;
    // fs::remove would also delete an empty directory.
    if (fs::is_directory(path, error))
        return false;
    return fs::remove(path, error);
}

// Gives bare names, not paths. The iteration order is unspecified, so sorting makes it repeatable;
// a folder that cannot be opened gives an empty list.
std::vector<std::string> FileUtils::listDirectory(const std::string& path) const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Opening truncates an existing file, so a failure afterwards leaves the old content lost. The
// parent folder must exist.
bool FileUtils::writeFile(const std::string& path, const std::vector<unsigned char>& bytes) const {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        logError(kLogTag, "FileUtils: cannot write '%s': %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const bool written =
        bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // Buffered bytes may reach the disk only in fclose, so its result counts as part of the write.
    // release() keeps the deleter from closing a second time; after a short write the deleter does
    // the closing.
    if (!written || std::fclose(file.release()) != 0) {
        logError(kLogTag, "FileUtils: writing '%s' failed", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
