/*
 * Checks how the desktop program behaves around leaving, kiosk mode, the parents' page, pad input
 * and a missing display. Most tests build a script from the shared welcome steps, hand it to
 * play(), which runs the program headless, and then look for exact pieces of JSON in the trace.
 * The last test calls run() directly, since it needs the program to try to open a window.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "ProgramRunTest.h"

namespace {

// The welcome screen is up 3.3 s after launch.
constexpr const char* kAtTheWelcome = "wait 3.3\nexpect-page 1002\n";
// Where the welcome screen's parents' button is.
constexpr const char* kTapForParents = "tap 100 728\nwait 0.2\n";

class DesktopEditionRunTest : public ProgramRunTest {
  protected:
    DesktopEditionRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}

    // Plays a script headless with a trace; the exit status.
    int play(const std::string& script, const std::string& options = "") {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the program opens it.
        std::ofstream(folder_ / "run.txt") << script;
        return run("--headless --script run.txt --trace trace.jsonl --data-dir data " + options);
    }
    std::string trace() const { return readFile(folder_ / "trace.jsonl"); }
    // Reads the file again on each call, so it reflects the latest run. The text must match the
    // trace byte for byte, including the order of the fields.
    bool traced(const std::string& line) const { return trace().find(line) != std::string::npos; }
};

// Sets an environment variable for one scope, or unsets it.
class ScopedEnvironment {
  public:
    // Only the pointer to the name is kept, so the name must outlive the object; the tests pass
    // literals. A null value unsets the variable.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once the environment is changed below.
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // A variable that was not set before is unset again rather than left empty, since programs can
    // tell the two apart.
    ~ScopedEnvironment() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST_F(DesktopEditionRunTest, EscapeOnTheWelcomeAsksFirstAndPressingNothingStays) {
    // Nothing is pressed for 7 seconds after the question appears, which is long enough for it to
    // time out. The page check and the second shot come after that, so they show a game still
    // running.
    ASSERT_EQ(play(std::string(kAtTheWelcome) + "key back\nwait 0.5\nshot asked\nwait 7\n"
                                                "expect-page 1002\nshot after\n"),
              0)
        << err_;
    EXPECT_TRUE(traced("\"ev\":\"leave\",\"outcome\":\"asked\"")) << trace();
    EXPECT_TRUE(traced("\"ev\":\"leave\",\"outcome\":\"timeout\"")) << trace();
    EXPECT_TRUE(std::filesystem::exists(folder_ / "after.png")) << "the game went on";
}

TEST_F(DesktopEditionRunTest, TheLeaveQuestionsDoorQuitsAndItsTickOrEscapeStays) {
    // Three questions are asked in one run: the first is answered with leave-no, the second with
    // another back key, the third with leave-yes.
    ASSERT_EQ(play(std::string(kAtTheWelcome) +
                   "key back\nwait 0.3\ntap-key leave-no\nwait 0.3\n"
                   "key back\nwait 0.3\nkey back\nwait 0.3\n"
                   "key back\nwait 0.3\ntap-key leave-yes\nwait 5\nexpect-page 1\n"),
              0)
        << err_;
    EXPECT_TRUE(traced("\"ev\":\"leave\",\"outcome\":\"stay\"")) << trace();
    EXPECT_TRUE(traced("\"ev\":\"leave\",\"outcome\":\"leave\"")) << trace();
    // The script's last line expects page 1 from a run that should already have ended. Had the
    // script still been playing, the failed expectation would be in the trace.
    EXPECT_FALSE(traced("expected page 1")) << "the run went on after the door";
}

TEST_F(DesktopEditionRunTest, AKioskIgnoresTheGamesQuitAndTheMenuKeysToo) {
    ASSERT_EQ(play(std::string(kAtTheWelcome) +
                       "key back\nwait 0.5\nkey menu\nwait 1.5\nkey menu\nwait 0.5\n"
                       "expect-page 1002\n",
                   "--kiosk"),
              0)
        << err_;
    EXPECT_TRUE(traced("\"ev\":\"kiosk\",\"ignored\":\"quit-request\"")) << trace();
    EXPECT_FALSE(traced("\"ev\":\"leave\"")) << trace();
}

TEST_F(DesktopEditionRunTest, TheParentsPageLeavesOnlyThroughAPassedGate) {
    // Without a gate option the headless run fails the gate, so nothing may be launched. The
    // second run differs only in --gate pass.
    ASSERT_EQ(play(std::string(kAtTheWelcome) + kTapForParents), 0) << err_;
    EXPECT_TRUE(traced("\"ev\":\"gate\",\"request\":\"parents-page\",\"outcome\":\"fail\""))
        << trace();
    EXPECT_FALSE(traced("\"ev\":\"launch\"")) << trace();

    ASSERT_EQ(play(std::string(kAtTheWelcome) + kTapForParents, "--gate pass"), 0) << err_;
    EXPECT_TRUE(traced("\"ev\":\"gate\",\"request\":\"parents-page\",\"outcome\":\"pass\""))
        << trace();
    EXPECT_TRUE(
        traced("\"ev\":\"launch\",\"command\":\"xdg-open https://snowpaw.example/parents\""))
        << trace();
}

TEST_F(DesktopEditionRunTest, TheMittenDrivenByPadLinesPressesTheStartButton) {
    // The mitten starts in the middle of the screen; the start button is below it.
    ASSERT_EQ(play(std::string(kAtTheWelcome) +
                   "pad move 0 -156 0.5\nshot mitten\npad press\nwait 0.1\npad release\n"
                   "wait 2.5\nexpect-page 1004\n"),
              0)
        << err_;
}

TEST_F(DesktopEditionRunTest, ABadPadLineNamesItsLine) {
    // The bad action stands on the second line of the script, hence run.txt:2 in the message, and
    // a script error exits with 2.
    EXPECT_EQ(play("wait 1\npad jump\n"), 2);
    EXPECT_NE(err_.find("run.txt:2: unknown pad action 'jump'"), std::string::npos) << err_;
}

TEST_F(DesktopEditionRunTest, AWindowWithoutADisplaySaysSoAndExitsWithThree) {
    // Both variables must go, because either one could still lead to a display. They come back
    // when the test returns.
    const ScopedEnvironment noX("DISPLAY", nullptr);
    const ScopedEnvironment noWayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_EQ(run("--data-dir data --seconds 1"), 3);
    EXPECT_NE(err_.find("no display"), std::string::npos) << err_;
    EXPECT_NE(err_.find("--headless"), std::string::npos) << err_;
}
