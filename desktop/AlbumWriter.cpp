#include "AlbumWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace desktop {

namespace {

constexpr const char* kTag = "snowpaw";
// More photos than this in one second are not a child's.
constexpr int kMostPhotosInASecond = 1000;

// The trace line and the log line of a photo that could not be kept.
void reportLost(const std::string& stagedPath, const std::string& why) {
    engine::Trace::emit("photo", {{"error", why}});
    engine::logError(kTag, "the photo cannot go into the album: %s (it stays in %s)", why.c_str(),
                     stagedPath.c_str());
}

// Writes every byte into a file made anew; false (errno kept) when the name is
// taken or the file cannot be written.
bool writeNewFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = errno;
            close(fd);
            unlink(path.c_str());
            errno = error == 0 ? EIO : error;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return close(fd) == 0;
}

}  // namespace

AlbumWriter::AlbumWriter(std::string albumDir, Clock now)
    : albumDir_(std::move(albumDir)), now_(std::move(now)) {}

std::string AlbumWriter::photoName(const std::tm& local, int count) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    return std::string("Snowpaw_") + stamp + (count > 1 ? "_" + std::to_string(count) : "") +
           ".png";
}

std::string AlbumWriter::keep(const std::string& stagedPath) {
    // A data folder named from the working folder gives relative paths, which the
    // engine's file lookup would take as relative to the game's content.
    std::error_code error;
    const std::string source = std::filesystem::absolute(stagedPath, error).string();
    engine::Image* picture = engine::Image::create();
    if (error || !picture || !picture->initWithImageFile(source)) {
        reportLost(stagedPath, "the saved picture cannot be read");
        return "";
    }
    const std::vector<std::uint8_t> png = picture->encode(engine::ImageFormat::Png);
    std::filesystem::create_directories(albumDir_, error);
    if (error || png.empty()) {
        reportLost(stagedPath, png.empty() ? "the picture cannot be encoded"
                                           : albumDir_ + " cannot be made: " + error.message());
        return "";
    }
    const std::time_t now = now_();
    std::tm local{};
    localtime_r(&now, &local);
    for (int count = 1; count <= kMostPhotosInASecond; ++count) {
        const std::string path = albumDir_ + "/" + photoName(local, count);
        if (writeNewFile(path, png)) {
            std::filesystem::remove(stagedPath, error);
            engine::Trace::emit("photo", {{"file", path}});
            engine::log(engine::LogLevel::Info, kTag, "photo saved: %s", path.c_str());
            return path;
        }
        if (errno != EEXIST) {
            reportLost(stagedPath, albumDir_ + " cannot be written: " + std::strerror(errno));
            return "";
        }
    }
    reportLost(stagedPath, "too many photos in one second");
    return "";
}

}  // namespace desktop
