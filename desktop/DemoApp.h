#pragma once

#include "App.h"
#include "ScriptWorld.h"

namespace desktop {

// Shows the demo scene until the game's own start-up replaces it.
class DemoApp : public App {
  public:
    bool start(const DesktopPaths& paths, const Options& options) override;
    // The game stands still while the window is minimised.
    void onBackground() override;
    void onForeground() override;
    ScriptWorld& scriptWorld() override { return world_; }

  private:
    NullScriptWorld world_;
};

}  // namespace desktop
