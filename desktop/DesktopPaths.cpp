/*
 * Decides where the game's files go and gets those folders ready. resolveDesktopPaths only works
 * out names, from the data folder or the environment lookup, and reads user-dirs.dirs when the
 * environment names no pictures folder. applyDesktopPaths takes the result, touches the disk and
 * hands the settings folder to the engine, so it has to run before the game reads or saves
 * settings there.
 */
#include "DesktopPaths.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace desktop {

namespace {

constexpr const char* kAppFolder = "snowpaw";
constexpr const char* kAlbumFolder = "Snowpaw";
constexpr const char* kSettingsFile = "settings.txt";

// An empty folder leaves the name relative, and "/" gets no second slash.
std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string stripTrailingSlash(std::string path) {
    // The size test keeps "/" itself from becoming an empty path.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// A missing file gives an empty text, which the caller treats like a file without the wanted line.
std::string readWholeFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string homeFolder(const EnvironmentLookup& env) {
    if (std::optional<std::string> home = env("HOME"))
        return *home;
    // Without HOME the defaults lie under the current folder, such as "./.local/share/snowpaw".
    return ".";
}

std::string picturesFolder(const EnvironmentLookup& env, const std::string& home) {
    if (std::optional<std::string> pictures = env("XDG_PICTURES_DIR"))
        return *pictures;
    const std::string config = env("XDG_CONFIG_HOME").value_or(join(home, ".config"));
    const std::string userDirs = readWholeFile(join(config, "user-dirs.dirs"));
    // A missing file, a missing entry and a relative value all end in the Pictures folder under
    // home.
    return picturesDirFromUserDirs(userDirs, home).value_or(join(home, "Pictures"));
}

}  // namespace

EnvironmentLookup processEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        // An empty variable counts as unset, so that the value_or defaults take effect.
        if (!value || !*value)
            return std::nullopt;
        return std::string(value);
    };
}

DesktopPaths resolveDesktopPaths(const std::string& dataDir, const EnvironmentLookup& env) {
    DesktopPaths paths;
    if (!dataDir.empty()) {
        // Both "/data/x" and "/data/x/" give "/data/x/settings".
        const std::string root = stripTrailingSlash(dataDir);
        paths.settingsDir = join(root, "settings");
        paths.albumDir = join(root, "album");
        paths.tempDir = join(root, "tmp");
        return paths;
    }
    const std::string home = homeFolder(env);
    const std::string data = env("XDG_DATA_HOME").value_or(join(home, ".local/share"));
    paths.settingsDir = join(stripTrailingSlash(data), kAppFolder);
    paths.albumDir = join(stripTrailingSlash(picturesFolder(env, home)), kAlbumFolder);
    const std::string temp = env("XDG_RUNTIME_DIR").value_or(env("TMPDIR").value_or("/tmp"));
    paths.tempDir = join(stripTrailingSlash(temp), kAppFolder);
    return paths;
}

std::optional<std::string> picturesDirFromUserDirs(const std::string& text,
                                                   const std::string& home) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::string key = "XDG_PICTURES_DIR=";
        const std::size_t start = line.find_first_not_of(" \t");
        // Leading blanks are skipped, and a line commented out with "#" does not match the key.
        // The first line that matches decides, even if its value is then refused.
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0)
            continue;
        std::string value = line.substr(start + key.size());
        // getline leaves the "\r" of a CRLF line, which would hide the closing quote from the next
        // test.
        while (!value.empty() &&
               (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
            value.pop_back();
        // Quotes come off only as a pair; the size test keeps a lone quote from counting as both.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // With the home "/home/me", "$HOME/Bilder" becomes "/home/me/Bilder"; 5 is the length of
        // "$HOME".
        if (value.rfind("$HOME", 0) == 0)
            value = home + value.substr(5);
        // The file only allows absolute paths or ones under $HOME.
        if (value.empty() || value.front() != '/')
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

bool applyDesktopPaths(const DesktopPaths& paths) {
    // The album is made when the first photo is saved.
    for (const std::string* folder : {&paths.settingsDir, &paths.tempDir}) {
        std::error_code error;
        std::filesystem::create_directories(*folder, error);
        if (error) {
            engine::logError(engine::kLogTag, "%s: %s: %s", "DesktopPaths::apply", folder->c_str(),
                             error.message().c_str());
            return false;
        }
        // Caught here rather than as a failed save in the middle of a game.
        if (access(folder->c_str(), W_OK | X_OK) != 0) {
            engine::logError(engine::kLogTag, "%s: %s cannot be written: %s", "DesktopPaths::apply",
                             folder->c_str(), std::strerror(errno));
            return false;
        }
    }
    // Reached only when both folders can be used, so after a failure the engine keeps its former
    // writable folder and settings.
    engine::FileUtils::getInstance().setWritablePath(paths.settingsDir);
    engine::UserDefault::getInstance().reload(join(paths.settingsDir, kSettingsFile));
    return true;
}

}  // namespace desktop
