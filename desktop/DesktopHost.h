#pragma once

#include <string>

#include "DesktopPaths.h"
#include "host/HostBridge.h"

namespace desktop {

// Answers the game's host requests the way a desktop should: folders from the
// desktop paths, device type "Desktop", no adverts unless they are simulated,
// no more-games, links and e-mails in the log (an e-mail also as an .eml draft
// in the temporary folder), and a quit request ends the run unless the run
// plays on through quits (a monkey presses every key, the menu key asks to quit).
class DesktopHost : public HostBridge {
  public:
    static constexpr const char* kDeviceType = "Desktop";
    static constexpr const char* kVersion = "1.0";

    DesktopHost(DesktopPaths paths, bool simulateAds, bool playOnThroughQuit = false)
        : paths_(std::move(paths)),
          simulateAds_(simulateAds),
          playOnThroughQuit_(playOnThroughQuit) {}

    void actionVoid(int action, const std::string& text) override;
    void actionVoidCallback(int action, int tag, const std::string& text) override;
    std::string actionRetString(int action, const std::string& text) override;

    // The draft an e-mail request "to|subject|body|attachment" becomes.
    static std::string emailDraft(const std::string& request);

  private:
    void writeEmailDraft(const std::string& request);
    std::string albumFolder() const;
    // "folder|extension": the names of the matching files, each followed by "|".
    static std::string listFolder(const std::string& request);
    std::string adsSize() const;

    DesktopPaths paths_;
    bool simulateAds_;
    bool playOnThroughQuit_;
    int drafts_ = 0;
};

}  // namespace desktop
