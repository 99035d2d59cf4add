#pragma once

#include <cstdint>

class SessionTimer;

// What the engine calls when the application has launched, goes to the
// background and comes back.
class AppDelegate {
  public:
    static constexpr float kDesignWidth = 1363;
    static constexpr float kDesignHeight = 768;
    // Away at least this long, a return starts a new session.
    static constexpr std::int64_t kSessionResumeMs = 30000;

    AppDelegate();
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // Always true.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

  private:
    SessionTimer* sessionTimer_;
    std::int64_t backgroundTime_ = 0;
};
