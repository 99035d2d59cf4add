/*
 * Runs parsed scripts against a fake target and compares the exact calls the runner makes, each
 * stamped with its frame number. runToEnd calls beforeFrame once per frame and sets the number the
 * target stamps, so no real clock is involved and a second is sixty frames. Problems arrive
 * separately through reportError, while a page mismatch also sets expectationFailed on the runner.
 * The target's public fields let a test choose what nodes exist, which page is running and whether
 * saving works.
 */
#include "ScriptRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// Records what the runner did, one line per call, stamped with the frame.
class RecordingTarget : public desktop::ScriptTarget {
  public:
    void touchBegan(int id, const engine::Point& p) override { add("began", id, p); }
    void touchMoved(int id, const engine::Point& p) override {
        add("moved", id, p);
        // Kept as numbers too, because the text form rounds to six digits, too coarse for
        // measuring distances.
        moves.push_back({frame, p});
    }
    void touchEnded(int id, const engine::Point& p) override { add("ended", id, p); }
    void pressKey(engine::KeypadKey key) override {
        // Anything but Back is logged as "key menu".
        add(key == engine::KeypadKey::Back ? "key back" : "key menu");
    }
    void enterBackground() override { add("background"); }
    void enterForeground() override { add("foreground"); }
    bool saveShot(const std::string& name) override {
        // Logged before the result is decided, so a shot that fails still appears in calls.
        add("shot " + name);
        return shotsWork;
    }
    std::optional<engine::Point> findNodeCentre(const std::string& key) override {
        auto found = nodes.find(key);
        // An unknown key gives no point, which is how a test makes the runner skip a keyed
        // gesture.
        if (found == nodes.end())
            return std::nullopt;
        return found->second;
    }
    std::optional<int> currentPage() override { return page; }
    bool storeSetting(const std::string& key, int value) override {
        add("setting " + key + " " + std::to_string(value));
        return settingsWork;
    }
    void reportError(const std::string& message) override { errors.push_back(message); }
    // The point is a distance, not a position. The 0 only fills the id place of the shared format,
    // giving lines such as "1 pad 0 (10,-2)".
    void padMoveBy(const engine::Point& d) override { add("pad", 0, d); }
    void padPress() override { add("pad press"); }
    void padRelease() override { add("pad release"); }

    struct Move {
        int frame;
        engine::Point at;
    };

    // Set by runToEnd before each beforeFrame, so that every call made in that frame carries its
    // number.
    int frame = 0;
    std::vector<std::string> calls;
    std::vector<Move> moves;
    std::vector<std::string> errors;
    std::map<std::string, engine::Point> nodes;
    // Empty stands for a page number that is not available.
    std::optional<int> page;
    bool shotsWork = true;
    bool settingsWork = true;

  private:
    void add(const std::string& what) { calls.push_back(std::to_string(frame) + " " + what); }
    void add(const std::string& what, int id, const engine::Point& p) {
        char text[96];
        // A longer text would be cut to fit the buffer. %g drops trailing zeros, so 10.0 is
        // written as 10 in the expected lines.
        std::snprintf(text, sizeof(text), "%s %d (%g,%g)", what.c_str(), id, p.x, p.y);
        add(text);
    }
};

desktop::Script script(const std::string& text) {
    desktop::ScriptResult result = desktop::parseScript(text, "run.txt");
    // EXPECT rather than ASSERT, because an ASSERT can only return from a function without a
    // result. The name "run.txt" comes back in the expected error messages.
    EXPECT_TRUE(result.ok()) << result.error;
    return result.script;
}

// Runs frames until the script is done; returns how many frames were run.
int runToEnd(desktop::ScriptRunner& runner, RecordingTarget& target, int maxFrames = 10000) {
    for (target.frame = 0; target.frame < maxFrames; ++target.frame) {
        // finished is asked after the frame's work, so the result is the number of the frame in
        // which the last command ended. It is -1 if maxFrames passes first.
        runner.beforeFrame();
        if (runner.finished())
            return target.frame;
    }
    return -1;
}

}  // namespace

TEST(ScriptRunner, TapEndsOneFrameAfterItBegins) {
    RecordingTarget target;
    desktop::ScriptRunner runner(script("tap 10 20\ntap 30 40\n"), target);
    // The second tap begins in frame 1, the same frame in which the first one ends, so two taps
    // finish in frame 2 and not 3.
    EXPECT_EQ(runToEnd(runner, target), 2);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"0 began 0 (10,20)", "1 ended 0 (10,20)",
                                                      "1 began 0 (30,40)", "2 ended 0 (30,40)"}));
}

TEST(ScriptRunner, WaitLetsItsFramesPassBeforeTheNextCommand) {
    struct Case {
        std::string wait;
        // The wait in frames, rounded to the nearest: 0.01 seconds is 0.6 of a frame and becomes
        // 1.
        int shotFrame;
    } cases[] = {{"wait 1", 60}, {"wait 0.5", 30}, {"wait 0", 0}, {"wait 0.01", 1}};
    for (const Case& c : cases) {
        RecordingTarget target;
        desktop::ScriptRunner runner(script(c.wait + "\nshot x\n"), target);
        runToEnd(runner, target);
        EXPECT_EQ(target.calls, std::vector<std::string>{std::to_string(c.shotFrame) + " shot x"})
            << c.wait;
    }
}

TEST(ScriptRunner, ATrailingWaitStillRunsItsFrames) {
    RecordingTarget target;
    desktop::ScriptRunner runner(script("key back\nwait 2\n"), target);
    EXPECT_FALSE(runner.finished());
    // Two seconds are 120 frames, and the script is not finished before they have passed even
    // though no command follows.
    EXPECT_EQ(runToEnd(runner, target), 120);
}

TEST(ScriptRunner, DragMovesEveryFrameAlongTheLineAndEndsOnTheLastFrame) {
    RecordingTarget target;
    // 0.0667 seconds are 4.002 frames, rounded to 4, so each step is a quarter of the line: 10
    // across and -20 up. The touch ends in the frame of its last move, and the next command runs
    // in that frame too.
    desktop::ScriptRunner runner(script("drag 0 0 40 -80 0.0667\nkey menu\n"), target);
    runToEnd(runner, target);
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"0 began 0 (0,0)", "1 moved 0 (10,-20)",
                                        "2 moved 0 (20,-40)", "3 moved 0 (30,-60)",
                                        "4 moved 0 (40,-80)", "4 ended 0 (40,-80)", "4 key menu"}));
}

TEST(ScriptRunner, AnInstantDragStillTakesAFrame) {
    RecordingTarget target;
    // Zero seconds still count as one frame, so the touch never begins and ends in the same frame.
    desktop::ScriptRunner runner(script("drag 5 5 9 9 0\n"), target);
    runToEnd(runner, target);
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"0 began 0 (5,5)", "1 moved 0 (9,9)", "1 ended 0 (9,9)"}));
}

TEST(ScriptRunner, APathAroundAPointStopsOnEveryCornerAndEndsAtItsLastPoint) {
    // A square of side 100 around (100,100) in three frames: each frame goes a
    // third of the way round, passing one corner.
    RecordingTarget target;
    desktop::ScriptRunner runner(script("path 50 50 150 50 150 150 50 150 50 50 0.05\nkey back\n"),
                                 target);
    EXPECT_EQ(runToEnd(runner, target), 3);
    // The way round is 400 long, or 133.33 for each frame. Frame 1 uses 100 to reach (150,50) and
    // the remaining 33.33 to get to (150,83.33), which is why a frame that passes a corner has two
    // moves.
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"0 began 0 (50,50)", "1 moved 0 (150,50)",
                                        "1 moved 0 (150,83.3333)", "2 moved 0 (150,150)",
                                        "2 moved 0 (83.3333,150)", "3 moved 0 (50,150)",
                                        "3 moved 0 (50,50)", "3 ended 0 (50,50)", "3 key back"}));
}

TEST(ScriptRunner, APathMovesAnEvenDistanceAlongItsPointsEveryFrame) {
    // Uneven sides, a doubled point and a turn back on itself.
    const std::vector<engine::Point> corners = {{300, 200}, {340, 200}, {340, 500}, {340, 500},
                                                {100, 320}, {220, 320}, {300, 200}};
    // One term for each side; the doubled point adds 0. The sum is about 904.2, so each of the 90
    // frames should cover about 10.05.
    const double length = 40 + 300 + 0 + 300 + 120 + std::hypot(80.0, 120.0);
    const int frames = 90;
    RecordingTarget target;
    desktop::ScriptRunner runner(
        script("path 300 200 340 200 340 500 340 500 100 320 220 320 300 200 1.5\n"), target);
    runToEnd(runner, target);

    ASSERT_FALSE(target.moves.empty());
    // One place more than there are frames, because moves start in frame 1 and the frame number is
    // the index.
    std::vector<double> travelled(frames + 1, 0.0);
    engine::Point at = corners.front();
    std::size_t corner = 1;
    for (const RecordingTarget::Move& move : target.moves) {
        ASSERT_GE(move.frame, 1);
        ASSERT_LE(move.frame, frames);
        // Added up rather than compared one by one, since a frame that passes a corner reports
        // several shorter moves.
        travelled[move.frame] += std::hypot(move.at.x - at.x, move.at.y - at.y);
        at = move.at;
        // The comparison is exact: the runner has to report the corner's own point, not one close
        // to it.
        if (corner < corners.size() && move.at == corners[corner])
            ++corner;
        // A corner equal to the one before it counts as passed, whether or not the runner reports
        // it a second time.
        while (corner < corners.size() && corners[corner] == corners[corner - 1])
            ++corner;
    }
    EXPECT_EQ(corner, corners.size()) << "every corner is passed through, in order";
    // The tolerance allows for the rounding of float coordinates. Every frame is checked, so a
    // pause at a corner or at the doubled point would fail.
    for (int f = 1; f <= frames; ++f)
        EXPECT_NEAR(travelled[f], length / frames, 1e-3) << "frame " << f;
    EXPECT_EQ(target.calls.back(), "90 ended 0 (300,200)");
}

TEST(ScriptRunner, ASettingIsStoredBeforeTheNextLineOrReported) {
    for (const bool works : {true, false}) {
        RecordingTarget target;
        target.settingsWork = works;
        desktop::ScriptRunner runner(script("wait 0.05\nsetting musicOn -3\nshot after\n"), target);
        runToEnd(runner, target);
        EXPECT_EQ(target.calls, (std::vector<std::string>{"3 setting musicOn -3", "3 shot after"}));
        EXPECT_EQ(target.errors,
                  works ? std::vector<std::string>{}
                        : std::vector<std::string>{
                              "script run.txt:2: setting 'musicOn' could not be saved"});
    }
}

TEST(ScriptRunner, KeysLifecycleAndShotsHappenAtOnceInOrder) {
    RecordingTarget target;
    desktop::ScriptRunner runner(
        script("key back\nkey menu\nbackground\nforeground\nshot a\nwait 0.1\nshot b\n"), target);
    runToEnd(runner, target);
    // None of these commands takes a frame, so five calls share frame 0. The wait of 0.1 seconds
    // moves the last shot to frame 6.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"0 key back", "0 key menu", "0 background",
                                                      "0 foreground", "0 shot a", "6 shot b"}));
    EXPECT_TRUE(target.errors.empty());
}

TEST(ScriptRunner, AShotThatCannotBeSavedIsReported) {
    RecordingTarget target;
    target.shotsWork = false;
    desktop::ScriptRunner runner(script("wait 0\nshot a\n"), target);
    runToEnd(runner, target);
    EXPECT_EQ(target.errors,
              std::vector<std::string>{"script run.txt:2: shot 'a' could not be saved"});
    // A shot that could not be saved is reported but does not count as a failed expectation.
    EXPECT_FALSE(runner.expectationFailed());
}

TEST(ScriptRunner, KeyedGesturesUseTheNodeCentreOrAreSkippedWithAnError) {
    RecordingTarget target;
    target.nodes["btnPlay"] = engine::Point(100, 200);
    desktop::ScriptRunner runner(
        script("tap-key btnPlay\ntap-key missing\ndrag-key btnPlay 100 100 0.0334\n"
               "drag-key gone 1 1 1\nkey back\n"),
        target);
    runToEnd(runner, target);
    // A skipped gesture takes no time: the drag begins in frame 1, where the first tap ended. Its
    // 0.0334 seconds round to two frames, so it goes from y 200 through 150 to 100.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"0 began 0 (100,200)", "1 ended 0 (100,200)",
                                                      "1 began 0 (100,200)", "2 moved 0 (100,150)",
                                                      "3 moved 0 (100,100)", "3 ended 0 (100,100)",
                                                      "3 key back"}));
    EXPECT_EQ(target.errors,
              (std::vector<std::string>{
                  "script run.txt:2: no node 'missing' in the running scene; skipped",
                  "script run.txt:4: no node 'gone' in the running scene; skipped"}));
    EXPECT_FALSE(runner.expectationFailed());
}

TEST(ScriptRunner, ExpectPageFailsTheRunWhenThePageDiffersOrIsUnknown) {
    struct Case {
        std::optional<int> page;
        bool fails;
        std::string error;
    } cases[] = {
        {7, false, ""},
        {3, true, "script run.txt:1: expected page 7, the running scene is page 3"},
        {std::nullopt, true, "script run.txt:1: expected page 7, the page number is not available"},
    };
    for (const Case& c : cases) {
        RecordingTarget target;
        target.page = c.page;
        // The page is compared when the line runs. A mismatch and an unavailable page both fail
        // the run, each with a message of its own.
        desktop::ScriptRunner runner(script("expect-page 7\nshot after\n"), target);
        runToEnd(runner, target);
        EXPECT_EQ(runner.expectationFailed(), c.fails);
        EXPECT_EQ(target.errors,
                  c.fails ? std::vector<std::string>{c.error} : std::vector<std::string>{});
        // A failed expectation does not stop the run.
        EXPECT_EQ(target.calls, std::vector<std::string>{"0 shot after"});
    }
}

TEST(ScriptRunner, QuitStopsBeforeTheRest) {
    RecordingTarget target;
    desktop::ScriptRunner runner(script("wait 0.05\nquit\nshot never\n"), target);
    // The run is over in the very frame in which quit is reached, after the three frames of the
    // wait.
    EXPECT_EQ(runToEnd(runner, target), 3);
    EXPECT_TRUE(target.calls.empty());
}

TEST(ScriptRunner, PadLinesMoveTheMittenEvenlyAndPressAndReleaseInOrder) {
    RecordingTarget target;
    desktop::ScriptRunner runner(script("pad press\npad move 30 -6 0.05\npad release\ntap 1 1\n"),
                                 target);
    runToEnd(runner, target);
    // The move is split over three frames into equal distances of (10,-2), starting in the frame
    // after the press. The release and the tap's beginning both fall in the frame of the last
    // step.
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"0 pad press", "1 pad 0 (10,-2)", "2 pad 0 (10,-2)",
                                        "3 pad 0 (10,-2)", "3 pad release", "3 began 0 (1,1)",
                                        "4 ended 0 (1,1)"}));
}
