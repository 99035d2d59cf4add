/*
 * Checks when the splash gives way to the welcome screen and that the host hears of its end
 * exactly once, both in a normal start and after a slow one.
 */
#include <algorithm>
#include <vector>

#include "OpeningTestKit.h"
#include "app/Splash.h"
#include "app/Welcome.h"
#include "host/HostRequest.h"

namespace {

using SplashTest = OpeningTest;

// Counts among the recorded host actions of every kind.
int splashFinishedCount(const testsupport::RecordingHost& host) {
    const std::vector<int> actions = host.actions();
    return static_cast<int>(
        std::count(actions.begin(), actions.end(), HostRequest::kSplashFinished));
}

TEST_F(SplashTest, TheSplashStaysThreeSecondsAndThenShowsTheWelcomeScreen) {
    launch();
    time_.seconds(2.9f);
    EXPECT_NE(running<Splash>(), nullptr);
    EXPECT_EQ(running<Welcome>(), nullptr);
    EXPECT_EQ(splashFinishedCount(host_), 0);

    // Brings the total to 3.15 s, just past the three seconds.
    time_.seconds(0.25f);
    EXPECT_EQ(running<Splash>(), nullptr);
    EXPECT_NE(running<Welcome>(), nullptr);
    EXPECT_EQ(splashFinishedCount(host_), 1);

    // Waits on, so that a second report sent late would be caught.
    time_.seconds(5);
    EXPECT_EQ(splashFinishedCount(host_), 1);
}

TEST_F(SplashTest, ASlowStartGoesOnToTheWelcomeScreenAtOnce) {
    launch();
    // Everything before the first frame took longer than the splash's own time.
    time_.jumpMs(4000);
    // Two frames are far too short for the splash's own three seconds, so the lost time must have
    // counted.
    time_.frames(2);
    EXPECT_NE(running<Welcome>(), nullptr);
    EXPECT_EQ(splashFinishedCount(host_), 1);
}

}  // namespace
