/*
 * Checks textures and the texture cache without a GL context: pixel data kept before upload,
 * lookup by file or key, removal, byte counts and asynchronous loading. The fixture points
 * FileUtils at a temporary folder of its own, so short names such as "hero.png" resolve there, and
 * starts each test with an empty cache. Asynchronous requests go through three steps:
 * addImageAsync queues them, waitForAsyncDecodes lets the decoding finish, and director().mainLoop
 * runs the callbacks. Errors are gathered only after a test calls captureErrors.
 */
#include "engine/TextureCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "DirectorFixture.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

using engine::Color4B;
using engine::FileUtils;
using engine::Image;
using engine::Texture2D;
using engine::TextureCache;

namespace {

namespace fs = std::filesystem;

// The tests run without a GL context, which lazy upload allows.
class TextureCacheTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        // The process id and the test name keep runs in parallel processes apart. Leftovers of an
        // earlier process with the same id are removed before the folder is made.
        dir_ = fs::temp_directory_path() /
               ("snowpaw-textures-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // FileUtils is a singleton, so its settings are saved here and put back in TearDown.
        savedRoot_ = files().getAssetRoot();
        savedPaths_ = files().getSearchPaths();
        files().setSearchPaths({dir_.string()});
        cache().removeAllTextures();
    }
    void TearDown() override {
        cache().removeAllTextures();
        // The sink from captureErrors writes to this fixture's errors_, so it is removed before
        // the fixture goes.
        engine::setLogSink({});
        files().setAssetRoot(savedRoot_);
        files().setSearchPaths(savedPaths_);
        std::error_code error;
        fs::remove_all(dir_, error);
        DirectorTest::TearDown();
    }

    static TextureCache& cache() { return TextureCache::getInstance(); }
    static FileUtils& files() { return FileUtils::getInstance(); }

    // A width x 1 PNG in the search folder; the width tells the files apart.
    std::string writePicture(const std::string& name, int width) {
        Image* image = Image::create();
        EXPECT_TRUE(image->initWithSize(width, 1));
        image->setPixel(0, 0, Color4B(200, 100, 50, 128));
        EXPECT_TRUE(image->saveToFile((dir_ / name).string()));
        return (dir_ / name).string();
    }
    std::string writeBytes(const std::string& name, const std::vector<unsigned char>& bytes) {
        EXPECT_TRUE(files().writeFile((dir_ / name).string(), bytes));
        return (dir_ / name).string();
    }

    // Call before the step that should fail. Messages pile up until errors_ is cleared, so tests
    // that loop over cases clear it for each one.
    void captureErrors() {
        engine::setLogSink(
            [this](engine::LogLevel level, const std::string&, const std::string& message) {
                if (level == engine::LogLevel::Error)
                    errors_.push_back(message);
            });
    }
    bool errorMentions(const std::string& text) const {
        // Looks for a substring, so a message may carry the full path and still match the short
        // file name.
        for (const std::string& line : errors_) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    fs::path dir_;
    std::vector<std::string> errors_;

  private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

// --- textures without a GL context ---

TEST_F(TextureCacheTest, TextureKeepsPixelsUntilDrawnAndStaysUsableWithoutContext) {
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithSize(5, 3));
    image->setPixel(0, 0, Color4B(200, 100, 50, 128));
    Texture2D* texture = Texture2D::createWithImage(image);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 5);
    EXPECT_EQ(texture->getPixelsHigh(), 3);
    EXPECT_EQ(texture->getContentSize().width, 5);
    EXPECT_EQ(texture->getContentSize().height, 3);
    // Premultiplying works on a copy: the image keeps straight alpha.
    EXPECT_FALSE(image->hasPremultipliedAlpha());
    EXPECT_EQ(image->getPixel(0, 0), Color4B(200, 100, 50, 128));

    // Nothing has been uploaded, so there is no GL name yet; the filter settings must still be
    // remembered.
    EXPECT_EQ(texture->getName(), 0u);
    EXPECT_FALSE(texture->isUploaded());
    texture->setAliasTexParameters();
    EXPECT_FALSE(texture->isAntiAliased());
    texture->setAntiAliasTexParameters();
    EXPECT_TRUE(texture->isAntiAliased());
}

TEST_F(TextureCacheTest, TextureUpdatesOnlyInsideItsBounds) {
    auto* texture = new Texture2D();
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    ASSERT_TRUE(texture->initWithData(pixels.data(), 4, 4, true));
    // The texture is 4 x 4. {3, 0, 2, 1} reaches 3 + 2 = 5 across and {0, 3, 1, 2} the same down,
    // so both are refused, as are negative corners, a width of 0 and a width of 5. {3, 3, 1, 1}
    // ends exactly at the edge and passes.
    const struct {
        int x, y, width, height;
        bool accepted;
    } cases[] = {
        {0, 0, 4, 4, true},   {1, 2, 3, 2, true},   {3, 3, 1, 1, true},
        {-1, 0, 2, 2, false}, {0, -1, 2, 2, false}, {3, 0, 2, 1, false},
        {0, 3, 1, 2, false},  {0, 0, 0, 1, false},  {0, 0, 5, 4, false},
    };
    captureErrors();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.x << "," << c.y << " " << c.width << "x" << c.height);
        errors_.clear();
        EXPECT_EQ(texture->updateWithData(pixels.data(), c.x, c.y, c.width, c.height), c.accepted);
        // A refused update has to log an error, and an accepted one must log none.
        EXPECT_EQ(errors_.empty(), c.accepted);
    }
    EXPECT_FALSE(texture->updateWithData(nullptr, 0, 0, 1, 1));
    // Made with new, not by a create function, so the test owns this reference and gives it back.
    texture->release();
}

TEST_F(TextureCacheTest, RenderTargetNeedsAContext) {
    auto* texture = new Texture2D();
    captureErrors();
    EXPECT_FALSE(texture->initForRenderTarget(16, 16));
    EXPECT_FALSE(errors_.empty());
    // A failed init does not free the object; its reference still has to be released.
    texture->release();
}

// --- synchronous cache ---

TEST_F(TextureCacheTest, SameFileGivesTheSameTextureUnderItsFullPath) {
    const std::string fullPath = writePicture("hero.png", 7);
    Texture2D* first = cache().addImage("hero.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPixelsWide(), 7);
    // The short name and the full path have to lead to one entry, stored under the full path, or
    // the same file would be held twice.
    EXPECT_EQ(cache().addImage("hero.png"), first);
    EXPECT_EQ(cache().addImage(fullPath), first);
    EXPECT_EQ(cache().keyForTexture(first), fullPath);
    EXPECT_EQ(cache().textureForKey(fullPath), first);
    EXPECT_EQ(cache().textureForKey("hero.png"), first);
    EXPECT_EQ(cache().textureForKey("other.png"), nullptr);
    EXPECT_EQ(first->getReferenceCount(), 1u);  // only the cache owns it
}

TEST_F(TextureCacheTest, MissingOrBrokenFileGivesNullAndALogLine) {
    writeBytes("broken.png", {'x', 'y', 'z'});
    captureErrors();
    for (const char* name : {"absent.png", "broken.png"}) {
        SCOPED_TRACE(name);
        // Cleared so that the message found below belongs to this file.
        errors_.clear();
        EXPECT_EQ(cache().addImage(name), nullptr);
        EXPECT_TRUE(errorMentions(name));
        EXPECT_EQ(cache().textureForKey(name), nullptr);
    }
}

TEST_F(TextureCacheTest, ImagesAreCachedUnderTheGivenKey) {
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithSize(3, 3));
    Texture2D* texture = cache().addImage(image, "generated");
    ASSERT_NE(texture, nullptr);
    // The same image under the same key gives back the stored texture instead of a new one; a null
    // image gives null.
    EXPECT_EQ(cache().addImage(image, "generated"), texture);
    EXPECT_EQ(cache().textureForKey("generated"), texture);
    EXPECT_EQ(cache().keyForTexture(texture), "generated");
    EXPECT_EQ(cache().addImage(nullptr, "nothing"), nullptr);
}

TEST_F(TextureCacheTest, RemovingUnusedKeepsTexturesSomeoneHolds) {
    writePicture("kept.png", 2);
    writePicture("dropped.png", 3);
    Texture2D* kept = cache().addImage("kept.png");
    Texture2D* dropped = cache().addImage("dropped.png");
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(dropped, nullptr);
    // This reference is what keeps the texture through the sweep; dropped is held by the cache
    // alone.
    kept->retain();

    cache().removeUnusedTextures();
    EXPECT_EQ(cache().textureForKey("kept.png"), kept);
    EXPECT_EQ(cache().textureForKey("dropped.png"), nullptr);

    // The director's purge does the same once nothing holds it.
    kept->release();
    director().purgeCachedData();
    EXPECT_EQ(cache().textureForKey("kept.png"), nullptr);
}

TEST_F(TextureCacheTest, RemoveByTextureByKeyAndAll) {
    writePicture("a.png", 1);
    writePicture("b.png", 2);
    writePicture("c.png", 3);
    Texture2D* a = cache().addImage("a.png");
    Texture2D* b = cache().addImage("b.png");
    ASSERT_NE(cache().addImage("c.png"), nullptr);
    // The extra reference keeps a valid after its removal, so that its count can be read: it falls
    // from 2 to 1.
    a->retain();
    cache().removeTexture(a);
    EXPECT_EQ(cache().textureForKey("a.png"), nullptr);
    EXPECT_EQ(cache().keyForTexture(a), "");
    EXPECT_EQ(a->getReferenceCount(), 1u);  // the cache let go of its reference
    a->release();

    cache().removeTextureForKey("b.png");
    EXPECT_EQ(cache().textureForKey("b.png"), nullptr);
    EXPECT_EQ(cache().keyForTexture(b), "");
    EXPECT_NE(cache().textureForKey("c.png"), nullptr);

    cache().removeAllTextures();
    EXPECT_EQ(cache().textureForKey("c.png"), nullptr);
}

TEST_F(TextureCacheTest, CountAndBytesFollowWhatTheCacheHolds) {
    EXPECT_EQ(cache().getTextureCount(), 0u);
    EXPECT_EQ(cache().getTotalBytes(), 0u);
    writePicture("wide.png", 7);
    Image* square = Image::create();
    ASSERT_TRUE(square->initWithSize(4, 5));
    ASSERT_NE(cache().addImage("wide.png"), nullptr);
    ASSERT_NE(cache().addImage(square, "square"), nullptr);
    ASSERT_NE(cache().addImage("wide.png"), nullptr);  // cached: not counted twice
    EXPECT_EQ(cache().getTextureCount(), 2u);
    // 7 x 1 and 4 x 5 pixels at 4 bytes each: 27 * 4 = 108. Without the square 28 remain.
    EXPECT_EQ(cache().getTotalBytes(), (7u * 1 + 4u * 5) * 4);

    cache().removeTextureForKey("square");
    EXPECT_EQ(cache().getTextureCount(), 1u);
    EXPECT_EQ(cache().getTotalBytes(), 7u * 4);
    director().purgeCachedData();
    EXPECT_EQ(cache().getTextureCount(), 0u);
    EXPECT_EQ(cache().getTotalBytes(), 0u);
}

// --- asynchronous loading ---

struct Completion {
    std::string label;
    Texture2D* texture;
    // Recorded to show that the callback ran on the thread that calls mainLoop, not on a decoding
    // one.
    std::thread::id thread;
};

TEST_F(TextureCacheTest, AsyncLoadsCompleteOnTheMainThreadNextFrameInRequestOrder) {
    writePicture("one.png", 1);
    writePicture("two.png", 2);
    writeBytes("corrupt.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0});
    writePicture("cached.png", 4);
    // Already in the cache when requested, so it needs no decoding, yet its callback may not
    // overtake the one for one.png.
    Texture2D* cached = cache().addImage("cached.png");
    ASSERT_NE(cached, nullptr);

    std::vector<Completion> completions;
    auto record = [&completions](const std::string& label) {
        // label is copied because the callback outlives the call to record; completions is
        // captured by reference and has to outlive the requests.
        return [&completions, label](Texture2D* texture) {
            completions.push_back({label, texture, std::this_thread::get_id()});
        };
    };
    captureErrors();
    cache().addImageAsync("one.png", record("one"));
    cache().addImageAsync("cached.png", record("cached"));
    cache().addImageAsync("corrupt.png", record("corrupt"));
    cache().addImageAsync("absent.png", record("absent"));
    cache().addImageAsync("two.png", record("two"));
    // A second request made before the first has completed must end in the same texture, not a
    // second copy.
    cache().addImageAsync("one.png", record("one again"));

    // Even with the decoding done no callback has run yet; they come in mainLoop, here all six in
    // one frame.
    cache().waitForAsyncDecodes();
    EXPECT_TRUE(completions.empty()) << "callbacks must wait for a frame";
    director().mainLoop(kFrame);

    ASSERT_EQ(completions.size(), 6u);
    const std::vector<std::string> order = {"one",    "cached", "corrupt",
                                            "absent", "two",    "one again"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(completions[i].label, order[i]);
        EXPECT_EQ(completions[i].thread, std::this_thread::get_id());
    }
    ASSERT_NE(completions[0].texture, nullptr);
    EXPECT_EQ(completions[0].texture->getPixelsWide(), 1);
    EXPECT_EQ(completions[1].texture, cached);
    EXPECT_EQ(completions[2].texture, nullptr);
    EXPECT_EQ(completions[3].texture, nullptr);
    ASSERT_NE(completions[4].texture, nullptr);
    EXPECT_EQ(completions[4].texture->getPixelsWide(), 2);
    EXPECT_EQ(completions[5].texture, completions[0].texture);
    EXPECT_EQ(cache().textureForKey("one.png"), completions[0].texture);
    EXPECT_EQ(cache().textureForKey("two.png"), completions[4].texture);
    EXPECT_TRUE(errorMentions("corrupt.png"));
    EXPECT_TRUE(errorMentions("absent.png"));

    // A further frame must not deliver anything twice.
    director().mainLoop(kFrame);
    EXPECT_EQ(completions.size(), 6u);
}

TEST_F(TextureCacheTest, RequestMadeInsideACallbackCompletesOnTheFollowingFrame) {
    writePicture("first.png", 1);
    writePicture("second.png", 2);
    std::vector<std::string> completed;
    cache().addImageAsync("first.png", [&completed](Texture2D*) {
        completed.push_back("first");
        // first.png has just been loaded, and still the new callback has to wait for the next
        // frame instead of running in this one.
        cache().addImageAsync("first.png",
                              [&completed](Texture2D*) { completed.push_back("first again"); });
    });
    cache().waitForAsyncDecodes();
    director().mainLoop(kFrame);
    EXPECT_EQ(completed, std::vector<std::string>{"first"});
    director().mainLoop(kFrame);
    EXPECT_EQ(completed, (std::vector<std::string>{"first", "first again"}));
}

TEST_F(TextureCacheTest, ShutdownDropsPendingRequestsAndTheWorkerRestarts) {
    writePicture("late.png", 3);
    bool called = false;
    cache().addImageAsync("late.png", [&called](Texture2D*) { called = true; });
    // Drops the request together with its callback, so the frame that follows must not call it,
    // whether or not the decoding had finished.
    cache().shutdown();
    director().mainLoop(kFrame);
    EXPECT_FALSE(called);

    Texture2D* loaded = nullptr;
    // Shutdown is not final: a new request has to get the loading going again and complete as
    // usual.
    cache().addImageAsync("late.png", [&loaded](Texture2D* texture) { loaded = texture; });
    cache().waitForAsyncDecodes();
    director().mainLoop(kFrame);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getPixelsWide(), 3);
}

}  // namespace
