#include "GameApp.h"

#include "DesktopHost.h"
#include "LanguageChoice.h"
#include "Options.h"
#include "app/AppDelegate.h"
#include "audio/ConfigLanguageSetting.h"
#include "host/HostBridge.h"

namespace desktop {

GameApp::GameApp() = default;

GameApp::~GameApp() {
    delegate_.reset();
    if (host_)
        installHostBridge(nullptr);
}

bool GameApp::start(const DesktopPaths& paths, const Options& options) {
    host_ = std::make_unique<DesktopHost>(paths, options.simulateAds, services_);
    installHostBridge(host_.get());
    if (!options.language.empty())
        ConfigLanguageSetting::instance()->setLanguageForRun(languageCodeFor(options.language));
    delegate_ = std::make_unique<AppDelegate>();
    return delegate_->applicationDidFinishLaunching();
}

void GameApp::setHostServices(const HostServices& services) {
    services_ = services;
    if (host_)
        host_->setServices(services);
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
