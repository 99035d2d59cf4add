#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Image.h"
#include "engine/LabelBMFont.h"
#include "engine/TextureCache.h"

namespace {

namespace fs = std::filesystem;

fs::path scratch;

// Page images are read by path; one outside the font's folder might name a
// device or a huge file, which is not the font's doing.
bool pagesStayInFolder(const engine::BMFontConfiguration& font) {
    for (const auto& page : font.getPages()) {
        if (fs::path(page.second).parent_path() != scratch ||
            page.second.find("..") != std::string::npos)
            return false;
    }
    return true;
}

bool finite(const engine::Point& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

void checkLabel(engine::LabelBMFont& label) {
    for (const engine::Quad& quad : label.getQuads()) {
        for (const engine::Vertex* corner :
             {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
            if (!finite(corner->position))
                std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    scratch = fuzz::makeScratchFolder("bmfont-fuzzer");
    engine::Image* page = engine::Image::create();
    if (!page->initWithSize(32, 32) || !page->saveToFile((scratch / "font.png").string()))
        std::abort();
    fuzz::endIteration();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = (scratch / "font.fnt").string();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const engine::BMFontConfiguration* font = engine::BMFontConfiguration::forFile(file);
    if (font && pagesStayInFolder(*font)) {
        if (font->getLineHeight() <= 0 || font->getPages().empty())
            std::abort();
        for (char32_t c : U"Aa0 \u00e9\u2603")
            font->glyph(c);
        font->kerning(U'A', U'V');
        // Wrapped, in every alignment, and then a long word narrower than one glyph.
        engine::LabelBMFont* label = engine::LabelBMFont::create(
            "Snow paw AV\nLet it snow \u2603 12", file, 48, engine::TextHAlignment::Left);
        if (label) {
            checkLabel(*label);
            label->setAlignment(engine::TextHAlignment::Center);
            checkLabel(*label);
            label->setAlignment(engine::TextHAlignment::Right);
            label->setWidth(1);
            label->setString("Snowflakesnowflake");
            checkLabel(*label);
        }
    }
    // The next input is a new file under the same name; nothing of this one
    // may stay cached, nor outlive the program.
    fuzz::endIteration();
    engine::BMFontConfiguration::purgeCache();
    engine::TextureCache::getInstance().removeAllTextures();
    return 0;
}
