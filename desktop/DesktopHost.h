#pragma once

#include <functional>
#include <string>

#include "AlbumWriter.h"
#include "DesktopPaths.h"
#include "host/HostBridge.h"

namespace desktop {

class DesktopLauncher;
class ParentsGate;

// What the host hands requests to beyond itself.
struct HostServices {
    // Null: nothing that would leave the game gets out.
    ParentsGate* gate = nullptr;
    // Null: what passed the gate goes to the log only.
    DesktopLauncher* launcher = nullptr;
    // The game asked to quit; null ends the run at once.
    std::function<void()> quit;
};

// Answers the game's host requests the way a desktop should: folders from the
// desktop paths, device type "Desktop", no adverts unless they are simulated,
// no more-games. Links, e-mails, rating, the parents' page and more games wait
// at the parents' gate; once it is passed the link opens in the desktop's
// handler and an e-mail becomes an .eml draft in the temporary folder and a
// draft in the mail program. Photos go through a folder of the temporary folder
// into the album as PNG files. A quit request goes to the services.
class DesktopHost : public HostBridge {
  public:
    static constexpr const char* kDeviceType = "Desktop";
    static constexpr const char* kVersion = "1.0";

    DesktopHost(DesktopPaths paths, bool simulateAds, HostServices services = {});

    // What the run made for the host goes away before the host does.
    void setServices(HostServices services) { services_ = std::move(services); }

    void actionVoid(int action, const std::string& text) override;
    void actionVoidCallback(int action, int tag, const std::string& text) override;
    std::string actionRetString(int action, const std::string& text) override;

    // The draft an e-mail request "to|subject|body|attachment" becomes.
    static std::string emailDraft(const std::string& request);

  private:
    void throughGate(int action, const std::string& text);
    void openLink(const std::string& link);
    void writeEmailDraft(const std::string& request);
    // Where the game writes a photo before it goes into the album.
    std::string stagingFolder() const;
    void keepPhoto(const std::string& path);
    // "folder|extension": the names of the matching files, each followed by "|".
    static std::string listFolder(const std::string& request);
    std::string adsSize() const;

    DesktopPaths paths_;
    bool simulateAds_;
    HostServices services_;
    AlbumWriter album_;
    int drafts_ = 0;
};

}  // namespace desktop
