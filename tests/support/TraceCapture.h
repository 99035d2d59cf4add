#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The engine trace written to a fresh file in a new temporary folder for one
// test. The trace is opened on construction; it is closed and the folder
// removed when the capture goes out of scope.
class TraceCapture {
  public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::string& folder() const { return folder_; }
    const std::string& path() const { return path_; }

    // Every line written so far, as written.
    std::vector<std::string> lines() const;
    // Every line from its event name on, so the time stamp drops out.
    std::vector<std::string> events() const;
    // The lines of one event kind, each from its event name on.
    std::vector<std::string> events(const std::string& kind) const;

  private:
    std::string folder_;
    std::string path_;
};

}  // namespace testsupport
