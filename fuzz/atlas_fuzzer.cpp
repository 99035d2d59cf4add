/*
 * Feeds arbitrary bytes to the atlas text parser and, when they parse and name only pages inside a
 * prepared folder, builds the real atlas from the same text and checks its regions. The
 * initializer runs once, first, and leaves one small picture on disk for all inputs to share. A
 * broken expectation aborts, which the fuzzer reports as a crash, while rejected input just
 * returns 0.
 */
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/Image.h"
#include "skeletal/Atlas.h"
#include "skeletal/AtlasText.h"

namespace {

// A folder holding one small page image, "page.png", for atlases to load.
std::filesystem::path& pageFolder() {
    static std::filesystem::path folder;
    return folder;
}

void removePageFolder() {
    std::error_code error;
    std::filesystem::remove_all(pageFolder(), error);
}

bool makePageFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("atlas_fuzzer_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    engine::Image* page = engine::Image::create();
    page->initWithSize(8, 8);
    // Alpha rises by 32 a column, from 0 to 7 * 32 = 224, so the cast to a byte loses nothing.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            page->setPixel(x, y, engine::Color4B(200, 40, 40, static_cast<std::uint8_t>(x * 32)));
    if (!page->saveToFile((folder / "page.png").string()))
        return false;
    // Storing the path first constructs the static that holds it before the handler is registered.
    // Exit undoes the two in reverse order, so the path still exists when the handler reads it.
    pageFolder() = folder;
    std::atexit(removePageFolder);
    return true;
}

// Pages are read from the folder by name; a name that could leave it (a path,
// "..") might name a device or a huge file, which is not the atlas's doing.
bool pagesStayInFolder(const std::vector<skeletal::AtlasPage>& pages) {
    for (const skeletal::AtlasPage& page : pages) {
        // A search from position 0 can match only at the start, so "..x" is refused and "a..b"
        // passes.
        if (page.name.find('/') != std::string::npos || page.name.rfind("..", 0) == 0)
            return false;
    }
    return true;
}

bool finite(const engine::Point& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    if (!makePageFolder())
        std::abort();
    fuzz::endIteration();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<skeletal::AtlasPage> pages;
    std::vector<skeletal::AtlasRegion> regions;
    std::string error;
    if (!skeletal::parseAtlasText(text, pages, regions, error) || !pagesStayInFolder(pages))
        return 0;
    for (const skeletal::AtlasRegion& region : regions) {
        if (region.pageIndex < 0 || static_cast<std::size_t>(region.pageIndex) >= pages.size())
            std::abort();
    }

    skeletal::Atlas* atlas = skeletal::Atlas::createFromText(text, pageFolder().string());
    if (!atlas)
        std::abort();  // the text parsed a moment ago
    for (const skeletal::AtlasRegion& region : atlas->getRegions()) {
        // Names may repeat, so finding some region of that name is enough; it need not be this
        // one.
        if (atlas->findRegion(region.name) == nullptr)
            std::abort();
        atlas->findRegion(region.name + "_" + std::to_string(region.index));
        if (!finite(region.texCoord(0, 0)) || !finite(region.texCoord(1, 1)))
            std::abort();
    }
    fuzz::endIteration();
    return 0;
}
