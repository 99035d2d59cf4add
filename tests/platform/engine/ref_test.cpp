/*
 * Checks the reference counting that engine objects share: a new object starts with one reference,
 * release destroys it at zero, and autorelease leaves that last release to the pool. Destruction
 * is observed through a counter in the test, since the object itself can no longer be asked.
 */
#include <gtest/gtest.h>

#include "engine/AutoreleasePool.h"
#include "engine/Ref.h"

namespace {

class Counted : public engine::Ref {
  public:
    explicit Counted(int* destroyed) : destroyed_(destroyed) {}
    ~Counted() override { ++*destroyed_; }

  private:
    // Points into the test's own stack frame, so the counter must outlive the object.
    int* destroyed_;
};

TEST(RefTest, ReleaseToZeroDestroys) {
    int destroyed = 0;
    auto* object = new Counted(&destroyed);
    object->retain();
    EXPECT_EQ(object->getReferenceCount(), 2u);
    object->release();
    EXPECT_EQ(destroyed, 0);
    object->release();
    EXPECT_EQ(destroyed, 1);
}

TEST(RefTest, AutoreleasedObjectLivesUntilThePoolDrains) {
    auto& pool = engine::AutoreleasePool::getInstance();
    // The pool is shared by the whole process; emptying it first makes the size check below count
    // this test's objects alone.
    pool.clear();
    int destroyed = 0;
    auto* kept = new Counted(&destroyed);
    kept->autorelease();
    kept->retain();
    (new Counted(&destroyed))->autorelease();
    EXPECT_EQ(pool.size(), 2u);
    // The drain takes one reference from each object: the kept one goes from 2 to 1, the other
    // from 1 to 0.
    pool.clear();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

// An object released while the pool drains may autorelease others; they wait a frame.
class AutoreleasesOnDeath : public engine::Ref {
  public:
    explicit AutoreleasesOnDeath(engine::Ref* heir) : heir_(heir) {}
    // Hands the creator's reference to the pool while the pool is already draining.
    ~AutoreleasesOnDeath() override { heir_->autorelease(); }

  private:
    engine::Ref* heir_;
};

TEST(RefTest, ObjectsAutoreleasedDuringDrainWaitForTheNextDrain) {
    auto& pool = engine::AutoreleasePool::getInstance();
    pool.clear();
    int destroyed = 0;
    auto* heir = new Counted(&destroyed);
    (new AutoreleasesOnDeath(heir))->autorelease();
    pool.clear();
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(pool.contains(heir));
    pool.clear();
    EXPECT_EQ(destroyed, 1);
}

TEST(RefTest, AssignRetainedHandlesSelfAssignment) {
    int destroyed = 0;
    engine::Ref* slot = nullptr;
    auto* object = new Counted(&destroyed);
    engine::assignRetained(slot, static_cast<engine::Ref*>(object));
    object->release();
    // The slot now holds the only reference, so releasing the old value before retaining the new
    // one would destroy the object here.
    engine::assignRetained(slot, slot);
    EXPECT_EQ(destroyed, 0);
    engine::safeRelease(slot);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(slot, nullptr);
}

}  // namespace
