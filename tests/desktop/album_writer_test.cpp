/*
 * Checks that AlbumWriter moves a staged photo into the album as a PNG named by the time, and what
 * it leaves behind when it cannot. Each test stages small JPEG files in a sandbox folder and hands
 * their paths to keep(), which returns the new path, or an empty string on failure. The writer
 * takes its clock as a function, so the tests fix the time and can work out the names. Engine log
 * lines are collected in log_ for the checks and failure messages.
 */
#include "AlbumWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameSandbox.h"
#include "TraceCapture.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

class AlbumWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        staging_ = fs::path(sandbox_.folder()) / "staging";
        fs::create_directories(staging_);
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        engine::setLogSink([this](engine::LogLevel, const std::string&, const std::string& line) {
            log_ += line + "\n";
        });
    }
    void TearDown() override { engine::setLogSink(nullptr); }

    // A photo as the game saves it: a small JPEG of one colour.
    std::string stagePhoto(const std::string& name, std::uint8_t red) {
        // Eight by six pixels of four bytes make 192 bytes, all 255. Only the first byte of each
        // pixel is changed, so alpha stays full.
        std::vector<std::uint8_t> pixels(8 * 6 * 4, 255);
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            pixels[i] = red;
        engine::Image* image = engine::Image::create();
        // ASSERT_TRUE cannot be used in a function that returns a value.
        EXPECT_TRUE(image->initWithRawData(pixels.data(), 8, 6, false));
        const std::vector<std::uint8_t> jpeg = image->encode(engine::ImageFormat::Jpeg);
        const fs::path path = staging_ / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<long>(jpeg.size()));
        return path.string();
    }

    testsupport::GameSandbox sandbox_;
    fs::path staging_;
    std::string log_;
    // 2026-12-25 in every time zone.
    static constexpr std::time_t kChristmasNoon = 1798200000;
};

}  // namespace

TEST_F(AlbumWriterTest, TwoPhotosInOneSecondAreBothKeptAsPngNamedByTheTime) {
    const fs::path album = fs::path(sandbox_.folder()) / "album";
    // The fixed clock puts both photos in the same second, so the time alone cannot tell their
    // names apart.
    desktop::AlbumWriter writer(album.string(), [] { return kChristmasNoon; });

    const std::string first = writer.keep(stagePhoto("a.jpg", 10));
    const std::string second = writer.keep(stagePhoto("b.jpg", 250));

    ASSERT_FALSE(first.empty()) << log_;
    ASSERT_FALSE(second.empty()) << log_;
    EXPECT_NE(first, second);
    std::tm local{};
    const std::time_t now = kChristmasNoon;
    localtime_r(&now, &local);
    EXPECT_EQ(fs::path(first).filename(), desktop::AlbumWriter::photoName(local, 1));
    EXPECT_EQ(fs::path(second).filename(), desktop::AlbumWriter::photoName(local, 2));
    // The 19 characters are 8 for "Snowpaw_" and 11 for the date with its underscore; what follows
    // depends on the local time of day and the photo's number.
    EXPECT_EQ(desktop::AlbumWriter::photoName(local, 1).substr(0, 19), "Snowpaw_2026-12-25_");
    // JPEG does not keep colours exactly, hence the tolerance of 8. Reds of 10 and 250 are far
    // enough apart that swapped photos would still fail.
    for (const auto& [path, red] : {std::pair{first, 10}, std::pair{second, 250}}) {
        engine::Image* photo = engine::Image::create();
        ASSERT_TRUE(photo->initWithImageFile(path));
        EXPECT_EQ(engine::Image::formatForPath(path), engine::ImageFormat::Png);
        EXPECT_NEAR(photo->getPixel(4, 3).r, red, 8) << path;
    }
    EXPECT_TRUE(fs::is_empty(staging_)) << "the staged pictures are moved, not copied";
}

TEST_F(AlbumWriterTest, APhotoNamedFromTheWorkingFolderIsKept) {
    // As in a run, the engine looks names up under the game's content.
    sandbox_.useGeneratedContent();
    desktop::AlbumWriter writer((fs::path(sandbox_.folder()) / "album").string(),
                                [] { return kChristmasNoon; });
    const fs::path staged = stagePhoto("relative.jpg", 10);
    // The path is made relative to the process's working folder, so keep() has to find the file
    // from there and not under the content folder.
    const fs::path relative = fs::relative(staged);
    ASSERT_TRUE(relative.is_relative()) << relative;

    EXPECT_FALSE(writer.keep(relative.string()).empty()) << log_;
    EXPECT_FALSE(fs::exists(staged));
}

TEST_F(AlbumWriterTest, AnAlbumThatCannotBeWrittenIsLoggedTracedAndThePhotoKept) {
    // No folder can be created below a plain file, whatever rights the test runs with.
    std::ofstream(fs::path(sandbox_.folder()) / "plain") << "a file where the folder should be";
    testsupport::TraceCapture trace;
    desktop::AlbumWriter writer(sandbox_.folder() + "/plain/album", [] { return kChristmasNoon; });
    const std::string staged = stagePhoto("a.jpg", 10);

    EXPECT_EQ(writer.keep(staged), "");

    EXPECT_NE(log_.find("the photo cannot go into the album"), std::string::npos) << log_;
    EXPECT_NE(log_.find(staged), std::string::npos) << "the log says where the photo is";
    ASSERT_EQ(trace.events("photo").size(), 1u);
    EXPECT_NE(trace.events("photo")[0].find("\"error\":"), std::string::npos);
    // After a failure the staged file is the only copy of the photo, so it must stay.
    EXPECT_TRUE(fs::exists(staged));
}
