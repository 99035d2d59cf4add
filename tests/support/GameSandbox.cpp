/*
 * Puts process-wide game state back to its starting point around a test. The constructor makes a
 * scratch folder and runs resetProcessState; relaunch runs it again on the same folder, so
 * settings already saved there are read back. The destructor restores the asset root and resets
 * shared state before it deletes the folder.
 */
#include "GameSandbox.h"

#include <filesystem>
#include <memory>

#include "ScratchFolder.h"
#include "app/GameManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/RecordingAudioEngine.h"
#include "engine/UserDefault.h"
#include "engine/View.h"
#include "games/p001/P001.h"
#include "pet/Model.h"
#include "toolkit/Common.h"
#include "toolkit/ZyUtils.h"

namespace testsupport {

namespace {

namespace fs = std::filesystem;

std::string newFolder() {
    return makeScratchFolder("game").string();
}

}  // namespace

GameSandbox::GameSandbox()
    : folder_(newFolder()), savedAssetRoot_(engine::FileUtils::getInstance().getAssetRoot()) {
    engine::FileUtils::getInstance().setWritablePath(folder_);
    resetProcessState();
}

GameSandbox::~GameSandbox() {
    engine::FileUtils::getInstance().setAssetRoot(savedAssetRoot_);
    Common::resetSoundState();
    ZyUtils::resetState();
    engine::Director::getInstance().reset();
    engine::AudioEngine::setInstance(nullptr);
    // With an error code remove_all reports a failed delete here instead of throwing out of the
    // destructor.
    std::error_code error;
    fs::remove_all(folder_, error);
}

void GameSandbox::relaunch() {
    resetProcessState();
}

void GameSandbox::useGeneratedContent() {
    engine::FileUtils::getInstance().setAssetRoot(SNOWPAW_ASSET_ROOT);
}

std::string GameSandbox::settingsFile() const {
    return (fs::path(folder_) / "settings.txt").string();
}

void GameSandbox::resetProcessState() {
    Common::resetSoundState();
    ZyUtils::resetState();
    GameManager::resetSharedGameManager();
    Model::resetItemEffectClock();
    P001::resetMoodTimers();
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    director.getView()->setFrameSize(1363, 768);
    director.getView()->setDesignResolutionSize(1363, 768, engine::ResolutionPolicy::NoBorder);
    engine::UserDefault::getInstance().reload(settingsFile());
    auto audio = std::make_unique<engine::RecordingAudioEngine>();
    // The pointer is taken before ownership moves to AudioEngine. Each reset installs a new
    // engine, so a reference from audio() must be fetched again after relaunch.
    audio_ = audio.get();
    engine::AudioEngine::setInstance(std::move(audio));
}

}  // namespace testsupport
