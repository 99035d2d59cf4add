/*
 * Checks the cache that maps a skeleton's JSON path to one shared data entry: loading, storing
 * given data, failed parses, clearing out unused entries and use from several threads. Nodes made
 * from an entry share its skeleton but keep their own pose. Much depends on reference counts, so
 * some tests empty the autorelease pool by hand before they count or clear. The cache is a single
 * instance, and the base TearDown empties it so that no entry reaches the next test.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "SkeletonTestKit.h"
#include "engine/AutoreleasePool.h"
#include "skeletal/SkeletonData.h"
#include "skeleton/ZySkeletonData.h"

namespace {

class SkeletonDataCacheTest : public SkeletonTest {
  protected:
    static ZySkeletonDataCache& cache() { return ZySkeletonDataCache::getInstance(); }
    // Drops the references the autorelease pool still holds, as the end of a frame would. Without
    // it, objects made in the test could still count as in use.
    static void endFrame() { engine::AutoreleasePool::getInstance().clear(); }
};

TEST_F(SkeletonDataCacheTest, AFileIsReadOnceAndSharedByItsNodes) {
    // A lookup never loads: until the path has been added, it gives null.
    EXPECT_EQ(cache().getSkeletonData(kJson), nullptr);
    ZySkeletonData* data = cache().addSkeletonData(kJson, kAtlas);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->getSkeletonData(), nullptr);
    EXPECT_NE(data->getAtlas(), nullptr);
    EXPECT_EQ(cache().addSkeletonData(kJson, kAtlas), data);
    EXPECT_EQ(cache().getSkeletonData(kJson), data);

    ZySkeletonAnimation* first = ZySkeletonAnimation::createWithData(data);
    ZySkeletonAnimation* second = ZySkeletonAnimation::createWithData(data);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getData(), data->getSkeletonData());
    EXPECT_EQ(second->getData(), data->getSkeletonData());
    EXPECT_FALSE(first->isOwnsSkeletonData());
    // Each node poses on its own.
    first->playAnimation("lift", true, 0);
    // The nodes aren't on stage, so the pose is advanced by hand. "lift" holds the body 200 higher
    // on the first node, while the second stays in its setup pose.
    first->update(0.1f);
    EXPECT_NE(first->getBoneWorldPosition("body"), second->getBoneWorldPosition("body"));
}

TEST_F(SkeletonDataCacheTest, GivenDataIsStoredOnlyUnderANewPath) {
    skeletal::SkeletonData* parsed = skeletal::SkeletonData::createFromJson(kKitJson, nullptr);
    ASSERT_NE(parsed, nullptr);
    EXPECT_TRUE(cache().addSkeletonData("given.json", parsed, nullptr));
    // The path is taken, so the second call is refused and the first entry stays.
    EXPECT_FALSE(cache().addSkeletonData("given.json", parsed, nullptr));
    ASSERT_NE(cache().getSkeletonData("given.json"), nullptr);
    EXPECT_EQ(cache().getSkeletonData("given.json")->getSkeletonData(), parsed);
}

TEST_F(SkeletonDataCacheTest, ASkeletonThatFailsToParseIsCachedEmptyAndMakesNoNode) {
    writeText("kit/broken.json", "{ not json");
    ZySkeletonData* data = cache().addSkeletonData("kit/broken.json", kAtlas);
    ASSERT_NE(data, nullptr);
    // The entry exists but holds no skeleton, so a caller has to check the inner pointer as well
    // as the entry.
    EXPECT_EQ(data->getSkeletonData(), nullptr);
    EXPECT_EQ(cache().getSkeletonData("kit/broken.json"), data);
    EXPECT_EQ(ZySkeletonAnimation::createWithData(data), nullptr);
}

TEST_F(SkeletonDataCacheTest, RemovingUnusedDataKeepsWhatLiveNodesUse) {
    writeText("kit/other.json", kKitJson);
    ZySkeletonData* used = cache().addSkeletonData(kJson, kAtlas);
    ZySkeletonData* unused = cache().addSkeletonData("kit/other.json", kAtlas);
    ASSERT_NE(used, nullptr);
    ASSERT_NE(unused, nullptr);
    skeletal::SkeletonData* usedSkeleton = used->getSkeletonData();
    skeletal::SkeletonData* unusedSkeleton = unused->getSkeletonData();
    // The test's own references keep both skeletons alive after their entries go, so their counts
    // can still be read.
    usedSkeleton->retain();
    unusedSkeleton->retain();
    endFrame();
    // Counted after the pool is emptied, so the only reference lost between here and the check
    // below is the cache entry's.
    const unsigned int unusedHolders = unusedSkeleton->getReferenceCount();
    scene->addChild(ZySkeletonAnimation::createWithData(used));
    endFrame();

    cache().removeUnusedSkeletonData();

    EXPECT_EQ(cache().getSkeletonData(kJson), used);
    EXPECT_EQ(cache().getSkeletonData("kit/other.json"), nullptr);
    // The freed entry let go of its skeleton.
    EXPECT_EQ(unusedSkeleton->getReferenceCount(), unusedHolders - 1);

    // Once no node holds it, it goes too.
    scene->removeAllChildren();
    // Taking the node off stage may leave a reference in the pool; it has to go before the cache
    // decides what is unused.
    endFrame();
    cache().removeUnusedSkeletonData();
    EXPECT_EQ(cache().getSkeletonData(kJson), nullptr);
    // The one reference left is the test's own, which is given back next.
    EXPECT_EQ(usedSkeleton->getReferenceCount(), 1u);
    usedSkeleton->release();
    unusedSkeleton->release();
}

TEST_F(SkeletonDataCacheTest, ConcurrentLookupsAndAddsSeeOneConsistentMap) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 25;
    // Parsed on this thread: the runtime and the autorelease pool are main-thread only.
    std::vector<skeletal::SkeletonData*> parsed;
    // Makes 101 skeletons: one for each of the 4 * 25 private paths, and a last one for the path
    // the threads share.
    for (int i = 0; i < kThreads * kPerThread + 1; ++i)
        parsed.push_back(skeletal::SkeletonData::createFromJson(kKitJson, nullptr));
    auto key = [](int i) { return "kit/" + std::to_string(i) + ".json"; };

    std::atomic<int> sharedWins{0};
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop goes on changing it; everything
        // else is shared by reference and has to outlive the threads.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Each thread has its own range, 0 to 24, 25 to 49 and so on, so every add under a
                // private path has to succeed.
                const int index = t * kPerThread + i;
                if (!cache().addSkeletonData(key(index), parsed[index], nullptr))
                    ++mismatches;
                ZySkeletonData* found = cache().getSkeletonData(key(index));
                if (!found || found->getSkeletonData() != parsed[index])
                    ++mismatches;
                // Everyone races for the same path; one of them gets it.
                if (cache().addSkeletonData("kit/shared.json", parsed.back(), nullptr))
                    ++sharedWins;
                // Looks into other threads' ranges while they may be adding: index 10 asks for 70,
                // which belongs to the third thread. The entry may not exist yet, so the result
                // isn't checked.
                cache().getSkeletonData(key((index * 7) % (kThreads * kPerThread)));
            }
        });
    }
    // All threads have to finish before the counters are read and before the locals they refer to
    // go away.
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_EQ(sharedWins.load(), 1);
    // A second pass over all 100 private paths catches entries that were lost or overwritten after
    // their own thread had checked them.
    for (int i = 0; i < kThreads * kPerThread; ++i) {
        ZySkeletonData* found = cache().getSkeletonData(key(i));
        ASSERT_NE(found, nullptr) << key(i);
        EXPECT_EQ(found->getSkeletonData(), parsed[static_cast<std::size_t>(i)]);
    }
}

}  // namespace
