/*
 * Tests the desktop host in process: the answers it gives to the game's questions, and what it
 * does when the game asks to open a link, write a mail, save a photo or quit. Requests arrive
 * either straight through actionRetString and actionVoid or by way of ZyUtils and the installed
 * bridge. A gate with a fixed answer and a launcher that only records stand in for the parent and
 * the desktop, so results are read from the recorded commands, the files in the sandbox folders,
 * the trace and the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "DesktopHost.h"
#include "DesktopLauncher.h"
#include "GameSandbox.h"
#include "ParentsGate.h"
#include "TraceCapture.h"
#include "engine/Base64.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "host/HostRequest.h"
#include "toolkit/ZyUtils.h"

namespace {

namespace fs = std::filesystem;

// Keeps what would have been started instead of starting it.
class RecordingLauncher : public desktop::DesktopLauncher {
  public:
    RecordingLauncher() : DesktopLauncher(false) {}
    // Reports success, so the host carries on as if the program had started.
    bool launch(const std::vector<std::string>& command) override {
        commands.push_back(command);
        return true;
    }
    std::vector<std::vector<std::string>> commands;
};

// Binary mode keeps the \r\n line ends that the mail test looks for. A file that cannot be opened
// reads as an empty string.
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
        // The sink holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        engine::setLogSink([this](engine::LogLevel, const std::string& tag,
                                  const std::string& line) { log_ += tag + ": " + line + "\n"; });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        // The tests install hosts that are local variables and are gone by now, so the bridge must
        // not keep pointing at one.
        installHostBridge(nullptr);
    }

    testsupport::GameSandbox sandbox_;
    desktop::DesktopPaths paths_;
    std::string log_;
};

TEST_F(DesktopHostTest, QuestionsAreAnsweredTheWayADesktopShould) {
    desktop::DesktopHost host(paths_, false);
    EXPECT_EQ(host.actionRetString(HostRequest::kDeviceType, ""), "Desktop");
    // The temporary folder is answered with a trailing slash, the album folder below without one.
    EXPECT_EQ(host.actionRetString(HostRequest::kTemporaryFolder, ""), paths_.tempDir + "/");
    // Photos wait in the temporary folder until they are kept in the album.
    EXPECT_EQ(host.actionRetString(HostRequest::kAlbumFolder, "Snowpaw"),
              paths_.tempDir + "/album-staging");
    EXPECT_TRUE(fs::is_directory(paths_.tempDir + "/album-staging"));
    EXPECT_EQ(host.actionRetString(HostRequest::kIsAdsReallyVisible, ""), "N");
    EXPECT_EQ(host.actionRetString(HostRequest::kAdsSize, "5"), "{0,0}");
    EXPECT_EQ(host.actionRetString(HostRequest::kIsMoreGameEnabled, ""), "0");
    EXPECT_EQ(host.actionRetString(HostRequest::kVersion, ""), "1.0");

    // The second constructor argument turns on simulated ads: the same two questions now answer Y
    // and a real size instead of N and {0,0}.
    desktop::DesktopHost simulating(paths_, true);
    EXPECT_EQ(simulating.actionRetString(HostRequest::kIsAdsReallyVisible, ""), "Y");
    EXPECT_EQ(simulating.actionRetString(HostRequest::kAdsSize, "5"), "{1363,77}");
}

TEST_F(DesktopHostTest, FoldersOfTheAssetRootAreListed) {
    const fs::path root = fs::path(sandbox_.folder()) / "assets";
    // A folder whose name ends in .png, there to show that the listing filters by kind as well as
    // by suffix.
    fs::create_directories(root / "game" / "stickers" / "old.png");
    for (const char* name : {"b.png", "a.png", "c.jpg", ".hidden.png"})
        std::ofstream(root / "game" / "stickers" / name) << "x";
    engine::FileUtils::getInstance().setAssetRoot(root.string());
    desktop::DesktopHost host(paths_, false);
    installHostBridge(&host);

    // The request joins folder and suffix with a bar. The answer is sorted, ends each name with a
    // bar, and omits old.png, .hidden.png and c.jpg.
    EXPECT_EQ(host.actionRetString(HostRequest::kFolderListing, "game/stickers|.png"),
              "a.png|b.png|");
    std::vector<std::string> files;
    // The same listing taken through the bridge: ZyUtils splits the answer and puts the folder in
    // front of each name.
    ZyUtils::getFolderFiles("game/stickers", files, ".jpg", 0);
    EXPECT_EQ(files, std::vector<std::string>{"game/stickers/c.jpg"});
}

TEST_F(DesktopHostTest, AnEmailBecomesADraftWithItsAttachment) {
    const std::string picture = paths_.tempDir + "/screenshot.jpg";
    // The length is given because the text contains a zero byte, where a plain literal would be
    // cut short: 2 + 9 + 1 + 6 = 18 bytes.
    const std::string bytes("\xFF\xD8 picture \x00 bytes", 18);
    std::ofstream(picture, std::ios::binary) << bytes;
    desktop::AnsweringGate passing(true);
    RecordingLauncher launcher;
    desktop::DesktopHost host(paths_, false, {&passing, &launcher, nullptr});

    // The four fields are address, subject, body and attachment, separated by bars. The address is
    // empty here, so the draft has a blank To line and the command below ends without a recipient.
    host.actionVoid(HostRequest::kEmail, "|Snowpaw!|Look at this|" + picture);

    const std::string draft = readFile(fs::path(paths_.tempDir) / "email-1.eml");
    EXPECT_NE(draft.find("To: \r\n"), std::string::npos) << draft;
    EXPECT_NE(draft.find("Subject: Snowpaw!\r\n"), std::string::npos);
    EXPECT_NE(draft.find("\r\n\r\nLook at this\r\n"), std::string::npos);
    EXPECT_NE(draft.find("filename=\"screenshot.jpg\""), std::string::npos);
    const std::string encoded =
        engine::base64Encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // 18 bytes encode to 24 characters without padding, short enough to be found in the draft as
    // one unbroken piece.
    EXPECT_NE(draft.find(encoded), std::string::npos);
    EXPECT_NE(log_.find("e-mail |Snowpaw!|Look at this|"), std::string::npos) << log_;
    const std::vector<std::string> mail = {"xdg-email", "--utf8",       "--subject", "Snowpaw!",
                                           "--body",    "Look at this", "--attach",  picture};
    EXPECT_EQ(launcher.commands, std::vector<std::vector<std::string>>{mail});
}

TEST_F(DesktopHostTest, EveryRequestThatLeavesTheGameWaitsAtTheGate) {
    // One row for each way out of the game: the call that makes the request, the name the gate
    // traces for it, and the command expected once the gate passes.
    struct Case {
        std::function<void()> request;
        std::string kind;
        std::vector<std::string> command;
    } cases[] = {
        {[] { ZyUtils::openURL("https://example.org/snowpaw"); },
         "link",
         {"xdg-open", "https://example.org/snowpaw"}},
        {[] { ZyUtils::showForParentDialog("key", "https://example.org/parents"); },
         "parents-page",
         {"xdg-open", "https://example.org/parents"}},
        {[] { ZyUtils::sendEmail("a@example.org", "Hi", "Body, text", ""); },
         "mail",
         {"xdg-email", "--utf8", "--subject", "Hi", "--body", "Body, text", "a@example.org"}},
        // The phone's store link has no meaning here: the game's web page opens instead.
        {[] { ZyUtils::showRatingPrompt("", "Rate, please", "market://details?id=x", false); },
         "rating",
         {"xdg-open", "https://snowpaw.example/app"}},
        {[] { ZyUtils::showMoreGameDialog("key", "https://example.org/games"); },
         "more-games",
         {"xdg-open", "https://example.org/games"}},
    };
    for (bool passes : {false, true}) {
        for (const Case& c : cases) {
            // Emptied before each case, so that a draft found afterwards can only come from this
            // request.
            fs::remove_all(paths_.tempDir);
            fs::create_directories(paths_.tempDir);
            testsupport::TraceCapture trace;
            desktop::AnsweringGate gate(passes);
            RecordingLauncher launcher;
            // The host gets pointers to the gate and the launcher, so both are declared before it
            // and outlive it.
            desktop::DesktopHost host(paths_, false, {&gate, &launcher, nullptr});
            installHostBridge(&host);

            c.request();

            const std::string outcome = passes ? "pass" : "fail";
            // Comparing the whole list also catches a request that asks the gate twice.
            EXPECT_EQ(trace.events("gate"),
                      std::vector<std::string>{"\"ev\":\"gate\",\"request\":\"" + c.kind +
                                               "\",\"outcome\":\"" + outcome + "\"}"})
                << c.kind;
            if (passes) {
                EXPECT_EQ(launcher.commands, std::vector<std::vector<std::string>>{c.command})
                    << c.kind;
            } else {
                // A failed gate must stop the request before any side effect: no command, and for
                // mail no draft on disk either.
                EXPECT_TRUE(launcher.commands.empty()) << c.kind;
                EXPECT_TRUE(fs::is_empty(paths_.tempDir)) << c.kind << ": a draft was written";
            }
        }
    }
}

// The gate passes here, so a refused link was refused for its own form: a scheme other than web or
// mail, a leading dash that a command would read as an option, a space or line break, or nothing
// after the scheme. The mail command at the end likewise drops an attachment path that is not
// absolute.
TEST_F(DesktopHostTest, OnlyWebAndMailLinksReachTheDesktop) {
    desktop::AnsweringGate passing(true);
    RecordingLauncher launcher;
    desktop::DesktopHost host(paths_, false, {&passing, &launcher, nullptr});
    for (const char* link :
         {"file:///etc/passwd", "javascript:alert(1)", "-a https://x.org", "https://x.org/a b",
          "https://", "ftp://x.org", "", "https://x.org/\n"})
        host.actionVoid(HostRequest::kOpenUrl, link);
    EXPECT_TRUE(launcher.commands.empty());
    host.actionVoid(HostRequest::kOpenUrl, "mailto:parents@example.org");
    // A count of one shows that the mail link was accepted and that none of the earlier ones
    // slipped through.
    EXPECT_EQ(launcher.commands.size(), 1u);
    // An address that could pass for an option is left out of the mail command.
    EXPECT_EQ(desktop::mailDraftCommand("--help", "s", "b", "relative.png"),
              (std::vector<std::string>{"xdg-email", "--utf8", "--subject", "s", "--body", "b"}));
}

// The host is built without a gate or launcher, and a request that would need the gate is then
// dropped: no link is logged and no draft is written.
TEST_F(DesktopHostTest, WithoutAGateNothingLeavesAndQuitEndsTheRun) {
    engine::Director::getInstance().runWithScene(engine::Scene::create());
    desktop::DesktopHost host(paths_, false);
    installHostBridge(&host);
    ZyUtils::start("org.snowpaw.test");

    ZyUtils::openURL("https://example.org/snowpaw");
    ZyUtils::sendEmail("", "s", "b", "");
    EXPECT_EQ(log_.find("open link:"), std::string::npos) << log_;
    EXPECT_TRUE(fs::is_empty(paths_.tempDir));

    ZyUtils::requestQuit();
    engine::Director& director = engine::Director::getInstance();
    // Quitting takes effect through the main loop rather than inside requestQuit, so the test
    // steps two frames before it looks.
    director.mainLoop(1 / 60.0f);
    director.mainLoop(1 / 60.0f);
    EXPECT_TRUE(director.isEnded());
}

}  // namespace

TEST_F(DesktopHostTest, APhotoTheGameSavesGoesIntoTheAlbumAsPng) {
    desktop::DesktopHost host(paths_, false);
    // Asking for the folder comes first, because the photo has to be written where the host said.
    const std::string folder = host.actionRetString(HostRequest::kAlbumFolder, "Snowpaw");
    // 4 by 4 pixels at four bytes each, 64 bytes of one value.
    std::vector<std::uint8_t> pixels(4 * 4 * 4, 200);
    engine::Image* image = engine::Image::create();
    ASSERT_TRUE(image->initWithRawData(pixels.data(), 4, 4, false));
    const std::vector<std::uint8_t> jpeg = image->encode(engine::ImageFormat::Jpeg);
    const std::string photo = folder + "/Snowpaw20261225103005.jpg";
    std::ofstream(photo, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<long>(jpeg.size()));

    host.actionVoid(HostRequest::kAlbumSaved, photo);

    std::vector<fs::path> album;
    for (const auto& entry : fs::directory_iterator(paths_.albumDir))
        album.push_back(entry.path());
    // Must stop the test on failure, since album[0] is read next.
    ASSERT_EQ(album.size(), 1u);
    EXPECT_EQ(album[0].extension(), ".png");
    // The photo is moved, not copied: the JPEG leaves the staging folder once the PNG is in the
    // album.
    EXPECT_FALSE(fs::exists(photo));

    // Only what the game wrote where it was told to is moved.
    const std::string elsewhere = paths_.tempDir + "/other.jpg";
    // This file lies in the temporary folder but outside album-staging, so the host must leave it
    // alone and log why.
    std::ofstream(elsewhere) << "x";
    host.actionVoid(HostRequest::kAlbumSaved, elsewhere);
    EXPECT_TRUE(fs::exists(elsewhere));
    EXPECT_NE(log_.find("not a photo of the game"), std::string::npos) << log_;
}
