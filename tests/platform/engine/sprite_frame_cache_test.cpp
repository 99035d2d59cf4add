/*
 * Builds small sprite sheets on disk, a PNG and a property list, and checks what SpriteFrameCache
 * makes of them: the geometry of the frames, the choice of texture, the handling of bad input and
 * the ways of removing frames. writePng and writeSheet put the files into a temporary folder, and
 * the sink installed in SetUp gathers error messages, which the tests count or expect to be
 * absent. The frame and texture caches are singletons, so TearDown has to empty them for the next
 * test.
 */
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

ValueMap frameEntry(const char* frame, const char* offset, bool rotated, const char* sourceSize) {
    return {{"frame", frame}, {"offset", offset}, {"rotated", rotated}, {"sourceSize", sourceSize}};
}

// An 8 x 8 sheet: "plain" at the top left, "turned" (a 6 x 4 picture stored
// rotated, so 4 across and 6 down) beside it.
ValueMap sheetFrames() {
    // turned covers x 4 to 8 and y 0 to 6, because its rect gives the unrotated 6 x 4 size and
    // rotation swaps the two on the sheet. The rect is also written with spaces, which the parser
    // has to accept. bare has nothing but a rect, to exercise the defaults.
    return {
        {"plain.png", frameEntry("{{0,0},{4,6}}", "{1,-2}", false, "{8,10}")},
        {"turned.png", frameEntry("{{4, 0}, {6, 4}}", "{0,0}", true, "{6,4}")},
        {"bare.png", ValueMap{{"frame", "{{0,6},{2,2}}"}}},
    };
}

class SpriteFrameCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sprite_sheet_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        setLogSink([this](LogLevel level, const std::string&, const std::string& message) {
            if (level == LogLevel::Error)
                errors.push_back(message);
        });
    }
    void TearDown() override {
        // Order matters: frames hold their textures, so the cached frames and then the
        // autoreleased ones have to go before removeUnusedTextures can find the textures unused.
        // The sink captures this and must be gone before the fixture is.
        cache().removeSpriteFrames();
        AutoreleasePool::getInstance().clear();
        TextureCache::getInstance().removeUnusedTextures();
        setLogSink(nullptr);
        std::error_code error;
        fs::remove_all(folder, error);
    }

    static SpriteFrameCache& cache() { return SpriteFrameCache::getInstance(); }

    std::string writePng(const std::string& relative, int width, int height) {
        const std::string path = folder + "/" + relative;
        fs::create_directories(fs::path(path).parent_path());
        Image* image = Image::create();
        // EXPECT, because the ASSERT macros need a function that returns void.
        EXPECT_TRUE(image->initWithSize(width, height));
        image->setPixel(0, 0, Color4B(255, 0, 0, 255));
        EXPECT_TRUE(image->saveToFile(path));
        return path;
    }

    std::string writeSheet(const std::string& relative, const ValueMap& frames,
                           const std::string& textureFileName = "") {
        ValueMap metadata{{"format", 2}, {"size", "{8,8}"}};
        // Without this key the cache has to fall back on the sheet's own name with .png.
        if (!textureFileName.empty())
            metadata["textureFileName"] = textureFileName;
        const std::string path = folder + "/" + relative;
        fs::create_directories(fs::path(path).parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when the path is returned.
        std::ofstream(path, std::ios::binary)
            << writePropertyList(Value(ValueMap{{"frames", frames}, {"metadata", metadata}}));
        return path;
    }

    std::string folder;
    std::vector<std::string> errors;
};

TEST_F(SpriteFrameCacheTest, ReadsRectsRotationOffsetsAndSourceSizes) {
    const std::string png = writePng("art/sheet.png", 8, 8);
    const std::string plist = writeSheet("art/sheet.plist", sheetFrames(), "sheet.png");

    ASSERT_TRUE(cache().addSpriteFramesWithFile(plist));
    EXPECT_TRUE(errors.empty());

    SpriteFrame* plain = cache().spriteFrameByName("plain.png");
    SpriteFrame* turned = cache().spriteFrameByName("turned.png");
    SpriteFrame* bare = cache().spriteFrameByName("bare.png");
    ASSERT_TRUE(plain && turned && bare);
    EXPECT_EQ(plain->getRect(), Rect(0, 0, 4, 6));
    EXPECT_FALSE(plain->isRotated());
    EXPECT_EQ(plain->getOffset(), Point(1, -2));
    EXPECT_EQ(plain->getOriginalSize(), Size(8, 10));
    // A rotated frame keeps the picture's own (unrotated) size.
    EXPECT_EQ(turned->getRect(), Rect(4, 0, 6, 4));
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(turned->getOriginalSize(), Size(6, 4));
    // Absent keys: no offset, untrimmed size = rect size.
    EXPECT_EQ(bare->getOffset(), Point());
    EXPECT_EQ(bare->getOriginalSize(), Size(2, 2));

    // Loading the PNG by its path gives back the texture the frames already use, so there is one
    // copy for the whole sheet.
    Texture2D* texture = TextureCache::getInstance().addImage(png);
    EXPECT_EQ(plain->getTexture(), texture);
    EXPECT_EQ(turned->getTexture(), texture);
}

TEST_F(SpriteFrameCacheTest, FindsTheTextureBesideTheSheet) {
    struct Case {
        const char* name;
        std::string png;              // written
        std::string plist;            // written
        std::string metaName;         // metadata textureFileName
        // Tested just for being empty: the path handed over is the one writePng returned for png.
        std::string explicitTexture;  // passed to addSpriteFramesWithFile, "" for none
    };
    const std::vector<Case> cases = {
        {"metadata name, relative to the sheet", "a/pics/tex.png", "a/sheet.plist", "pics/tex.png",
         ""},
        {"sheet name with .png", "b/sheet.png", "b/sheet.plist", "", ""},
        {"explicit texture", "c/other.png", "c/sheet.plist", "missing.png", "c/other.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string png = writePng(c.png, 8, 8);
        const std::string plist = writeSheet(c.plist, sheetFrames(), c.metaName);
        const bool loaded = c.explicitTexture.empty() ? cache().addSpriteFramesWithFile(plist)
                                                      : cache().addSpriteFramesWithFile(plist, png);
        ASSERT_TRUE(loaded);
        ASSERT_NE(cache().spriteFrameByName("plain.png"), nullptr);
        EXPECT_EQ(cache().spriteFrameByName("plain.png")->getTexture(),
                  TextureCache::getInstance().addImage(png));
        // Otherwise plain.png from this case could satisfy the lookup in the next.
        cache().removeSpriteFrames();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SpriteFrameCacheTest, BadSheetsAndEntriesAreLoggedAndSkipped) {
    writePng("sheet.png", 8, 8);
    ValueMap frames = sheetFrames();
    // The sheet is 8 x 8. Here 6 + 4 = 10 exceeds it both ways; the next entry, once rotated, is 2
    // across and 6 down, and 4 + 6 = 10 again.
    frames["outside.png"] = frameEntry("{{6,6},{4,4}}", "{0,0}", false, "{4,4}");
    // Fits unrotated, but rotated it runs off the bottom.
    frames["turnedOutside.png"] = frameEntry("{{0,4},{6,2}}", "{0,0}", true, "{6,2}");
    frames["garbled.png"] = frameEntry("{{0,0},{4}}", "{0,0}", false, "{4,4}");
    frames["badOffset.png"] = frameEntry("{{0,0},{4,4}}", "{x,0}", false, "{4,4}");
    // Numbers that are not numbers would slip past every bounds check.
    frames["nanRect.png"] = frameEntry("{{2,nan},{4,4}}", "{0,0}", false, "{4,4}");
    frames["nanOffset.png"] = frameEntry("{{0,0},{4,4}}", "{nan,0}", false, "{4,4}");
    frames["infiniteSize.png"] = frameEntry("{{0,0},{4,4}}", "{0,0}", false, "{inf,4}");
    const std::string plist = writeSheet("sheet.plist", frames);

    // Bad entries do not fail the sheet: the call returns true, plain.png is there, and the errors
    // come to seven, the number of bad entries.
    EXPECT_TRUE(cache().addSpriteFramesWithFile(plist));
    EXPECT_NE(cache().spriteFrameByName("plain.png"), nullptr);
    for (const char* name : {"outside.png", "turnedOutside.png", "garbled.png", "badOffset.png",
                             "nanRect.png", "nanOffset.png", "infiniteSize.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(cache().spriteFrameByName(name), nullptr);
    }
    EXPECT_EQ(errors.size(), 7u);

    const std::string lonely = writeSheet("lonely.plist", sheetFrames());  // no lonely.png
    const std::string broken = folder + "/broken.plist";
    std::ofstream(broken) << "<plist><dict><key>frames</key></dict></plist>";
    // In turn: no such sheet, no texture beside the sheet, a key without a value, and a missing
    // explicit texture. The last sheet does have sheet.png beside it, so a missing explicit
    // texture is not replaced by that one.
    const std::vector<std::pair<std::string, std::string>> failures = {
        {folder + "/nowhere.plist", ""},
        {lonely, ""},
        {broken, ""},
        {plist, folder + "/nowhere.png"},
    };
    // The frames from the good load must go first, or the last check could not show that failed
    // loads add nothing.
    cache().removeSpriteFrames();
    for (const auto& [sheet, texture] : failures) {
        SCOPED_TRACE(sheet + " " + texture);
        errors.clear();
        EXPECT_FALSE(texture.empty() ? cache().addSpriteFramesWithFile(sheet)
                                     : cache().addSpriteFramesWithFile(sheet, texture));
        EXPECT_FALSE(errors.empty());
    }
    EXPECT_EQ(cache().spriteFrameByName("plain.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemovalBySheetNameAndUse) {
    writePng("one.png", 8, 8);
    writePng("two.png", 8, 8);
    const std::string one =
        writeSheet("one.plist", {{"a", frameEntry("{{0,0},{2,2}}", "{0,0}", false, "{2,2}")},
                                 {"b", frameEntry("{{2,0},{2,2}}", "{0,0}", false, "{2,2}")}});
    const std::string two =
        writeSheet("two.plist", {{"c", frameEntry("{{0,0},{2,2}}", "{0,0}", false, "{2,2}")}});
    ASSERT_TRUE(cache().addSpriteFramesWithFile(one));
    ASSERT_TRUE(cache().addSpriteFramesWithFile(two));
    // Shares the texture of c but is added by hand, so it belongs to no sheet and must survive the
    // removal of one.
    SpriteFrame* own =
        SpriteFrame::create(cache().spriteFrameByName("c")->getTexture(), Rect(4, 4, 2, 2));
    cache().addSpriteFrame(own, "own");
    // Drops the pool's references. The pointer own stays good because the cache holds the frame.
    AutoreleasePool::getInstance().clear();

    cache().removeSpriteFramesFromFile(one);
    EXPECT_EQ(cache().spriteFrameByName("a"), nullptr);
    EXPECT_EQ(cache().spriteFrameByName("b"), nullptr);
    EXPECT_NE(cache().spriteFrameByName("c"), nullptr);
    EXPECT_EQ(cache().spriteFrameByName("own"), own);
    EXPECT_FALSE(cache().isSheetLoaded(one));

    // A sheet that lost a frame loads again in full.
    ASSERT_TRUE(cache().addSpriteFramesWithFile(one));
    cache().removeSpriteFrameByName("b");
    EXPECT_FALSE(cache().isSheetLoaded(one));
    ASSERT_TRUE(cache().addSpriteFramesWithFile(one));
    EXPECT_NE(cache().spriteFrameByName("b"), nullptr);
    // References still pending in the pool could count as use and keep b and own alive through
    // removeUnusedSpriteFrames.
    AutoreleasePool::getInstance().clear();

    SpriteFrame* held = cache().spriteFrameByName("a");
    held->retain();
    cache().removeUnusedSpriteFrames();
    EXPECT_EQ(cache().spriteFrameByName("a"), held);
    EXPECT_EQ(cache().spriteFrameByName("b"), nullptr);
    EXPECT_EQ(cache().spriteFrameByName("own"), nullptr);
    held->release();

    // a outlived the last sweep through the reference taken on held; with that released the purge
    // takes it too.
    Director::getInstance().purgeCachedData();
    EXPECT_EQ(cache().spriteFrameByName("a"), nullptr);
    EXPECT_EQ(cache().spriteFrameByName("c"), nullptr);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine
