#pragma once

#include <map>
#include <mutex>
#include <string>

class ZySkeletonData;

namespace skeletal {
class Atlas;
class SkeletonData;
}  // namespace skeletal

// Parsed skeletons by skeleton JSON path, parsed once and shared. The map is
// guarded by one mutex so a loading thread may fill it too; the cache holds one
// reference to each entry.
class ZySkeletonDataCache {
  public:
    static ZySkeletonDataCache& getInstance();
    ~ZySkeletonDataCache();
    ZySkeletonDataCache(const ZySkeletonDataCache&) = delete;
    ZySkeletonDataCache& operator=(const ZySkeletonDataCache&) = delete;

    // Null when the path is not cached.
    ZySkeletonData* getSkeletonData(const std::string& skeletonFile);
    // The cached entry, or a new one read from the files at scale 1. A skeleton
    // that fails to parse is cached as empty data.
    ZySkeletonData* addSkeletonData(const std::string& skeletonFile, const std::string& atlasFile);
    // False when the path is cached already.
    bool addSkeletonData(const std::string& skeletonFile, skeletal::SkeletonData* skeletonData,
                         skeletal::Atlas* atlas);
    // Frees every entry that no one but the cache holds.
    void removeUnusedSkeletonData();
    // Frees every entry; nodes still holding one keep it.
    void removeAllSkeletonData();

  private:
    ZySkeletonDataCache() = default;

    std::mutex mutex;
    std::map<std::string, ZySkeletonData*> skeletonDatas;
};
