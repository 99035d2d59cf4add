/*
 * Checks how TouchDispatcher orders, filters and routes touches, by registering handlers that
 * append text to one shared log and comparing it with an expected list. The fixture turns a list
 * of ids into Touch objects, clears the log, calls one dispatcher entry point and returns a copy
 * of the log, so such a result covers a single dispatch. Targeted handlers log one line per touch,
 * standard handlers one line per batch. Hooks run inside the callbacks, which lets the later tests
 * change registrations or priorities, or delete handlers, while a dispatch is under way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/TouchDispatcher.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

std::string phaseName(TouchPhase phase) {
    // There is no default label, so a compiler that checks enum switches can point here when a
    // phase is added. The "?" below is reached only by a value outside these four.
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Cancelled:
            return "cancelled";
    }
    return "?";
}

// Logs "name:phase:id" and then runs an optional hook, which may delete the delegate.
class RecordingTarget : public TargetedTouchDelegate {
  public:
    RecordingTarget(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

    // Asked only when a touch begins; the answer becomes the return value of ccTouchBegan. Claims
    // everything unless a test replaces it.
    std::function<bool(const Touch*)> claims = [](const Touch*) { return true; };
    // Empty by default. It is called with the event's phase, after the line has been logged.
    std::function<void(TouchPhase)> hook;

    bool ccTouchBegan(Touch* touch, Event* event) override {
        // Decided before record(), because the hook run there may delete this object. After
        // record() only the local result is used, never a member.
        const bool claimed = claims(touch);
        record(touch, event);
        return claimed;
    }
    void ccTouchMoved(Touch* touch, Event* event) override { record(touch, event); }
    void ccTouchEnded(Touch* touch, Event* event) override { record(touch, event); }
    void ccTouchCancelled(Touch* touch, Event* event) override { record(touch, event); }

  private:
    void record(Touch* touch, Event* event) {
        // The phase text comes from the event, not from the callback that was entered, so the log
        // shows what the dispatcher put into the event.
        log_.push_back(name_ + ":" + phaseName(event->getPhase()) + ":" +
                       std::to_string(touch->getID()));
        // The hook may delete this object or set hook to nullptr while it runs, and either would
        // destroy the function being executed. The local copy keeps it alive until the call
        // returns.
        auto hookCopy = hook;
        if (hookCopy)
            hookCopy(event->getPhase());
    }

    std::string name_;
    // Refers to the fixture's log, so handlers of one test write into the same list and their
    // relative order shows.
    Log& log_;
};

// Logs "name:phase:id,id,...".
class RecordingStandard : public StandardTouchDelegate {
  public:
    RecordingStandard(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

    std::function<void(TouchPhase)> hook;

    void ccTouchesBegan(const std::vector<Touch*>& touches, Event* event) override {
        record(touches, event);
    }
    void ccTouchesMoved(const std::vector<Touch*>& touches, Event* event) override {
        record(touches, event);
    }
    void ccTouchesEnded(const std::vector<Touch*>& touches, Event* event) override {
        record(touches, event);
    }
    void ccTouchesCancelled(const std::vector<Touch*>& touches, Event* event) override {
        record(touches, event);
    }

  private:
    void record(const std::vector<Touch*>& touches, Event* event) {
        std::string ids;
        for (const Touch* touch : touches) {
            // The comma goes in front of each id but the first, so touches 1 and 2 give "1,2".
            if (!ids.empty())
                ids += ",";
            ids += std::to_string(touch->getID());
        }
        log_.push_back(name_ + ":" + phaseName(event->getPhase()) + ":" + ids);
        // Copied for the same reason as in RecordingTarget: the hook may destroy or replace the
        // stored one.
        auto hookCopy = hook;
        if (hookCopy)
            hookCopy(event->getPhase());
    }

    std::string name_;
    Log& log_;
};

// Owns the dispatcher, the log and one Touch per id. Handlers belong to the test bodies, and the
// dispatcher is given plain pointers to them.
class TouchDispatcherTest : public ::testing::Test {
  protected:
    ~TouchDispatcherTest() override {
        // The map holds each Touch once however many batches used it, so each is released exactly
        // once.
        for (auto& entry : touches_)
            entry.second->release();
    }

    // Returns the same Touch object for an id throughout a test, so moved({1}) passes the very
    // pointer that began({1}) passed.
    std::vector<Touch*> batch(std::initializer_list<int> ids) {
        std::vector<Touch*> result;
        for (int id : ids) {
            // operator[] inserts a null pointer for a new id. Binding by reference makes the
            // assignment below store the new Touch in the map.
            Touch*& touch = touches_[id];
            if (!touch) {
                touch = new Touch();
                touch->setTouchInfo(id, 0, 0);
            }
            result.push_back(touch);
        }
        return result;
    }

    // Runs one dispatch and returns what it logged.
    Log began(std::initializer_list<int> ids) { return run(&TouchDispatcher::touchesBegan, ids); }
    Log moved(std::initializer_list<int> ids) { return run(&TouchDispatcher::touchesMoved, ids); }
    Log ended(std::initializer_list<int> ids) { return run(&TouchDispatcher::touchesEnded, ids); }
    Log cancelled(std::initializer_list<int> ids) {
        return run(&TouchDispatcher::touchesCancelled, ids);
    }

    Log log;
    TouchDispatcher dispatcher;

  private:
    // Takes a pointer to one of the four entry points, so the phases share one path. The log is
    // cleared first and returned by value, since handlers keep writing to the member in later
    // dispatches.
    Log run(void (TouchDispatcher::*entry)(const std::vector<Touch*>&),
            std::initializer_list<int> ids) {
        log.clear();
        (dispatcher.*entry)(batch(ids));
        return log;
    }

    std::map<int, Touch*> touches_;
};

TEST_F(TouchDispatcherTest, SwallowingDecidesWhetherLaterHandlersSeeAClaimedTouch) {
    struct Case {
        bool swallows;
        Log began;
        Log moved;
        Log ended;
    };
    const Case cases[] = {
        {true, {"high:began:1"}, {"high:moved:1"}, {"high:ended:1"}},
        {false,
         {"high:began:1", "low:began:1", "std:began:1"},
         {"high:moved:1", "low:moved:1", "std:moved:1"},
         {"high:ended:1", "low:ended:1", "std:ended:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swallows ? "swallowing" : "not swallowing");
        RecordingTarget low("low", log);
        RecordingTarget high("high", log);
        RecordingStandard standard("std", log);
        // Registered first but with the larger number, so "low" is called after "high", whose
        // priority is -1.
        dispatcher.addTargetedDelegate(&low, 0, false);
        dispatcher.addTargetedDelegate(&high, -1, c.swallows);
        dispatcher.addStandardDelegate(&standard, 0);

        EXPECT_EQ(began({1}), c.began);
        EXPECT_EQ(moved({1}), c.moved);
        EXPECT_EQ(ended({1}), c.ended);
        // The claims ended with the touch, so nothing hides it any more.
        EXPECT_EQ(moved({1}), Log({"std:moved:1"}));

        // The handlers are locals of this loop round, so they must be unregistered before they go
        // out of scope; the next round would otherwise dispatch to dead objects.
        dispatcher.removeAllDelegates();
    }
}

TEST_F(TouchDispatcherTest, SwallowedTouchesAreTakenOutOfTheStandardSet) {
    RecordingTarget picky("picky", log);
    picky.claims = [](const Touch* touch) { return touch->getID() == 1; };
    RecordingStandard standard("std", log);
    dispatcher.addTargetedDelegate(&picky, 0, true);
    dispatcher.addStandardDelegate(&standard, 0);

    // "picky" is offered both touches but claims only 1. Touch 2, which it refuses, stays in the
    // set that the standard handler receives afterwards.
    EXPECT_EQ(began({1, 2}), Log({"picky:began:1", "picky:began:2", "std:began:2"}));
    EXPECT_EQ(moved({1, 2}), Log({"picky:moved:1", "std:moved:2"}));
    // Nothing left for the standard handlers: they are not called at all.
    EXPECT_EQ(moved({1}), Log({"picky:moved:1"}));
}

TEST_F(TouchDispatcherTest, LowerPriorityNumbersGoFirstAndTiesKeepRegistrationOrder) {
    RecordingTarget a("a", log), b("b", log), c("c", log), d("d", log), e("e", log);
    for (RecordingTarget* target : {&a, &b, &c, &d, &e}) {
        // Refusing still leaves a log line, so the order of offers can be read without any claim
        // affecting it.
        target->claims = [](const Touch*) { return false; };
    }
    dispatcher.addTargetedDelegate(&a, 5, false);
    dispatcher.addTargetedDelegate(&b, 0, false);
    dispatcher.addTargetedDelegate(&c, 5, false);
    dispatcher.addTargetedDelegate(&d, -3, false);
    dispatcher.addTargetedDelegate(&e, 0, false);
    RecordingStandard s1("s1", log), s2("s2", log), s3("s3", log);
    dispatcher.addStandardDelegate(&s1, 2);
    dispatcher.addStandardDelegate(&s2, 1);
    dispatcher.addStandardDelegate(&s3, 2);

    // By number the targeted order is d (-3), b and e (0), a and c (5). Standard handlers follow
    // as a separate group: s2 with priority 1 still comes after a and c with 5.
    EXPECT_EQ(began({1}), Log({"d:began:1", "b:began:1", "e:began:1", "a:began:1", "c:began:1",
                               "s2:began:1", "s1:began:1", "s3:began:1"}));
}

TEST_F(TouchDispatcherTest, ClaimedTouchesComeBackOnlyToTheirClaimer) {
    RecordingTarget first("first", log), second("second", log);
    first.claims = [](const Touch* touch) { return touch->getID() == 1; };
    second.claims = [](const Touch* touch) { return touch->getID() == 2; };
    dispatcher.addTargetedDelegate(&first, 0, false);
    dispatcher.addTargetedDelegate(&second, 1, false);

    // The result is dropped on purpose; this dispatch only sets up the claims, touch 1 for "first"
    // and touch 2 for "second".
    began({1, 2});
    EXPECT_EQ(moved({1, 2}), Log({"first:moved:1", "second:moved:2"}));
    // Cancelling ends a claim just as ending does, and only for the touch named: touch 1 stays
    // with "first" until it ends below.
    EXPECT_EQ(cancelled({2}), Log({"second:cancelled:2"}));
    // No standard handler is registered here, so an unclaimed touch reaches nobody and the log
    // stays empty.
    EXPECT_EQ(moved({2}), Log());
    EXPECT_EQ(ended({1}), Log({"first:ended:1"}));
    EXPECT_EQ(moved({1}), Log());
}

TEST_F(TouchDispatcherTest, HandlerCanRemoveAndDeleteItselfInsideItsCallback) {
    auto* self = new RecordingTarget("self", log);
    self->hook = [&](TouchPhase) {
        // Unregister first, then delete, so the dispatcher is never left with a pointer to a
        // destroyed handler.
        dispatcher.removeDelegate(self);
        delete self;
    };
    RecordingTarget after("after", log);
    dispatcher.addTargetedDelegate(self, 0, false);
    dispatcher.addTargetedDelegate(&after, 1, false);

    // "self" disappears while touch 1 is being handled. Touch 1 still goes on to "after", and
    // touch 2 of the same batch must skip "self".
    EXPECT_EQ(began({1, 2}), Log({"self:began:1", "after:began:1", "after:began:2"}));
    EXPECT_EQ(moved({1, 2}), Log({"after:moved:1", "after:moved:2"}));
}

TEST_F(TouchDispatcherTest, HandlerRemovedByAnotherMidDispatchIsNotCalled) {
    RecordingTarget first("first", log);
    auto* target = new RecordingTarget("target", log);
    auto* standard = new RecordingStandard("std", log);
    first.hook = [&](TouchPhase) {
        // The hook runs again for the second dispatch, when both handlers are already gone.
        // Without this check they would be deleted twice.
        if (!target)
            return;
        dispatcher.removeDelegate(target);
        dispatcher.removeDelegate(standard);
        delete target;
        delete standard;
        target = nullptr;
    };
    dispatcher.addTargetedDelegate(&first, 0, false);
    dispatcher.addTargetedDelegate(target, 1, false);
    dispatcher.addStandardDelegate(standard, 0);

    // Covers both groups: "target" was due next for the same touch, and "std" was due once the
    // targeted handlers were done.
    EXPECT_EQ(began({1}), Log({"first:began:1"}));
    EXPECT_EQ(began({2}), Log({"first:began:2"}));
}

TEST_F(TouchDispatcherTest, HandlerRemovedWhileHoldingAClaimLosesIt) {
    RecordingTarget first("first", log), second("second", log);
    dispatcher.addTargetedDelegate(&first, 0, false);
    dispatcher.addTargetedDelegate(&second, 1, false);
    began({1});

    first.hook = [&](TouchPhase) { dispatcher.removeDelegate(&second); };
    EXPECT_EQ(moved({1}), Log({"first:moved:1"}));
    // Cleared so that the hook does not remove "second" again during the ended dispatch below.
    first.hook = nullptr;
    // Registering again does not bring the old claim back: "second" claimed touch 1 earlier, yet
    // it does not hear it end.
    dispatcher.addTargetedDelegate(&second, 1, false);
    EXPECT_EQ(ended({1}), Log({"first:ended:1"}));
}

TEST_F(TouchDispatcherTest, HandlersAddedDuringDispatchJoinTheNextOne) {
    RecordingTarget first("first", log), late("late", log), front("front", log);
    RecordingStandard lateStandard("lateStd", log);
    bool registeredInside = false;
    first.hook = [&](TouchPhase) {
        dispatcher.addTargetedDelegate(&late, -10, false);
        dispatcher.addStandardDelegate(&lateStandard, 0);
        // Removed and re-added at the front: still only from the next dispatch.
        dispatcher.removeDelegate(&front);
        dispatcher.addTargetedDelegate(&front, -20, false);
        // Read inside the callback: a handler added mid-dispatch counts as registered at once,
        // although it is not called until the next dispatch.
        registeredInside = dispatcher.isRegistered(&late);
        first.hook = nullptr;
    };
    dispatcher.addTargetedDelegate(&first, 0, false);
    dispatcher.addTargetedDelegate(&front, 1, false);

    // "front" was registered when this dispatch started, but its removal takes it out of the
    // running one and the new registration does not put it back in.
    EXPECT_EQ(began({1}), Log({"first:began:1"}));
    EXPECT_TRUE(registeredInside);
    EXPECT_EQ(began({2}),
              Log({"front:began:2", "late:began:2", "first:began:2", "lateStd:began:2"}));
}

TEST_F(TouchDispatcherTest, SetPriorityReordersAfterAnyRunningDispatch) {
    RecordingTarget a("a", log), b("b", log);
    RecordingStandard s1("s1", log), s2("s2", log);
    dispatcher.addTargetedDelegate(&a, 0, false);
    dispatcher.addTargetedDelegate(&b, 1, false);
    dispatcher.addStandardDelegate(&s1, 0);
    dispatcher.addStandardDelegate(&s2, 1);
    // Moves a from 0 to 2, behind b at 1. The next call moves s1 from 0 to 5, behind s2 at 1.
    dispatcher.setPriority(2, &a);
    dispatcher.setPriority(5, &s1);
    EXPECT_EQ(began({1}), Log({"b:began:1", "a:began:1", "s2:began:1", "s1:began:1"}));

    b.hook = [&](TouchPhase) { dispatcher.setPriority(10, &b); };
    // b moves itself to 10 while running, and this dispatch keeps its order. The next one has a
    // (2) before b (10).
    EXPECT_EQ(began({2}), Log({"b:began:2", "a:began:2", "s2:began:2", "s1:began:2"}));
    b.hook = nullptr;
    EXPECT_EQ(began({3}), Log({"a:began:3", "b:began:3", "s2:began:3", "s1:began:3"}));
}

TEST_F(TouchDispatcherTest, RegisteringTwiceKeepsTheFirstRegistration) {
    RecordingTarget a("a", log), b("b", log);
    dispatcher.addTargetedDelegate(&a, 0, false);
    dispatcher.addTargetedDelegate(&b, 1, false);
    // Each part of this call would show if it took effect: priority 5 would put a after b,
    // swallowing would hide the touch from b, and a second entry would log a twice.
    dispatcher.addTargetedDelegate(&a, 5, true);

    EXPECT_EQ(began({1}), Log({"a:began:1", "b:began:1"}));
}

TEST_F(TouchDispatcherTest, RemoveAllInsideACallbackStopsEveryoneElse) {
    RecordingTarget first("first", log), second("second", log);
    RecordingStandard standard("std", log);
    first.hook = [&](TouchPhase) { dispatcher.removeAllDelegates(); };
    dispatcher.addTargetedDelegate(&first, 0, false);
    dispatcher.addTargetedDelegate(&second, 1, false);
    dispatcher.addStandardDelegate(&standard, 0);

    // "first" removes itself as well, so touch 2 of the same batch reaches nobody, not even the
    // handler that was running.
    EXPECT_EQ(began({1, 2}), Log({"first:began:1"}));
    EXPECT_FALSE(dispatcher.isRegistered(&first));
    EXPECT_FALSE(dispatcher.isRegistered(&standard));
    EXPECT_EQ(began({3}), Log());
}

TEST_F(TouchDispatcherTest, NothingIsDispatchedWhileEventsAreOff) {
    RecordingTarget target("target", log);
    RecordingStandard standard("std", log);
    dispatcher.addTargetedDelegate(&target, 0, true);
    dispatcher.addStandardDelegate(&standard, 0);
    // Leaves a swallowing claim on touch 1 open before events are switched off.
    began({1});

    dispatcher.setDispatchEvents(false);
    EXPECT_EQ(began({2}), Log());
    EXPECT_EQ(moved({1}), Log());
    EXPECT_EQ(ended({1}), Log());
    dispatcher.setDispatchEvents(true);
    // The touch ended unseen, so its claim is gone.
    EXPECT_EQ(moved({1}), Log({"std:moved:1"}));
}

TEST_F(TouchDispatcherTest, NullDelegatesAndTouchesAreIgnored) {
    RecordingStandard standard("std", log);
    dispatcher.addTargetedDelegate(nullptr, 0, true);
    dispatcher.addStandardDelegate(nullptr, 0);
    dispatcher.addStandardDelegate(&standard, 0);

    std::vector<Touch*> touches = batch({1});
    // The null goes in front, so the real touch behind it must still be delivered. batch() never
    // yields null, hence the direct call to the dispatcher.
    touches.insert(touches.begin(), nullptr);
    log.clear();
    dispatcher.touchesBegan(touches);
    EXPECT_EQ(log, Log({"std:began:1"}));
}

}  // namespace
}  // namespace engine
