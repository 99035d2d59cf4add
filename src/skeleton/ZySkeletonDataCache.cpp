/*
 * Keeps one skeleton entry per skeleton path, so nodes asking for the same path share the parsed
 * data. The map owns one reference to each entry, which the remove methods give back, and lookups,
 * additions and removals hold the mutex throughout. Returned pointers carry no extra reference, so
 * a caller that keeps one must retain it before a removal can free it.
 */
#include "skeleton/ZySkeletonDataCache.h"

#include "skeletal/Atlas.h"
#include "skeletal/SkeletonData.h"
#include "skeleton/ZySkeletonData.h"

namespace {

// Not autoreleased: the cache's reference is the one it is born with, so an entry
// may be made on a loading thread, away from the autorelease pool.
ZySkeletonData* newEntry(skeletal::SkeletonData* skeletonData, skeletal::Atlas* atlas) {
    auto* entry = new ZySkeletonData();
    entry->init(skeletonData, atlas);
    return entry;
}

}  // namespace

ZySkeletonDataCache& ZySkeletonDataCache::getInstance() {
    static ZySkeletonDataCache cache;
    return cache;
}

ZySkeletonDataCache::~ZySkeletonDataCache() {
    removeAllSkeletonData();
}

ZySkeletonData* ZySkeletonDataCache::getSkeletonData(const std::string& skeletonFile) {
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = skeletonDatas.find(skeletonFile);
    return found == skeletonDatas.end() ? nullptr : found->second;
}

ZySkeletonData* ZySkeletonDataCache::addSkeletonData(const std::string& skeletonFile,
                                                     const std::string& atlasFile) {
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = skeletonDatas.find(skeletonFile);
    // The skeleton path alone is the key: a second call with another atlas path still gets the
    // first entry. Loading below happens under the lock, so two threads cannot both parse the same
    // file.
    if (found != skeletonDatas.end())
        return found->second;
    skeletal::Atlas* atlas = skeletal::Atlas::createFromFile(atlasFile);
    skeletal::SkeletonData* skeletonData =
        skeletal::SkeletonData::createFromFile(skeletonFile, atlas);
    ZySkeletonData* entry = newEntry(skeletonData, atlas);
    skeletonDatas[skeletonFile] = entry;
    return entry;
}

bool ZySkeletonDataCache::addSkeletonData(const std::string& skeletonFile,
                                          skeletal::SkeletonData* skeletonData,
                                          skeletal::Atlas* atlas) {
    std::lock_guard<std::mutex> lock(mutex);
    // An existing entry wins, and the data passed in is then left unused.
    if (skeletonDatas.count(skeletonFile) != 0)
        return false;
    skeletonDatas[skeletonFile] = newEntry(skeletonData, atlas);
    return true;
}

void ZySkeletonDataCache::removeUnusedSkeletonData() {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto it = skeletonDatas.begin(); it != skeletonDatas.end();) {
        // A count of 1 is the map's own reference, so no one else holds the entry. erase() returns
        // the next position, which is why only the other branch advances.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = skeletonDatas.erase(it);
        } else {
            ++it;
        }
    }
}

void ZySkeletonDataCache::removeAllSkeletonData() {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto& entry : skeletonDatas)
        entry.second->release();
    skeletonDatas.clear();
}
