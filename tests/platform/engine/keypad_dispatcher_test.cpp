/*
 * Checks how key presses are passed to the registered delegates, above all when delegates come and
 * go during a dispatch. Recording delegates append to the fixture's shared log, so the order of
 * entries is the order of calls. `press` sends one key and returns what was logged for it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/KeypadDispatcher.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Logs "name:key" and then runs an optional hook, which may delete the delegate.
class RecordingKeypad : public KeypadDelegate {
  public:
    RecordingKeypad(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

    std::function<void()> hook;

    void keyBackClicked() override { record("back"); }
    void keyMenuClicked() override { record("menu"); }

  private:
    void record(const char* key) {
        log_.push_back(name_ + ":" + key);
        // The hook may delete this object or clear `hook`, so a local copy is run; the closure
        // then stays alive until it returns. Nothing after the call may touch a member.
        auto hookCopy = hook;
        if (hookCopy)
            hookCopy();
    }

    std::string name_;
    Log& log_;
};

class KeypadDispatcherTest : public ::testing::Test {
  protected:
    Log press(KeypadKey key) {
        log.clear();
        lastHandled = dispatcher.dispatchKeypad(key);
        return log;
    }

    Log log;
    bool lastHandled = false;
    KeypadDispatcher dispatcher;
};

TEST_F(KeypadDispatcherTest, EveryDelegateHearsTheKeyNewestFirst) {
    RecordingKeypad a("a", log), b("b", log), c("c", log);
    dispatcher.addDelegate(&a);
    dispatcher.addDelegate(&b);
    dispatcher.addDelegate(&c);
    // Adding `a` again neither calls it twice nor moves it to the front: it is still heard once,
    // last.
    dispatcher.addDelegate(&a);

    EXPECT_EQ(press(KeypadKey::Back), Log({"c:back", "b:back", "a:back"}));
    EXPECT_TRUE(lastHandled);
    EXPECT_EQ(press(KeypadKey::Menu), Log({"c:menu", "b:menu", "a:menu"}));
}

TEST_F(KeypadDispatcherTest, ReportsWhetherAnyoneWasCalled) {
    RecordingKeypad a("a", log);
    press(KeypadKey::Back);
    EXPECT_FALSE(lastHandled);

    dispatcher.addDelegate(&a);
    dispatcher.removeDelegate(&a);
    EXPECT_FALSE(dispatcher.isRegistered(&a));
    EXPECT_EQ(press(KeypadKey::Back), Log());
    EXPECT_FALSE(lastHandled);
}

TEST_F(KeypadDispatcherTest, DelegatesRemovedDuringDispatchAreSkipped) {
    RecordingKeypad bottom("bottom", log);
    auto* middle = new RecordingKeypad("middle", log);
    auto* top = new RecordingKeypad("top", log);
    top->hook = [&] {
        // Leaving a scene: the top takes itself and the one below away.
        dispatcher.removeDelegate(middle);
        dispatcher.removeDelegate(top);
        // Both delegates are unregistered before they are freed. The dispatch still going on must
        // skip `middle`, or it would call a deleted object.
        delete middle;
        delete top;
    };
    dispatcher.addDelegate(&bottom);
    dispatcher.addDelegate(middle);
    dispatcher.addDelegate(top);

    EXPECT_EQ(press(KeypadKey::Back), Log({"top:back", "bottom:back"}));
    EXPECT_EQ(press(KeypadKey::Back), Log({"bottom:back"}));
}

TEST_F(KeypadDispatcherTest, DelegatesAddedDuringDispatchHearTheNextKey) {
    RecordingKeypad bottom("bottom", log), added("added", log);
    bool registeredInside = false;
    bottom.hook = [&] {
        dispatcher.addDelegate(&added);
        // A delegate counts as registered at once, even though the key now being dispatched will
        // not reach it.
        registeredInside = dispatcher.isRegistered(&added);
        // Lets the hook act once only, so the second press does not add the delegate again.
        bottom.hook = nullptr;
    };
    dispatcher.addDelegate(&bottom);

    EXPECT_EQ(press(KeypadKey::Back), Log({"bottom:back"}));
    EXPECT_TRUE(registeredInside);
    EXPECT_EQ(press(KeypadKey::Back), Log({"added:back", "bottom:back"}));
}

}  // namespace
}  // namespace engine
