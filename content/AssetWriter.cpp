/*
 * Puts generated bytes on disk, touching a file only when its contents differ, and keeps the list
 * of paths and a sticky failure flag. Text takes the same route as bytes. The mutex guards only
 * the list and the flag; the file work in write() runs outside it, so threads with different files
 * do not hold each other up.
 */
#include "AssetWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace content {

namespace fs = std::filesystem;

AssetWriter::AssetWriter(std::string root) : root_(std::move(root)) {
    // An empty root stays empty and paths remain relative to the working directory; adding '/'
    // would make them absolute.
    if (!root_.empty() && root_.back() != '/')
        root_ += '/';
}

std::string AssetWriter::fullPath(const std::string& relativePath) const {
    return root_ + relativePath;
}

bool AssetWriter::write(const std::string& relativePath, const std::vector<std::uint8_t>& bytes) {
    const fs::path path = fullPath(relativePath);
    std::error_code error;
    // An error here is not checked, because opening the file below then fails and is reported.
    fs::create_directories(path.parent_path(), error);
    bool same = false;
    {
        // The inner scope closes the reader before the same file is opened for writing.
        std::ifstream existing(path, std::ios::binary);
        if (existing) {
            std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(existing)),
                                          std::istreambuf_iterator<char>());
            same = old == bytes;
        }
    }
    bool ok = true;
    if (!same) {
        // If the open fails, the stream is already in a failed state, the write does nothing and
        // ok becomes false.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        ok = static_cast<bool>(out);
        if (!ok)
            std::fprintf(stderr, "content: cannot write %s\n", path.c_str());
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Unchanged and failed files are listed too.
    written_.push_back(relativePath);
    if (!ok)
        failed_ = true;
    return ok;
}

bool AssetWriter::writeText(const std::string& relativePath, const std::string& text) {
    return write(relativePath, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::vector<std::string> AssetWriter::writtenPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
}

bool AssetWriter::hasFailed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return failed_;
}

void AssetWriter::markFailed() {
    std::lock_guard<std::mutex> lock(mutex_);
    failed_ = true;
}

}  // namespace content
