#pragma once

namespace desktop {

class HostOverlay;

// Answers the game's own request to quit (the welcome screen's back key, the
// menu key): a kiosk ignores it, otherwise the leave question asks first and
// only its door ends the run. Each ignored request leaves
// {"ev":"kiosk","ignored":"quit-request"}.
class QuitGuard {
  public:
    QuitGuard(HostOverlay& overlay, bool kiosk) : overlay_(overlay), kiosk_(kiosk) {}

    void gameAsksToQuit();

  private:
    HostOverlay& overlay_;
    bool kiosk_;
};

}  // namespace desktop
