/*
 * Writes plain one-colour pictures into a scratch folder that the engine's file search looks in
 * first, for as long as the object lives.
 */
#include "TestPictures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchFolder.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"

namespace testsupport {

namespace fs = std::filesystem;

TestPictures::TestPictures() {
    folder_ = makeScratchFolder("pictures").string();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // Saved before the folder is added, or the destructor would put back a list that still names
    // it.
    savedSearchPaths_ = files.getSearchPaths();
    files.addSearchPath(folder_, true);
}

TestPictures::~TestPictures() {
    engine::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
    std::error_code error;
    fs::remove_all(folder_, error);
}

std::string TestPictures::write(const std::string& name, int width, int height,
                                const engine::Color4B& color) {
    const fs::path path = fs::path(folder_) / name;
    fs::create_directories(path.parent_path());
    engine::Image* image = engine::Image::create();
    // ASSERT macros need a function that returns void, so a null image is reported here and
    // handled by the return below.
    EXPECT_TRUE(image && image->initWithSize(width, height));
    if (!image)
        return path.string();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image->setPixel(x, y, color);
    }
    EXPECT_TRUE(image->saveToFile(path.string())) << path;
    return path.string();
}

}  // namespace testsupport
