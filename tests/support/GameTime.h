#pragma once

#include <cstdint>

namespace testsupport {

// Game time for a test: the engine clock switched to manual time, moved only by
// whole 1/60 s director frames (16 or 17 ms each, 60 to the second) or by
// explicit jumps. The real clock comes back when it goes out of scope.
class GameTime {
  public:
    static constexpr std::int64_t kStartMs = 1000000;

    GameTime();
    ~GameTime();
    GameTime(const GameTime&) = delete;
    GameTime& operator=(const GameTime&) = delete;

    // Runs n director frames, the clock moving with them.
    void frames(int n);
    // The frames that make up this many seconds (rounded).
    void seconds(float s);
    // Moves the clock alone; no frame runs.
    void jumpMs(std::int64_t ms);
    std::int64_t nowMs() const;

  private:
    std::int64_t frame_ = 0;
};

}  // namespace testsupport
