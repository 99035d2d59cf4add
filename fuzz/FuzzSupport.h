#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace fuzz {

// The folder of this process's own where a target writes what one input needs.
inline std::filesystem::path& scratchFolder() {
    static std::filesystem::path folder;
    return folder;
}

inline void removeScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(scratchFolder(), error);
}

// Made empty under the temporary folder and removed when the process exits.
inline const std::filesystem::path& makeScratchFolder(const std::string& target) {
    scratchFolder() = std::filesystem::temp_directory_path() /
                      ("snowpaw-" + target + "-" + std::to_string(getpid()));
    removeScratchFolder();
    std::filesystem::create_directories(scratchFolder());
    std::atexit(removeScratchFolder);
    return scratchFolder();
}

// Bad input is the point of fuzzing: its log lines would drown the output and
// slow every run, so they are formatted and dropped.
inline void silenceLogs() {
    engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
}

// What one input autoreleased is let go before the next, as a frame end would.
inline void endIteration() {
    engine::AutoreleasePool::getInstance().clear();
}

}  // namespace fuzz
