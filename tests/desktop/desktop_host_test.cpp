#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DesktopHost.h"
#include "GameSandbox.h"
#include "engine/Base64.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "host/HostRequest.h"
#include "toolkit/ZyUtils.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DesktopHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        paths_.settingsDir = sandbox_.folder() + "/settings";
        paths_.albumDir = sandbox_.folder() + "/album";
        paths_.tempDir = sandbox_.folder() + "/tmp";
        fs::create_directories(paths_.tempDir);
        engine::setLogSink([this](engine::LogLevel, const std::string& tag,
                                  const std::string& line) { log_ += tag + ": " + line + "\n"; });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        installHostBridge(nullptr);
    }

    testsupport::GameSandbox sandbox_;
    desktop::DesktopPaths paths_;
    std::string log_;
};

TEST_F(DesktopHostTest, QuestionsAreAnsweredTheWayADesktopShould) {
    desktop::DesktopHost host(paths_, false);
    EXPECT_EQ(host.actionRetString(HostRequest::kDeviceType, ""), "Desktop");
    EXPECT_EQ(host.actionRetString(HostRequest::kTemporaryFolder, ""), paths_.tempDir + "/");
    EXPECT_EQ(host.actionRetString(HostRequest::kAlbumFolder, "Snowpaw"), paths_.albumDir);
    EXPECT_TRUE(fs::is_directory(paths_.albumDir));
    EXPECT_EQ(host.actionRetString(HostRequest::kIsAdsReallyVisible, ""), "N");
    EXPECT_EQ(host.actionRetString(HostRequest::kAdsSize, "5"), "{0,0}");
    EXPECT_EQ(host.actionRetString(HostRequest::kIsMoreGameEnabled, ""), "0");
    EXPECT_EQ(host.actionRetString(HostRequest::kVersion, ""), "1.0");

    desktop::DesktopHost simulating(paths_, true);
    EXPECT_EQ(simulating.actionRetString(HostRequest::kIsAdsReallyVisible, ""), "Y");
    EXPECT_EQ(simulating.actionRetString(HostRequest::kAdsSize, "5"), "{1363,77}");
}

TEST_F(DesktopHostTest, FoldersOfTheAssetRootAreListed) {
    const fs::path root = fs::path(sandbox_.folder()) / "assets";
    fs::create_directories(root / "game" / "stickers" / "old.png");
    for (const char* name : {"b.png", "a.png", "c.jpg", ".hidden.png"})
        std::ofstream(root / "game" / "stickers" / name) << "x";
    engine::FileUtils::getInstance().setAssetRoot(root.string());
    desktop::DesktopHost host(paths_, false);
    installHostBridge(&host);

    EXPECT_EQ(host.actionRetString(HostRequest::kFolderListing, "game/stickers|.png"),
              "a.png|b.png|");
    std::vector<std::string> files;
    ZyUtils::getFolderFiles("game/stickers", files, ".jpg", 0);
    EXPECT_EQ(files, std::vector<std::string>{"game/stickers/c.jpg"});
}

TEST_F(DesktopHostTest, AnEmailBecomesADraftWithItsAttachment) {
    const std::string picture = paths_.tempDir + "/screenshot.jpg";
    const std::string bytes("\xFF\xD8 picture \x00 bytes", 18);
    std::ofstream(picture, std::ios::binary) << bytes;
    desktop::DesktopHost host(paths_, false);

    host.actionVoid(HostRequest::kEmail, "|Snowpaw!|Look at this|" + picture);

    const std::string draft = readFile(fs::path(paths_.tempDir) / "email-1.eml");
    EXPECT_NE(draft.find("To: \r\n"), std::string::npos) << draft;
    EXPECT_NE(draft.find("Subject: Snowpaw!\r\n"), std::string::npos);
    EXPECT_NE(draft.find("\r\n\r\nLook at this\r\n"), std::string::npos);
    EXPECT_NE(draft.find("filename=\"screenshot.jpg\""), std::string::npos);
    const std::string encoded =
        engine::base64Encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    EXPECT_NE(draft.find(encoded), std::string::npos);
    EXPECT_NE(log_.find("e-mail |Snowpaw!|Look at this|"), std::string::npos) << log_;
}

TEST_F(DesktopHostTest, LinksGoToTheLogAndQuitEndsTheRun) {
    engine::Director::getInstance().runWithScene(engine::Scene::create());
    desktop::DesktopHost host(paths_, false);
    installHostBridge(&host);
    ZyUtils::start("org.snowpaw.test");

    ZyUtils::openURL("https://example.org/snowpaw");
    ZyUtils::showForParentDialog("key", "https://example.org/parents");
    EXPECT_NE(log_.find("open link: https://example.org/snowpaw"), std::string::npos) << log_;
    EXPECT_NE(log_.find("https://example.org/parents"), std::string::npos) << log_;

    ZyUtils::requestQuit();
    engine::Director& director = engine::Director::getInstance();
    director.mainLoop(1 / 60.0f);
    director.mainLoop(1 / 60.0f);
    EXPECT_TRUE(director.isEnded());
}

}  // namespace
