/*
 * Checks what happens to balloons that are let go before they are full. Some tests call the route
 * reader directly, on the game's own files or on small ones written to a temporary folder, and fly
 * the resulting actions on a bare node. The others play the game through BalloonTest: a released
 * holder flies off, turns and shrinks, cheers sound, and the escape counts towards the end of the
 * game just as a pop does. Actions from the reader are autoreleased, so they must be run before
 * the next frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "BalloonTestKit.h"
#include "TestPictures.h"
#include "app/Loading.h"
#include "engine/CompositeActions.h"
#include "engine/ParticleSystem.h"
#include "pet/Model.h"

namespace {

// The test without a route writes its own files under these same relative names, before the game
// is opened.
const char* const kRoute = "particles/balloonRoute.plist";
const char* const kRoute2 = "particles/balloonRoute2.plist";

// A route file with these points ("A|B|C") and curves ("0,1,2"), or without either list.
void writeRoute(testsupport::TestPictures& folder, const std::string& name,
                const std::vector<std::string>& points, const std::vector<std::string>& curves,
                bool withCurves = true) {
    const std::filesystem::path file = std::filesystem::path(folder.folder()) / name;
    // The name may hold a folder, as in kRoute, and an output stream does not create missing
    // folders itself.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "<key>points</key>\n<array>\n";
    for (const std::string& p : points)
        out << "<string>" << p << "</string>\n";
    out << "</array>\n";
    // Leaving out the key differs from an empty list: the reader then finds no curves entry at
    // all. The points key is written even when it has no entries.
    if (withCurves) {
        out << "<key>curves</key>\n<array>\n";
        for (const std::string& c : curves)
            out << "<string>" << c << "</string>\n";
        out << "</array>\n";
    }
    out << "</dict>\n</plist>\n";
}

// Where a node ends up flying the route from wherever it stood.
engine::Point flown(testsupport::GameTime& time, engine::Node* parent,
                    const P003::ActionRoute& route) {
    engine::Node* node = engine::Node::create();
    parent->addChild(node);
    // The node starts far from the routes, so a route that failed to place it at its first point
    // would end or begin visibly wrong.
    node->setPosition(-500, -500);
    node->runAction(engine::Sequence::create(route));
    // Five seconds has to outlast the whole route, because the position read next is taken as its
    // end.
    time.seconds(5);
    const engine::Point at = node->getPosition();
    node->removeFromParent(true);
    return at;
}

void expectNear(const engine::Point& actual, const engine::Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(BalloonTest, TheRoutesStartAtTheOriginGivenAndClimbOutOfTheRoom) {
    P003* game = openGame();
    ASSERT_NE(game, nullptr);
    const engine::Point origin(300, 250);
    for (const char* file : {kRoute, kRoute2}) {
        SCOPED_TRACE(file);
        // Actions not yet run go with the next frame's autorelease: each read is used at
        // once.
        std::vector<P003::ActionRoute> routes =
            P003::readBezierActionPlist(file, 0.15f, origin, true);
        ASSERT_EQ(routes.size(), 1u);
        ASSERT_GE(routes[0].size(), 2u);
        EXPECT_LE(routes[0].size(), 9u);
        engine::Node* probe = engine::Node::create();
        game->getLayout()->addChild(probe);
        // The first action alone, run for one frame, must put the node on the origin; the curves
        // come after it.
        probe->runAction(routes[0].front());
        time_.frames(1);
        EXPECT_EQ(probe->getPosition(), origin);
        probe->removeFromParent(true);

        // The frame above has released the actions of the first read, so the file is read again
        // before flying the whole route.
        routes = P003::readBezierActionPlist(file, 0.15f, origin, true);
        const engine::Point end = flown(time_, game->getLayout(), routes[0]);
        EXPECT_GT(end.y, 768 + 160);
        // Without `relative` the file's own points are flown; they start at (0, 0).
        routes = P003::readBezierActionPlist(file, 0.15f, origin, false);
        // Both flights use the same file, so their ends differ by just the origin. If the file's
        // own route ended at (50, 800), the relative one would end at (350, 1050), and the
        // difference is (300, 250).
        expectNear(end - flown(time_, game->getLayout(), routes[0]), origin);
    }
}

TEST_F(BalloonTest, DamagedRoutesLeaveOutWhatTheyCannotFly) {
    P003* game = openGame();
    ASSERT_NE(game, nullptr);
    const std::vector<std::string> points = {"{0,0}|{0,0}|{10,10}", "{100,0}|{90,0}|{110,0}",
                                             "{100,100}|{100,90}|{100,110}"};
    struct Case {
        const char* what;
        std::vector<std::string> points;
        std::vector<std::string> curves;
        bool withCurves;
        std::vector<std::size_t> actions;  // per curve kept
        engine::Point end;                 // of the first curve kept
    };
    // A kept curve has one action to place the node and one for each further usable point. In
    // "0,1,7,2" the 7 is dropped and three points remain, giving 3 actions that end on point 2 at
    // (100, 100). In "0,2,0" the later 0 is dropped, so the flight also ends there after 2
    // actions. A curve left with no usable point, such as "9,8", gives no route.
    const Case cases[] = {
        {"a point past the end", points, {"0,1,7,2"}, true, {3}, {100, 100}},
        {"a negative point", points, {"-1,1,2"}, true, {2}, {100, 100}},
        {"the first point later on", points, {"0,2,0"}, true, {2}, {100, 100}},
        {"a curve of bad points only", points, {"9,8", "0,1"}, true, {2}, {100, 0}},
        {"no points", {}, {"0,1,2"}, true, {}, {}},
        {"no curves", points, {}, false, {}, {}},
        {"an empty curve", points, {""}, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TestPictures folder;
        writeRoute(folder, "route.plist", c.points, c.curves, c.withCurves);
        const std::vector<P003::ActionRoute> routes =
            P003::readBezierActionPlist("route.plist", 0.1f, engine::Point(), false);
        // This must be fatal, since the loop uses the route index to read c.actions.
        ASSERT_EQ(routes.size(), c.actions.size());
        for (std::size_t i = 0; i < routes.size(); ++i)
            EXPECT_EQ(routes[i].size(), c.actions[i]);
        // Cases without a route have no end to compare. No frame has passed since the read, so the
        // actions are still alive to be flown.
        if (!routes.empty())
            expectNear(flown(time_, game->getLayout(), routes[0]), c.end);
    }
}

TEST_F(BalloonTest, WithNoRouteToFlyAnEscapeEndsAtOnceAndStillCounts) {
    testsupport::TestPictures folder;
    // The two files fail in different ways, one with a curve but no points and the other with a
    // point but no curves, so neither gives a route whichever is used.
    writeRoute(folder, kRoute, {}, {"0,1,2"});
    writeRoute(folder, kRoute2, {"{0,0}|{0,0}|{0,0}"}, {}, false);
    P003* game = openGame();
    ASSERT_NE(game, nullptr);
    for (int n = 1; n <= P003::kBalloonCount; ++n)
        releaseAfter(game, n, 40);
    time_.frames(2);
    EXPECT_EQ(game->getBalloonsDone(), 8);
    // The holder is hidden within a few frames, since there is no flight to wait for.
    EXPECT_FALSE(game->getHolder(1)->isVisible());
    time_.seconds(2.6f);
    EXPECT_EQ(Loading::getTargetPage(), 1003);
}

TEST_F(BalloonTest, AnEscapingBalloonTurnsToItsHeadingFromItsOwnHolderAndShrinks) {
    P003* game = openGame();
    ASSERT_NE(game, nullptr);
    // One balloon is already flying when the eighth is released, so a heading worked out from the
    // wrong holder would show.
    releaseAfter(game, 1, 60);
    time_.seconds(0.5f);
    // Another holder far away: its first turn is towards its own travel.
    ZySprite* holder = game->getHolder(8);
    ZySprite* balloon = grabWithoutSteps(game, 8);
    blow(game, balloon, 60);
    const engine::Point start = onString(game, 8);
    testsupport::touchUp(8, start);
    // Read after the release but before a frame runs, so that the difference below is the first
    // movement.
    const engine::Point from = holder->getPosition();
    time_.frames(1);
    const engine::Point step = from - holder->getPosition();
    ASSERT_NE(step, engine::Point());
    // The step points backwards, from the new place to the old. Moving straight up by 10 gives (0,
    // -10), whose angle is -90 degrees, so the result is 90 - 90 = 0 and the balloon stays
    // upright. The factor turns radians into degrees.
    const float expected = -std::atan2(step.y, step.x) * 57.29578f - 90;
    EXPECT_NEAR(holder->getRotation(), expected, 0.01f);
    EXPECT_EQ(game->getFlyingBalloon(), holder);
    time_.seconds(0.8f);
    EXPECT_LT(balloon->getScale(), 0.3f);
    EXPECT_GT(balloon->getScale(), 0.28f);
    // Held still, it keeps the heading it has.
    holder->stopAllActions();
    // Without movement the formula would give -90, because atan2(0, 0) is 0. Keeping 17 shows that
    // the turn is skipped when the holder has not moved.
    holder->setRotation(17);
    time_.frames(3);
    EXPECT_FLOAT_EQ(holder->getRotation(), 17);
}

TEST_F(BalloonTest, EscapeCheersFollowThePairAndTheFullVoiceTheFriend) {
    struct Case {
        int pet;
        int friendPet;
        bool boyCheer;
        bool girlCheer;
        const char* full;
        const char* greeting;
    };
    // The greeting follows the first pet and the full voice the second. A mixed pair gives both
    // cheers, while two boys or two girls give one.
    const Case cases[] = {
        {2, 5, true, true, "P003:0007boy", "P003:0006girl"},
        {5, 2, true, true, "P003:0007girl", "P003:0006boy"},
        {4, 6, true, false, "P003:0007boy", "P003:0006boy"},
        {1, 3, false, true, "P003:0007girl", "P003:0006girl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pet << " visits " << c.friendPet);
        markSounds();
        P003* game = openGame(c.pet, c.friendPet);
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(playedSinceMark(c.greeting));
        releaseAfter(game, 2, 30);
        EXPECT_EQ(playedSinceMark("P003:0008boy"), c.boyCheer);
        EXPECT_EQ(playedSinceMark("P003:0008girl"), c.girlCheer);
        ZySprite* balloon = grabWithoutSteps(game, 6);
        // 150 steps fill the balloon, whereas the 30 above leave it short, so its release is an
        // escape. Separate holders keep the two cases apart.
        blow(game, balloon, 150);
        EXPECT_TRUE(playedSinceMark(c.full));
        testsupport::touchUp(6, onString(game, 6));
        time_.frames(1);
    }
}

TEST_F(BalloonTest, EscapesAndPopsCountAlikeAndTheEighthEndsTheGameOnce) {
    // The runs cover eight escapes, eight pops, and a mix of five escapes and three pops.
    for (const int escapes : {8, 0, 5}) {
        SCOPED_TRACE(testing::Message() << escapes << " escapes");
        markSounds();
        P003* game = openGame(1, 3);
        ASSERT_NE(game, nullptr);
        for (int n = 1; n <= P003::kBalloonCount; ++n) {
            if (n <= escapes) {
                releaseAfter(game, n, 30);
            } else {
                ZySprite* balloon = freeBalloon(game, n);
                testsupport::tap(worldCentre(balloon));
            }
            time_.frames(1);
            if (n < P003::kBalloonCount) {
                EXPECT_FALSE(playedSinceMark("Common:effect")) << n;
            }
        }
        time_.seconds(2.3f);
        EXPECT_EQ(game->getBalloonsDone(), 8);
        EXPECT_TRUE(playedSinceMark("Common:effect"));
        // Both girls cheered every escape; the end is the girl's whatever the pair.
        EXPECT_EQ(countSinceMark("P003:0008girl"), escapes + 1);
        bool fireworks = false;
        for (engine::Node* child : game->getLayout()->getChildren())
            fireworks = fireworks || dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
        EXPECT_TRUE(fireworks);
        // The end is being shown, but the game's page is still the running one, so the back key
        // below reaches it before the timed exit.
        EXPECT_EQ(runningPage(), 1008);
        // The back key in the last moments and the timed way back leave once between them.
        pressBackKey();
        time_.frames(1);
        engine::Scene* fade = engine::Director::getInstance().getRunningScene();
        EXPECT_TRUE(game->isLeaving());
        pressBackKey();
        time_.seconds(0.5f);
        // The same scene object must still be running: a second key press or the timed exit would
        // otherwise have put a new transition in its place.
        EXPECT_EQ(engine::Director::getInstance().getRunningScene(), fade);
        time_.seconds(0.7f);
        EXPECT_EQ(runningPage(), 1016);
        EXPECT_EQ(Loading::getTargetPage(), 1003);
    }
}

}  // namespace
