/*
 * Renders scenes off screen, reads single pixels of the captured picture and follows that picture
 * into files and the host's album. A capture leaves a shared texture and an image behind, which
 * the save calls use until they are released. The GL tests build on a headless context and a
 * recording host that supplies folder answers and logs requests. The file tests at the end load a
 * picture from disk in place of a capture and need no such context.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "GameSandbox.h"
#include "HeadlessGL.h"
#include "RecordingHost.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "host/HostRequest.h"
#include "toolkit/ZyUtils.h"

namespace {

namespace fs = std::filesystem;

const engine::Color4B kRed(255, 0, 0, 255);
const engine::Color4B kBlue(0, 0, 255, 255);
const engine::Color4B kGreen(0, 255, 0, 255);

// A filled rectangle whose position is its lower-left corner, so the expected pixels can be read
// straight off the rect.
engine::LayerColor* square(const engine::Color4B& colour, const engine::Rect& rect) {
    engine::LayerColor* layer =
        engine::LayerColor::create(colour, rect.size.width, rect.size.height);
    layer->setPosition(rect.origin);
    return layer;
}

// The pixel at a point given with y up from the bottom of the picture.
engine::Color4B pixelAt(const engine::Image* image, int x, int yUp) {
    // Image rows count down from the top: in a picture 768 rows high, yUp 50 is row 717.
    return image->getPixel(x, image->getHeight() - 1 - yUp);
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns null both for a missing or empty file and for bytes that do not decode, so callers
// assert on the pointer before they read pixels.
engine::Image* loadImage(const std::string& path) {
    const std::string bytes = readBytes(path);
    engine::Image* image = engine::Image::create();
    if (bytes.empty() || !image->initWithImageData(
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
        return nullptr;
    return image;
}

// Remembers whether it was drawn during a capture.
class CaptureProbe : public engine::Node {
  public:
    static CaptureProbe* create() { return engine::createAutoreleased<CaptureProbe>(); }
    // The flag is sampled while drawing, because it is already down again once the capture call
    // returns. A probe that is never drawn keeps false and fails its test.
    void draw(engine::Renderer&) override { drawnDuringCapture = ZyUtils::s_isCaptureScreen; }
    bool drawnDuringCapture = false;
};

class ScreenCaptureTest : public testsupport::HeadlessGLTest {
  protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        // A skip or fatal failure in the base set-up does not stop this function by itself, so it
        // has to return before creating a scene.
        if (IsSkipped() || HasFatalFailure())
            return;
        scene_ = engine::Scene::create();
    }

    testsupport::GameSandbox sandbox_;
    testsupport::RecordingHost host_;
    engine::Scene* scene_ = nullptr;
};

TEST_F(ScreenCaptureTest, TheVisibleAreaIsCapturedTopRowFirstIntoTheSharedTexture) {
    scene_->addChild(square(kRed, {0, 0, 1363, 768}));
    scene_->addChild(square(kBlue, {0, 0, 100, 100}));

    engine::Texture2D* texture = ZyUtils::captureScreen(scene_, false);

    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance().textureForKey(ZyUtils::kScreenShotKey), texture);
    EXPECT_EQ(ZyUtils::getLastScreenShotTexture(), texture);
    const engine::Image* image = ZyUtils::getLastScreenShotImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 1363);
    EXPECT_EQ(image->getHeight(), 768);
    // Row 717 from the top is 50 up from the bottom, inside the blue square. Row 50 lies near the
    // top and x 150 lies to the right of it, so both show red. A picture stored bottom row first
    // would swap the first two.
    EXPECT_EQ(image->getPixel(50, 717), kBlue);
    EXPECT_EQ(image->getPixel(50, 50), kRed);
    EXPECT_EQ(image->getPixel(150, 717), kRed);

    // Releasing drops the image, the texture and the cache entry together.
    ZyUtils::releaseLastScreenShot();
    EXPECT_EQ(ZyUtils::getLastScreenShotImage(), nullptr);
    EXPECT_EQ(ZyUtils::getLastScreenShotTexture(), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance().textureForKey(ZyUtils::kScreenShotKey), nullptr);
}

TEST_F(ScreenCaptureTest, ARectIsCapturedFromItsOriginAndTheNodeIsPutBack) {
    scene_->addChild(square(kBlue, {200, 100, 100, 100}));
    // A position other than zero shows whether the capture restores the old value or merely resets
    // the node to the origin.
    scene_->setPosition(3, 4);

    ZyUtils::captureScreen(scene_, engine::Rect(200, 100, 300, 200), false);

    const engine::Image* image = ZyUtils::getLastScreenShotImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 300);
    EXPECT_EQ(image->getHeight(), 200);
    // The rect's origin becomes the picture's lower-left corner, so the square at (200,100) fills
    // 0 to 100 on both axes. The point at x 150 has nothing drawn on it and stays fully
    // transparent.
    EXPECT_EQ(pixelAt(image, 50, 50), kBlue);
    EXPECT_EQ(pixelAt(image, 150, 50).a, 0);
    EXPECT_EQ(scene_->getPosition(), engine::Point(3, 4));
}

TEST_F(ScreenCaptureTest, ScaledToTheScreenTheCaptureHasScreenPixels) {
    // The frame is twice the 1363 x 768 design size on both axes, so a 300 x 200 rect becomes 600
    // x 400 pixels and the 100-unit square ends at pixel 200. The samples at 190 and 210 sit on
    // either side of that edge.
    ASSERT_TRUE(gl().attach(2726, 1536));
    scene_->addChild(square(kBlue, {200, 100, 100, 100}));
    const engine::Point anchor = scene_->getAnchorPoint();

    ZyUtils::captureScreen(scene_, engine::Rect(200, 100, 300, 200), true);

    const engine::Image* image = ZyUtils::getLastScreenShotImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 600);
    EXPECT_EQ(image->getHeight(), 400);
    EXPECT_EQ(pixelAt(image, 190, 190), kBlue);
    EXPECT_EQ(pixelAt(image, 210, 190).a, 0);
    EXPECT_EQ(pixelAt(image, 190, 210).a, 0);
    // Scale, anchor and position must all read as before, since the scene goes on being used after
    // the capture.
    EXPECT_FLOAT_EQ(scene_->getScaleX(), 1);
    EXPECT_FLOAT_EQ(scene_->getScaleY(), 1);
    EXPECT_EQ(scene_->getAnchorPoint(), anchor);
    EXPECT_EQ(scene_->getPosition(), engine::Point(0, 0));
}

TEST_F(ScreenCaptureTest, ClippedLayersStayClippedInTheCapture) {
    engine::Layer* window = engine::Layer::create();
    window->setPosition(400, 300);
    window->setClippingRect(engine::Rect(0, 0, 50, 50));
    window->setClippingEnabled(true);
    // The child is 200 x 200 but the clip is 50 x 50, so green may show from 400 to 450 across and
    // from 300 to 350 up. The samples at x 470 and y 370 lie inside the child and outside the
    // clip.
    window->addChild(square(kGreen, {0, 0, 200, 200}));
    scene_->addChild(window);

    ZyUtils::captureScreen(scene_, false);
    const engine::Image* plain = ZyUtils::getLastScreenShotImage();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(pixelAt(plain, 420, 320), kGreen);
    EXPECT_EQ(pixelAt(plain, 470, 320).a, 0);
    EXPECT_EQ(pixelAt(plain, 420, 370).a, 0);

    // With the picture starting at (380,280), the clipped window falls at 20 to 70. The clip has
    // to move along with the content: 40 is green and 90 is empty.
    ZyUtils::captureScreen(scene_, engine::Rect(380, 280, 100, 100), false);
    const engine::Image* part = ZyUtils::getLastScreenShotImage();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(pixelAt(part, 40, 40), kGreen);
    EXPECT_EQ(pixelAt(part, 90, 40).a, 0);
}

TEST_F(ScreenCaptureTest, NodesKnowTheyAreDrawnForACapture) {
    CaptureProbe* probe = CaptureProbe::create();
    scene_->addChild(probe);
    ZyUtils::captureScreen(scene_, false);
    EXPECT_TRUE(probe->drawnDuringCapture);
    EXPECT_FALSE(ZyUtils::s_isCaptureScreen);
}

TEST_F(ScreenCaptureTest, SavingUndoesThePremultipliedAlphaWhenAsked) {
    engine::Image* glass = engine::Image::create();
    ASSERT_TRUE(glass->initWithSize(4, 4));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            glass->setPixel(x, y, engine::Color4B(200, 100, 50, 128));
    }
    engine::Sprite* veil =
        engine::Sprite::createWithTexture(engine::Texture2D::createWithImage(glass));
    veil->setAnchorPoint(engine::Point(0, 0));
    // The 4 x 4 picture, anchored at its lower-left corner, grows to 400 x 400 and so covers the
    // sampled point (10,10).
    veil->setScale(100);
    scene_->addChild(veil);
    ZyUtils::captureScreen(scene_, false);
    const engine::Color4B kept = pixelAt(ZyUtils::getLastScreenShotImage(), 10, 10);
    // These guards make sure the pixel can show a difference: with alpha 0 or 255 the straight and
    // stored colours could not be told apart, and premultiplied red cannot exceed alpha.
    ASSERT_GT(kept.a, 0);
    ASSERT_LT(kept.a, 255);
    ASSERT_LE(kept.r, kept.a);
    const float alpha = kept.a / 255.0f;

    const std::string straight = sandbox_.folder() + "/straight.png";
    const std::string asStored = sandbox_.folder() + "/stored.png";
    // The last argument asks for the division by alpha, and the one before it picks JPEG. PNG
    // keeps pixels exactly, which the equality checks below depend on.
    ASSERT_TRUE(ZyUtils::saveLastScreenShot(straight, false, true));
    ASSERT_TRUE(ZyUtils::saveLastScreenShot(asStored, false, false));

    engine::Image* unblended = loadImage(straight);
    ASSERT_NE(unblended, nullptr);
    const engine::Color4B pixel = pixelAt(unblended, 10, 10);
    // The division drops the fraction: a stored 100 with alpha 128 gives 199.2 and is saved as
    // 199.
    EXPECT_EQ(pixel.r, static_cast<int>(kept.r / alpha));
    EXPECT_EQ(pixel.g, static_cast<int>(kept.g / alpha));
    EXPECT_EQ(pixel.b, static_cast<int>(kept.b / alpha));
    EXPECT_EQ(pixel.a, kept.a);
    engine::Image* stored = loadImage(asStored);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(pixelAt(stored, 10, 10), kept);
    // Undoing the alpha must not touch the kept image, or a second save would divide again.
    EXPECT_EQ(pixelAt(ZyUtils::getLastScreenShotImage(), 10, 10), kept);
}

TEST_F(ScreenCaptureTest, TheScreenshotGoesToTheHostsTemporaryFolderAsJpeg) {
    host_.setAnswer(HostRequest::kTemporaryFolder, sandbox_.folder() + "/");
    scene_->addChild(square(kBlue, {0, 0, 1363, 768}));
    // With nothing captured yet, the empty path is the sign of failure.
    EXPECT_EQ(ZyUtils::saveLastScreenShot(true, false), "");

    ZyUtils::captureScreen(scene_, false);
    const std::string path = ZyUtils::saveLastScreenShot(true, false);

    EXPECT_EQ(path, sandbox_.folder() + "/screenshot.jpg");
    const std::string bytes = readBytes(path);
    // The format is judged from the file's bytes, so a PNG under a .jpg name would fail.
    EXPECT_EQ(engine::Image::detectFormat(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                          bytes.size()),
              engine::ImageFormat::Jpeg);
}

TEST_F(ScreenCaptureTest, AnAlbumPhotoIsNamedByTimeAndAnnouncedToTheHost) {
    const std::string album = sandbox_.folder() + "/album";
    fs::create_directories(album);
    host_.setAnswer(HostRequest::kAlbumFolder, album);
    scene_->addChild(square(kBlue, {0, 0, 1363, 768}));
    ZyUtils::captureScreen(scene_, false);
    // Forgets whatever the host heard so far, so the list below holds just the requests made by
    // saving.
    host_.clear();

    ASSERT_TRUE(ZyUtils::saveLastScreenShotToSystemAlbum("Snowpaw", false, true));

    // The order matters: the folder is asked for before the file is written, then the saved path
    // is announced, and the finish comes last.
    EXPECT_EQ(host_.actions(),
              (std::vector<int>{HostRequest::kAlbumFolder, HostRequest::kAlbumSaved,
                                HostRequest::kAlbumSaveFinished}));
    EXPECT_EQ(host_.textsFor(HostRequest::kAlbumFolder), std::vector<std::string>{"Snowpaw"});
    const std::string saved = host_.textsFor(HostRequest::kAlbumSaved).at(0);
    EXPECT_TRUE(std::regex_match(saved, std::regex(album + "/Snowpaw[0-9]{14}\\.png"))) << saved;
    EXPECT_TRUE(fs::is_regular_file(saved));
}

class ScreenshotFileTest : public ::testing::Test {
  protected:
    std::string writePicture(const std::string& name) {
        const std::string path = sandbox_.folder() + "/" + name;
        engine::Image* image = engine::Image::create();
        image->initWithSize(4, 2);
        image->setPixel(1, 1, engine::Color4B(10, 20, 30, 255));
        image->saveToFile(path);
        return path;
    }

    testsupport::GameSandbox sandbox_;
};

// A loaded file supplies a texture but no image, so saving has to work from the file itself. The
// same format gives a byte-for-byte copy, while asking for JPEG encodes the picture anew.
TEST_F(ScreenshotFileTest, AFileStandsInForTheCaptureUntilReleased) {
    const std::string picture = writePicture("photo.png");
    engine::Texture2D* texture = ZyUtils::captureScreenFromFile(picture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(ZyUtils::getLastScreenShotTexture(), texture);
    EXPECT_EQ(ZyUtils::getLastScreenShotImage(), nullptr);

    const std::string copy = sandbox_.folder() + "/copy.png";
    const std::string jpeg = sandbox_.folder() + "/copy.jpg";
    ASSERT_TRUE(ZyUtils::saveLastScreenShot(copy, false, false));
    EXPECT_EQ(readBytes(copy), readBytes(picture));
    ASSERT_TRUE(ZyUtils::saveLastScreenShot(jpeg, true, false));
    const std::string bytes = readBytes(jpeg);
    EXPECT_EQ(engine::Image::detectFormat(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                          bytes.size()),
              engine::ImageFormat::Jpeg);

    ZyUtils::releaseLastScreenShot();
    // The texture is cached under the file's path, and releasing must clear that entry too. The
    // picture is still on disk, yet nothing is left to save.
    EXPECT_EQ(engine::TextureCache::getInstance().textureForKey(picture), nullptr);
    EXPECT_FALSE(ZyUtils::saveLastScreenShot(copy, false, false));
}

TEST_F(ScreenshotFileTest, AMissingFileGivesNoTextureAndNothingToSave) {
    EXPECT_EQ(ZyUtils::captureScreenFromFile(sandbox_.folder() + "/missing.png"), nullptr);
    EXPECT_EQ(ZyUtils::getLastScreenShotTexture(), nullptr);
    EXPECT_FALSE(ZyUtils::saveLastScreenShot(sandbox_.folder() + "/out.png", false, false));
}

}  // namespace
