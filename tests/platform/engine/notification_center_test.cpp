/*
 * Exercises a notification center that calls observers registered by target and name, with an
 * optional object filter. Each test registers some of the three listeners, posts by name and
 * compares the shared journal, so both who was called and in what order are checked. A listener's
 * action runs inside its callback, which lets tests change the registrations or post again while a
 * post is under way.
 */
#include "engine/NotificationCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Records each delivery into a shared journal and can run an action while
// being notified.
class Listener : public Ref {
  public:
    Listener(std::string label, std::vector<std::string>& journal)
        : label_(std::move(label)), journal_(journal) {}

    void onNotify(Ref* object) {
        journal_.push_back(label_);
        lastObject = object;
        if (action)
            action();
    }
    void onOther(Ref*) { journal_.push_back(label_ + ":other"); }

    NotificationCenter::Callback callback() { return {this, &Listener::onNotify}; }

    Ref* lastObject = nullptr;
    std::function<void()> action;

  private:
    std::string label_;
    std::vector<std::string>& journal_;
};

class Payload : public Ref {};

class NotificationCenterTest : public ::testing::Test {
  protected:
    // Members are built in this order and destroyed in reverse: the journal exists before the
    // listeners bind to it and outlives them.
    std::vector<std::string> journal;
    NotificationCenter center;
    Listener a{"a", journal};
    Listener b{"b", journal};
    Listener c{"c", journal};
};

TEST_F(NotificationCenterTest, DeliversInRegistrationOrderWithThePostedObject) {
    Payload payload;
    center.addObserver(&b, b.callback(), "score");
    center.addObserver(&a, a.callback(), "score");
    center.addObserver(&c, c.callback(), "other");

    center.postNotification("score", &payload);

    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(a.lastObject, &payload);
    EXPECT_EQ(b.lastObject, &payload);
}

TEST_F(NotificationCenterTest, SameTargetAndNameTwiceIsIgnored) {
    center.addObserver(&a, a.callback(), "n");
    // The differing callback shows which registration wins: had it replaced the first, the journal
    // would hold a:other.
    center.addObserver(&a, {&a, &Listener::onOther}, "n");
    center.postNotification("n");
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST_F(NotificationCenterTest, ObjectFilterOnlyPassesPostsWithThatObject) {
    Payload wanted;
    Payload other;
    center.addObserver(&a, a.callback(), "n", &wanted);
    center.addObserver(&b, b.callback(), "n");

    center.postNotification("n", &other);
    center.postNotification("n");
    center.postNotification("n", &wanted);

    // The first two posts, with another object and with none, reach only the unfiltered b; the
    // third reaches both, in registration order.
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "b", "a", "b"}));
}

TEST_F(NotificationCenterTest, RemovingObservers) {
    center.addObserver(&a, a.callback(), "x");
    center.addObserver(&a, a.callback(), "y");
    center.addObserver(&b, b.callback(), "x");

    center.removeObserver(&a, "x");
    center.removeObserver(&c, "x");
    center.postNotification("x");
    EXPECT_EQ(journal, (std::vector<std::string>{"b"}));

    // The count covers what is left: a lost x above and still has y, so 1, then 0.
    EXPECT_EQ(center.removeAllObservers(&a), 1);
    EXPECT_EQ(center.removeAllObservers(&a), 0);
    EXPECT_EQ(center.removeAllObservers(&b), 1);
    journal.clear();
    center.postNotification("x");
    center.postNotification("y");
    EXPECT_TRUE(journal.empty());
}

TEST_F(NotificationCenterTest, RemovalDuringAPostSkipsTheRemovedObserver) {
    center.addObserver(&a, a.callback(), "n");
    center.addObserver(&b, b.callback(), "n");
    center.addObserver(&c, c.callback(), "n");
    a.action = [&] { center.removeObserver(&b, "n"); };
    c.action = [&] { center.removeAllObservers(&c); };

    center.postNotification("n");
    // b goes before its turn and is skipped, while c drops itself from within its own call, so
    // only the second post misses it.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c"}));

    journal.clear();
    center.postNotification("n");
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST_F(NotificationCenterTest, AdditionDuringAPostWaitsForTheNextPost) {
    center.addObserver(&a, a.callback(), "n");
    a.action = [&] { center.addObserver(&b, b.callback(), "n"); };

    center.postNotification("n");
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));

    // The action registers b a second time here, which is ignored as a duplicate, so b still
    // appears once.
    journal.clear();
    center.postNotification("n");
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(NotificationCenterTest, ReaddedDuringAPostIsNotCalledTwice) {
    center.addObserver(&a, a.callback(), "n");
    center.addObserver(&b, b.callback(), "n");
    // The new registration counts as an addition, so b has to wait for a later post even though it
    // held a place when this one began.
    a.action = [&] {
        center.removeObserver(&b, "n");
        center.addObserver(&b, b.callback(), "n");
    };

    center.postNotification("n");
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST_F(NotificationCenterTest, SelfRemovalAndNestedPosts) {
    center.addObserver(&a, a.callback(), "outer");
    center.addObserver(&b, b.callback(), "inner");
    a.action = [&] {
        center.removeAllObservers(&a);
        center.postNotification("inner");
    };

    center.postNotification("outer");
    // a removed itself in the first post, so this one finds no observer and adds nothing.
    center.postNotification("outer");
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(NotificationCenterTest, TargetsAreNotRetainedAndBadObserversAreIgnored) {
    const unsigned int count = a.getReferenceCount();
    center.addObserver(&a, a.callback(), "n");
    EXPECT_EQ(a.getReferenceCount(), count);

    // b is otherwise unregistered here, so a b in the journal would betray the null target being
    // accepted.
    center.addObserver(nullptr, b.callback(), "n");
    center.addObserver(&c, NotificationCenter::Callback(), "n");
    center.postNotification("n");
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace engine
