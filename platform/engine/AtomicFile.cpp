/*
 * Reads whole files and replaces them through a temporary file. write() prepares the temporary
 * file, asks the hook, renames and then syncs the folder, and each step runs only if the one
 * before succeeded. Failures come back as values that carry the step and its errno, which must be
 * captured before any cleanup call can change it.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace engine {
namespace {

// Closes the descriptor on every path out, including a throwing hook.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Reports the result, since a write error may surface only on closing. fd_ is cleared first so
    // that the destructor cannot close the same number again after it has been reused.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

std::string folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare "settings.txt" has no parent and gives ".", while "a/b.txt" gives "a".
    return parent.empty() ? "." : parent.string();
}

// One call may take only part of the data: if 4 of 10 bytes are written, the loop goes on with the
// other 6. An interrupted call is simply repeated.
bool writeAll(int fd, const std::string& contents) {
    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

AtomicFile::ReadResult AtomicFile::read() const {
    ReadResult result;
    Descriptor file(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        // A missing file is told apart from other errors, so callers can treat it as a normal
        // first start.
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        result.error = std::strerror(errno);
        return result;
    }
    char chunk[16 * 1024];
    for (;;) {
        const ssize_t count = ::read(file.get(), chunk, sizeof(chunk));
        // Zero means end of file, so an empty file gives Ok with empty contents.
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            // The status is still Failed by default, but contents may hold the chunks read so far,
            // so check the status first.
            result.error = std::strerror(errno);
            return result;
        }
        result.contents.append(chunk, static_cast<size_t>(count));
    }
    result.status = ReadStatus::Ok;
    return result;
}

namespace {

// Reads errno at once, before anything else can change it.
AtomicFile::WriteFailure failure(AtomicFile::WriteStep step, const std::string& what) {
    const int error = errno;
    return {step, error, what + ": " + std::strerror(error)};
}

}  // namespace

std::optional<AtomicFile::WriteFailure> AtomicFile::writeTemporary(
    const std::string& temporary, const std::string& contents) const {
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0)
        return failure(WriteStep::CreateTemporary, "cannot create '" + temporary + "'");
    // The sync has to succeed before write() goes on to rename, or the final name could point at
    // data that never reached the disk.
    if (!writeAll(file.get(), contents) || ::fsync(file.get()) != 0 || !file.close()) {
        // Built before the unlink, which could overwrite errno.
        const WriteFailure failed =
            failure(WriteStep::WriteTemporary, "cannot write '" + temporary + "'");
        ::unlink(temporary.c_str());
        return failed;
    }
    return std::nullopt;
}

std::optional<AtomicFile::WriteFailure> AtomicFile::syncFolder() const {
    const std::string folder = folderOf(path_);
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot sync folders; the rename itself has still happened.
    if (directory.get() < 0 || (::fsync(directory.get()) != 0 && errno != EINVAL))
        return failure(WriteStep::SyncFolder, "cannot sync folder '" + folder + "'");
    return std::nullopt;
}

std::optional<AtomicFile::WriteFailure> AtomicFile::write(const std::string& contents) const {
    std::error_code error;
    // The error is ignored on purpose: if the folder is still missing, creating the temporary file
    // fails and reports it.
    fs::create_directories(folderOf(path_), error);

    const std::string temporary = temporaryPath();
    if (std::optional<WriteFailure> failed = writeTemporary(temporary, contents))
        return failed;
    // Unlike the failures around it, this leaves the temporary file behind; the next write
    // truncates it.
    if (beforeRename_ && !beforeRename_()) {
        return WriteFailure{WriteStep::Abandoned, 0,
                            "replacing '" + path_ + "' was abandoned before the rename"};
    }
    if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
        const WriteFailure failed =
            failure(WriteStep::Rename, "cannot rename '" + temporary + "' to '" + path_ + "'");
        ::unlink(temporary.c_str());
        return failed;
    }
    // A failure here comes after the rename, so the new contents are already under the final name.
    return syncFolder();
}

}  // namespace engine
