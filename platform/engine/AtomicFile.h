#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Replaces a whole file so that a crash at any moment leaves either the old or
// the new contents on disk: write a temporary file beside it, sync it, rename
// it over the old one, then sync the folder.
class AtomicFile {
  public:
    enum class ReadStatus { Ok, Missing, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Failed;
        std::string contents;
        std::string error;
    };

    // Why a write failed: the step and its errno (0 when no system call failed)
    // tell kinds of failure apart; the message names the files.
    enum class WriteStep { CreateTemporary, WriteTemporary, Abandoned, Rename, SyncFolder };
    struct WriteFailure {
        WriteStep step;
        int error;
        std::string message;
    };

    // Runs once the temporary file is complete and synced, just before the
    // rename. Returning false (or throwing) stops there, as a crash would.
    using BeforeRenameHook = std::function<bool()>;

    explicit AtomicFile(std::string path);

    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }
    std::string temporaryPath() const { return path_ + ".tmp"; }

    void setBeforeRenameHook(BeforeRenameHook hook) { beforeRename_ = std::move(hook); }

    ReadResult read() const;
    // Creates the folder when missing; nullopt when the new contents are in
    // place, else what went wrong. Logging is the caller's choice.
    std::optional<WriteFailure> write(const std::string& contents) const;

  private:
    std::optional<WriteFailure> writeTemporary(const std::string& temporary,
                                               const std::string& contents) const;
    std::optional<WriteFailure> syncFolder() const;

    std::string path_;
    BeforeRenameHook beforeRename_;
};

}  // namespace engine
