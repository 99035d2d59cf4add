#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/Value.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// Named sprite frames, loaded from sprite-sheet property lists (layout in
// docs/formats.md). Frames are retained while cached; the Director's purge
// empties the cache.
class SpriteFrameCache {
  public:
    static SpriteFrameCache& getInstance();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // The texture is the sheet's metadata textureFileName, taken relative to the
    // sheet's folder, or else the sheet's own name with ".png". A sheet already
    // loaded is not read again. False (with an error log line) when the sheet or
    // its texture cannot be loaded.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);

    // Replaces any frame of the same name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when there is no such frame.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // The frames that sheet added and that no later file or call replaced.
    void removeSpriteFramesFromFile(const std::string& plist);
    // Frames that only the cache still holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

    bool isSheetLoaded(const std::string& plist) const;

  private:
    struct Entry {
        SpriteFrame* frame = nullptr;  // retained
        std::string sheet;             // the sheet's full path; empty when added by name
    };

    SpriteFrameCache();
    ~SpriteFrameCache();

    bool addFrames(const ValueMap& sheet, const std::string& sheetPath, Texture2D* texture);
    void store(SpriteFrame* frame, const std::string& name, const std::string& sheet);
    // Forgets that an entry's sheet is fully loaded, so loading it again restores it.
    void erase(std::map<std::string, Entry>::iterator it);

    std::map<std::string, Entry> frames_;
    std::set<std::string> loadedSheets_;  // full paths
};

}  // namespace engine
