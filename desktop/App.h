#pragma once

namespace desktop {

struct DesktopPaths;
struct HostServices;
struct Options;
class ScriptWorld;

// The game as the desktop host sees it.
class App {
  public:
    virtual ~App() = default;

    // Runs the first scene; false when the game cannot start. The paths and
    // options stay valid for the whole run.
    virtual bool start(const DesktopPaths& paths, const Options& options) = 0;
    // The window was minimised, or restored.
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    virtual ScriptWorld& scriptWorld() = 0;
    // Where requests that leave the game go; set before start.
    virtual void setHostServices(const HostServices&) {}
};

}  // namespace desktop
