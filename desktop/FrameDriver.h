#pragma once

namespace desktop {

// Plays input into a run one frame at a time: beforeFrame() before every
// frame until finished().
class FrameDriver {
  public:
    virtual ~FrameDriver() = default;

    virtual void beforeFrame() = 0;
    virtual bool finished() const = 0;
};

}  // namespace desktop
