#pragma once

namespace engine {

// SDL's audio subsystem and the mixer's output device. When no real device can
// be opened it falls back to SDL's dummy driver, so sound calls keep working
// (silently) on machines without audio hardware.
class SdlAudioDevice {
  public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() { close(); }
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // True once the mixer is ready. After a failure it does not retry until close().
    bool open();
    void close();
    bool isOpen() const { return open_; }

  private:
    bool open_ = false;
    bool failed_ = false;
};

}  // namespace engine
