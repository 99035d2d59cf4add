/*
 * Drives a Scheduler by hand and checks when its callbacks fire. Time advances only through
 * update(kFrame), mostly in batches from runFrames, so delays turn into frame counts and no real
 * clock is needed. Target supplies callbacks and counts its calls in ticks; its two stopping
 * callbacks reach back into the scheduler while it is still running them. The tests cover repeats
 * and delays, changes made during a callback, order within a frame, pausing, time scaling and
 * rescheduling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

// A plain target: the scheduler takes any reference-counted object.
class Target : public Ref {
  public:
    Target() = default;
    void tick(float) { ++ticks; }
    // Builds a fresh Handler instead of keeping the one it was scheduled with; the match is by
    // object and method, so the entry is still found.
    void stopSelf(float) {
        ++ticks;
        scheduler->unscheduleSelector(Handler<void(float)>(this, &Target::stopSelf), this);
    }
    void stopEverything(float) {
        ++ticks;
        scheduler->unscheduleAll();
    }

    // Not owned. Must be set before stopSelf or stopEverything is scheduled, since both
    // dereference it; tick works with null.
    Scheduler* scheduler = nullptr;
    int ticks = 0;
};

void runFrames(Scheduler& scheduler, int frames) {
    for (int i = 0; i < frames; ++i)
        scheduler.update(kFrame);
}

TEST(SchedulerTest, OneShotFiresExactlyOnceAfterItsDelay) {
    Scheduler scheduler;
    Target target;
    std::vector<int> firedAtFrame;
    int frame = 0;
    scheduler.schedule([&](float) { firedAtFrame.push_back(frame); }, &target, "once", 0, 0, 2.0f,
                       false);
    for (frame = 1; frame <= 600; ++frame)
        scheduler.update(kFrame);
    // 2 s at 60 frames a second: the 120th frame.
    EXPECT_EQ(firedAtFrame, std::vector<int>{120});
    EXPECT_FALSE(scheduler.isScheduled("once", &target));
}

TEST(SchedulerTest, IntervalTimerHonoursRepeatAndDelay) {
    // With 0.5 s and repeat 2 the calls fall on frames 30, 60 and 90, and the remaining 510 frames
    // must add none. With a delay of 0.25 s and an interval of 1 s they fall on frames 15 and 75,
    // so 60 frames see one call and 75 see two.
    struct Case {
        float interval;
        unsigned int repeat;
        float delay;
        int frames;
        int expectedTicks;
    } cases[] = {
        {0, kRepeatForever, 0, 10, 10},  // every frame
        {0.5f, 2, 0, 600, 3},            // repeat + 1 times in all
        {0.5f, kRepeatForever, 0, 60, 2},
        {1.0f, 1, 0.25f, 60, 1},  // first at 0.25 s, next due at 1.25 s
        {1.0f, 1, 0.25f, 75, 2},
    };
    for (const Case& c : cases) {
        Scheduler scheduler;
        Target target;
        scheduler.scheduleSelector(Handler<void(float)>(&target, &Target::tick), &target,
                                   c.interval, c.repeat, c.delay, false);
        runFrames(scheduler, c.frames);
        EXPECT_EQ(target.ticks, c.expectedTicks)
            << "interval " << c.interval << " repeat " << c.repeat << " delay " << c.delay;
    }
}

TEST(SchedulerTest, UnschedulingInsideItsOwnCallbackIsSafe) {
    Scheduler scheduler;
    Target target;
    target.scheduler = &scheduler;
    Target other;
    scheduler.scheduleSelector(Handler<void(float)>(&target, &Target::stopSelf), &target, 0,
                               kRepeatForever, 0, false);
    scheduler.scheduleSelector(Handler<void(float)>(&other, &Target::tick), &other, 0,
                               kRepeatForever, 0, false);
    runFrames(scheduler, 5);
    EXPECT_EQ(target.ticks, 1);
    EXPECT_EQ(other.ticks, 5);

    // Tearing everything down from inside a callback skips the rest of the frame.
    Target wrecker;
    wrecker.scheduler = &scheduler;
    scheduler.scheduleSelector(Handler<void(float)>(&wrecker, &Target::stopEverything), &wrecker, 0,
                               kRepeatForever, 0, false);
    // other was scheduled before wrecker, so it still runs in the first of these frames, making 5
    // + 1 = 6. The last two frames find nothing left to call.
    runFrames(scheduler, 3);
    EXPECT_EQ(wrecker.ticks, 1);
    EXPECT_EQ(other.ticks, 6);
}

TEST(SchedulerTest, ReschedulingFromInsideTheCallbackRestartsTheTimer) {
    Scheduler scheduler;
    Target target;
    int calls = 0;
    // A named std::function, captured by reference, lets the callback schedule itself again. It
    // does so under the key of the one-shot that is still firing, so the finishing entry must not
    // take the new one away with it.
    std::function<void(float)> again = [&](float) {
        ++calls;
        if (calls < 3)
            scheduler.schedule(again, &target, "chain", 0, 0, 0.5f, false);
    };
    scheduler.schedule(again, &target, "chain", 0, 0, 0.5f, false);
    runFrames(scheduler, 300);
    EXPECT_EQ(calls, 3);
}

TEST(SchedulerTest, UpdatesRunByPriorityThenTimers) {
    Scheduler scheduler;
    Target a, b, c;
    std::vector<std::string> order;
    // Registered in a different order from the expected one: lower priority numbers run first, and
    // the timer comes after the updates although it was added before two of them.
    scheduler.scheduleUpdate([&](float) { order.push_back("b+5"); }, &b, 5, false);
    scheduler.schedule([&](float) { order.push_back("timer"); }, &c, "t", 0, kRepeatForever, 0,
                       false);
    scheduler.scheduleUpdate([&](float) { order.push_back("a-5"); }, &a, -5, false);
    scheduler.scheduleUpdate([&](float) { order.push_back("c0"); }, &c, 0, false);
    scheduler.update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"a-5", "c0", "b+5", "timer"}));
}

TEST(SchedulerTest, EntriesAddedDuringAnUpdateStartOnTheNextFrame) {
    Scheduler scheduler;
    Target a, b;
    int lateCalls = 0;
    // The new entry has priority -10, ahead of the running one at 0, and still has to wait a
    // frame. There it runs before this callback schedules b again, so lateCalls is 1.
    scheduler.scheduleUpdate(
        [&](float) { scheduler.scheduleUpdate([&](float) { ++lateCalls; }, &b, -10, false); }, &a,
        0, false);
    scheduler.update(kFrame);
    EXPECT_EQ(lateCalls, 0);
    scheduler.update(kFrame);
    EXPECT_EQ(lateCalls, 1);
}

TEST(SchedulerTest, PausedTargetKeepsItsTimeUntilResumed) {
    Scheduler scheduler;
    Target target;
    scheduler.scheduleSelector(Handler<void(float)>(&target, &Target::tick), &target, 0, 0, 1.0f,
                               false);
    // Half of the 1 s delay passes before the pause. The 600 paused frames must not count, so the
    // call comes on the 30th frame after resuming.
    runFrames(scheduler, 30);
    scheduler.pauseTarget(&target);
    runFrames(scheduler, 600);
    EXPECT_EQ(target.ticks, 0);
    EXPECT_TRUE(scheduler.isTargetPaused(&target));
    scheduler.resumeTarget(&target);
    runFrames(scheduler, 29);
    EXPECT_EQ(target.ticks, 0);
    runFrames(scheduler, 1);
    EXPECT_EQ(target.ticks, 1);
}

TEST(SchedulerTest, HandlersOfDifferentMethodsOrObjectsAreDistinct) {
    Scheduler scheduler;
    Target a, b;
    scheduler.scheduleSelector(Handler<void(float)>(&a, &Target::tick), &a, 0, kRepeatForever, 0,
                               false);
    EXPECT_TRUE(scheduler.isScheduled(Handler<void(float)>(&a, &Target::tick), &a));
    EXPECT_FALSE(scheduler.isScheduled(Handler<void(float)>(&a, &Target::stopSelf), &a));
    EXPECT_FALSE(scheduler.isScheduled(Handler<void(float)>(&b, &Target::tick), &b));
    scheduler.unscheduleAllForTarget(&a);
    EXPECT_FALSE(scheduler.isScheduled(Handler<void(float)>(&a, &Target::tick), &a));
}

TEST(SchedulerTest, TimeScaleStretchesTime) {
    Scheduler scheduler;
    Target target;
    scheduler.setTimeScale(0.5f);
    scheduler.scheduleSelector(Handler<void(float)>(&target, &Target::tick), &target, 0, 0, 1.0f,
                               false);
    // At half speed 60 frames give the timer 0.5 s; the 1 s delay ends at frame 120.
    runFrames(scheduler, 60);
    EXPECT_EQ(target.ticks, 0);
    runFrames(scheduler, 60);
    EXPECT_EQ(target.ticks, 1);
}

TEST(SchedulerTest, SchedulingAgainChangesOnlyTheIntervalAndKeepsTheTimeRun) {
    Scheduler scheduler;
    Target target;
    Handler<void(float)> tick(&target, &Target::tick);
    scheduler.scheduleSelector(tick, &target, 1.0f, kRepeatForever, 0, false);
    runFrames(scheduler, 30);
    // Half a second has run; asking for the same 1 s beat again must not push it back.
    scheduler.scheduleSelector(tick, &target, 1.0f, kRepeatForever, 0, false);
    runFrames(scheduler, 30);
    EXPECT_EQ(target.ticks, 1);
    // A longer interval counts the time already run since the last call.
    runFrames(scheduler, 30);
    scheduler.scheduleSelector(tick, &target, 2.0f, kRepeatForever, 0, false);
    // 30 frames have run since the last call, so 89 more make 119, one short of the 120 that 2 s
    // needs.
    runFrames(scheduler, 89);
    EXPECT_EQ(target.ticks, 1);
    runFrames(scheduler, 1);
    EXPECT_EQ(target.ticks, 2);
    EXPECT_TRUE(scheduler.isScheduled(tick, &target));
}

}  // namespace
