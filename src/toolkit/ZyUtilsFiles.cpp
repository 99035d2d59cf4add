/*
 * Wraps the engine's file access for paths, copying, deleting and folder listings. Listings take
 * one of two routes: folders under the program's own data prefix are read directly, and all others
 * are requested from the host as one string and split here. Both routes append full paths to the
 * caller's vector, which is then optionally reordered.
 */
#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "host/HostRequest.h"
#include "toolkit/ZyUtils.h"

namespace {

// Folders the program reads itself; every other place is listed by the host.
constexpr const char* kOwnDataPrefix = "/data/data/";

engine::FileUtils& files() {
    return engine::FileUtils::getInstance();
}

std::string folderUnderWritable(const std::string& sub) {
    // The writable path must end with a separator, as none is added. If the folder cannot be
    // created, this is only logged and the path is still returned.
    const std::string path = files().getWritablePath() + sub;
    if (!sub.empty() && !files().isDirectoryExist(path) && !files().createDirectory(path))
        engine::logDebug(engine::kLogTag, "%s: %s", "ZyUtils::getWritableFolderPath",
                         ("cannot create " + path).c_str());
    return path;
}

bool endsWithExtension(const std::string& name, const std::string& extension) {
    // The size test keeps the unsigned subtraction from wrapping. An empty extension matches every
    // name, and case matters.
    return name.size() >= extension.size() &&
           name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

void appendHostListing(const std::string& folder, const std::string& answer,
                       std::vector<std::string>& out) {
    // Each name must end with a bar: "a.png|b.png|" gives two paths, while text after the last bar
    // is not added. An empty answer adds nothing.
    std::size_t from = 0;
    for (std::size_t bar = answer.find('|'); bar != std::string::npos;
         bar = answer.find('|', from)) {
        out.push_back(folder + "/" + answer.substr(from, bar - from));
        from = bar + 1;
    }
}

// False when the folder cannot be read.
bool appendOwnListing(const std::string& folder, const std::string& extension,
                      std::vector<std::string>& out) {
    if (!files().isDirectoryExist(folder))
        return false;
    for (const std::string& name : files().listDirectory(folder)) {
        const std::string path = folder + "/" + name;
        // Hidden entries, subfolders and other extensions are left out.
        if (name[0] == '.' || files().isDirectoryExist(path) || !endsWithExtension(name, extension))
            continue;
        out.push_back(path);
    }
    return true;
}

}  // namespace

bool ZyUtils::fileExists(const std::string& path) {
    return files().isFileExist(path);
}

std::string ZyUtils::getWritableFolderPath(const std::string& sub) {
    return folderUnderWritable(sub);
}

std::string ZyUtils::getCachesFolderPath(const std::string& sub) {
    // Same folder as getWritableFolderPath, so equal sub names share their contents.
    return folderUnderWritable(sub);
}

std::string ZyUtils::getTemporaryFolderPath() {
    return callaction_retstr(HostRequest::kTemporaryFolder, "");
}

bool ZyUtils::deleteFile(const std::string& path) {
    return files().removeFile(path);
}

bool ZyUtils::copyFile(const std::string& from, const std::string& to) {
    std::vector<unsigned char> bytes = files().getFileData(from);
    if (bytes.empty())
        return false;
    bytes.pop_back();
    return files().writeFile(to, bytes);
}

void ZyUtils::getFolderFiles(const std::string& folder, std::vector<std::string>& out,
                             const std::string& extension, int order) {
    if (!startWith(folder, kOwnDataPrefix)) {
        appendHostListing(
            folder, callaction_retstr(HostRequest::kFolderListing, folder + "|" + extension), out);
    } else if (!appendOwnListing(folder, extension, out)) {
        return;
    }
    // Reordering covers the whole vector, including entries the caller had put in before. Order 2
    // reverses the listing as it came, without sorting; other values keep it.
    if (order == 1)
        std::sort(out.begin(), out.end());
    else if (order == 2)
        std::reverse(out.begin(), out.end());
}
