#pragma once

#include <string>

#include "ScopedLocale.h"

namespace engine {
class RecordingAudioEngine;
}

namespace testsupport {

// A fresh game process for one test: a settings store in a new temporary
// folder (also the writable folder), a recording audio engine, the director
// without a scene on the default 1363 x 768 frame, and the toolkit's process
// state as at start-up, and an English locale, so that the voices played are the table's own
// whatever language the machine speaks. Everything is let go again when it goes out of scope.
class GameSandbox {
  public:
    GameSandbox();
    ~GameSandbox();
    GameSandbox(const GameSandbox&) = delete;
    GameSandbox& operator=(const GameSandbox&) = delete;

    // Ends and begins the process again on the same data folder: the settings
    // file is read anew, the director and the toolkit start from scratch.
    void relaunch();

    // Reads pictures, layouts and sounds from the content the build generated.
    void useGeneratedContent();

    const std::string& folder() const { return folder_; }
    std::string settingsFile() const;
    engine::RecordingAudioEngine& audio() { return *audio_; }

  private:
    void resetProcessState();

    ScopedLocale locale_{std::nullopt, std::nullopt, std::string("C")};
    std::string folder_;
    std::string savedAssetRoot_;
    engine::RecordingAudioEngine* audio_ = nullptr;
};

}  // namespace testsupport
