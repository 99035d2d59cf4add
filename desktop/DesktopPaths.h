#pragma once

#include <functional>
#include <optional>
#include <string>

namespace desktop {

// Where the desktop keeps the game's files. Folders have no trailing '/'.
struct DesktopPaths {
    std::string settingsDir;
    std::string albumDir;
    std::string tempDir;
};

// Reads an environment variable; nullopt when it is unset or empty.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

EnvironmentLookup processEnvironment();

// With a data folder all three go under it (settings, album, tmp). Otherwise
// settings follow XDG_DATA_HOME, photos XDG_PICTURES_DIR (from the environment
// or the user-dirs.dirs file of XDG_CONFIG_HOME), the temporary folder
// XDG_RUNTIME_DIR or TMPDIR, each with the usual default under HOME.
DesktopPaths resolveDesktopPaths(const std::string& dataDir, const EnvironmentLookup& env);

// XDG_PICTURES_DIR from the text of a user-dirs.dirs file, with $HOME expanded.
std::optional<std::string> picturesDirFromUserDirs(const std::string& text,
                                                   const std::string& home);

// Creates the settings and temporary folders and points the file utilities' writable folder and the
// settings store at the settings folder; false with a log line when a folder
// cannot be made or written.
bool applyDesktopPaths(const DesktopPaths& paths);

}  // namespace desktop
