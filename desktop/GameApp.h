#pragma once

#include <memory>

#include "App.h"
#include "DesktopHost.h"
#include "GameScriptWorld.h"

class AppDelegate;

namespace desktop {

// The game behind the desktop host: installs the desktop's answers to the
// game's host requests and drives the application delegate.
class GameApp : public App {
  public:
    GameApp();
    ~GameApp() override;

    bool start(const DesktopPaths& paths, const Options& options) override;
    void onBackground() override;
    void onForeground() override;
    ScriptWorld& scriptWorld() override { return world_; }
    void setHostServices(const HostServices& services) override;

  private:
    HostServices services_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<AppDelegate> delegate_;
    GameScriptWorld world_;
};

}  // namespace desktop
