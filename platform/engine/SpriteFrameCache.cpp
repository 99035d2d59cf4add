/*
 * Keeps sprite frames by name and fills the store from sheet property lists. Loading resolves the
 * sheet's full path, stops early if loadedSheets_ already has it, reads the list and passes it
 * with a texture to addFrames(), which validates each entry and stores the good ones. Each stored
 * frame remembers its sheet. Dropping a frame through erase() also takes its sheet out of
 * loadedSheets_, so that the next load reads the file again instead of returning early.
 */
#include "engine/SpriteFrameCache.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// Finite numbers of "{x,y}" or "{{x,y},{w,h}}"; false unless there are exactly `count`.
bool parseNumbers(const std::string& text, float* out, std::size_t count) {
    // Braces and blanks are only stripped from the ends of each field, not matched up:
    // "{{2,4},{30,40}}" splits at its commas into "{{2", "4}", "{30" and "40}}". Numbers are
    // collected here first, so `out` is untouched on failure.
    std::vector<float> numbers;
    std::size_t start = 0;
    // The <= lets an empty text or a trailing comma produce one last empty field, which is then
    // rejected.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view field(text.data() + start, end - start);
        const std::size_t first = field.find_first_not_of("{} \t");
        const std::size_t last = field.find_last_not_of("{} \t");
        if (first == std::string_view::npos)
            return false;
        field = field.substr(first, last - first + 1);
        float value = 0;
        const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
        // The whole field must be consumed, which refuses "12px" or "1 2". from_chars also accepts
        // "inf" and "nan", hence the finite test, which the bounds checks on the rect rely on.
        if (result.ec != std::errc() || result.ptr != field.data() + field.size() ||
            !std::isfinite(value))
            return false;
        numbers.push_back(value);
        start = end + 1;
    }
    if (numbers.size() != count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        out[i] = numbers[i];
    return true;
}

// Keeps the trailing slash so that a file name can be appended directly; a path without a slash
// gives an empty folder.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder name: "a.b/sheet" becomes "a.b/sheet.png",
    // while "ui/sheet.plist" becomes "ui/sheet.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + ".png";
    return path.substr(0, dot) + ".png";
}

// The sheet's frame for one entry, or null (with a log line) when the entry is unusable.
SpriteFrame* frameFromEntry(const std::string& sheet, const std::string& name,
                            const ValueMap& entry, Texture2D* texture) {
    float rect[4] = {0, 0, 0, 0};
    if (!parseNumbers(valueForKey(entry, "frame").asString(), rect, 4)) {
        logError(kLogTag, "%s: '%s': frame '%s' has no valid \"frame\" rect",
                 "SpriteFrameCache::addSpriteFramesWithFile", sheet.c_str(), name.c_str());
        return nullptr;
    }
    float offset[2] = {0, 0};
    const Value& offsetValue = valueForKey(entry, "offset");
    // Without a sourceSize the frame counts as untrimmed, so its own size is the default.
    float sourceSize[2] = {rect[2], rect[3]};
    const Value& sourceValue = valueForKey(entry, "sourceSize");
    // Both keys may be absent, but a value that is present and malformed rejects the entry rather
    // than falling back to the default.
    if ((!offsetValue.isNull() && !parseNumbers(offsetValue.asString(), offset, 2)) ||
        (!sourceValue.isNull() && !parseNumbers(sourceValue.asString(), sourceSize, 2))) {
        logError(kLogTag, "%s: '%s': frame '%s' has a bad offset or sourceSize",
                 "SpriteFrameCache::addSpriteFramesWithFile", sheet.c_str(), name.c_str());
        return nullptr;
    }
    const bool rotated = valueForKey(entry, "rotated").asBool();
    // A rotated picture occupies its height across and its width down the sheet.
    const float across = rotated ? rect[3] : rect[2];
    // A rotated 60x40 frame at (10,20) therefore needs a texture at least 10+40 = 50 wide and
    // 20+60 = 80 high.
    const float down = rotated ? rect[2] : rect[3];
    if (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 ||
        rect[0] + across > static_cast<float>(texture->getPixelsWide()) ||
        rect[1] + down > static_cast<float>(texture->getPixelsHigh())) {
        logError(kLogTag, "%s: '%s': frame '%s' lies outside its %dx%d texture",
                 "SpriteFrameCache::addSpriteFramesWithFile", sheet.c_str(), name.c_str(),
                 texture->getPixelsWide(), texture->getPixelsHigh());
        return nullptr;
    }
    return SpriteFrame::create(texture, Rect(rect[0], rect[1], rect[2], rect[3]), rotated,
                               Point(offset[0], offset[1]), Size(sourceSize[0], sourceSize[1]));
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

// Registers the purge once, when the single instance is first used. Frames go before textures
// because each frame retains its texture, which would otherwise still count as used.
SpriteFrameCache::SpriteFrameCache() {
    Director::getInstance().addCachePurger([this] {
        removeSpriteFrames();
        // The sheets' textures may have outlived the texture cache's own purge.
        TextureCache::getInstance().removeUnusedTextures();
    });
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(plist);
    if (path.empty()) {
        logError(kLogTag, "%s: cannot find '%s'", "SpriteFrameCache::addSpriteFramesWithFile",
                 plist.c_str());
        return false;
    }
    // Keyed by full path, so different names that resolve to the same file count as one sheet.
    if (loadedSheets_.count(path))
        return true;
    const ValueMap sheet = readPropertyListFile(path);
    if (sheet.empty())
        return false;
    const std::string textureName =
        valueForKey(valueForKey(sheet, "metadata").asValueMap(), "textureFileName").asString();
    const std::string texturePath =
        textureName.empty() ? withPngExtension(path) : folderOf(path) + textureName;
    Texture2D* texture = TextureCache::getInstance().addImage(texturePath);
    if (!texture) {
        logError(kLogTag, "%s: '%s': cannot load its texture '%s'",
                 "SpriteFrameCache::addSpriteFramesWithFile", plist.c_str(), texturePath.c_str());
        return false;
    }
    return addFrames(sheet, path, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    Texture2D* texture = TextureCache::getInstance().addImage(textureFile);
    if (!texture) {
        logError(kLogTag, "%s: '%s': cannot load its texture '%s'",
                 "SpriteFrameCache::addSpriteFramesWithFile", plist.c_str(), textureFile.c_str());
        return false;
    }
    return addSpriteFramesWithFile(plist, texture);
}

// For a sheet that is already loaded the given texture is ignored and the cached frames keep
// theirs.
bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(plist);
    if (path.empty() || !texture) {
        logError(kLogTag, "%s: '%s': %s", "SpriteFrameCache::addSpriteFramesWithFile",
                 plist.c_str(), path.empty() ? "cannot find the sheet" : "no texture");
        return false;
    }
    if (loadedSheets_.count(path))
        return true;
    const ValueMap sheet = readPropertyListFile(path);
    if (sheet.empty())
        return false;
    return addFrames(sheet, path, texture);
}

bool SpriteFrameCache::addFrames(const ValueMap& sheet, const std::string& sheetPath,
                                 Texture2D* texture) {
    const Value& format = valueForKey(valueForKey(sheet, "metadata").asValueMap(), "format");
    // A sheet that states no format is read as format 2.
    const int formatNumber = format.isNull() ? 2 : format.asInt();
    const Value& frames = valueForKey(sheet, "frames");
    if ((formatNumber != 1 && formatNumber != 2) || !frames.isMap()) {
        logError(kLogTag, "%s: '%s': %s", "SpriteFrameCache::addSpriteFramesWithFile",
                 sheetPath.c_str(),
                 frames.isMap() ? "only formats 1 and 2 are read" : "no \"frames\" dict");
        return false;
    }
    // An unusable entry is logged and skipped; the others still load, and the sheet still counts
    // as loaded.
    for (const auto& [name, entry] : frames.asValueMap()) {
        if (SpriteFrame* frame = frameFromEntry(sheetPath, name, entry.asValueMap(), texture))
            store(frame, name, sheetPath);
    }
    loadedSheets_.insert(sheetPath);
    return true;
}

// A null frame removes the name instead of storing null, so every cached entry has a frame to
// release.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) {
        removeSpriteFrameByName(name);
        return;
    }
    store(frame, name, std::string());
}

void SpriteFrameCache::store(SpriteFrame* frame, const std::string& name,
                             const std::string& sheet) {
    // Creates the entry or reuses the existing one. Overwriting the sheet hands the name to its
    // latest source, so removing the earlier sheet will not take this frame away.
    Entry& entry = frames_[name];
    assignRetained(entry.frame, frame);
    entry.sheet = sheet;
}

// The pointer is borrowed: a caller that keeps it beyond the entry's removal must retain it.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    const auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.frame;
}

// The sheet's path is read before the entry that owns it is destroyed.
void SpriteFrameCache::erase(std::map<std::string, Entry>::iterator it) {
    if (!it->second.sheet.empty())
        loadedSheets_.erase(it->second.sheet);
    it->second.frame->release();
    frames_.erase(it);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    const auto it = frames_.find(name);
    if (it != frames_.end())
        erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    std::string path = FileUtils::getInstance().fullPathForFilename(plist);
    // If the file can no longer be found, the argument itself is compared, which still works when
    // it is the full path recorded at loading.
    if (path.empty())
        path = plist;
    for (auto it = frames_.begin(); it != frames_.end();) {
        // Erasing from a map invalidates only the erased iterator, so the successor is taken
        // beforehand.
        auto next = std::next(it);
        if (it->second.sheet == path)
            erase(it);
        it = next;
    }
    // Still needed when the loop erased nothing, for instance because later sheets replaced all of
    // this sheet's frames.
    loadedSheets_.erase(path);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        auto next = std::next(it);
        // A count of one is the cache's own reference. Erasing such a frame unlists its sheet, so
        // loading that sheet again restores it.
        if (it->second.frame->getReferenceCount() == 1)
            erase(it);
        it = next;
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& entry : frames_)
        entry.second.frame->release();
    frames_.clear();
    loadedSheets_.clear();
}

// Turns false once any frame still recorded under the sheet has been erased, even if its others
// remain cached.
bool SpriteFrameCache::isSheetLoaded(const std::string& plist) const {
    const std::string path = FileUtils::getInstance().fullPathForFilename(plist);
    return !path.empty() && loadedSheets_.count(path) > 0;
}

}  // namespace engine
