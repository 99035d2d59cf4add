/*
 * Makes uniquely named temporary folders and deletes them with their owner.
 */
#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace testsupport {

std::filesystem::path makeScratchFolder(const std::string& prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("snowpaw-" + prefix + "-XXXXXX")).string();
    // mkdtemp writes the chosen characters over the X's in place, so pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot make a scratch folder " << pattern << ": " << std::strerror(errno);
        return {};
    }
    return pattern;
}

ScratchFolder::ScratchFolder(const std::string& prefix) : path_(makeScratchFolder(prefix)) {}

ScratchFolder::~ScratchFolder() {
    // Empty when no folder could be made, so there is nothing to delete.
    if (path_.empty())
        return;
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace testsupport
