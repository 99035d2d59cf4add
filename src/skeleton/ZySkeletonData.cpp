/*
 * Holds one counted reference to a parsed skeleton and one to its atlas: init() takes them, the
 * destructor gives them back, and either part may be null.
 */
#include "skeleton/ZySkeletonData.h"

#include "skeletal/Atlas.h"
#include "skeletal/SkeletonData.h"

ZySkeletonData* ZySkeletonData::create(skeletal::SkeletonData* skeletonData,
                                       skeletal::Atlas* atlas) {
    return engine::createAutoreleased<ZySkeletonData>(skeletonData, atlas);
}

ZySkeletonData::~ZySkeletonData() {
    engine::safeRelease(skeletonData);
    engine::safeRelease(atlas);
}

bool ZySkeletonData::init(skeletal::SkeletonData* data, skeletal::Atlas* pages) {
    engine::assignRetained(skeletonData, data);
    engine::assignRetained(atlas, pages);
    return true;
}
