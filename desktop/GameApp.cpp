/*
 * Ties the game's delegate to the desktop host, passing start, background and foreground on to it;
 * before start() the latter two do nothing.
 */
#include "GameApp.h"

#include "DesktopHost.h"
#include "Options.h"
#include "app/AppDelegate.h"
#include "host/HostBridge.h"

namespace desktop {

GameApp::GameApp() = default;

GameApp::~GameApp() {
    // The delegate goes first, while the bridge still works; the bridge is then cleared before
    // host_ is destroyed.
    delegate_.reset();
    if (host_)
        installHostBridge(nullptr);
}

bool GameApp::start(const DesktopPaths& paths, const Options& options) {
    host_ = std::make_unique<DesktopHost>(paths, options.simulateAds,
                                          options.monkeySeconds.has_value());
    installHostBridge(host_.get());
    delegate_ = std::make_unique<AppDelegate>();
    return delegate_->applicationDidFinishLaunching();
}

void GameApp::onBackground() {
    if (delegate_)
        delegate_->applicationDidEnterBackground();
}

void GameApp::onForeground() {
    if (delegate_)
        delegate_->applicationWillEnterForeground();
}

}  // namespace desktop
