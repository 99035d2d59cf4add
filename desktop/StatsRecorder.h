#pragma once

#include <cstdio>
#include <string>

#include "StatsSecond.h"

namespace desktop {

class ScriptWorld;
class StatsOverlay;

// Samples every frame the director runs and sums each second of game time (60
// frames) up: as a line of the statistics file, when one is open, and as the
// overlay's text. Installs itself as the director's frame listener while it lives.
class StatsRecorder {
  public:
    explicit StatsRecorder(ScriptWorld& world);
    ~StatsRecorder();
    StatsRecorder(const StatsRecorder&) = delete;
    StatsRecorder& operator=(const StatsRecorder&) = delete;

    // Starts a new file (truncating an old one); false with a log line on failure.
    bool openFile(const std::string& path);

    // Not owned; null shows the figures nowhere.
    void setOverlay(StatsOverlay* overlay) { overlay_ = overlay; }

    // Reads the frame the director has just finished.
    void frameEnded();

  private:
    void finishSecond();

    ScriptWorld& world_;
    StatsOverlay* overlay_ = nullptr;
    std::FILE* file_ = nullptr;
    long frames_ = 0;
    StatsSecond second_;
};

}  // namespace desktop
