#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace desktop {

// Keeps the game's photos in the album folder as PNG files named by the local
// date and time ("Snowpaw_2026-12-25_10-30-05.png"); a second photo in the same
// second gets "_2", the next "_3", and no photo is ever written over.
class AlbumWriter {
  public:
    using Clock = std::function<std::time_t()>;

    AlbumWriter(std::string albumDir, Clock now);

    // Turns the picture the game saved at `stagedPath` into a new album photo and
    // removes the staged file; the photo's path, or "" when it could not be kept.
    // Then the staged file stays where it is, and the log and the trace say why.
    std::string keep(const std::string& stagedPath);

    // The photo name for a local time and a count (1 for the first of its second).
    static std::string photoName(const std::tm& local, int count);

  private:
    std::string albumDir_;
    Clock now_;
};

}  // namespace desktop
